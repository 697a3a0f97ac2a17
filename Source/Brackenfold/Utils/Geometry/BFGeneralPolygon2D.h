// FBFGeneralPolygon2D: an outer ring with holes that the polygon accepted after checking them,
// used to measure areas. A hole is accepted only when all its points lie inside the outer ring,
// none of its edges meets an outer edge, it overlaps no hole accepted before, and it runs the
// other way round than the outer ring (so a hole without area is refused).
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector2D.h"

#include <vector>

class FBFGeneralPolygon2D
{
public:
	FBFGeneralPolygon2D() = default;
	explicit FBFGeneralPolygon2D(std::vector<FVector2D> InOuter);

	// Adds the hole when it passes the checks above; false when it was refused.
	bool AddHole(std::vector<FVector2D> Hole);

	[[nodiscard]] const std::vector<FVector2D>& GetOuter() const { return Outer; }
	[[nodiscard]] const std::vector<std::vector<FVector2D>>& GetHoles() const { return Holes; }
	// Whether the outer ring's signed area (x right, y up) is negative.
	[[nodiscard]] bool IsOuterClockwise() const { return bOuterIsClockwise; }

	// Half the sum of x(i) * y(i+1) - x(i+1) * y(i): positive for counter-clockwise rings in
	// x-right, y-up axes.
	[[nodiscard]] static double SignedArea(const std::vector<FVector2D>& Ring);

private:
	std::vector<FVector2D> Outer;
	std::vector<std::vector<FVector2D>> Holes;
	bool bOuterIsClockwise = false;
};
