// BFKeyplanUtils: the collection of a key plan's input polylines into an input set, and the plan
// queries the key-plan stages share.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"

#include <vector>

class FBFKeyplanInputSet;
class FBFPipelineErrorList;
class FBFSeededKeyplanInputSet;
class UBFKeyPlanData;
class UBFNodeData;
struct FBFPlanSegment;
struct FBFHalfEdgeSet;
struct FBFPlanarEdgeLoop;
struct FBFPlanarGraph;

namespace BFKeyplanUtils
{
	// Registers the nodes and segments of the key plan's polylines whose attributes hold every bit of
	// the mask: nodes polyline by polyline in item order (a node's first registration wins), then
	// the segments in the spatial graph's order. A node whose position is not finite is left out,
	// with its segments; each polyline that has one gets one error in Errors (when given), naming
	// it, unless its attributes hold every bit of NotReportedMask (another pipeline reports it).
	// Always true.
	bool CollectPlanInput(const UBFKeyPlanData* KeyPlan, FBFKeyplanInputSet& InputSet, uint64 AttributeMask,
		FBFPipelineErrorList* Errors = nullptr, uint64 NotReportedMask = 0);

	// Resets the input set, collects the space input polylines and appends a seed for every space
	// that has a topology hash. False when a space had none or fewer than 3 segments were collected.
	bool CollectSpaceInput(const UBFKeyPlanData* KeyPlan, FBFSeededKeyplanInputSet& InputSet, FBFPipelineErrorList* Errors = nullptr);

	// Registers the node in the graph under its polyline (or zero when that is gone); false for a
	// node whose position is not finite.
	bool RegisterNode(FBFPlanarGraph& Graph, const UBFNodeData* Node);

	// The distance from the point to the segment between its nodes' positions, in single precision,
	// is below 1.
	[[nodiscard]] bool IsPointNearSegment(const FVector2D& Point, const FBFPlanSegment& Segment, const FBFPlanarGraph& Graph);

	// The node ids around the loop in loop order: each half-edge's origin and its next half-edge's
	// origin, none repeated after itself, and the closing repeat of the first dropped.
	[[nodiscard]] std::vector<FGuid> GetEdgeLoopNodeIds(const FBFPlanarEdgeLoop& Loop, const FBFHalfEdgeSet& HalfEdges);
}
