// FBoxSphereBounds: the bounds a scene primitive reports: an origin with a box half-extent and
// a sphere radius around the same origin.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Box.h"
#include "Platform/Core/Math/MathFormat.h"
#include "Platform/Core/Math/MathFwd.h"
#include "Platform/Core/Math/Vector.h"

#include <string>

struct FBoxSphereBounds
{
	FVector Origin;
	FVector BoxExtent;
	double SphereRadius = 0;

	constexpr FBoxSphereBounds() = default;
	constexpr FBoxSphereBounds(const FVector& InOrigin, const FVector& InBoxExtent, double InSphereRadius)
		: Origin(InOrigin), BoxExtent(InBoxExtent), SphereRadius(InSphereRadius)
	{
	}
	// The box with the sphere through its corners.
	explicit FBoxSphereBounds(const FBox& Box)
	{
		Box.GetCenterAndExtents(Origin, BoxExtent);
		SphereRadius = BoxExtent.Size();
	}

	constexpr bool operator==(const FBoxSphereBounds& Other) const
	{
		return Origin == Other.Origin && BoxExtent == Other.BoxExtent && SphereRadius == Other.SphereRadius;
	}
	constexpr bool operator!=(const FBoxSphereBounds& Other) const { return !(*this == Other); }

	constexpr FBox GetBox() const { return FBox(Origin - BoxExtent, Origin + BoxExtent); }
	constexpr FVector GetBoxExtrema(uint32 Extrema) const { return Extrema ? Origin + BoxExtent : Origin - BoxExtent; }

	// The bounds carried through a matrix: the box of the transformed box, and the radius
	// scaled by the largest axis scale (Box.cpp).
	FBoxSphereBounds TransformBy(const FMatrix& M) const;
	FBoxSphereBounds TransformBy(const FTransform& Transform) const;

	std::string ToString() const
	{
		return BFMathFormat("Origin=%s, BoxExtent=(%s), SphereRadius=(%f)", Origin.ToString().c_str(), BoxExtent.ToString().c_str(), SphereRadius);
	}
};
