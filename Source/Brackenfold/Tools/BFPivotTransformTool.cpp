/*
 * Runs the gesture as a state machine over ToolState. StartGesture works from 0 and builds the
 * operation, SetReferencePoint takes 1 to 3, and in 3 each trace outside a camera zoom reaches
 * ApplyTransform. ToggleMeasureInput parks the gesture in 2 while a value is typed, and
 * FinishTransform brings it back to 3 by replaying the last trace. BackOut leaves any state but 0
 * by reverting the recorded step.
 */
#include "Source/Brackenfold/Tools/BFPivotTransformTool.h"

#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFInferencePoint.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/Polyline/Behaviors/BFOverlayManager.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Tools/BFTransformOperationSteps.h"

void UBFPivotTransformTool::StartUsingTool(const FBFCursorContext& Context)
{
	ToolDisplayName = NSLOCTEXT("Brackenfold", "ScaleTool", "Scale");
	UBFTool::StartUsingTool(Context);
	UBFSelectionData* Selection = GetSelectionData();
	if (Selection == nullptr || Selection->GetSelectedKeyCount() == 0)
	{
		BroadcastToolFinished(GetStepNames().Start);
	}
	if (Selection != nullptr)
	{
		Selection->bHoverSuspended = true;
		Selection->RestrictSecondaryFilterToNodes();
	}
	ClearInferenceDisabled();
}

std::optional<std::vector<FBFSelectionKey>> UBFPivotTransformTool::StartGesture(
	const FBFCursorContext& Context, bool bUseSnappedPoint, const char* EventName, std::string_view Verb)
{
	// Nullopt means that no gesture began and nothing was recorded; an empty list means that one
	// began with no selected keys in focus.
	if (ToolState != 0)
	{
		return std::nullopt;
	}
	const FBFEventContext Event(EventName);
	const std::vector<FBFSelectionKey> Keys = BFTransformOperationSteps::GetSelectedKeysInFocus(*this);
	TransformOperation = std::make_shared<FBFTransformOperation>(Context.Point, Keys, Context);
	if (bUseSnappedPoint && Context.SnappedPoint)
	{
		TransformOperation->AnchorPoints.Add(1, *Context.SnappedPoint);
	}
	// ToolState is still 0 after this, so the caller has to move it to 1 before SetReferencePoint
	// accepts a click.
	BFTransformOperationSteps::SaveGestureStep(*this, Verb, static_cast<int32>(TransformOperation->GetTargetObjects().size()), GetClass());
	return Keys;
}

void UBFPivotTransformTool::SetReferencePoint(const FBFCursorContext& Context)
{
	if (ToolState != 1 || TransformOperation == nullptr)
	{
		return;
	}
	const FBFEventContext Event(GetStepNames().Reference);
	UpdateReferencePoint(Context);
	TransformOperation->AnchorPoints.Add(2, Context.GetEffectivePoint());
	SetToolState(3);
}

void UBFPivotTransformTool::HandleMouseMoveTrace(FBFCursorContext& Context, const FBFAppSnapState& SnapState)
{
	UBFTool::HandleMouseMoveTrace(Context, SnapState);
	const UBFToolsManagerComponent* Tools = GetToolsManager();
	// The base class has already had the trace; only the gesture stands still during a zoom.
	if (Tools != nullptr && Tools->GetIsCameraZooming())
	{
		return;
	}
	if (ToolState == 1)
	{
		UpdateReferencePoint(Context);
	}
	else if (ToolState == 3)
	{
		ApplyTransform(Context);
	}
}

void UBFPivotTransformTool::ToggleMeasureInput()
{
	if (ToolState == 2)
	{
		FinishTransform();
		return;
	}
	if (ToolState != 3)
	{
		return;
	}
	UBFPolyLineData* Measure = GetMeasure();
	const std::shared_ptr<FBFOverlayManager> Overlays = BFTransformOperationSteps::GetOverlayManager();
	if (Measure != nullptr && IsValid(Measure) && Overlays != nullptr)
	{
		Overlays->RequestUiFocus(Measure);
		SetToolState(2);
		return;
	}
	// With no measure or overlay manager there is nothing to type into, so the gesture stays in 3
	// and the last trace runs again.
	FinishTransform();
}

bool UBFPivotTransformTool::FinishTransform()
{
	BFTransformOperationSteps::ReturnKeyboardFocus();
	// This must come before the replay, because a trace in state 2 transforms nothing. It is
	// assigned directly, so a SetToolState override does not run.
	ToolState = 3;
	// The trace takes its context by mutable reference, so it gets a copy and not the stored
	// member.
	FBFCursorContext Context = LastCursorContext;
	const FBFAppSnapState SnapState = LastSnapState;
	HandleMouseMoveTrace(Context, SnapState);
	return true;
}

void UBFPivotTransformTool::FinishIfTransforming()
{
	if (ToolState == 2)
	{
		FinishTransform();
	}
}

void UBFPivotTransformTool::BackOut()
{
	if (ToolState == 0)
	{
		return;
	}
	CancelGesture();
	EndBackOut();
	if (UBFSelectionData* Selection = GetSelectionData())
	{
		Selection->ClearIgnoredObjects();
	}
}

void UBFPivotTransformTool::CancelGesture()
{
	const FBFEventContext Event(GetStepNames().Cancel);
	// Whatever entry is last gets reverted, so this relies on the gesture's own step still being
	// on top of the history.
	RevertLastHistoryEntry();
}
