// FBFLevelDebugGeometry: the points and lines the wall joints stage records on a level while debug
// drawing is on, as the representation manager's primitives.
#pragma once

#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationPrimitives.h"

#include <vector>

struct FBFLevelDebugGeometry
{
	std::vector<FBFRepresentationPoint> Points;
	std::vector<FBFRepresentationLine> Lines;
};
