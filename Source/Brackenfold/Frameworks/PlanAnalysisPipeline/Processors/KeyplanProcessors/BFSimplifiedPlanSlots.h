// FBFSimplifiedPlanSlots: the simplified plan's build over dense vertex slots. Every id the build
// meets gets a slot holding its position, and each slot's pending edges name their ends by slot, so
// merging, splitting and sorting look nothing up by id. The plan it writes is the one that the keyed
// operations (FBFSimplifiedPlan::MergeGroup, AddSplitVertex, CollectSplits and ApplySplits, then
// FBFPlanVertex::Finalize) leave: the same vertices in the same map order, the same edges in the
// same order with the same source fields, the same merged ids, merge map and crossing positions.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFPlanSegment.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSegmentSplit.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Keyplan/BFSimplifiedPlan.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFUnitCellGrid.h"

#include <boost/container/small_vector.hpp>

#include <vector>

struct FBFPlanarGraph;

class FBFSimplifiedPlanSlots
{
public:
	// Writes the merge map and the crossing positions into Plan as it goes, the vertices at the end.
	FBFSimplifiedPlanSlots(FBFSimplifiedPlan& InPlan, const FBFPlanarGraph& InGraph);

	// A vertex for every node of the graph and an edge for every drawn segment at both its ends; a
	// segment from a node to itself is no edge, and the first segment between two nodes gives the
	// edge's source fields.
	void AddNodesAndSegments(const FBFPlanSegmentSet& Segments);
	// As FBFSimplifiedPlan::MergeGroup.
	void MergeGroup(const TSet<FGuid>& Group);
	// As FBFSimplifiedPlan::AddSplitVertex.
	void AddSplitVertex(const FGuid& VertexId);
	// The splits under the merged ids, applied as CollectSplits and ApplySplits do; false when a
	// split vertex lay at an end of its edge.
	bool ApplySplits(const FBFSegmentSplitSet& SegmentSplits);
	// The vertices into the plan in its map order: with their edges sorted by angle and finalised
	// when bFinalize, else with their pending edges as they stand (a build that ends early).
	void WriteVertices(bool bFinalize);

private:
	// An edge between two slots, from the segment Sources[Source].
	struct FEdge
	{
		int32 A = INDEX_NONE;
		int32 B = INDEX_NONE;
		int32 Source = INDEX_NONE;
	};
	// In the order the keyed plan's set would iterate it: no equal edges, additions at the end.
	using FEdgeList = boost::container::small_vector<FEdge, 4>;

	// The slot of an id, or INDEX_NONE: graph nodes have the slot of their index among the graph's
	// vertex ids, other ids one after those. Read-only, so it may run in parallel.
	[[nodiscard]] int32 FindSlot(const FGuid& Id) const;
	// FindSlot, making a slot (not yet a vertex) for an id without one.
	int32 SlotOf(const FGuid& Id);
	int32 MakeSlot(const FGuid& Id, const FVector2D& Point);

	[[nodiscard]] bool IsVertex(int32 Slot) const { return MapPositions[static_cast<std::size_t>(Slot)] != INDEX_NONE; }
	// The keyed map's FindOrAdd and Remove: a new vertex takes the most recently freed map position.
	void AddVertex(int32 Slot);
	void RemoveVertex(int32 Slot);

	[[nodiscard]] FBFPlanEdge ToPlanEdge(const FEdge& Edge) const;
	void RetargetEdges(int32 Vertex, int32 OldSlot, int32 NewSlot);
	void RedirectEdge(int32 Vertex, int32 Neighbour, int32 Split);
	uint8 SplitEdge(int32 From, int32 To, int32 Split);

	FBFSimplifiedPlan& Plan;
	const FBFPlanarGraph& Graph;
	int32 NodeSlots = 0;
	TMap<FGuid, int32> OtherSlots;

	// By slot.
	std::vector<FGuid> Ids;
	std::vector<FVector2D> Points;
	std::vector<FEdgeList> Pending;
	std::vector<std::vector<FGuid>> MergedIds;
	std::vector<int32> MapPositions;

	// By map position: the slot there, or INDEX_NONE for a freed position.
	std::vector<int32> MapSlots;
	std::vector<int32> FreePositions;

	std::vector<const FBFPlanSegment*> Sources;
	std::vector<FBFPlanNodePosition> SplitVertexOrder;
	FBFUnitCellGrid SplitVertexGrid;
};
