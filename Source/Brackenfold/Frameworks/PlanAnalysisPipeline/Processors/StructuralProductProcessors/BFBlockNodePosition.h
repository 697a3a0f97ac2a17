// The positions of the plan nodes and vertices of a frames or walls block, as the edge products
// read them.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"

struct FBFKeyPlanDataBlock;

namespace BF::BuildingAnalysis
{
	// A node's position in the block's input, or a crossing vertex's; (0, 0) with a report for a
	// node the block does not know.
	[[nodiscard]] FVector2D GetPlanNodePosition(const FBFKeyPlanDataBlock& Block, const FGuid& Node);
}
