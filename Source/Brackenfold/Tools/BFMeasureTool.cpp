/*
 * Drives the measure gesture by MeasureStage: EndDrag advances it at each release,
 * HandleMouseMoveTrace moves the open end in between and switches from a length to an angle, and
 * BackOut puts it back to stage 1. Points come from the cursor in canvas coordinates and are
 * turned into the focused placeable's space just before they reach a node. The history step is
 * recorded before its measure is created, and an angle replaces the step of the length it grew
 * from, so one gesture leaves one step.
 */
#include "Source/Brackenfold/Tools/BFMeasureTool.h"

#include "Platform/Object/Casts.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFInferencePoint.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryEntry.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/Interfaces/BFPlaceableData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFAngleMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Tools/BFEditToolHistory.h"
#include "Source/Brackenfold/Tools/BFSnapRelease.h"

namespace
{
// Measures and the inference point are held from click to click and may be deleted in between, so
// a pointer that is not null still has to pass IsValid.
bool IsLive(const UObject* Object) { return Object != nullptr && IsValid(Object); }

// Accepts null and objects already gone, so callers can hand over their pointer unchecked.
void MarkDeleted(const UBFTool& Tool, UBFPolyLineData* Measure)
{
	if (IsLive(Measure))
	{
		// The snapping of the last trace may still point at it.
		BFSnapRelease::ReleaseObject(Tool.GetToolsManager(), Measure);
		Measure->MarkForDeletion();
	}
}
}

void UBFMeasureTool::StartUsingTool(const FBFCursorContext& Context)
{
	ToolDisplayName = NSLOCTEXT("Brackenfold", "MeasureTool", "Measure");
	Super::StartUsingTool(Context);
	const UBFToolsManagerComponent* Tools = GetToolsManager();
	if (UBFDataOwner* Owner = Tools != nullptr ? Tools->GetDataOwner() : nullptr)
	{
		Owner->EnsureOverlaysVisible(true);
	}
	// A tool that never ran moves to stage 1; a later start goes on from the stage it finds.
	if (MeasureStage == 0)
	{
		MeasureStage = 1;
	}
	if (UBFSelectionData* Selection = GetSelectionData())
	{
		// Measuring hovers kept objects on every level, never transient ones (widgets, previews).
		FBFSelectionKeyClassFilter KeptObjects;
		KeptObjects.MainClass = UBFBaseDataObject::StaticClass();
		KeptObjects.bIgnoreReferenceLevels = true;
		KeptObjects.Mode = 2;
		Selection->SelectionFilter.AllowedKinds.Add(KeptObjects);
	}
	SetCurrentCursor(Context);
}

// Keeps the open end of the measure under the cursor between releases. Within the drag threshold
// it moves the end of the length. Beyond it, the first trace in stage 2 opens an angle and the
// following ones, in stage 3, move the angle's last node.
void UBFMeasureTool::HandleMouseMoveTrace(FBFCursorContext& Context, const FBFAppSnapState& SnapState)
{
	Super::HandleMouseMoveTrace(Context, SnapState);
	UBFToolsManagerComponent* Tools = GetToolsManager();
	if (Tools != nullptr && Tools->GetIsCameraZooming())
	{
		return;
	}
	// Snapping has to be settled before SetCurrentCursor, since the nodes below take their place
	// from the current work plane point. A context that already has a snapped point keeps it.
	if (!Context.HasSnappedPoint() && Tools != nullptr)
	{
		Context.EvaluateSnapping(*Tools);
	}
	SetCurrentCursor(Context);
	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	if (IsBeyondDragThreshold())
	{
		// StartAngleMeasure moves the stage on to 3, so a drag enters this branch once.
		if (MeasureStage == 2 && !IsLive(CurrentAngleMeasureData))
		{
			const FBFEventContext EventContext("MeasureTool: dragging");
			StartAngleMeasure();
		}
		else if (MeasureStage == 3 && IsLive(CurrentAngleMeasureData))
		{
			const FBFEventContext EventContext("MeasureTool: setting the third point of the current angle");
			MoveNode(CurrentAngleMeasureData, CurrentAngleMeasureData->NumNodes() - 1, CurrentWorkPlanePoint.Point2D);
		}
		return;
	}
	const FBFEventContext EventContext("MeasureTool: setting the second point of the current length data");
	if (MeasureStage == 2 && IsLive(CurrentLengthMeasureData))
	{
		MoveNode(CurrentLengthMeasureData, 1, CurrentWorkPlanePoint.Point2D);
	}
}

// Turns the running length gesture into an angle. The length measure itself stays until the
// release, where EndDrag deletes it; here its history step and its inference point are replaced.
void UBFMeasureTool::StartAngleMeasure()
{
	RemoveInferencePoint();
	// The newest entry is the length measure's: the angle takes its place.
	if (UBFProjectHistoryData* History = GetProjectHistory())
	{
		FBFProjectHistoryEntry Dropped;
		History->PopLastHistoryEntry(/*bPushToRedo=*/false, Dropped);
	}
	BFEditToolHistory::Record(*this, "New angle measure data created", StaticClass(), /*bWithKeyPlan=*/true);
	PlaceInferencePoint(MeasurePoints[0]);
	// The middle node is the vertex, and the third starts on it until the next trace moves it.
	// With a first click at (0, 0), a press at (100, 0) and the cursor at (0, 100), the nodes end
	// as (100, 0), (0, 0), (0, 100): a right angle at (0, 0).
	CurrentAngleMeasureData = CreateMeasure(UBFAngleMeasurePolylineRole::StaticClass(), {DragStartPoint, MeasurePoints[0], MeasurePoints[0]});
	SetPreviewDataObject(CurrentAngleMeasureData);
	MeasureStage = 3;
}

// Each release closes one stage: 1 goes to 2, while 2 and 3 go back to 1, ready for the next
// measure. Clicks at (0, 0) and (300, 0) thus leave a length between these points.
void UBFMeasureTool::EndDrag()
{
	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	const FVector2D Current = CurrentWorkPlanePoint.Point2D;
	switch (MeasureStage)
	{
	case 1:
		MeasurePoints[0] = Current;
		// Every new measure clears the redo list: an entry kept for redo would restore a project
		// without this measure's step in between.
		BFEditToolHistory::Record(*this, "New length measure data created", StaticClass(), /*bWithKeyPlan=*/true);
		PlaceInferencePoint(Current);
		CurrentLengthMeasureData = CreateMeasure(UBFLengthMeasurePolylineRole::StaticClass(), {Current, Current});
		MeasureStage = 2;
		break;
	case 2:
		MeasurePoints[1] = Current;
		RemoveInferencePoint();
		// The end is set once more from the release point, which may differ from the last trace.
		// The pointer is kept, but stage 1 does not touch it, and the next first click overwrites
		// it.
		MoveNode(CurrentLengthMeasureData, 1, Current);
		MeasureStage = 1;
		break;
	case 3:
		MeasurePoints[2] = Current;
		RemoveInferencePoint();
		// The length was the start of this gesture and the angle takes its place, so it must not
		// stay in the project beside it.
		MarkDeleted(*this, CurrentLengthMeasureData);
		CurrentLengthMeasureData = nullptr;
		if (IsLive(CurrentAngleMeasureData))
		{
			MoveNode(CurrentAngleMeasureData, CurrentAngleMeasureData->NumNodes() - 1, Current);
		}
		CurrentAngleMeasureData = nullptr;
		MeasureStage = 1;
		break;
	default:
		break;
	}
	ClearDragPreview();
	// Set after ClearDragPreview, which would otherwise drop it again. In stage 2 the new length
	// goes on following the cursor as the preview.
	if (MeasureStage == 2)
	{
		SetPreviewDataObject(CurrentLengthMeasureData);
	}
}

// Stage 1 has no open measure, so backing out there leaves the tool; in the other stages the
// gesture is given up and the tool waits for a new first point.
void UBFMeasureTool::BackOut()
{
	Super::BackOut();
	RemoveInferencePoint();
	switch (MeasureStage)
	{
	case 1:
		BroadcastToolFinished("UBFMeasureTool::BackOut");
		break;
	case 2:
		MarkDeleted(*this, CurrentLengthMeasureData);
		break;
	case 3:
		MarkDeleted(*this, CurrentAngleMeasureData);
		break;
	default:
		break;
	}
	// Forgotten in every stage, so that a measure finished earlier can't be taken for an open one.
	CurrentLengthMeasureData = nullptr;
	CurrentAngleMeasureData = nullptr;
	MeasureStage = 1;
}

// Converts all points first, then fills the new polyline in the callback, where its nodes,
// coordinates and height are set together.
UBFPolyLineData* UBFMeasureTool::CreateMeasure(const UClass* RoleClass, const std::vector<FVector2D>& Points)
{
	const UBFDesignCanvas* Canvas = GetDesignCanvas();
	const float PlaneZ = Canvas != nullptr ? Canvas->CanvasSelectionPlaneZ : 0.0f;
	std::vector<FVector2D> Local;
	for (const FVector2D& Point : Points)
	{
		Local.push_back(ToPlaceableLocal(Point));
	}
	return CreateAnnotationPolyline(
		GetAnnotationOuter(), RoleClass, "Measure Tool Current",
		[PlaneZ, &Local](UBFPolyLineData* Measure) {
			UBFProjectData* Project = Measure->GetProjectData(/*bThroughDataOwner=*/false);
			std::vector<TObjectPtr<UBFNodeData>> Nodes = Measure->GetNodes();
			// Nodes the polyline already has are reused, and just the missing ones are made: with
			// two present, an angle adds one. New nodes are registered with the project when there
			// is one.
			while (Nodes.size() < Local.size())
			{
				UBFNodeData* Node = NewObject<UBFNodeData>(Measure);
				if (Project != nullptr)
				{
					Project->RegisterCreatedObject(Node);
				}
				Nodes.emplace_back(Node);
			}
			for (size_t Index = 0; Index < Local.size(); ++Index)
			{
				Nodes[Index]->SetNodeCoords(Local[Index]);
			}
			Measure->SetNodes(Nodes);
			if (UBFPolylineRole* Role = Measure->GetRoleComponent())
			{
				Role->ZHeight = PlaneZ;
			}
		},
		/*bIgnored=*/false);
}

// Does nothing for a measure that is gone, an index out of range or an empty node, so a trace may
// call it without checks.
void UBFMeasureTool::MoveNode(UBFPolyLineData* Measure, int32 Index, const FVector2D& Point)
{
	if (IsLive(Measure) && Index >= 0 && Index < Measure->NumNodes() && Measure->GetNodes()[static_cast<size_t>(Index)] != nullptr)
	{
		Measure->GetNodes()[static_cast<size_t>(Index)]->SetNodeCoords(ToPlaceableLocal(Point));
	}
}

// Without a focused placeable the canvas coordinates are used as they are.
FVector2D UBFMeasureTool::ToPlaceableLocal(const FVector2D& Point) const
{
	const IBFPlaceableData* Placeable = GetFocusedPlaceable();
	return Placeable != nullptr ? Placeable->InverseTransformPointFromCanvas(Point) : Point;
}

// Overwrites CurrentInferencePoint, so an earlier point has to be removed first, as
// StartAngleMeasure does, or the tool loses its hold on it.
void UBFMeasureTool::PlaceInferencePoint(const FVector2D& Point)
{
	if (UBFDesignCanvas* Canvas = GetDesignCanvas())
	{
		CurrentInferencePoint = Canvas->AddInferencePoint(FBFPlanePoint(Point, CurrentWorkPlanePoint.Plane), {}, /*bTransient=*/false);
	}
}

// May be called at any stage and more than once. The pointer is cleared even when the canvas or
// the point is already gone.
void UBFMeasureTool::RemoveInferencePoint()
{
	if (CurrentInferencePoint == nullptr)
	{
		return;
	}
	if (UBFDesignCanvas* Canvas = GetDesignCanvas(); Canvas != nullptr && IsLive(CurrentInferencePoint))
	{
		// The snapping of the last trace may still point at it.
		BFSnapRelease::ReleaseObject(GetToolsManager(), CurrentInferencePoint);
		Canvas->RemoveInferencePoint(CurrentInferencePoint);
	}
	CurrentInferencePoint = nullptr;
}

IMPLEMENT_CLASS(UBFMeasureTool, "/Script/Brackenfold")
{
	Class.Property("CurrentLengthMeasureData", &ThisClass::CurrentLengthMeasureData, CPF_Protected | CPF_Transient);
	Class.Property("CurrentAngleMeasureData", &ThisClass::CurrentAngleMeasureData, CPF_Protected | CPF_Transient);
	Class.Property("CurrentInferencePoint", &ThisClass::CurrentInferencePoint, CPF_Protected | CPF_Transient);
}
