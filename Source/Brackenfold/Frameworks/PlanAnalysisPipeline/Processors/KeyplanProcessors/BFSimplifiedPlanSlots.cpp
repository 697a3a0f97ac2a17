/*
 * Builds a simplified plan on integer slots instead of ids, so that edges are short records in
 * per-slot lists and lookups are array reads, and writes the result into the plan at the end. A
 * graph node's slot is its index in the graph's vertex set; other ids get slots after those. Nodes
 * and segments go in first, then merges and split vertices, then ApplySplits, which resolves ids
 * through the plan those merges write to. WriteVertices comes last, as it moves data out. Parallel
 * passes only read shared data or write their own elements, while new slots are made on the
 * calling thread.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFSimplifiedPlanSlots.h"

#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFPlanarGraph.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <tuple>
#include <utility>

namespace
{
	std::size_t At(int32 Index) { return static_cast<std::size_t>(Index); }

	template <typename EdgeType>
	bool Joins(const EdgeType& Edge, int32 A, int32 B)
	{
		// Edges have no direction, so 3-7 and 7-3 are the same edge.
		return (Edge.A == A && Edge.B == B) || (Edge.A == B && Edge.B == A);
	}

	// The index of the edge joining A and B in either order, or INDEX_NONE.
	template <typename ListType>
	int32 IndexOf(const ListType& List, int32 A, int32 B)
	{
		for (std::size_t Index = 0; Index < List.size(); ++Index)
		{
			if (Joins(List[Index], A, B))
			{
				return static_cast<int32>(Index);
			}
		}
		return INDEX_NONE;
	}

	template <typename ListType, typename EdgeType>
	void AddIfAbsent(ListType& List, const EdgeType& Edge)
	{
		// Only the ends are compared, not Source: of two segments joining the same slots, the
		// first one's source is kept.
		if (IndexOf(List, Edge.A, Edge.B) == INDEX_NONE)
		{
			List.push_back(Edge);
		}
	}

	template <typename EdgeType>
	EdgeType Retargeted(EdgeType Edge, int32 OldSlot, int32 NewSlot)
	{
		// An edge between the old and the new slot becomes a loop; callers test for that.
		Edge.A = Edge.A == OldSlot ? NewSlot : Edge.A;
		Edge.B = Edge.B == OldSlot ? NewSlot : Edge.B;
		return Edge;
	}

	// The keyed plan's Replace: Edge's place goes to Replacement, or is given up when that is a loop;
	// when an equal edge is there as well, the one met first in the list stays.
	template <typename ListType, typename EdgeType>
	void Replace(ListType& List, const EdgeType& Edge, const EdgeType& Replacement)
	{
		const int32 Index = IndexOf(List, Edge.A, Edge.B);
		if (Index == INDEX_NONE)
		{
			return;
		}
		if (Replacement.A == Replacement.B)
		{
			List.erase(List.begin() + Index);
			return;
		}
		const int32 Equal = IndexOf(List, Replacement.A, Replacement.B);
		// An equal edge stands earlier and stays, so only the old edge goes. In 0-1, 0-2, 0-3,
		// replacing 0-3 by 0-1 leaves 0-1, 0-2.
		if (Equal != INDEX_NONE && Equal < Index)
		{
			List.erase(List.begin() + Index);
			return;
		}
		List[At(Index)] = Replacement;
		// An equal edge further back gives way: in 0-1, 0-2, 0-3, replacing 0-1 by 0-3 leaves 0-3,
		// 0-2. When Equal is Index itself, the edge was just overwritten and nothing is erased.
		if (Equal != INDEX_NONE && Equal > Index)
		{
			List.erase(List.begin() + Equal);
		}
	}
}

// GetMaxIndex counts the free places in the vertex set too, so that set index and slot are the
// same number. With a maximum of 5 and index 2 free, the nodes have slots 0, 1, 3 and 4, slot 2
// stays unused, and the first other id gets slot 5.
FBFSimplifiedPlanSlots::FBFSimplifiedPlanSlots(FBFSimplifiedPlan& InPlan, const FBFPlanarGraph& InGraph)
	: Plan(InPlan)
	, Graph(InGraph)
	, NodeSlots(InGraph.VertexIds.GetMaxIndex())
{
	Ids.resize(At(NodeSlots));
	Points.resize(At(NodeSlots));
	Pending.resize(At(NodeSlots));
	MergedIds.resize(At(NodeSlots));
	// INDEX_NONE marks a slot that has no vertex in the plan; having a slot and being a vertex are
	// separate things.
	MapPositions.assign(At(NodeSlots), INDEX_NONE);
	ParallelFor("ParallelFor Task", NodeSlots, 2048, [&](int32 Slot) {
		if (Graph.VertexIds.IsValidId(FSetElementId(Slot)))
		{
			Ids[At(Slot)] = Graph.VertexIds[FSetElementId(Slot)];
			Points[At(Slot)] = Graph.GetPoint(Ids[At(Slot)]);
		}
	});
}

int32 FBFSimplifiedPlanSlots::FindSlot(const FGuid& Id) const
{
	// Adds nothing, which is what lets the parallel passes call it.
	const FSetElementId Node = Graph.VertexIds.FindId(Id);
	if (Node.IsValidId())
	{
		return Node.AsInteger();
	}
	const int32* Other = OtherSlots.Find(Id);
	return Other != nullptr ? *Other : INDEX_NONE;
}

int32 FBFSimplifiedPlanSlots::SlotOf(const FGuid& Id)
{
	const int32 Slot = FindSlot(Id);
	// May grow the slot arrays, so references into Points or Pending must not be held across this
	// call, and it must not run in a parallel pass.
	return Slot != INDEX_NONE ? Slot : MakeSlot(Id, Graph.GetPoint(Id));
}

int32 FBFSimplifiedPlanSlots::MakeSlot(const FGuid& Id, const FVector2D& Point)
{
	// The arrays grow together, one element each, so that a slot indexes all of them. The id must
	// not have a slot yet, or it would get a second one.
	const int32 Slot = static_cast<int32>(Ids.size());
	Ids.push_back(Id);
	Points.push_back(Point);
	Pending.emplace_back();
	MergedIds.emplace_back();
	MapPositions.push_back(INDEX_NONE);
	OtherSlots.Add(Id, Slot);
	return Slot;
}

void FBFSimplifiedPlanSlots::AddVertex(int32 Slot)
{
	if (IsVertex(Slot))
	{
		return;
	}
	if (FreePositions.empty())
	{
		MapPositions[At(Slot)] = static_cast<int32>(MapSlots.size());
		MapSlots.push_back(Slot);
		return;
	}
	// The position freed last is used first: after 3 and then 5 are freed, the next vertex takes 5
	// and the one after it 3. WriteVertices follows these positions, so this choice sets the order
	// of the plan's vertices.
	MapPositions[At(Slot)] = FreePositions.back();
	MapSlots[At(FreePositions.back())] = Slot;
	FreePositions.pop_back();
}

void FBFSimplifiedPlanSlots::RemoveVertex(int32 Slot)
{
	if (!IsVertex(Slot))
	{
		return;
	}
	// The position is read here and on the next line, so it is reset only after both. The slot
	// keeps its id and point and can become a vertex again.
	FreePositions.push_back(MapPositions[At(Slot)]);
	MapSlots[At(MapPositions[At(Slot)])] = INDEX_NONE;
	MapPositions[At(Slot)] = INDEX_NONE;
	Pending[At(Slot)].clear();
	MergedIds[At(Slot)].clear();
}

FBFPlanEdge FBFSimplifiedPlanSlots::ToPlanEdge(const FEdge& Edge) const
{
	// Source still names the segment the edge came from after its ends have been retargeted, so
	// each piece of a split edge carries that segment's nodes and polyline.
	const FBFPlanSegment& Segment = *Sources[At(Edge.Source)];
	FBFPlanEdge Result(Ids[At(Edge.A)], Ids[At(Edge.B)]);
	Result.SourceNodeA = Segment.NodeA;
	Result.SourceNodeB = Segment.NodeB;
	Result.PolylineId = Segment.PolylineId;
	return Result;
}

void FBFSimplifiedPlanSlots::AddNodesAndSegments(const FBFPlanSegmentSet& Segments)
{
	// Every graph node becomes a vertex, also one without edges, in slot order.
	for (int32 Slot = 0; Slot < NodeSlots; ++Slot)
	{
		if (Graph.VertexIds.IsValidId(FSetElementId(Slot)))
		{
			AddVertex(Slot);
		}
	}
	Sources.reserve(static_cast<std::size_t>(Segments.Num()));
	for (const FBFPlanSegment& Segment : Segments)
	{
		// A segment from a node to itself would be a loop and is left out.
		if (Segment.NodeA != Segment.NodeB)
		{
			// These pointers are read again when the edges are written, so the segment set must
			// stay alive and unchanged until WriteVertices is done.
			Sources.push_back(&Segment);
		}
	}
	// The ends' slots are looked up in parallel; ends that are no graph node get theirs in order.
	std::vector<std::pair<int32, int32>> Ends(Sources.size());
	ParallelFor("ParallelFor Task", static_cast<int32>(Sources.size()), 2048, [&](int32 Index) {
		Ends[At(Index)] = {FindSlot(Sources[At(Index)]->NodeA), FindSlot(Sources[At(Index)]->NodeB)};
	});
	for (std::size_t Index = 0; Index < Sources.size(); ++Index)
	{
		auto& [A, B] = Ends[Index];
		// An id outside the graph that two segments share is missing for both in the parallel
		// pass. The first one makes its slot here, and SlotOf finds that slot for the second.
		A = A != INDEX_NONE ? A : SlotOf(Sources[Index]->NodeA);
		AddVertex(A);
		B = B != INDEX_NONE ? B : SlotOf(Sources[Index]->NodeB);
		AddVertex(B);
		const FEdge Edge{A, B, static_cast<int32>(Index)};
		// Both ends hold a copy of the edge; the merge and split steps keep the two copies in
		// step.
		AddIfAbsent(Pending[At(A)], Edge);
		AddIfAbsent(Pending[At(B)], Edge);
	}
}

void FBFSimplifiedPlanSlots::RetargetEdges(int32 Vertex, int32 OldSlot, int32 NewSlot)
{
	FEdgeList Result;
	// Far ends are other slots, so the list walked here is not the one changed.
	for (const FEdge& Edge : Pending[At(Vertex)])
	{
		const FEdge Changed = Retargeted(Edge, OldSlot, NewSlot);
		const int32 FarEnd = Edge.A == OldSlot ? Edge.B : Edge.A;
		if (IsVertex(FarEnd) && FarEnd != Vertex)
		{
			// Runs before the loop test, so that a far end which is the new slot itself loses its
			// copy of an edge that has become a loop.
			Replace(Pending[At(FarEnd)], Edge, Changed);
		}
		if (Changed.A != Changed.B)
		{
			AddIfAbsent(Result, Changed);
		}
	}
	Pending[At(Vertex)] = std::move(Result);
}

void FBFSimplifiedPlanSlots::MergeGroup(const TSet<FGuid>& Group)
{
	std::vector<FGuid> Others(Group.begin(), Group.end());
	if (Others.empty())
	{
		return;
	}
	const FGuid Representative = Others.front();
	Others.erase(Others.begin());
	// Any new slot is made here, before references into the slot arrays are taken further down.
	const int32 Kept = SlotOf(Representative);
	// The others' slots, INDEX_NONE for ids that no edge can name.
	std::vector<int32> OtherSlotList;
	OtherSlotList.reserve(Others.size());
	for (const FGuid& Other : Others)
	{
		OtherSlotList.push_back(FindSlot(Other));
	}
	for (const int32 Other : OtherSlotList)
	{
		if (Other != INDEX_NONE && IsVertex(Other))
		{
			// Done for all the others before any edges are gathered, so the lists collected below
			// already name the kept slot.
			RetargetEdges(Other, Other, Kept);
		}
	}
	// Added before the others are removed, so it cannot take a position they free.
	AddVertex(Kept);
	for (const int32 Other : OtherSlotList)
	{
		if (Other != INDEX_NONE && IsVertex(Other))
		{
			for (const FEdge& Edge : Pending[At(Other)])
			{
				AddIfAbsent(Pending[At(Kept)], Edge);
			}
		}
	}
	const auto IsOther = [&](int32 Slot) { return std::find(OtherSlotList.begin(), OtherSlotList.end(), Slot) != OtherSlotList.end(); };
	FEdgeList& KeptEdges = Pending[At(Kept)];
	// Takes out what is left of edges between two merged vertices. With kept slot 0, others 1 and
	// 2 and an edge 1-2, retargeting 1 turns both copies into 0-2. Retargeting 2 then drops its
	// own copy as a loop, but list 1 still holds 0-2, which was gathered above.
	KeptEdges.erase(std::remove_if(KeptEdges.begin(), KeptEdges.end(), [&](const FEdge& Edge) { return IsOther(Edge.A) || IsOther(Edge.B); }),
		KeptEdges.end());
	for (const int32 Other : OtherSlotList)
	{
		if (Other != INDEX_NONE)
		{
			// Clears the vertex's edge list, so it has to follow the gathering.
			RemoveVertex(Other);
		}
	}
	for (const FGuid& Other : Others)
	{
		Plan.NodeToVertex.Add(Other, Representative);
		MergedIds[At(Kept)].push_back(Other);
	}
}

void FBFSimplifiedPlanSlots::AddSplitVertex(const FGuid& VertexId)
{
	const FVector2D Point = Graph.GetPoint(VertexId);
	// Searches the split vertices kept so far; a point merged into one of them is not entered in
	// the grid itself.
	const int32 Near = SplitVertexGrid.FindFirstNear(Point, [this](int32 Index) { return SplitVertexOrder[At(Index)].Position; });
	if (Near != INDEX_NONE)
	{
		const FGuid Kept = SplitVertexOrder[At(Near)].NodeId;
		const int32 Slot = SlotOf(Kept);
		// Does nothing when the kept split is still a vertex.
		AddVertex(Slot);
		MergedIds[At(Slot)].push_back(VertexId);
		Plan.NodeToVertex.Add(VertexId, Kept);
		return;
	}
	AddVertex(SlotOf(VertexId));
	// The number stored is the index the next push_back fills, so these two lines must keep their
	// order.
	SplitVertexGrid.Add(Point, static_cast<int32>(SplitVertexOrder.size()));
	SplitVertexOrder.push_back({VertexId, Point});
	Plan.SplitVertexPositions.Add(VertexId, Point);
}

void FBFSimplifiedPlanSlots::RedirectEdge(int32 Vertex, int32 Neighbour, int32 Split)
{
	for (const FEdge& Edge : Pending[At(Vertex)])
	{
		if (Edge.A == Neighbour || Edge.B == Neighbour)
		{
			// A copy, because Replace overwrites or erases the element that Edge refers to.
			const FEdge Original = Edge;
			const FEdge Changed = Retargeted(Original, Neighbour, Split);
			Replace(Pending[At(Vertex)], Original, Changed);
			AddIfAbsent(Pending[At(Split)], Changed);
			// Replace may have shortened the list being walked, so the loop must not go on.
			return;
		}
	}
}

uint8 FBFSimplifiedPlanSlots::SplitEdge(int32 From, int32 To, int32 Split)
{
	// The edge may be gone, for instance replaced through an earlier split; 0 reports that without
	// counting as a failure.
	if (!IsVertex(From) || IndexOf(Pending[At(From)], From, To) == INDEX_NONE)
	{
		return 0;
	}
	const FVector2D& Point = Points[At(Split)];
	// On an edge from (0,0) to (10,0), a split at (4,0) has squared distances 16 and 36 and
	// passes, while one at (9,0) has 1 to the far end and is degenerate.
	if (FVector2D::DistSquared(Point, Points[At(From)]) <= 1.0 || FVector2D::DistSquared(Point, Points[At(To)]) <= 1.0)
	{
		return FBFSimplifiedPlan::DegenerateSplit;
	}
	// Only reached by a split that will be made, so a refused one adds no vertex.
	AddVertex(Split);
	RedirectEdge(From, To, Split);
	if (IsVertex(To))
	{
		RedirectEdge(To, From, Split);
	}
	return 1;
}

bool FBFSimplifiedPlanSlots::ApplySplits(const FBFSegmentSplitSet& SegmentSplits)
{
	// Each split as its edge's resolved ends and its resolved vertex, by slot.
	struct FSplit
	{
		int32 From = INDEX_NONE;
		int32 To = INDEX_NONE;
		int32 Vertex = INDEX_NONE;
	};
	std::vector<const FBFSegmentSplit*> Listed;
	Listed.reserve(static_cast<std::size_t>(SegmentSplits.Num()));
	for (const FBFSegmentSplit& Split : SegmentSplits)
	{
		Listed.push_back(&Split);
	}
	std::vector<FSplit> Splits(Listed.size());
	// FindSlot and the resolving only look things up here, and each task fills its own entry.
	ParallelFor("ParallelFor Task", static_cast<int32>(Listed.size()), 2048, [&](int32 Index) {
		const FBFSegmentSplit& Split = *Listed[At(Index)];
		Splits[At(Index)] = {FindSlot(Plan.ResolveVertex(Split.Segment.NodeA)), FindSlot(Plan.ResolveVertex(Split.Segment.NodeB)),
			FindSlot(Plan.ResolveVertex(Split.NodeId))};
	});
	for (std::size_t Index = 0; Index < Listed.size(); ++Index)
	{
		const FBFSegmentSplit& Split = *Listed[Index];
		FSplit& Slots = Splits[Index];
		// Missing slots are made on this thread in the order of the splits, so their numbers do
		// not depend on how the tasks ran.
		Slots.From = Slots.From != INDEX_NONE ? Slots.From : SlotOf(Plan.ResolveVertex(Split.Segment.NodeA));
		Slots.To = Slots.To != INDEX_NONE ? Slots.To : SlotOf(Plan.ResolveVertex(Split.Segment.NodeB));
		Slots.Vertex = Slots.Vertex != INDEX_NONE ? Slots.Vertex : SlotOf(Plan.ResolveVertex(Split.NodeId));
	}
	// Splits of one edge (its ends in either order) together, each vertex once at its first split;
	// an edge keeps the orientation of its first split.
	const auto EdgeOf = [&](int32 Index) {
		const FSplit& Split = Splits[At(Index)];
		return std::pair(std::min(Split.From, Split.To), std::max(Split.From, Split.To));
	};
	std::vector<int32> Order(Splits.size());
	std::iota(Order.begin(), Order.end(), 0);
	// Take splits 0: 4-7 at 9, 1: 7-4 at 8, 2: 4-7 at 9 and 3: 1-2 at 5. The sort gives 3, 1, 0,
	// 2, and unique drops 2 as a repeat of 0. With the index as last key, the first of equal
	// splits is the one that stays.
	std::sort(Order.begin(), Order.end(), [&](int32 A, int32 B) {
		return std::tuple(EdgeOf(A), Splits[At(A)].Vertex, A) < std::tuple(EdgeOf(B), Splits[At(B)].Vertex, B);
	});
	Order.erase(std::unique(Order.begin(), Order.end(),
					[&](int32 A, int32 B) { return EdgeOf(A) == EdgeOf(B) && Splits[At(A)].Vertex == Splits[At(B)].Vertex; }),
		Order.end());
	// Runs of one edge, each in the order of first splits; edges with fewer splits first, then by
	// their first split.
	std::vector<std::pair<std::size_t, std::size_t>> Runs;
	for (std::size_t First = 0; First < Order.size();)
	{
		std::size_t Last = First + 1;
		while (Last < Order.size() && EdgeOf(Order[Last]) == EdgeOf(Order[First]))
		{
			++Last;
		}
		// Back to listed order within the run: 1, 0 becomes 0, 1, so split 0 leads and the edge is
		// taken from 4 to 7.
		std::sort(Order.begin() + static_cast<std::ptrdiff_t>(First), Order.begin() + static_cast<std::ptrdiff_t>(Last));
		Runs.emplace_back(First, Last);
		First = Last;
	}
	std::sort(Runs.begin(), Runs.end(), [&](const auto& A, const auto& B) {
		// No two runs have the same first split, so the order is fully determined without a stable
		// sort. In the example, the run of split 3 alone comes before the run of 0 and 1.
		return std::pair(A.second - A.first, Order[A.first]) < std::pair(B.second - B.first, Order[B.first]);
	});
	bool bFailed = false;
	std::vector<std::pair<double, int32>> Along;
	for (const auto& [First, Last] : Runs)
	{
		const FSplit& Leading = Splits[At(Order[First])];
		// This reference into Points stays valid because no slot is made from here on.
		const FVector2D& Start = Points[At(Leading.From)];
		Along.clear();
		for (std::size_t Index = First; Index < Last; ++Index)
		{
			const int32 Vertex = Splits[At(Order[Index])].Vertex;
			Along.emplace_back(FVector2D::DistSquared(Points[At(Vertex)], Start), Vertex);
		}
		// Vertices equally far from the start keep the order of their first splits.
		std::stable_sort(Along.begin(), Along.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
		int32 From = Leading.From;
		for (const auto& Placed : Along)
		{
			bFailed |= SplitEdge(From, Leading.To, Placed.second) == FBFSimplifiedPlan::DegenerateSplit;
			// The next split cuts the rest of the edge: with 9 nearer to the start than 8, 4-7
			// becomes 4-9 and 9-7, and then 9-7 becomes 9-8 and 8-7.
			From = Placed.second;
		}
	}
	return !bFailed;
}

void FBFSimplifiedPlanSlots::WriteVertices(bool bFinalize)
{
	std::vector<std::pair<int32, FBFPlanVertex*>> Written;
	Written.reserve(MapSlots.size());
	// Written keeps pointers to the vertices, so the map must not grow while it is filled. The
	// count covers all of them when the map starts out empty.
	Plan.Vertices.Reserve(static_cast<int32>(MapSlots.size() - FreePositions.size()));
	for (const int32 Slot : MapSlots)
	{
		// A position freed by a merge and not used again.
		if (Slot == INDEX_NONE)
		{
			continue;
		}
		FBFPlanVertex& Vertex = Plan.Vertices.Emplace(Ids[At(Slot)], Ids[At(Slot)]);
		// Moves the ids out of the slot, so the vertices can be written only once.
		Vertex.MergedNodeIds = std::move(MergedIds[At(Slot)]);
		// Without finalizing, the edges go into the pending set in list order and stay unsorted.
		if (!bFinalize)
		{
			for (const FEdge& Edge : Pending[At(Slot)])
			{
				Vertex.PendingEdges.Add(ToPlanEdge(Edge));
			}
			continue;
		}
		// Allocated on this thread, filled in parallel.
		Vertex.Edges.resize(Pending[At(Slot)].size());
		Vertex.bFinalized = true;
		Written.emplace_back(Slot, &Vertex);
	}
	ParallelFor("ParallelFor Task", static_cast<int32>(Written.size()), 512, [&](int32 Index) {
		// Each task fills one vertex whose edge array already has its size, and it only reads the
		// slot arrays.
		const auto [Slot, Vertex] = Written[At(Index)];
		const FEdgeList& Edges = Pending[At(Slot)];
		// Sorted by angle at the vertex, equal angles in list order (a stable insertion sort).
		boost::container::small_vector<std::pair<float, int32>, 8> Sorted;
		for (std::size_t Edge = 0; Edge < Edges.size(); ++Edge)
		{
			const int32 FarEnd = Edges[Edge].A == Slot ? Edges[Edge].B : Edges[Edge].A;
			// The edge's index travels with its angle, so the sort moves small pairs and not whole
			// edges.
			Sorted.emplace_back(BFPlanEdgeAngle(Points[At(Slot)], Points[At(FarEnd)]), static_cast<int32>(Edge));
		}
		// Both branches give the same order. The insertion sort swaps only on a strictly smaller
		// angle, so equal angles keep their list order just as stable_sort does.
		if (Sorted.size() <= 16)
		{
			for (std::size_t Next = 1; Next < Sorted.size(); ++Next)
			{
				for (std::size_t Place = Next; Place > 0 && Sorted[Place].first < Sorted[Place - 1].first; --Place)
				{
					std::swap(Sorted[Place], Sorted[Place - 1]);
				}
			}
		}
		else
		{
			std::stable_sort(Sorted.begin(), Sorted.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
		}
		for (std::size_t Edge = 0; Edge < Sorted.size(); ++Edge)
		{
			Vertex->Edges[Edge] = ToPlanEdge(Edges[At(Sorted[Edge].second)]);
		}
	});
}
