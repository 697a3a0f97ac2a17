// FBFWallJunction: the segment of another wall that an open wall's end runs into: its two end points.
#pragma once

#include "Platform/Core/Math/Vector2D.h"

struct FBFWallJunction
{
	FVector2D A;
	FVector2D B;
};
