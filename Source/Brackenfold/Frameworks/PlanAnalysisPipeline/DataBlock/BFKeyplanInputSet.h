// FBFKeyplanInputSet: what one run of a key-plan pipeline collected from the key plan: the plan
// graph of its input polylines' nodes, their segments, and the crossings the run found. A pipeline
// keeps two, the current run's and the previous one, so that a run can tell what changed.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFPlanSegment.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSegmentCrossing.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFPlanarGraph.h"

#include <vector>

class FBFKeyplanInputSet
{
public:
	virtual ~FBFKeyplanInputSet() = default;

	// Empties every container, the graph's bounds included.
	virtual void Reset();

	// Adds the segment (replacing one of the same ordered pair) and records its undirected hash.
	// The nodes must be registered in the graph already.
	void AddSegment(const FBFPlanSegment& Segment);
	// The segments with the node at either end, gathered by a scan of Segments.
	[[nodiscard]] FBFPlanSegmentSet CollectSegmentsAtNode(const FGuid& Node) const;

	// The plan nodes: VertexIds are the node ids, VertexPoints their positions, VertexOwners the
	// owners' ids; IntersectionVertexIds are the crossing vertices of the crossing search.
	FBFPlanarGraph Graph;
	FBFPlanSegmentSet Segments;
	// One undirected hash per added segment: a reversed segment has the same one.
	TSet<uint32> SegmentHashes;
	// The end nodes of crossing segments.
	TSet<FGuid> IntersectingNodes;
	std::vector<FBFSegmentCrossing> Intersections;
};
