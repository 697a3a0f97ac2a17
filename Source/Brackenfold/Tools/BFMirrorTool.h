// UBFMirrorTool: makes mirrored copies of the selected polylines. Two clicks give the mirror line;
// the second pastes a copy of the selection and reflects every node of the copy across the line,
// as one undo step. The originals stay. The copy goes through the tool's own clipboard, never the
// system's.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/Structures/BFClipboard.h"
#include "Source/Brackenfold/Tools/BFKeyPlanEffectingTool.h"
#include "Source/Brackenfold/Tools/BFTool.h"

class UBFFocusableDataObject;
class UBFInferencePoint;
class UBFPolyLineData;

class UBFMirrorTool : public UBFTool, public IBFKeyPlanEffectingTool
{
	DECLARE_CLASS(UBFMirrorTool, UBFTool)

public:
	UBFMirrorTool();

	// Shows the tool as "Mirror" and copies the mirrorable selection; finishes at once without one.
	void StartUsingTool(const FBFCursorContext& Context) override;
	// Once per start, however often it is asked.
	void EndUsingTool() override;
	void HandleMouseMoveTrace(FBFCursorContext& Context, const FBFAppSnapState& SnapState) override;

	void SetFirstPoint(const FBFCursorContext& Context);
	// Records the undo step, mirrors and ends the tool.
	void SetSecondPoint(const FBFCursorContext& Context);
	void SetToolState(int32 NewState);
	void PerformMirror();
	void UpdateMirrorPreview();
	// Leaves the line unset; nothing was recorded yet, so the history stays as it was.
	void BackOut();
	bool IsIdle() const { return ToolState == 0; }
	bool IsFirstPointSet() const { return ToolState == 1; }

	// The reflection of a point across the line through First and Second: the point turned about
	// First by twice its angle to the line. A point on the line, or a line of zero length, keeps it.
	static FVector2D ReflectAcrossLine(const FVector2D& Point, const FVector2D& First, const FVector2D& Second);

	const TMap<TObjectPtr<UBFPolyLineData>, TObjectPtr<UBFFocusableDataObject>>& GetMirrorSelection() const { return MirrorSelection; }

	// 0 no point yet, 1 first point set.
	int32 ToolState = 0;
	// Local to the focused placeable.
	FBFPlanePoint CurrentPoint;
	FBFPlanePoint FirstPoint;
	FBFPlanePoint SecondPoint;

protected:
	TObjectPtr<UBFInferencePoint> FirstInferencePoint;
	TObjectPtr<UBFInferencePoint> SecondInferencePoint;
	TMap<TObjectPtr<UBFPolyLineData>, TObjectPtr<UBFFocusableDataObject>> MirrorSelection;
	FBFClipboard MirroringClipboard;

private:
	bool bInUse = false;
};
