// Whether a tributary cell lies well inside the floor's outline.
#pragma once

#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"

#include <vector>

namespace BF::BuildingAnalysis
{
// Whether every point of Inner lies inside Outer (its outline, not in a hole), more than a unit
// from its edges, with no vertex of Outer near it and no edge of Outer across it: such a piece
// needs no boolean operation to be cut to Outer.
[[nodiscard]] bool IsWellInside(const FBFPolygon2D& Inner, const FBFPolygon2D& Outer);
}
