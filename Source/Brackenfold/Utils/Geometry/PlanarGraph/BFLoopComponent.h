// FBFLoopComponent: one connected piece of a planar arrangement. Outer is the loop of largest area
// (the piece's outer boundary, walked with the interior on its right); Loops are the bounded faces;
// Bounds is the union of their boxes. bFinalized is set once Outer and Bounds are computed.
#pragma once

#include "Platform/Core/Math/Box2D.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFPlanarEdgeLoop.h"

#include <vector>

struct FBFLoopComponent
{
	std::vector<FBFPlanarEdgeLoop> Loops;
	FBFPlanarEdgeLoop Outer;
	FBox2D Bounds;
	bool bFinalized = false;
};
