// FConvexVolume: a convex region as a list of planes with outward normals; a point is inside
// when it lies on the inner side of (or on) every plane. Init also builds the planes regrouped
// four at a time by component (PermutedPlanes), padded by repeating a plane, for batch tests.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Plane.h"
#include "Platform/Core/Math/Vector.h"

#include <vector>

struct FConvexVolume
{
	std::vector<FPlane> Planes;
	std::vector<FPlane> PermutedPlanes;

	FConvexVolume() = default;
	explicit FConvexVolume(const std::vector<FPlane>& InPlanes) : Planes(InPlanes) { Init(); }

	// Rebuilds PermutedPlanes from Planes.
	void Init();

	// Whether the box (centre, half-extent) meets the volume: it is outside only when it lies
	// wholly beyond one plane (distance of the centre greater than the box's reach).
	bool IntersectBox(const FVector& Origin, const FVector& Extent) const;
	bool IntersectBox(const FVector& Origin, const FVector& Extent, bool& bOutFullyContained) const;
	bool IntersectSphere(const FVector& Origin, double Radius) const;
	bool IntersectSphere(const FVector& Origin, double Radius, bool& bOutFullyContained) const;
	bool IntersectPoint(const FVector& Point) const { return IntersectSphere(Point, 0.0); }
	// Whether any part of the segment lies inside, by clipping it plane by plane.
	bool IntersectLineSegment(const FVector& InStart, const FVector& InEnd) const;
};
