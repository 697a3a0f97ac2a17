// BFUtils2D (spatial part): ordering points around a centre and the drive directions of a
// polyline. Stateless; callable from any thread.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Plane.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"

#include <vector>

namespace BFUtils2D
{

	// The points clockwise around the centre: by their direction angle from it (degrees, largest
	// first), each point within 2 units of an earlier one on both axes dropped; empty when the
	// centre is not strictly inside the points' box grown by 1.
	[[nodiscard]] std::vector<FVector2D> SortPointsAroundCenter(const std::vector<FVector2D>& Points, const FVector2D& Center);

	// For each edge (and, when closed with more than two points, the closing edge last to first):
	// its direction and that direction turned by +90 degrees. A single point gives the reference and
	// its quarter turns while SinglePointDrivers is on, else nothing.
	[[nodiscard]] std::vector<FVector2D> GetDriverDirections(
		const std::vector<FVector2D>& Points, const FVector2D& Reference, bool bClosed);

	// The heading of the direction in degrees, folded into [0, 180): a direction and its opposite
	// share one heading, and headings above 179.9999 read as 0.
	[[nodiscard]] float GetHeadingDegrees(const FVector2D& Direction);

	// The vector turned by the angle with the double-precision cosine and sine (so a quarter turn
	// leaves the residue of cos 90 degrees, 6.123233995736766e-17).
	[[nodiscard]] FVector2D RotateByDegrees(const FVector2D& Vector, double Degrees);

} // namespace BFUtils2D
