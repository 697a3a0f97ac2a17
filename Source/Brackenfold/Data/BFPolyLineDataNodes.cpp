// The polyline's node list, closed flag and the bindings on its nodes, the role's answers, and the
// keys and invalid segments that name its nodes.
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFPolylineChangeJournal.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"

#include <algorithm>

void UBFPolyLineData::SetNodes(const std::vector<TObjectPtr<UBFNodeData>>& NewNodes)
{
	// Compares which nodes are listed and in what order, not where they lie; the same list again
	// causes no journal note and no snapshot request.
	if (NewNodes == Nodes)
	{
		return;
	}
	// A node that left the polyline no longer speaks for it: a delete request on it must not
	// delete the polyline.
	for (UBFNodeData* Old : Nodes)
	{
		if (Old != nullptr && std::find(NewNodes.begin(), NewNodes.end(), Old) == NewNodes.end())
		{
			Old->OnUserDeleteRejected.RemoveAll(this);
		}
	}
	Nodes = NewNodes;
	FBFPolylineChangeJournal::Get().Note(this);
	if (UBFDataObjectChangeBroker* Broker = GetChangeBroker())
	{
		Broker->RequestSnapshotUpdateOf(this);
	}
	for (UBFNodeData* Node : Nodes)
	{
		BindNode(Node);
	}
}

// Only appends and notes the change: the node's delete event is not bound here but by a later
// BindDataEvents or a SetNodes that changes the list.
void UBFPolyLineData::AddNode(UBFNodeData* Node)
{
	Nodes.emplace_back(Node);
	FBFPolylineChangeJournal::Get().Note(this);
}

void UBFPolyLineData::SetClosed(bool bClosed)
{
	bIsClosed = bClosed;
	PublishChange(EBFDataObjectChangeFlags::Shape);
	BindDataEvents(GetProjectData(/*bThroughDataOwner=*/false));
}

void UBFPolyLineData::BindDataEvents(UBFProjectData* Project)
{
	// Loading, closing and history steps all come through here, so a polyline still without a
	// priority gets one at the latest now. One that has a priority keeps it.
	EnsurePriority();
	Super::BindDataEvents(Project);
	for (UBFNodeData* Node : Nodes)
	{
		BindNode(Node);
	}
}

void UBFPolyLineData::BindNode(UBFNodeData* Node)
{
	if (Node == nullptr)
	{
		return;
	}
	// Removing before adding keeps a single binding however often this runs; with two, one delete
	// request would be handled twice.
	Node->OnUserDeleteRejected.RemoveAll(this);
	Node->OnUserDeleteRejected.AddUObject(this, &ThisClass::HandleNodeDeleted);
}

void UBFPolyLineData::RestoreAfterHistoryStep(UBFProjectData* Project)
{
	if (Project != nullptr)
	{
		// Registration goes ahead of BindDataEvents, so the polyline and its parts are back in the
		// project before events are bound and a missing priority is looked for.
		Project->RegisterCreatedObject(this);
		for (UBFNodeData* Node : Nodes)
		{
			Project->RegisterCreatedObject(Node);
		}
		Project->RegisterCreatedObject(RoleComponent);
	}
	BindDataEvents(Project);
}

void UBFPolyLineData::HandleNodeDeleted(UObject* Node)
{
	if (RoleComponent == nullptr || !RoleComponent->DeletesPolylineWithNode())
	{
		return;
	}
	// The user asked for one node to go: while two nodes stay, the node goes and the polyline stays
	// (a closed one left with two nodes opens).
	const auto Found = std::find(Nodes.begin(), Nodes.end(), Cast<UBFNodeData>(Node));
	// The node must be listed exactly once, since RemoveNode erases each entry of it. With two
	// nodes left, or a node not in the list, the request falls through to deleting the whole
	// polyline.
	if (Found != Nodes.end() && std::count(Nodes.begin(), Nodes.end(), *Found) == 1 && Nodes.size() > 2)
	{
		// Worked out before RemoveNode shortens the list. A closed triangle has 3 nodes, so it
		// drops to 2 and opens; a closed square drops to 3 and stays closed.
		const bool bOpens = bIsClosed && Nodes.size() <= 3;
		RemoveNode(static_cast<int32>(Found - Nodes.begin()));
		if (bOpens)
		{
			SetClosed(false);
		}
		return;
	}
	OnPolyLineDeleteRequested.Broadcast("UBFPolyLineData::HandleNodeDeleted::OnPolyLineDeleteRequested", this);
}

void UBFPolyLineData::RequestPing(float Duration) { OnPing.Broadcast("UBFPolyLineData::RequestPing::OnPing", Duration); }

// Without a role the answer is no, here and in the two checks below; CanMoveKeyedNodes, by
// contrast, lets a polyline without a role move.
bool UBFPolyLineData::CanDeleteNodes() const { return RoleComponent != nullptr && RoleComponent->CanDeleteNodes(this); }

bool UBFPolyLineData::CanInsertNode(const FBFSelectionKey& Key) const
{
	return RoleComponent != nullptr && RoleComponent->CanInsertNode(this, Key);
}

bool UBFPolyLineData::CanRemoveNode(const FBFSelectionKey& Key) const
{
	return RoleComponent != nullptr && RoleComponent->CanRemoveNode(this, Key);
}

// Each entry's ids are a flat list of pairs, matched in either direction: P, Q, R, S means the
// segments P-Q and R-S, not Q-R. An odd id at the end is ignored.
bool UBFPolyLineData::IsSegmentInvalid(const UBFNodeData* A, const UBFNodeData* B) const
{
	const FGuid IdA = GetObjectIdSafe(A);
	const FGuid IdB = GetObjectIdSafe(B);
	for (const auto& Entry : InvalidSegments)
	{
		const std::vector<FGuid>& Guids = Entry.Value.Guids;
		for (size_t Pair = 0; Pair + 1 < Guids.size(); Pair += 2)
		{
			if ((Guids[Pair] == IdA && Guids[Pair + 1] == IdB) || (Guids[Pair] == IdB && Guids[Pair + 1] == IdA))
			{
				return true;
			}
		}
	}
	return false;
}

// Replaces what this key held and leaves the other keys alone; an empty collection clears the
// key's segments.
void UBFPolyLineData::SetInvalidSegments(int32 Key, const FBFGuidCollection& Guids) { InvalidSegments.FindOrAdd(Key) = Guids; }

FBFSelectionKey UBFPolyLineData::GetNodeKey(int32 Index) const
{
	// The index -1 is out of range on purpose, so the key names one node and its second sub-object
	// stays unset.
	FBFSelectionKey Key = GetSegmentKey(Index, -1);
	Key.KeyType = EBFSelectionKeyType::Edge;
	return Key;
}

// An index outside the list is not an error: that sub-object and its index keep their defaults, so
// callers must check them before use.
FBFSelectionKey UBFPolyLineData::GetSegmentKey(int32 I, int32 J) const
{
	FBFSelectionKey Key;
	Key.MainObject = const_cast<UBFPolyLineData*>(this);
	Key.KeyType = EBFSelectionKeyType::WallFace;
	if (I >= 0 && I < NumNodes())
	{
		Key.SubObject1 = Nodes[I];
		Key.SubObjIndex1 = I;
	}
	if (J >= 0 && J < NumNodes())
	{
		Key.SubObject2 = Nodes[J];
		Key.SubObjIndex2 = J;
	}
	return Key;
}
