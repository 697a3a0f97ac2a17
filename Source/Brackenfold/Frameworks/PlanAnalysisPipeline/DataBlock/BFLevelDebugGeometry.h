// FBFLevelDebugGeometry: the points and lines the wall joints stage records on a level while debug
// drawing is on.
#pragma once

#include "Platform/Core/Math/Vector.h"

#include <utility>
#include <vector>

struct FBFLevelDebugGeometry
{
	std::vector<FVector> Points;
	std::vector<std::pair<FVector, FVector>> Lines;
};
