// FBFSimplifiedPlan: the key plan's nodes with the near ones merged, as the face extraction reads
// them. Each surviving node (a representative) has a vertex; every merged node maps to the vertex
// that took it in.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSegmentSplit.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Keyplan/BFPlanVertex.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFGuidPairKey.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFUnitCellGrid.h"

#include <algorithm>
#include <functional>
#include <vector>

// A representative merged by position, and where it stands.
struct FBFPlanNodePosition
{
	FGuid NodeId;
	FVector2D Position;
};

struct FBFPlanarGraph;

// Where each vertex's edges stand among the listed full edges, as half-edge slots: with full edge k
// in slots 2k (from its VertexA) and 2k + 1 (from its VertexB), the edge at place p of a vertex is
// left from that vertex by the half-edge in slot LeavingSlots[StartOf(Vertex) + p].
struct FBFFullEdgePlaces
{
	// The plan's vertices in the map's order, which is the order of their addresses, and where
	// each one's places start.
	std::vector<const FBFPlanVertex*> Vertices;
	std::vector<int32> Starts;
	std::vector<int32> LeavingSlots;

	[[nodiscard]] bool IsEmpty() const { return Vertices.empty(); }
	// The first place of a vertex of the plan.
	[[nodiscard]] int32 StartOf(const FBFPlanVertex& Vertex) const
	{
		const auto Found = std::lower_bound(Vertices.begin(), Vertices.end(), &Vertex, std::less<const FBFPlanVertex*>());
		return Starts[static_cast<std::size_t>(Found - Vertices.begin())];
	}
};

struct FBFSimplifiedPlan
{
	TMap<FGuid, FBFPlanVertex> Vertices;
	// Merged node or crossing vertex -> the vertex it was merged into.
	TMap<FGuid, FGuid> NodeToVertex;
	// The crossing vertices that got a vertex of their own.
	TMap<FGuid, FVector2D> SplitVertexPositions;
	// Set by the first completed build.
	bool bBuilt = false;
	// The representatives that MergeNode made, in the order it made them.
	std::vector<FBFPlanNodePosition> Positions;

	// Empties the maps and the representatives; bBuilt keeps its value.
	void Clear();
	// Every full edge once, vertex by vertex in the plan's order and each vertex's edges in order;
	// an edge keeps its orientation at the vertex where it is first met. Each vertex decides in
	// parallel which of its edges were met before.
	// With OutPlaces, also where each vertex's edges stand among them; left empty when an edge does
	// not touch the vertex that lists it (the list is then walked in order).
	[[nodiscard]] std::vector<FBFPlanEdge> ListFullEdges(FBFFullEdgePlaces* OutPlaces = nullptr) const;
	// The same list, walked in order through a set of the edges seen.
	[[nodiscard]] std::vector<FBFPlanEdge> ListFullEdgesInOrder() const;

	// Merges a node into the first representative (in Positions order) closer than one unit, or
	// makes it a representative. The node's position is read from NodePositions; a node without one
	// is reported and left out.
	void MergeNode(const FGuid& NodeId, const TMap<FGuid, FVector2D>& NodePositions);

	// The index in Positions of the first representative at a squared distance below 1 from Point,
	// or INDEX_NONE: through the grid, and by scanning every representative (the same answer).
	[[nodiscard]] int32 FindRepresentative(const FVector2D& Point) const;
	[[nodiscard]] int32 FindRepresentativeByScan(const FVector2D& Point) const;

	// The vertex a node was merged into, or the node itself.
	[[nodiscard]] const FGuid& ResolveVertex(const FGuid& NodeId) const;

	// The build by key (defined beside the stage). The stage builds through FBFSimplifiedPlanSlots,
	// which leaves the plan that these operations leave.
	// By the unordered pair of an edge's resolved ends, the vertices to split it at.
	using FSplitLists = TMap<FBFGuidPairKey, TSet<FGuid>, TBFUnorderedGuidPairMapKeyFuncs<TSet<FGuid>>>;
	// SplitEdge's answer for a split vertex within one unit of an end of its edge.
	static constexpr uint8 DegenerateSplit = 255;

	// Merges a group of coincident nodes into the vertex of its first: the others' edges move to
	// it, edges between them vanish, and the others map to it.
	void MergeGroup(const TSet<FGuid>& Group);
	// A crossing vertex: merged into an earlier one closer than one unit, else a vertex of its own.
	void AddSplitVertex(const FGuid& VertexId, const FBFPlanarGraph& Graph);
	// Replaces OldId by NewId in the vertex's pending edges and, with the plan, in those of the
	// vertices at their far ends; edges whose ends become one are dropped.
	static void RetargetEdges(FBFPlanVertex& Vertex, const FGuid& OldId, const FGuid& NewId, FBFSimplifiedPlan* Plan);
	// The vertex's first pending edge towards Neighbour ends at Split instead; Split gets it too.
	static void RedirectEdge(FBFPlanVertex& Vertex, const FGuid& Neighbour, FBFPlanVertex& Split);
	// The split lists of the segment splits under the merged ids; whether there is any.
	bool CollectSplits(const FBFSegmentSplitSet& SegmentSplits, FSplitLists& OutSplits) const;
	// Splits each listed edge at its vertices, nearest to its first end first, edges with fewer
	// splits first; false when a split vertex lay at an end of its edge (that split is skipped).
	bool ApplySplits(const FSplitLists& Splits, const FBFPlanarGraph& Graph);
	// 0 when the edge is no longer at its first vertex, DegenerateSplit for a split vertex at an
	// end, 1 after splitting the edge in two at the vertex.
	uint8 SplitEdge(const FBFPlanarGraph& Graph, const FBFPlanEdge& Edge, const FGuid& SplitVertex, bool bForce);

private:
	FBFUnitCellGrid PositionGrid;
	// The crossing vertices of SplitVertexPositions in the order added, found through their grid.
	std::vector<FBFPlanNodePosition> SplitVertexOrder;
	FBFUnitCellGrid SplitVertexGrid;
};
