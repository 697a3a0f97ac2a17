// FBFPlanePoint: a point that knows the plane it lies on: its 2D coordinates in the plane's frame
// (world X and Y less W times the normal's X and Y: plain X and Y on a horizontal plane), its
// world location, and the transforms applied to it since it was made, which re-projecting the
// point onto another plane replays.
#pragma once

#include "Platform/Core/Math/Plane.h"
#include "Platform/Core/Math/Transform.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"

#include <vector>

class IBFPlaceableData;

struct FBFPlanePoint
{
	FPlane Plane = FPlane(0.0, 0.0, 1.0, 0.0);
	FVector2D Point2D;
	FVector WorldLocation;
	std::vector<FTransform> AppliedTransforms;
	// The point came from a ray that met the plane.
	bool bHitPlane = false;

	FBFPlanePoint() = default;
	// The 2D point moved along the plane's normal onto the plane.
	FBFPlanePoint(const FVector2D& InPoint2D, const FPlane& InPlane);
	// Where the ray's line meets the plane (a hit behind the origin counts); the origin with
	// bHitPlane clear when the ray runs parallel to the plane.
	static FBFPlanePoint FromRay(const FVector& RayOrigin, const FVector& RayDirection, const FPlane& InPlane);

	// Moves the point on its plane; the applied transforms are forgotten and bHitPlane cleared.
	void SetPoint2D(const FVector2D& InPoint2D);
	// A copy moved by the transform (scale, rotation, translation), which joins the stack; the
	// plane stays.
	[[nodiscard]] FBFPlanePoint TransformBy(const FTransform& Transform) const;
	// A copy in the object's parent space (its transform applied); a plain copy for null.
	[[nodiscard]] FBFPlanePoint GetInParentSpace(const IBFPlaceableData* Object) const;
	// A copy in the object's local space (the inverse of its transform applied); a plain copy for null.
	[[nodiscard]] FBFPlanePoint GetInLocalSpace(const IBFPlaceableData* Object) const;

	// The 2D coordinates within 1e-4 and the plane's components less than 1e-4 apart.
	bool Equals(const FBFPlanePoint& Other) const;

	// (X - W n.x, Y - W n.y) of a world location.
	static FVector2D PlaneCoordinates(const FVector& Location, const FPlane& InPlane);
};
