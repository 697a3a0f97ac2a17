// FBFNodeEditMechanics: what the point edit and split tools share: which segment or node the
// cursor would act on, the preview of the edit, the two temporary length measures from the
// hovered segment's ends to the cursor, a length typed into either of them, and the measuring
// origin for snapping. The tools differ only by their FBFNodeEditVariant row and by what a click,
// Enter and a node preview do (IBFNodeEditActions).
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Core/String/Text.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Tools/BFPointEditTarget.h"
#include "Source/Brackenfold/Utils/Cursor/BFAppSnapState.h"
#include "Source/Brackenfold/Utils/Cursor/BFCursorContext.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnapOrigin.h"

#include <optional>
#include <vector>

class UBFPolyLineData;
class UBFTool;

// One tool's row of the differences between the point edit and the split tool.
struct FBFNodeEditVariant
{
	const char* DisplayKey;
	const char* DisplayText;
	const char* PrevMeasureName;
	const char* NextMeasureName;
	const char* PreviewContextName;
	// The point edit tool checks the camera zoom before anything (nothing is stored while
	// zooming); the split tool only after the hover update.
	bool bZoomCheckFirst;
	// The point edit tool acts on a node only when the role lets it go; the split tool on any.
	bool bNodeAsksRole;
};

// What a tool does where the two differ.
class IBFNodeEditActions
{
public:
	virtual ~IBFNodeEditActions() = default;
	// The click on the resolved target, with the cursor in the key's placement space.
	virtual void CommitTarget(const FBFPointEditTarget& Target, const FVector2D& Point) = 0;
	// Enter: the typed point on the segment, in its placement space.
	virtual void CommitTypedPoint(const FVector2D& Point) = 0;
	// The preview over a node key.
	virtual void ShowNodePreview(const FBFSelectionKey& Key) = 0;
};

class FBFNodeEditMechanics
{
public:
	FBFNodeEditMechanics(UBFTool& InTool, IBFNodeEditActions& InActions, const FBFNodeEditVariant& InVariant,
		TObjectPtr<UBFPolyLineData>& InPrev, TObjectPtr<UBFPolyLineData>& InNext);
	FBFNodeEditMechanics(const FBFNodeEditMechanics&) = delete;
	FBFNodeEditMechanics& operator=(const FBFNodeEditMechanics&) = delete;

	// The tool's name on the status bar, set before the base start.
	FText GetDisplayName() const;
	// Keeps the context and installs the selection options, after the base start.
	void Start(const FBFCursorContext& Context);
	void End();
	void HandleMouseMoveTrace(FBFCursorContext& Context, const FBFAppSnapState& SnapState);
	std::optional<FBFSnapOrigin> GetPlanePointOverride() const;

	void CommitEdit();
	void CommitTypedLength();
	void ToggleLengthInput();

	// The directly hovered polyline key decides; else the keys near the cursor, nodes before segments.
	FBFPointEditTarget ResolveEditTarget() const;
	// The cursor in the key's placement space.
	FVector2D GetPointInKeySpace(const FBFSelectionKey& Key, const FBFCursorContext& Context) const;
	// The shorter of the two measures (Prev on a tie); null unless both exist with two nodes each.
	UBFPolyLineData* GetShorterLengthMeasure() const;
	void ClearLengthMeasureData();

	const FBFNodeEditVariant& Variant;
	FBFAppSnapState EditSnapState;
	FBFCursorContext EditCursorContext;
	bool bLengthInputActive = false;
	FVector2D PreviewPoint = FVector2D(0.0, 0.0);
	std::optional<FBFSelectionKey> LastPreviewKey;
	// The measure the user typed a length into since the measures were made: Enter commits its
	// free end even when the typed length made it the longer one.
	TWeakObjectPtr<UBFPolyLineData> TypedMeasure;

private:
	void ShowInsertPreview(const FBFSelectionKey& Key);
	void CreateLengthMeasures(const FBFSelectionKey& Key);
	void UpdateLengthMeasures(const FBFSelectionKey& Key, const FVector2D& Point);
	void OnPrevLengthTyped();
	void OnNextLengthTyped();
	void ReplayPreview();
	float GetElevation(const FBFSelectionKey& Key) const;

	UBFTool& Tool;
	IBFNodeEditActions& Actions;
	TObjectPtr<UBFPolyLineData>& Prev;
	TObjectPtr<UBFPolyLineData>& Next;
};
