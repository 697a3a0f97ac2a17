// The simplified plan's build operations: merging coincident nodes, crossing vertices, splitting
// edges at the nodes and crossings that lie inside them, and sorting each vertex's edges by angle.
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Keyplan/BFSimplifiedPlan.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFPlanarGraph.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace
{
	// The edge with the old end replaced by the new one.
	FBFPlanEdge Retargeted(FBFPlanEdge Edge, const FGuid& OldId, const FGuid& NewId)
	{
		// Both ends are tested on their own. An edge that joins the old and the new id comes out
		// with the new id at both ends, a loop which the callers have to drop.
		if (Edge.VertexA == OldId)
		{
			Edge.VertexA = NewId;
		}
		if (Edge.VertexB == OldId)
		{
			Edge.VertexB = NewId;
		}
		return Edge;
	}

	// Adds the edge unless an equal one is there: the first keeps its source fields.
	void AddIfAbsent(TSet<FBFPlanEdge>& Edges, const FBFPlanEdge& Edge) { Edges.FindOrAdd(Edge); }

	// The set with Edge replaced by Replacement at its place, dropped when that is a loop.
	TSet<FBFPlanEdge> Replaced(const TSet<FBFPlanEdge>& Edges, const FBFPlanEdge& Edge, const FBFPlanEdge& Replacement)
	{
		TSet<FBFPlanEdge> Result;
		for (const FBFPlanEdge& Entry : Edges)
		{
			if (!(Entry == Edge))
			{
				// The result is filled in the old order, so when the replacement equals another
				// entry, whichever of the two places comes first is kept.
				AddIfAbsent(Result, Entry);
			}
			else if (Replacement.VertexA != Replacement.VertexB)
			{
				AddIfAbsent(Result, Replacement);
			}
		}
		return Result;
	}

	// Replaced, worked in the set itself where that gives the same order: in a set without holes, a
	// replacement that is new and no loop takes over the slot the edge gives up.
	void Replace(TSet<FBFPlanEdge>& Edges, const FBFPlanEdge& Edge, const FBFPlanEdge& Replacement)
	{
		// Num equals GetMaxIndex when the set has no free slot. The slot opened by Remove is then
		// the only one Add can take, so the replacement lands where the edge was.
		if (Edges.Num() == Edges.GetMaxIndex() && Replacement.VertexA != Replacement.VertexB && !Edges.Contains(Replacement))
		{
			// When the edge is not in the set, nothing changes; the rebuild below would give the
			// same entries.
			if (const FSetElementId Id = Edges.FindId(Edge); Id.IsValidId())
			{
				Edges.Remove(Id);
				Edges.Add(Replacement);
			}
			return;
		}
		// The rebuild also closes the holes, so the quicker way is open again for the next call.
		Edges = Replaced(Edges, Edge, Replacement);
	}

	// At is the vertex's position.
	float EdgeAngle(const FBFPlanEdge& Edge, const FGuid& Vertex, const FVector2D& At, const FBFPlanarGraph& Graph)
	{
		const FGuid& Other = Edge.VertexA == Vertex ? Edge.VertexB : Edge.VertexA;
		// The plan built by slots takes its angles from the same function, so both ways of
		// building sort alike.
		return BFPlanEdgeAngle(At, Graph.GetPoint(Other));
	}
}

float BFPlanEdgeAngle(const FVector2D& At, const FVector2D& FarEnd)
{
	FVector2D Direction = FarEnd - At;
	// Ends at most 0.0001 apart have no usable direction; the zero vector makes atan2 return 0, so
	// such an edge gets angle 0.
	Direction = Direction.SizeSquared() > 1e-8 ? Direction / Direction.Size() : FVector2D(0.0, 0.0);
	const float Degrees = std::atan2(static_cast<float>(Direction.Y), static_cast<float>(Direction.X)) * 57.295776f;
	// Brings atan2's range of -180 to 180 into 0 up to but not including 360: -90 becomes 270, and
	// 90 becomes 450 and then 90 again. The remainder also turns a tiny negative angle that rounds
	// up to 360 into 0.
	return std::fmod(Degrees + 360.0f, 360.0f);
}

// An edge is held in the pending sets of both its ends. With a Plan the far end's copy is changed
// too, so that the two stay equal; without one only this vertex's set is rewritten.
void FBFSimplifiedPlan::RetargetEdges(FBFPlanVertex& Vertex, const FGuid& OldId, const FGuid& NewId, FBFSimplifiedPlan* Plan)
{
	TSet<FBFPlanEdge> Result;
	for (const FBFPlanEdge& Edge : Vertex.PendingEdges)
	{
		const FBFPlanEdge Changed = Retargeted(Edge, OldId, NewId);
		if (Plan != nullptr)
		{
			const FGuid& FarEnd = Edge.VertexA == OldId ? Edge.VertexB : Edge.VertexA;
			// The test against Vertex keeps the set being walked from being changed. Find adds
			// nothing, so the Vertex reference stays valid as well.
			if (FBFPlanVertex* Far = Plan->Vertices.Find(FarEnd); Far != nullptr && Far != &Vertex)
			{
				// Done before the loop test below: when the edge has become a loop, the far end
				// must give up its copy too.
				Replace(Far->PendingEdges, Edge, Changed);
			}
		}
		if (Changed.VertexA != Changed.VertexB)
		{
			AddIfAbsent(Result, Changed);
		}
	}
	Vertex.PendingEdges = std::move(Result);
}

void FBFSimplifiedPlan::RedirectEdge(FBFPlanVertex& Vertex, const FGuid& Neighbour, FBFPlanVertex& Split)
{
	for (const FBFPlanEdge& Edge : Vertex.PendingEdges)
	{
		if (Edge.Touches(Neighbour))
		{
			// Worked out before Replace, which may free the element that Edge refers to. For the
			// same reason the call below gets a copy of Edge.
			const FBFPlanEdge Changed = Retargeted(Edge, Neighbour, Split.Id);
			Replace(Vertex.PendingEdges, FBFPlanEdge(Edge), Changed);
			AddIfAbsent(Split.PendingEdges, Changed);
			// The walk has to end here, because the set under it has just been changed.
			return;
		}
	}
}

// The group's first node becomes the representative, and the order of the steps matters. The
// others' edges are retargeted while all vertices are still in place, then gathered at the
// representative, and only then are the others removed. A group of one node just makes sure that
// its vertex exists.
void FBFSimplifiedPlan::MergeGroup(const TSet<FGuid>& Group)
{
	std::vector<FGuid> Others(Group.begin(), Group.end());
	if (Others.empty())
	{
		return;
	}
	const FGuid Representative = Others.front();
	Others.erase(Others.begin());
	for (const FGuid& Other : Others)
	{
		if (FBFPlanVertex* Vertex = Vertices.Find(Other))
		{
			RetargetEdges(*Vertex, Other, Representative, this);
		}
	}
	// Adding may move the vertices, so it comes after the loop above, and the loops below look
	// each vertex up anew.
	FBFPlanVertex& Kept = Vertices.FindOrAdd(Representative, FBFPlanVertex(Representative));
	for (const FGuid& Other : Others)
	{
		if (const FBFPlanVertex* Vertex = Vertices.Find(Other))
		{
			for (const FBFPlanEdge& Edge : Vertex->PendingEdges)
			{
				AddIfAbsent(Kept.PendingEdges, Edge);
			}
		}
	}
	// Edges between two merged nodes can leave a remnant. Take representative R, others P and Q,
	// and an edge P-Q: retargeting P turns both copies into R-Q, then retargeting Q drops the copy
	// held by Q as a loop, but P still holds R-Q. That copy was gathered above and is taken out
	// here, since Q is about to go.
	TSet<FBFPlanEdge> Remaining;
	for (const FBFPlanEdge& Edge : Kept.PendingEdges)
	{
		const bool bTouchesOther = std::find(Others.begin(), Others.end(), Edge.VertexA) != Others.end()
			|| std::find(Others.begin(), Others.end(), Edge.VertexB) != Others.end();
		if (!bTouchesOther)
		{
			Remaining.Add(Edge);
		}
	}
	Kept.PendingEdges = std::move(Remaining);
	for (const FGuid& Other : Others)
	{
		Vertices.Remove(Other);
	}
	FBFPlanVertex& Merged = Vertices.FindChecked(Representative);
	for (const FGuid& Other : Others)
	{
		// Recorded for each other node, even one that had no vertex.
		NodeToVertex.Add(Other, Representative);
		Merged.MergedNodeIds.push_back(Other);
	}
}

void FBFSimplifiedPlan::AddSplitVertex(const FGuid& VertexId, const FBFPlanarGraph& Graph)
{
	const FVector2D Point = Graph.GetPoint(VertexId);
	// Only split vertices that were kept earlier are compared, not the ones merged into them, so a
	// chain of close points does not drift away from its first point.
	const int32 Near =
		SplitVertexGrid.FindFirstNear(Point, [this](int32 Index) { return SplitVertexOrder[static_cast<std::size_t>(Index)].Position; });
	if (Near != INDEX_NONE)
	{
		const FGuid Kept = SplitVertexOrder[static_cast<std::size_t>(Near)].NodeId;
		Vertices.FindOrAdd(Kept, FBFPlanVertex(Kept)).MergedNodeIds.push_back(VertexId);
		NodeToVertex.Add(VertexId, Kept);
		return;
	}
	Vertices.FindOrAdd(VertexId, FBFPlanVertex(VertexId));
	// The grid stores the index that the entry gets in SplitVertexOrder, so this must run before
	// the push_back.
	SplitVertexGrid.Add(Point, static_cast<int32>(SplitVertexOrder.size()));
	SplitVertexOrder.push_back({VertexId, Point});
	SplitVertexPositions.Add(VertexId, Point);
}

bool FBFSimplifiedPlan::CollectSplits(const FBFSegmentSplitSet& SegmentSplits, FSplitLists& OutSplits) const
{
	OutSplits.Empty();
	OutSplits.Reserve(SegmentSplits.Num());
	for (const FBFSegmentSplit& Split : SegmentSplits)
	{
		// Ends and split nodes are resolved to their merged vertices first. Segments whose ends
		// were merged into the same pair then share one list, and the set drops a vertex listed
		// twice.
		const FBFGuidPairKey Key(ResolveVertex(Split.Segment.NodeA), ResolveVertex(Split.Segment.NodeB));
		OutSplits.FindOrAdd(Key).Add(ResolveVertex(Split.NodeId));
	}
	return OutSplits.Num() > 0;
}

bool FBFSimplifiedPlan::ApplySplits(const FSplitLists& Splits, const FBFPlanarGraph& Graph)
{
	std::vector<const TPair<FBFGuidPairKey, TSet<FGuid>>*> Keys;
	for (const auto& Entry : Splits)
	{
		Keys.push_back(&Entry);
	}
	// Edges with fewer splits go first; equal counts keep the order of the map.
	std::stable_sort(Keys.begin(), Keys.end(), [](const auto* A, const auto* B) { return A->Value.Num() < B->Value.Num(); });
	bool bFailed = false;
	for (const auto* Entry : Keys)
	{
		const FGuid& From = Entry->Key.First;
		const FGuid& To = Entry->Key.Second;
		const FVector2D Start = Graph.GetPoint(From);
		// Each split with its squared distance from the start, worked out once for the sort.
		std::vector<std::pair<double, FGuid>> Along;
		Along.reserve(static_cast<std::size_t>(Entry->Value.Num()));
		for (const FGuid& Split : Entry->Value)
		{
			Along.emplace_back(FVector2D::DistSquared(Graph.GetPoint(Split), Start), Split);
		}
		// Squared distance orders the splits as the distance would, without a root.
		std::stable_sort(Along.begin(), Along.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
		FBFPlanEdge Current(From, To);
		for (const auto& Placed : Along)
		{
			const FGuid& Split = Placed.second;
			// The |= runs SplitEdge for each split, so one degenerate split does not stop the
			// rest. A result of 0, for an edge that is not there, does not count as a failure.
			bFailed |= SplitEdge(Graph, Current, Split, /*bForce=*/false) == DegenerateSplit;
			// With splits S and T in that order, From-To becomes From-S and S-To, and then S-To is
			// the edge T has to cut.
			Current = FBFPlanEdge(Split, To);
		}
	}
	return !bFailed;
}

// Returns 1 when the edge was split, 0 when its first end does not hold it, and DegenerateSplit
// when the split lies too close to an end. The last two leave the plan unchanged.
uint8 FBFSimplifiedPlan::SplitEdge(const FBFPlanarGraph& Graph, const FBFPlanEdge& Edge, const FGuid& SplitVertex, bool)
{
	FBFPlanVertex* A = Vertices.Find(Edge.VertexA);
	if (A == nullptr || !A->PendingEdges.Contains(Edge))
	{
		return 0;
	}
	const FVector2D Split = Graph.GetPoint(SplitVertex);
	// The limit is a squared distance: a split exactly 1 away is degenerate, one 1.5 away gives
	// 2.25 and passes.
	if (FVector2D::DistSquared(Split, Graph.GetPoint(Edge.VertexA)) <= 1.0
		|| FVector2D::DistSquared(Split, Graph.GetPoint(Edge.VertexB)) <= 1.0)
	{
		return DegenerateSplit;
	}
	FBFPlanVertex* S = Vertices.Find(SplitVertex);
	if (S == nullptr)
	{
		S = &Vertices.FindOrAdd(SplitVertex, FBFPlanVertex(SplitVertex));
		// Adding may have moved the vertices: look the first end up again.
		A = Vertices.Find(Edge.VertexA);
	}
	// Each call swaps one end's edge for the half that reaches the split and gives the split its
	// copy, so afterwards both halves are held at both of their ends.
	RedirectEdge(*A, Edge.VertexB, *S);
	if (FBFPlanVertex* B = Vertices.Find(Edge.VertexB))
	{
		RedirectEdge(*B, Edge.VertexA, *S);
	}
	return 1;
}

void FBFPlanVertex::Finalize(const FBFPlanarGraph& Graph)
{
	// Must come before the pending edges are emptied, since the sorted list is filled from them.
	SortEdges(Graph);
	PendingEdges.Empty();
}

void FBFPlanVertex::SortEdges(const FBFPlanarGraph& Graph)
{
	bFinalized = true;
	Edges.assign(PendingEdges.begin(), PendingEdges.end());
	// Equal angles keep the set's order, so the plan is the same on every run and platform.
	std::vector<std::pair<float, FBFPlanEdge>> Sorted;
	Sorted.reserve(Edges.size());
	const FVector2D At = Graph.GetPoint(Id);
	for (const FBFPlanEdge& Edge : Edges)
	{
		// Each angle is worked out once here, not again in every comparison of the sort.
		Sorted.emplace_back(EdgeAngle(Edge, Id, At, Graph), Edge);
	}
	std::stable_sort(Sorted.begin(), Sorted.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
	for (std::size_t Index = 0; Index < Sorted.size(); ++Index)
	{
		Edges[Index] = Sorted[Index].second;
	}
}
