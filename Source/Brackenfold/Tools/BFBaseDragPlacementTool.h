// UBFBaseDragPlacementTool: the base of the tools that place something by pressing, dragging and
// releasing the select button (stamp, partition, measure): the preview being placed (kept out of
// selection and snapping), the drag gesture, the undo step before a preview, backing out, and the
// drawing order of the dragged polyline.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Tools/BFTool.h"
#include "Source/Brackenfold/Utils/Cursor/BFPlanePoint.h"

class IBFPlaceableData;
class UBFBaseDataObject;
class UBFInferencePoint;
class UBFKeyPlanData;
class UBFLevelData;

class UBFBaseDragPlacementTool : public UBFTool
{
	DECLARE_CLASS(UBFBaseDragPlacementTool, UBFTool)

public:
	// Stops the traces, reverts the preview's undo step when a preview exists, and finishes.
	virtual void BackOut();
	// Records "Added geometry by dragging" before a preview is made; false, with nothing done,
	// while a preview exists.
	virtual bool CreateDragPreview();
	// The select button went down: the drag starts at the current point.
	virtual void BeginDrag();
	// The select button went up.
	virtual void EndDrag();

	void HandleMouseMoveTrace(FBFCursorContext& Context, const FBFAppSnapState& SnapState) override;

	// Forgets the preview without deleting it (it has become placed geometry) and ends the drag.
	void ClearDragPreview();
	// Whether the undo step recorded for the preview is still the newest one.
	bool IsPreviewStepNewest() const;
	// A preview that was never placed leaves its key plan, and its undo step goes when still the
	// newest (nothing else to undo was recorded since).
	void DiscardUnplacedPreview();
	// Swaps the preview, moving the exclusion from selection and snapping with it.
	void SetPreviewDataObject(UBFBaseDataObject* NewPreview);
	// Whether the cursor left the press by more than MouseDragThreshold pixels on screen, as the
	// select tool tells a click from a drag: in world units a sub-pixel jitter at plan zoom would
	// count as a drag.
	bool IsBeyondDragThreshold() const;
	// The focus tip when it is a level.
	UBFLevelData* GetFocusedLevel() const;
	// The tools manager's choice of drawing order for new polylines, and the preview's with it.
	void HandleBringToFront();
	void HandleSendToBack();

	// The cursor of a trace: its work-plane point (snapped when set) and its screen position.
	void SetCurrentCursor(const FBFCursorContext& Context);
	IBFPlaceableData* GetDragPlaceable() const;

	TObjectPtr<UBFBaseDataObject> PreviewDataObject;
	TObjectPtr<UBFInferencePoint> BaseInferencePoint;
	bool bIsDragging = false;
	FVector2D DragStartPoint = FVector2D(0.0, 0.0);
	FBFPlanePoint CurrentWorkPlanePoint;
	TObjectPtr<UBFKeyPlanData> DragKeyPlan;
	// The focused placeable at the press (a building placement).
	TWeakObjectPtr<UObject> DragPlaceable;
	// Where the cursor was on screen at the press and at the last trace, in pixels.
	FVector2D DragStartScreenPosition = FVector2D(0.0, 0.0);
	FVector2D CurrentScreenPosition = FVector2D(0.0, 0.0);
	// The history's depth right after the preview's step was recorded; 0 for none.
	size_t PreviewStepDepth = 0;
};
