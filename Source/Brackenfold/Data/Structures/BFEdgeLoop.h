// FBFEdgeLoop: one closed edge loop of a deck region or a space, in plan.
#pragma once

#include "Platform/Object/ObjectMacros.h"
#include "Platform/Core/Math/Vector2D.h"

#include <vector>

struct FBFEdgeLoop
{
	DECLARE_STRUCT(FBFEdgeLoop)

	std::vector<FVector2D> Points;
};
