// The segment sites of a beam or gravity wall: its plan segment cut to the floor, without the
// stretches that cross the floor's openings.
#pragma once

#include "Platform/Core/Math/Vector2D.h"

#include <utility>
#include <vector>

namespace BF::BuildingAnalysis
{
using FPlanSegment = std::pair<FVector2D, FVector2D>;

// Rings: the floor's outer boundary first, then its openings. Nothing when PQ does not touch the
// outer boundary; PQ itself when it touches no opening. Otherwise each opening in turn cuts the
// segments so far: a segment that an opening edge runs along stays whole; any other is cut to
// the outer boundary (every piece inside it is kept) less its stretches inside the opening, and
// an end of it lying on an opening edge is appended to LinkPoints, once per such edge. Every
// tolerance is 1 unit.
[[nodiscard]] std::vector<FPlanSegment> ClipSegmentToFloor(
	const std::vector<std::vector<FVector2D>>& Rings, const FVector2D& P, const FVector2D& Q, std::vector<FVector2D>& LinkPoints);
}
