// FTributaryPiece: one piece of a floor's tributary area hung on the topping node that carries it,
// with the item whose cell it is and the region that cut it.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector.h"

#include <vector>

namespace BF::BuildingAnalysis
{
struct FTributaryPiece
{
	// The outer ring first, then the holes, at the level's elevation.
	std::vector<std::vector<FVector>> Rings;
	uint8 RegionKind = 0;
	FGuid ItemId;
	FGuid RegionId;
};
}
