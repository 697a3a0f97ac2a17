/*
 * Inserts and removes polyline nodes, leaving the targeting, tracing and length measures to
 * Mechanics, which calls back here when an edit is due. CommitTarget picks the edit from the
 * action it is given, and the edit then resolves the target again and does nothing if that no
 * longer fits. Mechanics starts after the base tool and ends before it. ShowNodePreview draws an
 * overlay and leaves the polyline unchanged.
 */
#include "Source/Brackenfold/Tools/BFPointEditTool.h"

#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Tools/BFEditToolHistory.h"

const FBFNodeEditVariant UBFPointEditTool::Variant = {
	"PointEditTool", "PointEdit", "UBFPointEditTool::Prev", "UBFPointEditTool::Next", "Previewing point edit",
	/*bZoomCheckFirst=*/true, /*bNodeAsksRole=*/true};

void UBFPointEditTool::StartUsingTool(const FBFCursorContext& Context)
{
	ToolDisplayName = Mechanics.GetDisplayName();
	Super::StartUsingTool(Context);
	Mechanics.Start(Context);
}

void UBFPointEditTool::EndUsingTool()
{
	Mechanics.End();
	Super::EndUsingTool();
}

void UBFPointEditTool::HandleMouseMoveTrace(FBFCursorContext& Context, const FBFAppSnapState& SnapState)
{
	Mechanics.HandleMouseMoveTrace(Context, SnapState);
}

std::optional<FBFSnapOrigin> UBFPointEditTool::GetPlanePointOverride(bool bFocusIsLevel) const
{
	(void)bFocusIsLevel;
	return Mechanics.GetPlanePointOverride();
}

void UBFPointEditTool::BackOut() { BroadcastToolFinished("UBFPointEditTool::BackOut"); }

void UBFPointEditTool::CommitTarget(const FBFPointEditTarget& Target, const FVector2D& Point)
{
	if (Target.Action == EBFPointEditAction::AtSegment)
	{
		// Only the point is passed on, as InsertNodeAt resolves the segment itself;
		// CommitTypedPoint, which has no target to give, can therefore share it.
		InsertNodeAt(Point);
	}
	else if (Target.Action == EBFPointEditAction::AtNode)
	{
		RemoveNodeAt();
	}
}

void UBFPointEditTool::InsertNodeAt(const FVector2D& Point)
{
	const FBFPointEditTarget Target = Mechanics.ResolveEditTarget();
	UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Target.Key.MainObject.Get());
	// Tested before anything is recorded, so a click without a fitting segment adds no undo step.
	if (Target.Action != EBFPointEditAction::AtSegment || Polyline == nullptr)
	{
		return;
	}
	const FBFEventContext EventContext("Inserted a new node into a node graph");
	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	// The record precedes the insertion so that undo returns to the polyline without the new node.
	// The batch above stays open until the function returns and spans both.
	BFEditToolHistory::Record(*this, "Inserted a new node into a node graph", StaticClass(), /*bWithKeyPlan=*/true);
	Polyline->InsertNode(Target.Key.SubObjIndex1, Target.Key.SubObjIndex2, Point);
}

void UBFPointEditTool::RemoveNodeAt()
{
	const FBFPointEditTarget Target = Mechanics.ResolveEditTarget();
	UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Target.Key.MainObject.Get());
	if (Target.Action != EBFPointEditAction::AtNode || Polyline == nullptr)
	{
		return;
	}
	const FBFEventContext EventContext("Removed a node from a node graph");
	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	BFEditToolHistory::Record(*this, "Removed a node from a node graph", StaticClass(), /*bWithKeyPlan=*/true);
	// A node is named by the first index alone, whereas the insertion needs both indices of its
	// segment.
	Polyline->RemoveNode(Target.Key.SubObjIndex1);
}

void UBFPointEditTool::ShowNodePreview(const FBFSelectionKey& Key)
{
	const UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Key.MainObject.Get());
	UBFToolsManagerComponent* Tools = GetToolsManager();
	if (Polyline == nullptr || Tools == nullptr)
	{
		return;
	}
	std::vector<FVector2D> Outline;
	for (int32 Index = 0; Index < Polyline->NumNodes(); ++Index)
	{
		// For nodes A, B, C, D and index 1 the outline is A, C, D, so B's neighbours are joined
		// directly. Null nodes are left out too.
		if (Index != Key.SubObjIndex1 && Polyline->GetNodes()[static_cast<size_t>(Index)] != nullptr)
		{
			Outline.push_back(Polyline->GetNodes()[static_cast<size_t>(Index)]->GetNodeCoords());
		}
	}
	const bool bTop = EnumHasAnyFlags(Polyline->GetAttributes(), EBFPolylineAttributes::TopOfLevel);
	// The closed flag comes from the polyline, so a closed outline is still drawn closed when its
	// first or last node is the one left out.
	Tools->Overlays.AddHierarchyPolyline(EBFOverlayType::PointEditToolPreview, Key.ParentHierarchy, Outline, Polyline->IsClosed(),
		bTop ? FBFOverlayDrawingManager::TopOfLevelFlag : 0);
}

IMPLEMENT_CLASS(UBFPointEditTool, "/Script/Brackenfold")
{
	Class.Property("PrevLengthMeasureData", &ThisClass::PrevLengthMeasureData, CPF_Protected);
	Class.Property("NextLengthMeasureData", &ThisClass::NextLengthMeasureData, CPF_Protected);
}
