/*
 * Runs the life of one dragged preview, from the undo step recorded before it to its end.
 * CreateDragPreview records the step, and SetPreviewDataObject then keeps the object out of
 * selection and snapping. ClearDragPreview lets the object go as placed geometry,
 * DiscardUnplacedPreview removes it together with its step, and BackOut reverts the newest history
 * entry. The gesture works from the cursor last stored by SetCurrentCursor, so that must be
 * current before BeginDrag or the threshold test runs.
 */
#include "Source/Brackenfold/Tools/BFBaseDragPlacementTool.h"

#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFInferencePoint.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryEntry.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Data/Interfaces/BFPlaceableData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Tools/BFSnapRelease.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

namespace
{
// Written as the step's description and compared again in IsPreviewStepNewest, so both must use
// this one constant.
constexpr const char* DragStepDescription = "Added geometry by dragging";

bool IsLive(const UObject* Object) { return Object != nullptr && IsValid(Object); }
}

void UBFBaseDragPlacementTool::BackOut()
{
	const FBFEventContext EventContext("Aborting Drag Tool");
	bIgnoreMouseMoveTraces = true;
	if (IsLive(PreviewDataObject))
	{
		// The newest entry is the "Added geometry by dragging" step: the half-placed preview goes with it.
		RevertLastHistoryEntry();
		PreviewDataObject = nullptr;
	}
	BroadcastToolFinished("UBFBaseDragPlacementTool::BackOut");
}

bool UBFBaseDragPlacementTool::CreateDragPreview()
{
	if (PreviewDataObject != nullptr)
	{
		return false;
	}
	UBFProjectData* Project = GetProjectData();
	UBFFocusManager* Focus = GetFocusManager();
	UBFProjectHistoryData* History = GetProjectHistory();
	if (History != nullptr && Project != nullptr)
	{
		// The last level in the focus chain supplies the key plan saved with the project; without
		// a level the step carries a null key plan.
		const UBFLevelData* Level = Focus != nullptr ? Focus->GetFocusChain(Project).FindLastOfType<UBFLevelData>(Project) : nullptr;
		History->SaveStateBeforeModification(
			DragStepDescription, nullptr, Project, Level != nullptr ? Level->KeyPlan.Get() : nullptr, /*bClearRedo=*/true);
		// Read after the save, so the step itself is counted. If the step makes the stack 5 deep,
		// 5 is stored, and a further entry makes it 6, which IsPreviewStepNewest no longer
		// accepts.
		PreviewStepDepth = History->HistoryStack.size();
	}
	// True tells the caller it may make its preview, even when no history or project was there to
	// record a step.
	return true;
}

bool UBFBaseDragPlacementTool::IsPreviewStepNewest() const
{
	const UBFProjectHistoryData* History = GetProjectHistory();
	// Depth alone is not enough: after an undo from 5 entries to 4, an unrelated step brings the
	// stack back to 5. The description tells the two apart.
	return History != nullptr && PreviewStepDepth != 0 && History->HistoryStack.size() == PreviewStepDepth
		&& History->HistoryStack.back().Description == DragStepDescription;
}

void UBFBaseDragPlacementTool::DiscardUnplacedPreview()
{
	UBFBaseDataObject* Preview = PreviewDataObject.Get();
	if (!IsLive(Preview))
	{
		PreviewDataObject = nullptr;
		return;
	}
	// Stays open until the function returns, so the history pop, the key plan removal and the
	// deletion mark fall into one batch.
	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	if (IsPreviewStepNewest())
	{
		FBFProjectHistoryEntry Dropped;
		// The entry is popped into a local and kept off the redo stack, so a redo does not bring
		// the discarded preview back.
		GetProjectHistory()->PopLastHistoryEntry(/*bPushToRedo=*/false, Dropped);
	}
	PreviewStepDepth = 0;
	// Goes through the setter, which lifts the selection and snapping exclusions; the local
	// Preview still names the object for the steps below.
	SetPreviewDataObject(nullptr);
	if (UBFKeyPlanData* KeyPlan = Cast<UBFKeyPlanData>(Preview->GetOuter()))
	{
		KeyPlan->KeyplanItems.Remove(Preview);
	}
	// The snapping of the last trace may still point at it.
	BFSnapRelease::ReleaseObject(GetToolsManager(), Preview);
	if (IBFDeleteableData* Deleteable = Cast<IBFDeleteableData>(Preview))
	{
		Deleteable->MarkForDeletion();
	}
}

void UBFBaseDragPlacementTool::BeginDrag()
{
	bIsDragging = true;
	DragStartPoint = CurrentWorkPlanePoint.Point2D;
	DragStartScreenPosition = CurrentScreenPosition;
	if (UBFLevelData* Level = GetFocusedLevel())
	{
		// The cast crosses from the placeable interface to its UObject, which a weak pointer can
		// hold. GetDragPlaceable casts it back.
		DragPlaceable = dynamic_cast<UObject*>(GetFocusedPlaceable());
		DragKeyPlan = Level->KeyPlan;
	}
}

void UBFBaseDragPlacementTool::EndDrag() { ClearDragPreview(); }

// The cursor is not stored here; SetCurrentCursor does that.
void UBFBaseDragPlacementTool::HandleMouseMoveTrace(FBFCursorContext& Context, const FBFAppSnapState& SnapState)
{
	Super::HandleMouseMoveTrace(Context, SnapState);
}

void UBFBaseDragPlacementTool::ClearDragPreview()
{
	if (!IsLive(PreviewDataObject))
	{
		bIsDragging = false;
		return;
	}
	if (UBFSelectionData* Selection = GetSelectionData())
	{
		Selection->RemoveIgnoredObject(PreviewDataObject);
	}
	if (UBFToolsManagerComponent* Tools = GetToolsManager())
	{
		Tools->SnappableFilters.IgnoredObjects.Remove(PreviewDataObject.Get());
	}
	PreviewDataObject = nullptr;
	if (IsLive(DragKeyPlan))
	{
		DragPlaceable.Reset();
		DragKeyPlan = nullptr;
	}
	if (BaseInferencePoint != nullptr)
	{
		if (UBFDesignCanvas* Canvas = GetDesignCanvas())
		{
			Canvas->RemoveInferencePoint(BaseInferencePoint);
		}
		BaseInferencePoint = nullptr;
	}
	bIsDragging = false;
}

void UBFBaseDragPlacementTool::SetPreviewDataObject(UBFBaseDataObject* NewPreview)
{
	if (NewPreview == PreviewDataObject)
	{
		return;
	}
	UBFSelectionData* Selection = GetSelectionData();
	UBFToolsManagerComponent* Tools = GetToolsManager();
	// The old object's exclusions are lifted before the pointer is overwritten, since afterwards
	// nothing here would name it and it would stay unselectable and unsnappable.
	if (PreviewDataObject != nullptr)
	{
		if (Selection != nullptr)
		{
			Selection->RemoveIgnoredObject(PreviewDataObject);
		}
		if (Tools != nullptr)
		{
			Tools->SnappableFilters.IgnoredObjects.Remove(PreviewDataObject.Get());
		}
	}
	PreviewDataObject = NewPreview;
	if (NewPreview != nullptr)
	{
		if (Selection != nullptr)
		{
			Selection->AddIgnoredObject(NewPreview);
		}
		if (Tools != nullptr)
		{
			Tools->SnappableFilters.IgnoredObjects.Add(NewPreview);
		}
	}
}

bool UBFBaseDragPlacementTool::IsBeyondDragThreshold() const
{
	if (!bIsDragging)
	{
		return false;
	}
	const UBFTuneables* Tuneables = BFWorldAccess::GetTuneablesOfObject(this);
	const float Threshold = Tuneables != nullptr ? Tuneables->MouseDragThreshold : 3.0f;
	const double SquaredThreshold = static_cast<double>(Threshold * Threshold);
	// Squares are compared to spare a square root. With a threshold of 3 the limit is 9: a move of
	// (2, 2) gives 8 and is still a click, (3, 1) gives 10 and is a drag. A move of exactly the
	// threshold does not count.
	return FVector2D::DistSquared(CurrentScreenPosition, DragStartScreenPosition) > SquaredThreshold;
}

UBFLevelData* UBFBaseDragPlacementTool::GetFocusedLevel() const { return Cast<UBFLevelData>(GetAnnotationOuter()); }

void UBFBaseDragPlacementTool::HandleBringToFront()
{
	UBFToolsManagerComponent* Tools = GetToolsManager();
	if (Tools == nullptr)
	{
		return;
	}
	// The preview is reordered only when the choice really changes, so repeating the command does
	// not touch it again. The choice itself is stored even without a polyline preview.
	if (UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(PreviewDataObject.Get()); Polyline != nullptr && !Tools->bNewPolyLinesWithHighestPriority)
	{
		const FBFEventContext EventContext("UBFBaseDragPlacementTool::HandleBringToFront()");
		const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
		Polyline->SetHighestPriority();
	}
	Tools->bNewPolyLinesWithHighestPriority = true;
}

void UBFBaseDragPlacementTool::HandleSendToBack()
{
	UBFToolsManagerComponent* Tools = GetToolsManager();
	if (Tools == nullptr)
	{
		return;
	}
	if (UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(PreviewDataObject.Get()); Polyline != nullptr && Tools->bNewPolyLinesWithHighestPriority)
	{
		const FBFEventContext EventContext("UBFBaseDragPlacementTool::HandleSendToBack()");
		const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
		Polyline->SetLowestPriority();
	}
	Tools->bNewPolyLinesWithHighestPriority = false;
}

void UBFBaseDragPlacementTool::SetCurrentCursor(const FBFCursorContext& Context)
{
	CurrentWorkPlanePoint = Context.GetEffectivePoint();
	CurrentScreenPosition = Context.ScreenPosition;
}

IBFPlaceableData* UBFBaseDragPlacementTool::GetDragPlaceable() const { return Cast<IBFPlaceableData>(DragPlaceable.Get()); }

IMPLEMENT_CLASS(UBFBaseDragPlacementTool, "/Script/Brackenfold")
{
	// The object pointers below are transient, as they belong to a drag under way and not to saved
	// state.
	Class.Flags(CLASS_Abstract);
	Class.Property("PreviewDataObject", &ThisClass::PreviewDataObject, CPF_Protected | CPF_Transient);
	Class.Property("BaseInferencePoint", &ThisClass::BaseInferencePoint, CPF_Protected | CPF_Transient);
	Class.Property("DragKeyPlan", &ThisClass::DragKeyPlan, CPF_Protected | CPF_Transient);
}
