/*
 * Cuts a polyline at a point on a segment or at an existing node. Mechanics follows the cursor and
 * resolves the target, and the commit methods pass it to SplitAtPoint or SplitAtExistingNode. A
 * closed polyline is opened in place and stays one object; an open one keeps its front part while
 * a duplicate takes the rest, each with a node at the cut. Both ways check the target first, then
 * open an event context and a batch and record history before the first change.
 */
#include "Source/Brackenfold/Tools/BFSplitTool.h"

#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFPolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFCanvasArray.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Tools/BFEditToolHistory.h"

#include <algorithm>

const FBFNodeEditVariant UBFSplitTool::Variant = {
	"SplitTool", "Split", "UBFSplitTool::Prev", "UBFSplitTool::Next", "Previewing split",
	/*bZoomCheckFirst=*/false, /*bNodeAsksRole=*/false};

namespace
{
constexpr float PingSeconds = 0.5f;

bool IsReadOnly(const UBFPolyLineData* Polyline) { return EnumHasAnyFlags(Polyline->GetAttributes(), EBFPolylineAttributes::IsReadOnly); }

// Whether the role lets a closed polyline be opened.
bool MayOpen(const UBFPolyLineData* Polyline)
{
	// A closed polyline without a role cannot be opened.
	const UBFPolylineRole* Role = Polyline->GetRoleComponent();
	return Role != nullptr && Role->CanSplit();
}

// The nodes turned so that the one at the index comes first.
void RotateToFront(UBFPolyLineData* Polyline, int32 Index)
{
	// For nodes A, B, C, D and index 2 the order becomes C, D, A, B. The ring keeps its shape and
	// direction, and only its start moves. The index must be a valid position.
	std::vector<TObjectPtr<UBFNodeData>> Nodes = Polyline->GetNodes();
	std::rotate(Nodes.begin(), Nodes.begin() + Index, Nodes.end());
	Polyline->SetNodes(Nodes);
}

// The nodes before (or after) the index, in node objects.
std::vector<UBFNodeData*> NodesOutside(const UBFPolyLineData* Polyline, int32 Index, bool bBefore)
{
	std::vector<UBFNodeData*> Nodes;
	// The node at the index is in neither result, which is why both halves keep the cut. With five
	// nodes and index 2, "before" gives 0 and 1, "after" gives 3 and 4.
	for (int32 At = 0; At < Polyline->NumNodes(); ++At)
	{
		if (bBefore ? At < Index : At > Index)
		{
			Nodes.push_back(Polyline->GetNodes()[static_cast<size_t>(At)]);
		}
	}
	return Nodes;
}

// Opens a closed polyline at its first node: a second node there ends it.
void OpenAtFirstNode(UBFPolyLineData* Polyline)
{
	const FVector2D Cut = Polyline->GetNodes().front()->GetNodeCoords();
	// Inserted while the polyline is still closed, on the segment from the last node to the first.
	// Opening it then drops only the zero-length piece between the two equal nodes: a square C, D,
	// A, B becomes an open line of five nodes with all four sides kept.
	Polyline->InsertNode(Polyline->NumNodes() - 1, 0, Cut);
	Polyline->SetClosed(false);
}
}

void UBFSplitTool::StartUsingTool(const FBFCursorContext& Context)
{
	// Set before the base class starts, so the name is in place by then.
	ToolDisplayName = Mechanics.GetDisplayName();
	Super::StartUsingTool(Context);
	Mechanics.Start(Context);
}

void UBFSplitTool::EndUsingTool()
{
	// Ends in the reverse order of the start, before the base class finishes.
	Mechanics.End();
	Super::EndUsingTool();
}

void UBFSplitTool::HandleMouseMoveTrace(FBFCursorContext& Context, const FBFAppSnapState& SnapState)
{
	Mechanics.HandleMouseMoveTrace(Context, SnapState);
}

std::optional<FBFSnapOrigin> UBFSplitTool::GetPlanePointOverride(bool bFocusIsLevel) const
{
	(void)bFocusIsLevel;
	return Mechanics.GetPlanePointOverride();
}

void UBFSplitTool::BackOut() { BroadcastToolFinished("UBFSplitTool::BackOut"); }

void UBFSplitTool::CommitTarget(const FBFPointEditTarget& Target, const FVector2D& Point)
{
	// Any action other than AtSegment is treated as a split at an existing node. A refused split
	// returns an empty list, so nothing is pinged.
	const std::vector<UBFPolyLineData*> Results =
		Target.Action == EBFPointEditAction::AtSegment ? SplitAtPoint(Target, Point) : SplitAtExistingNode(Target);
	for (UBFPolyLineData* Polyline : Results)
	{
		Polyline->RequestPing(PingSeconds);
	}
}

void UBFSplitTool::CommitTypedPoint(const FVector2D& Point)
{
	// The target is resolved afresh because a typed point brings none with it. Typed coordinates
	// make sense only on a segment, so a node target is ignored.
	const FBFPointEditTarget Target = Mechanics.ResolveEditTarget();
	if (Target.Action == EBFPointEditAction::AtSegment)
	{
		SplitAtPoint(Target, Point);
	}
}

std::vector<UBFPolyLineData*> UBFSplitTool::SplitAtPoint(const FBFPointEditTarget& Target, const FVector2D& Point)
{
	UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Target.Key.MainObject.Get());
	const int32 First = Target.Key.SubObjIndex1;
	const int32 Second = Target.Key.SubObjIndex2;
	const auto IsIndex = [Polyline](int32 Index) { return Index >= 0 && Index < Polyline->NumNodes(); };
	// The null test must stay first, because IsIndex reads the polyline. All refusals come before
	// the history entry, so a rejected split leaves no record behind.
	if (Polyline == nullptr || !IsIndex(First) || !IsIndex(Second) || IsReadOnly(Polyline) || (Polyline->IsClosed() && !MayOpen(Polyline)))
	{
		return {};
	}
	const FBFEventContext EventContext("Polyline split");
	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	BFEditToolHistory::Record(*this, "Polyline split", StaticClass(), /*bWithKeyPlan=*/false);
	if (Polyline->IsClosed())
	{
		// InsertNode returns the new node's index, and turning that node to the front puts the
		// opening exactly at the cut.
		RotateToFront(Polyline, Polyline->InsertNode(First, Second, Point));
		OpenAtFirstNode(Polyline);
		return {Polyline};
	}
	// Duplicated before the original changes, so the copy still has the full node layout that the
	// cut below depends on.
	UBFPolyLineData* Copy = CopyBeside(Polyline, Target.Key);
	const int32 Cut = Polyline->InsertNode(First, Second, Point);
	Polyline->RemoveNodes(NodesOutside(Polyline, Cut, /*bBefore=*/false));
	if (Copy == nullptr)
	{
		return {Polyline};
	}
	// The copy has the same node layout, so its cut gets the same index.
	Copy->InsertNode(First, Second, Point);
	// Cutting nodes 0 to 3 between 1 and 2 puts the new node at index 2. The original keeps 0, 1
	// and the cut; the copy keeps the cut, 2 and 3.
	Copy->RemoveNodes(NodesOutside(Copy, Cut, /*bBefore=*/true));
	return {Polyline, Copy};
}

std::vector<UBFPolyLineData*> UBFSplitTool::SplitAtExistingNode(const FBFPointEditTarget& Target)
{
	UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Target.Key.MainObject.Get());
	const int32 Index = Target.Key.SubObjIndex1;
	if (Polyline == nullptr || Index < 0 || Index >= Polyline->NumNodes() || IsReadOnly(Polyline))
	{
		return {};
	}
	const int32 Count = Polyline->NumNodes();
	// An open polyline is not split at its end nodes, since one part would be a single node. A
	// closed one may be opened at any node, if it has at least two and its role allows it.
	if (Polyline->IsClosed() ? (Count < 2 || !MayOpen(Polyline)) : (Index == 0 || Index == Count - 1))
	{
		return {};
	}
	const FBFEventContext EventContext("Split at existing node");
	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	BFEditToolHistory::Record(*this, "Split at existing node", StaticClass(), /*bWithKeyPlan=*/false);
	if (Polyline->IsClosed())
	{
		// No node has to be inserted here, as the chosen one already marks the cut.
		RotateToFront(Polyline, Index);
		OpenAtFirstNode(Polyline);
		return {Polyline};
	}
	UBFPolyLineData* Copy = CopyBeside(Polyline, Target.Key);
	// With five nodes and index 2 the original keeps 0 to 2, and the copy, trimmed below, keeps 2
	// to 4.
	Polyline->RemoveNodes(NodesOutside(Polyline, Index, /*bBefore=*/false));
	if (Copy == nullptr)
	{
		return {Polyline};
	}
	Copy->RemoveNodes(NodesOutside(Copy, Index, /*bBefore=*/true));
	return {Polyline, Copy};
}

UBFPolyLineData* UBFSplitTool::CopyBeside(UBFPolyLineData* Polyline, const FBFSelectionKey& Key)
{
	UBFProjectData* Project = Polyline->GetProjectData(/*bThroughDataOwner=*/false);
	UBFPolyLineData* Copy = Project != nullptr ? Project->DuplicateDataObject(Polyline, Polyline->GetOuter()) : nullptr;
	if (Copy == nullptr)
	{
		return nullptr;
	}
	// The first parent with a canvas array takes the copy, and the loop stops there so that it is
	// not listed twice. The copy is both added to the array and bound to its owner.
	for (UObject* Parent : Key.ParentHierarchy)
	{
		UBFFocusableDataObject* Focusable = Cast<UBFFocusableDataObject>(Parent);
		if (FBFCanvasArray* Items = Focusable != nullptr ? Focusable->GetCanvasArray() : nullptr)
		{
			Items->Add(Copy);
			Focusable->BindCanvasItem(Copy);
			break;
		}
	}
	return Copy;
}

void UBFSplitTool::ShowNodePreview(const FBFSelectionKey& Key)
{
	const UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Key.MainObject.Get());
	UBFToolsManagerComponent* Tools = GetToolsManager();
	const int32 Count = Polyline != nullptr ? Polyline->NumNodes() : 0;
	const int32 Index = Key.SubObjIndex1;
	// Only a closed polyline gets this preview. The index is checked against the current count,
	// which is 0 for a missing polyline.
	if (Tools == nullptr || Polyline == nullptr || !Polyline->IsClosed() || Index < 0 || Index >= Count)
	{
		return;
	}
	// Runs from the node to the one before it. Adding Count keeps the remainder from going
	// negative: index 0 of 4 gives (0 - 1 + 4) % 4 = 3, the last node.
	const std::vector<FVector2D> Segment = {Polyline->GetNodes()[static_cast<size_t>(Index)]->GetNodeCoords(),
		Polyline->GetNodes()[static_cast<size_t>((Index - 1 + Count) % Count)]->GetNodeCoords()};
	const bool bTop = EnumHasAnyFlags(Polyline->GetAttributes(), EBFPolylineAttributes::TopOfLevel);
	Tools->Overlays.AddHierarchyPolyline(
		EBFOverlayType::PointEditToolPreview, Key.ParentHierarchy, Segment, /*bClosed=*/true, bTop ? FBFOverlayDrawingManager::TopOfLevelFlag : 0);
}

IMPLEMENT_CLASS(UBFSplitTool, "/Script/Brackenfold")
{
	Class.Property("PrevLengthMeasureData", &ThisClass::PrevLengthMeasureData, CPF_Protected);
	Class.Property("NextLengthMeasureData", &ThisClass::NextLengthMeasureData, CPF_Protected);
}
