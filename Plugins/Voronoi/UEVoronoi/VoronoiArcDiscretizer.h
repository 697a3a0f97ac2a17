// The parabolic arcs of a Voronoi diagram (the points equidistant from a point site and a segment
// site) as chains of chords.
#pragma once

#include "Platform/Core/Math/Vector2D.h"

#include <vector>

namespace VoronoiArc
{
// The arc of the parabola with focus Focus and directrix the line through DirectrixStart and
// DirectrixEnd, from ArcStart to ArcEnd (both on the parabola), as points that begin with
// ArcStart and end with ArcEnd: every chord between consecutive points lies no farther than
// MaxDistance from the arc (up to 65536 chords). Just the two ends when the focus lies on the
// directrix.
[[nodiscard]] std::vector<FVector2D> Discretize(const FVector2D& Focus, const FVector2D& DirectrixStart, const FVector2D& DirectrixEnd,
	const FVector2D& ArcStart, const FVector2D& ArcEnd, double MaxDistance);
}
