// FRay3d: a half-line from an origin along a unit direction.
#pragma once

#include "Platform/Core/Math/Vector.h"

struct FRay3d
{
	FVector Origin;
	FVector Direction = FVector(1.0, 0.0, 0.0);

	FRay3d() = default;
	// The direction is normalised.
	FRay3d(const FVector& InOrigin, const FVector& InDirection)
		: Origin(InOrigin)
		, Direction(InDirection.GetSafeNormal())
	{
	}

	FVector PointAt(double Distance) const { return Origin + Direction * Distance; }
};
