// UBFTool: the base of the interactive tools. The tools manager makes the active tool; the state
// that asked for it starts it with the controller's last cursor context, hands it every changed
// mouse trace (already snapped) and every mouse move, and ends it when the state is left.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Core/String/Text.h"
#include "Platform/Object/Object.h"
#include "Source/Brackenfold/Enums/BFSelectionPlaneMode.h"
#include "Source/Brackenfold/Tools/BFStatusTextDelegate.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnapOrigin.h"

#include <optional>

struct FBFAppSnapState;
struct FBFCursorContext;
class UBFToolsManagerComponent;

class UBFTool : public UObject
{
	DECLARE_CLASS(UBFTool, UObject)

public:
	// Clears the backed-out mark.
	virtual void StartUsingTool(const FBFCursorContext& Cursor);
	// Lets go of what the tool set on the tools manager: its snap bindings, then the selection
	// options, then the snapping options.
	virtual void EndUsingTool();
	virtual void HandleMouseMove(const FVector2D& ScreenPosition) { (void)ScreenPosition; }
	virtual void HandleMouseMoveTrace(FBFCursorContext& Cursor, const FBFAppSnapState& SnapState)
	{
		(void)Cursor;
		(void)SnapState;
	}

	// What the snapping asks of the tool, given whether a level is focused: where it measures from
	// (none here), the plane it works on (the cursor's here) and, for a custom plane, its height.
	virtual std::optional<FBFSnapOrigin> GetSnapOrigin(bool bLevelFocused) const
	{
		(void)bLevelFocused;
		return std::nullopt;
	}
	virtual EBFSelectionPlaneMode GetSelectionPlaneMode(bool bLevelFocused) const
	{
		(void)bLevelFocused;
		return EBFSelectionPlaneMode::Wysiwyg;
	}
	virtual float GetCustomPlaneHeight() const { return 0.0f; }

	// The tools manager that made the tool (its outer); null for a tool made elsewhere.
	UBFToolsManagerComponent* GetToolsManager() const;

	bool IsBackedOut() const { return bBackedOut; }

	FBFStatusTextDelegate LeftStatusTextDelegate;
	FBFStatusTextDelegate ToolTipTextDelegate;
	FBFStatusTextDelegate RightStatusTextDelegate;
	FText DisplayName;

protected:
	// Set when a drag placement backs out; the tools manager then hands the tool no traces.
	bool bBackedOut = false;
};
