// The simplified plan of a frames or walls block as the edge products read it: its full edges and
// the positions of its vertices.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFPlanEdge.h"

#include <vector>

struct FBFKeyPlanDataBlock;
struct FBFSimplifiedPlan;

namespace BF::BuildingAnalysis
{
	// Every full edge once, vertex by vertex in the plan's order and each vertex's edges in order;
	// an edge keeps its orientation at the vertex where it is first met.
	[[nodiscard]] std::vector<FBFPlanEdge> ListFullEdges(const FBFSimplifiedPlan& Plan);

	// A node's position in the block's input, or a crossing vertex's; (0, 0) with a report for a
	// node the block does not know.
	[[nodiscard]] FVector2D GetPlanNodePosition(const FBFKeyPlanDataBlock& Block, const FGuid& Node);
}
