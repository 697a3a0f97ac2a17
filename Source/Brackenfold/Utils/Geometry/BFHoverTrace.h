// FBFHoverTrace: the ray under the cursor that a hover test follows, with the plane to fall back
// on where the hovered thing has no height of its own.
#pragma once

#include "Platform/Core/Math/Plane.h"
#include "Platform/Core/Math/Vector.h"

struct FBFHoverTrace
{
	FVector Origin;
	FVector Direction;
	FPlane FallbackPlane;
};
