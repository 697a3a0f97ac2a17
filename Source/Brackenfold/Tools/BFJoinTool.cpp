/*
 * Joins polylines from the selected segments in one pass that StartUsingTool sets off. Join splits
 * the segments by whether they lie on the first one's polyline, then hands them to
 * JoinSameAndClose or JoinSeparate. The latter filters the keys by touch, orders them into a chain
 * of oriented links, copies the chain's nodes into one receiving polyline and marks the others for
 * deletion. Both run their checks before they record the undo step, so a refused join leaves
 * neither a change nor a history entry.
 */
#include "Source/Brackenfold/Tools/BFJoinTool.h"

#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/Structures/BFCanvasArray.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Tools/BFEditToolHistory.h"
#include "Source/Brackenfold/Tools/BFSnapRelease.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
constexpr float PingSeconds = 0.5f;
// Used per axis by Touches, but as a straight distance by FindPartnerKeys.
constexpr double TouchDistance = 1.0;

UBFPolyLineData* KeyPolyline(const FBFSelectionKey& Key) { return Cast<UBFPolyLineData>(Key.MainObject.Get()); }

// Anything that is not a node, null included, reads as the origin, so callers test for null ends
// first.
FVector2D NodePosition(const UBFBaseDataObject* Node)
{
	const UBFNodeData* AsNode = Cast<UBFNodeData>(Node);
	return AsNode != nullptr ? AsNode->GetNodeCoords() : FVector2D(0.0, 0.0);
}

bool IsSameKey(const FBFSelectionKey& A, const FBFSelectionKey& B) { return A == B; }

// The first focusable of the key's parents that holds polylines: the segments' container.
UBFFocusableDataObject* FindContainer(const FBFSelectionKey& Key)
{
	for (UObject* Parent : Key.ParentHierarchy)
	{
		UBFFocusableDataObject* Focusable = Cast<UBFFocusableDataObject>(Parent);
		if (Focusable != nullptr && Focusable->GetCanvasArray() != nullptr)
		{
			return Focusable;
		}
	}
	return nullptr;
}

// Unlike FindContainer this accepts a focusable without a canvas array; JoinSeparate only compares
// the result by identity.
UObject* FirstFocusable(const FBFSelectionKey& Key)
{
	for (UObject* Parent : Key.ParentHierarchy)
	{
		if (Cast<UBFFocusableDataObject>(Parent) != nullptr)
		{
			return Parent;
		}
	}
	return nullptr;
}

// First and Second must be valid node indices of the polyline. The parents are copied from Like,
// so the new key counts as lying in the same container.
FBFSelectionKey MakeSegmentKey(UBFPolyLineData* Polyline, int32 First, int32 Second, const FBFSelectionKey& Like)
{
	FBFSelectionKey Key;
	Key.MainObject = Polyline;
	Key.SubObject1 = Polyline->GetNodes()[static_cast<size_t>(First)];
	Key.SubObject2 = Polyline->GetNodes()[static_cast<size_t>(Second)];
	Key.SubObjIndex1 = First;
	Key.SubObjIndex2 = Second;
	Key.KeyType = EBFSelectionKeyType::LineSegment;
	Key.ParentHierarchy = Like.ParentHierarchy;
	return Key;
}

// Objects and indices are swapped together so that each index still names its own node.
void SwapEnds(FBFSelectionKey& Key)
{
	std::swap(Key.SubObject1, Key.SubObject2);
	std::swap(Key.SubObjIndex1, Key.SubObjIndex2);
}

// The smaller index a key names; the second when the first is unset.
int32 KeyIndex(const FBFSelectionKey& Key) { return Key.SubObjIndex1 != -1 ? Key.SubObjIndex1 : Key.SubObjIndex2; }

bool IsPolylineEnd(const UBFPolyLineData* Polyline, int32 Index) { return Index == 0 || Index == Polyline->NumNodes() - 1; }

// Both ends need an index and an object, because the chain code uses them without further checks.
// Closed and read-only polylines are refused.
bool IsJoinable(const FBFSelectionKey& Key)
{
	const UBFPolyLineData* Polyline = KeyPolyline(Key);
	return Polyline != nullptr && Key.SubObjIndex1 != -1 && Key.SubObjIndex2 != -1 && Key.SubObject1 != nullptr && Key.SubObject2 != nullptr
		&& Polyline->NumNodes() > 0 && !Polyline->IsClosed() && !EnumHasAnyFlags(Polyline->GetAttributes(), EBFPolylineAttributes::IsReadOnly);
}

// One link of the chain: the segment oriented so that it continues the previous one.
struct FChainEntry
{
	FBFSelectionKey Key;
	// Node index of the end that meets the previous link; GatherChainNodes skips this node on
	// every link but the first.
	int32 StartIndex = -1;
	// When set, the polyline's nodes are read from last to first.
	bool bReversed = false;
};

// Whether another key's segment has an end on the position, by position only.
bool IsTouchedByOther(const std::vector<FBFSelectionKey>& Keys, const FBFSelectionKey& Key, const UBFBaseDataObject* Node)
{
	return std::any_of(Keys.begin(), Keys.end(), [&](const FBFSelectionKey& Other) {
		// Own nodes are not excluded here, so neighbouring segments of one polyline count as
		// touching through the node they share.
		return !IsSameKey(Other, Key) && UBFJoinTool::FindTouchingEnd(Cast<UBFNodeData>(Node), Other, /*bExcludeOwnNodes=*/false) != -1;
	});
}

// The key at which the chain starts, oriented with its free end first, taken out of the list.
FChainEntry TakeChainStart(std::vector<FBFSelectionKey>& Keys)
{
	size_t Start = 0;
	bool bFound = false;
	bool bReverse = false;
	for (size_t Index = 0; Index < Keys.size() && !bFound; ++Index)
	{
		const bool bFirstTouched = IsTouchedByOther(Keys, Keys[Index], Keys[Index].SubObject1);
		const bool bSecondTouched = IsTouchedByOther(Keys, Keys[Index], Keys[Index].SubObject2);
		// Exactly one touched end means the other is free, which marks an end of the chain. If the
		// touched end is the first, the key is turned round so that the free end leads.
		if (bFirstTouched != bSecondTouched)
		{
			Start = Index;
			bFound = true;
			bReverse = bFirstTouched;
		}
	}
	// A closed loop of segments starts at the first key.
	if (!bFound)
	{
		// With no free end to go by, the direction is chosen so that the lower node index leads.
		bReverse = Keys.front().SubObjIndex2 < Keys.front().SubObjIndex1;
	}
	FChainEntry Entry{Keys[Start], -1, bReverse};
	if (bReverse)
	{
		SwapEnds(Entry.Key);
	}
	Entry.StartIndex = Entry.Key.SubObjIndex1;
	// Erasing the start key keeps BuildChain from linking back to it.
	Keys.erase(Keys.begin() + static_cast<std::ptrdiff_t>(Start));
	return Entry;
}

// The chain from its start: each next key touches an end of the current one.
std::vector<FChainEntry> BuildChain(std::vector<FBFSelectionKey>& Keys)
{
	std::vector<FChainEntry> Chain = {TakeChainStart(Keys)};
	// Sized after TakeChainStart has erased its key, so the flags line up with the keys that
	// remain.
	std::vector<bool> Taken(Keys.size(), false);
	// Each pass adds one link at the most, and the loop ends when a pass adds none. Keys that
	// belong to a separate chain are never reached and stay out of the result.
	for (bool bExtended = true; bExtended;)
	{
		bExtended = false;
		const FBFSelectionKey Current = Chain.back().Key;
		for (size_t Index = 0; Index < Keys.size(); ++Index)
		{
			if (Taken[Index] || IsSameKey(Keys[Index], Current))
			{
				continue;
			}
			const bool bFirst = UBFJoinTool::FindTouchingEnd(Cast<UBFNodeData>(Keys[Index].SubObject1.Get()), Current, false) != -1;
			const bool bSecond = UBFJoinTool::FindTouchingEnd(Cast<UBFNodeData>(Keys[Index].SubObject2.Get()), Current, false) != -1;
			if (!bFirst && !bSecond)
			{
				continue;
			}
			// The end that touches must lead. For segment 3-4 whose node 4 touches the current
			// link, the ends are swapped to 4-3, StartIndex becomes 4 and bReversed is set. If
			// both ends touch, the second one wins.
			FChainEntry Entry{Keys[Index], -1, bSecond};
			if (bSecond)
			{
				SwapEnds(Entry.Key);
			}
			Entry.StartIndex = Entry.Key.SubObjIndex1;
			Chain.push_back(Entry);
			Taken[Index] = true;
			bExtended = true;
			break;
		}
	}
	return Chain;
}

// Every key touches at most one other at each end, and only at polyline ends; keys touching
// nothing are dropped. False when the keys cannot be joined.
bool MatchTouches(std::vector<FBFSelectionKey>& Keys)
{
	std::vector<FBFSelectionKey> Kept;
	for (const FBFSelectionKey& Key : Keys)
	{
		bool bTouches = false;
		for (const UBFBaseDataObject* End : {Key.SubObject1.Get(), Key.SubObject2.Get()})
		{
			int32 Count = 0;
			for (const FBFSelectionKey& Other : Keys)
			{
				// Own nodes are excluded because Keys also holds the key itself, and because a
				// node shared by neighbouring segments of one polyline is not a join.
				const int32 Touched = UBFJoinTool::FindTouchingEnd(Cast<UBFNodeData>(End), Other, /*bExcludeOwnNodes=*/true);
				if (Touched == -1)
				{
					continue;
				}
				// A second touch on the same end would be a fork with no single way on, and a
				// touch inside a polyline could not be joined end to end. Either one refuses the
				// whole join.
				if (++Count > 1 || !IsPolylineEnd(KeyPolyline(Other), Touched))
				{
					return false;
				}
			}
			bTouches = bTouches || Count > 0;
		}
		if (bTouches)
		{
			Kept.push_back(Key);
		}
	}
	// Replaced only after the loops, since each key has to be tested against the full list.
	Keys = std::move(Kept);
	return !Keys.empty();
}

// The nodes of the chain's polylines, each polyline once, in chain order; a later polyline's
// first node is the previous one's last and is left out.
std::vector<UBFNodeData*> GatherChainNodes(const std::vector<FChainEntry>& Chain)
{
	std::vector<UBFNodeData*> Nodes;
	std::vector<const UBFPolyLineData*> Used;
	for (size_t Entry = 0; Entry < Chain.size(); ++Entry)
	{
		const UBFPolyLineData* Polyline = KeyPolyline(Chain[Entry].Key);
		// A polyline can have two links in the chain, one for each end segment. The first link
		// already supplies all its nodes, so later ones are skipped.
		if (std::find(Used.begin(), Used.end(), Polyline) != Used.end())
		{
			continue;
		}
		Used.push_back(Polyline);
		const int32 Count = Polyline->NumNodes();
		for (int32 Step = 0; Step < Count; ++Step)
		{
			// A five-node polyline entered at node 4 is read as 4, 3, 2, 1, 0; as a later link it
			// drops 4, its StartIndex, and adds 3, 2, 1, 0.
			const int32 Index = Chain[Entry].bReversed ? Count - 1 - Step : Step;
			if (Entry > 0 && Index == Chain[Entry].StartIndex)
			{
				continue;
			}
			Nodes.push_back(Polyline->GetNodes()[static_cast<size_t>(Index)]);
		}
	}
	return Nodes;
}

// A duplicate end where the chain met itself again goes, and the polyline closes.
void CleanUpSeam(UBFPolyLineData* Polyline)
{
	const auto Position = [Polyline](int32 Index) { return Polyline->GetNodes()[static_cast<size_t>(Index)]->GetNodeCoords(); };
	const auto RemoveAndClose = [Polyline](int32 Index) {
		Polyline->RemoveNode(Index);
		Polyline->SetClosed(true);
	};
	// Each of the three tests reads the node count afresh, because a removal before it shifts the
	// indices. The guard of more than two nodes means that a removal leaves at least two.
	if (Polyline->NumNodes() > 2 && UBFJoinTool::Touches(Position(Polyline->NumNodes() - 1), Position(0)))
	{
		RemoveAndClose(Polyline->NumNodes() - 1);
	}
	if (Polyline->NumNodes() > 2 && UBFJoinTool::Touches(Position(Polyline->NumNodes() - 2), Position(0)))
	{
		RemoveAndClose(Polyline->NumNodes() - 2);
	}
	if (Polyline->NumNodes() > 2 && UBFJoinTool::Touches(Position(1), Position(Polyline->NumNodes() - 1)))
	{
		RemoveAndClose(1);
	}
}
}

void UBFJoinTool::StartUsingTool(const FBFCursorContext& Context)
{
	ToolDisplayName = NSLOCTEXT("Brackenfold", "JoinTool", "Join");
	Super::StartUsingTool(Context);
	if (UBFSelectionData* Selection = GetSelectionData())
	{
		Selection->ClearIgnoredObjects();
		Selection->RestrictSecondaryFilterToNodes();
	}
	ClearInferenceDisabled();
	// Runs last because it reads both the keys and the filter state of the selection prepared
	// above.
	Join();
}

// The first selected segment, C, is the anchor: the others are sorted into those on its polyline,
// which may close it, and those elsewhere, which may be chained to it.
void UBFJoinTool::Join()
{
	const UBFSelectionData* Selection = GetSelectionData();
	if (Selection == nullptr)
	{
		return;
	}
	// Segments that are merely hovered, lie on closed polylines or are filtered out do not take
	// part.
	const std::vector<FBFSelectionKey> Selected = Selection->GetSelectedKeysMatching([Selection](const FBFSelectionKey& Key, EBFSelectionState State) {
		const UBFPolyLineData* Polyline = KeyPolyline(Key);
		const bool bSegment = Key.KeyType == EBFSelectionKeyType::LineSegment || Key.KeyType == EBFSelectionKeyType::LineSegmentTop;
		return (State == EBFSelectionState::Selected || State == EBFSelectionState::HoveredAndSelected) && Polyline != nullptr
			&& !Polyline->IsClosed() && bSegment && !Selection->IsKeyFilteredOut(Key);
	});
	if (Selected.empty())
	{
		return;
	}
	const FBFSelectionKey C = Selected.front();
	const UBFFocusableDataObject* Container = FindContainer(C);
	std::vector<FBFSelectionKey> Keys = Selected;
	// A lone segment has nothing to join to, so nearby end segments stand in for the rest of the
	// selection.
	if (Selected.size() == 1 && Container != nullptr)
	{
		Keys = FindPartnerKeys(C);
	}
	// C is taken out so that it is not compared with itself; it is added again before
	// JoinSeparate.
	std::erase_if(Keys, [&C](const FBFSelectionKey& Key) { return IsSameKey(Key, C); });
	if (Keys.empty())
	{
		return;
	}
	std::vector<FBFSelectionKey> Same;
	std::vector<FBFSelectionKey> Others;
	for (const FBFSelectionKey& Key : Keys)
	{
		(Key.MainObject == C.MainObject ? Same : Others).push_back(Key);
	}
	if (!Same.empty() && Container != nullptr)
	{
		// Puts the segment with the lowest node index first, and only that one is tested against C
		// for closing.
		std::stable_sort(Same.begin(), Same.end(), [](const FBFSelectionKey& A, const FBFSelectionKey& B) { return KeyIndex(A) < KeyIndex(B); });
		const FBFSelectionKey& M = Same.front();
		if (M.SubObject1 != nullptr && M.SubObject2 != nullptr)
		{
			// Own nodes are excluded, so a segment next to C does not pass as a touch merely
			// through their common node.
			const bool bTouch = FindTouchingEnd(Cast<UBFNodeData>(C.SubObject2.Get()), M, true) != -1
				|| FindTouchingEnd(Cast<UBFNodeData>(C.SubObject1.Get()), M, true) != -1;
			if (bTouch)
			{
				JoinSameAndClose(C, M);
			}
			else
			{
				// Two segments of one polyline that do not touch each other may still be linked
				// through other polylines, so they go to the chain join.
				Others.insert(Others.end(), Same.begin(), Same.end());
			}
		}
	}
	if (!Others.empty())
	{
		// If JoinSameAndClose has just closed C's polyline, IsJoinable now rejects C and
		// JoinSeparate returns without a change.
		Others.push_back(C);
		JoinSeparate(Others);
	}
}

bool UBFJoinTool::JoinSameAndClose(const FBFSelectionKey& A, const FBFSelectionKey& B)
{
	UBFPolyLineData* Polyline = KeyPolyline(A);
	if (Polyline == nullptr)
	{
		return false;
	}
	const auto Smaller = [](const FBFSelectionKey& Key) { return std::min(Key.SubObjIndex1, Key.SubObjIndex2); };
	// One of the two coinciding end nodes has to go. With five nodes, A on 3-4 and B on 0-1, the
	// smaller index of B is 0, so node 0 is dropped and old node 4 keeps the corner. With A and B
	// exchanged, 3 is no end and A supplies the 0.
	int32 Dropped = Smaller(B);
	if (!IsPolylineEnd(Polyline, Dropped))
	{
		Dropped = Smaller(A);
		if (!IsPolylineEnd(Polyline, Dropped))
		{
			return false;
		}
	}
	const FBFEventContext EventContext("Join and close same polyline");
	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	// Recorded before the first change, because the history saves the state as it stands now.
	BFEditToolHistory::Record(*this, "Join and close same polyline", StaticClass(), /*bWithKeyPlan=*/true);
	Polyline->RemoveNode(Dropped);
	Polyline->SetClosed(true);
	Polyline->RequestPing(PingSeconds);
	return true;
}

bool UBFJoinTool::JoinSeparate(std::vector<FBFSelectionKey> Keys)
{
	if (Keys.empty() || !std::all_of(Keys.begin(), Keys.end(), IsJoinable))
	{
		return false;
	}
	// All keys must share the same first focusable parent. Keys without any compare equal as null.
	const UObject* Container = FirstFocusable(Keys.front());
	if (!std::all_of(Keys.begin(), Keys.end(), [Container](const FBFSelectionKey& Key) { return FirstFocusable(Key) == Container; }))
	{
		return false;
	}
	if (!MatchTouches(Keys))
	{
		return false;
	}
	// BuildChain removes the start key from Keys, so from here on Chain is the list to use.
	const std::vector<FChainEntry> Chain = BuildChain(Keys);
	// The receiver is a polyline of the chain, never one of a separate chain whose geometry would
	// be replaced: the lowest in drawing order after the chain's start.
	UBFPolyLineData* Receiver = nullptr;
	// Starts at the second link, so a chain of one link finds no receiver and the join is refused.
	// For priorities 7, 5 and 3 in chain order the polyline with 3 receives; on a tie the earlier
	// link stays.
	for (size_t Entry = 1; Entry < Chain.size(); ++Entry)
	{
		UBFPolyLineData* Polyline = KeyPolyline(Chain[Entry].Key);
		if (Receiver == nullptr || static_cast<float>(Polyline->GetPriority()) < static_cast<float>(Receiver->GetPriority()))
		{
			Receiver = Polyline;
		}
	}
	if (Receiver == nullptr)
	{
		return false;
	}
	const FBFEventContext EventContext("Joining separate polylines");
	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	BFEditToolHistory::Record(*this, "Joining separate polylines", StaticClass(), /*bWithKeyPlan=*/true);

	UBFProjectData* Project = GetProjectData();
	// Taken as a copy, since SetNodes replaces the list and the old nodes are still needed for
	// deletion.
	const std::vector<TObjectPtr<UBFNodeData>> Replaced = Receiver->GetNodes();
	std::vector<TObjectPtr<UBFNodeData>> Joined;
	for (UBFNodeData* Node : GatherChainNodes(Chain))
	{
		// Nodes are duplicated for the receiver rather than handed over, as the polylines they
		// come from are marked for deletion below.
		UBFNodeData* Copy = Project != nullptr ? Project->DuplicateDataObject(Node, Receiver) : nullptr;
		if (Copy != nullptr)
		{
			Joined.emplace_back(Copy);
		}
	}
	Receiver->SetNodes(Joined);
	// The receiver's own nodes were copied too: the originals go.
	for (UBFNodeData* Node : Replaced)
	{
		if (Node != nullptr)
		{
			Node->MarkForDeletion();
		}
	}
	for (const FChainEntry& Entry : Chain)
	{
		UBFPolyLineData* Polyline = KeyPolyline(Entry.Key);
		// A polyline with two links in the chain comes up twice; the deletion check keeps it from
		// being released and marked again.
		if (Polyline != Receiver && !Polyline->IsBeingDeleted())
		{
			// The snapping of the last trace may still point at it.
			BFSnapRelease::ReleaseObject(GetToolsManager(), Polyline);
			Polyline->MarkForDeletion();
		}
	}
	// Needs the final node list. Three two-node polylines forming a triangle gather as (0,0),
	// (10,0), (0,10), (0,0); the last node touches the first, so it is removed and three nodes
	// remain, closed.
	CleanUpSeam(Receiver);
	Receiver->RequestPing(PingSeconds);
	return true;
}

int32 UBFJoinTool::FindTouchingEnd(const UBFNodeData* Node, const FBFSelectionKey& Segment, bool bExcludeOwnNodes)
{
	if (Node == nullptr || Segment.SubObject1 == nullptr || Segment.SubObject2 == nullptr)
	{
		return -1;
	}
	// Compares node identity, not position: a different node at the same place still counts as a
	// touch.
	if (bExcludeOwnNodes && (Node == Segment.SubObject1 || Node == Segment.SubObject2))
	{
		return -1;
	}
	const FVector2D At = Node->GetNodeCoords();
	if (Touches(At, NodePosition(Segment.SubObject1)))
	{
		return Segment.SubObjIndex1;
	}
	return Touches(At, NodePosition(Segment.SubObject2)) ? Segment.SubObjIndex2 : -1;
}

// The limit is inclusive and separate for each axis: (0,0) and (1,1) touch although they lie about
// 1.41 apart, while (0,0) and (1.5,0) do not.
bool UBFJoinTool::Touches(const FVector2D& A, const FVector2D& B)
{
	return std::abs(A.X - B.X) <= TouchDistance && std::abs(A.Y - B.Y) <= TouchDistance;
}

std::vector<FBFSelectionKey> UBFJoinTool::FindPartnerKeys(const FBFSelectionKey& Key) const
{
	std::vector<FBFSelectionKey> Partners;
	UBFFocusableDataObject* Container = FindContainer(Key);
	const UBFPolyLineData* Own = KeyPolyline(Key);
	const UBFSelectionData* Selection = GetSelectionData();
	if (Container == nullptr || Own == nullptr || Own->NumNodes() == 0)
	{
		return Partners;
	}
	// Only the first node of the key's polyline is searched around, whichever segment of it was
	// selected.
	const FVector2D FirstNode = Own->GetNodes().front()->GetNodeCoords();
	for (UBFBaseDataObject* Item : Container->GetCanvasArray()->GetAllItems())
	{
		UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Item);
		if (Polyline == nullptr || Polyline->IsBeingDeleted() || Polyline->IsClosed() || Polyline->NumNodes() < 2
			|| EnumHasAnyFlags(Polyline->GetAttributes(), EBFPolylineAttributes::IsReadOnly))
		{
			continue;
		}
		const int32 Last = Polyline->NumNodes() - 1;
		// The segments at the polyline's ends: the first, and the last when it is another.
		std::vector<std::pair<int32, int32>> EndSegments = {{0, 1}};
		// Five nodes give the segments 0-1 and 3-4; with two nodes, 0-1 is both first and last and
		// must not be listed twice.
		if (Last > 1)
		{
			EndSegments.emplace_back(Last - 1, Last);
		}
		for (const auto& [First, Second] : EndSegments)
		{
			const FBFSelectionKey Candidate = MakeSegmentKey(Polyline, First, Second, Key);
			// Leaves out the selected segment itself in either direction. The other end segment of
			// the same polyline stays a candidate, which lets a single selected segment close its
			// own polyline.
			const bool bOwn = Candidate.MainObject == Key.MainObject
				&& ((Candidate.SubObject1 == Key.SubObject1 && Candidate.SubObject2 == Key.SubObject2)
					|| (Candidate.SubObject1 == Key.SubObject2 && Candidate.SubObject2 == Key.SubObject1));
			// Measured to the whole segment, so a candidate may pass near the node without ending
			// there; the end tests in Join and JoinSeparate settle that later.
			const double Distance = BFUtils2D::DistanceToSegment(FirstNode, NodePosition(Candidate.SubObject1), NodePosition(Candidate.SubObject2));
			if (!bOwn && Distance <= TouchDistance && (Selection == nullptr || !Selection->IsKeyFilteredOut(Candidate)))
			{
				Partners.push_back(Candidate);
			}
		}
	}
	return Partners;
}

IMPLEMENT_CLASS(UBFJoinTool, "/Script/Brackenfold") {}
