// Clipping a tributary cell to the floor's outline.
#pragma once

#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"

#include <vector>

namespace BF::BuildingAnalysis
{
// Every piece of Cell inside Outline. A cell that lies inside the outline, more than a unit from
// its edges, with no outline vertex near it and no outline edge across it, comes back unchanged
// without a boolean operation.
[[nodiscard]] std::vector<FBFPolygon2D> ClipCellToOutline(const FBFPolygon2D& Cell, const FBFPolygon2D& Outline);

// Whether every point of Inner lies inside Outer (its outline, not in a hole) as described above.
[[nodiscard]] bool IsWellInside(const FBFPolygon2D& Inner, const FBFPolygon2D& Outer);
}
