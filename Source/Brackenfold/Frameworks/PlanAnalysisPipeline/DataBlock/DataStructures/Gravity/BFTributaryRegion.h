// FTributaryRegion: an area that loads the floor below it: a space (kind 0, its space type's id)
// or a roof region (kind 1: a part of the level below that the level does not cover, zero id).
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"

#include <vector>

namespace BF::BuildingAnalysis
{
struct FTributaryRegion
{
	static constexpr uint8 RoofKind = 1;

	uint8 Kind = 0;
	FGuid RegionId;
	// The outer ring first, then the holes.
	std::vector<std::vector<FVector2D>> Rings;
};
}
