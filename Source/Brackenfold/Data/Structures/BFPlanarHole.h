// FBFPlanarHole: the outline of one opening in a product instance.
#pragma once

#include "Platform/Object/ObjectMacros.h"
#include "Platform/Core/Math/Vector.h"

#include <vector>

struct FBFPlanarHole
{
	DECLARE_STRUCT(FBFPlanarHole)

	std::vector<FVector> Points;
};
