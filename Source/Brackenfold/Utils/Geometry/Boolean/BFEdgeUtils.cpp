/*
 * Measures a point's distance from a line by projecting it onto the line.
 */
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFEdgeUtils.h"

#include <cmath>

namespace BFEdgeUtils
{
bool IsPointOnEdgeLine(const FVector2D& Start, const FVector2D& Direction, const FVector2D& Point)
{
	const float Along = static_cast<float>((Point - Start) | Direction);
	const FVector2D Projection = Start + Direction * Along;
	const float DX = static_cast<float>(Point.X - Projection.X);
	const float DY = static_cast<float>(Point.Y - Projection.Y);
	// Written as a negation so that a NaN distance counts as on the line.
	return !(std::sqrt(DX * DX + DY * DY) > 1.0f);
}
}
