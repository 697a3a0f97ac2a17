/*
 * Keeps a point's 2D plane coordinates and its world location in step. Rays and transforms set the
 * world location and derive the 2D point from it; SetPoint2D goes the other way and starts a new
 * history.
 */
#include "Source/Brackenfold/Utils/Cursor/BFPlanePoint.h"

#include "Source/Brackenfold/Data/Interfaces/BFPlaceableData.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils3D.h"

#include <cmath>

FBFPlanePoint::FBFPlanePoint(const FVector2D& InPoint2D, const FPlane& InPlane)
	: Plane(InPlane)
{
	SetPoint2D(InPoint2D);
}

FBFPlanePoint FBFPlanePoint::FromRay(const FVector& RayOrigin, const FVector& RayDirection, const FPlane& InPlane)
{
	FBFPlanePoint Point;
	Point.Plane = InPlane;
	FVector Hit;
	Point.bHitPlane = BFUtils3D::IntersectRayPlane(RayOrigin, RayDirection, InPlane, Hit);
	// A miss still yields usable-looking coordinates, (0, 0) on a horizontal plane, so callers
	// tell it apart by bHitPlane alone.
	Point.WorldLocation = Point.bHitPlane ? Hit : FVector();
	Point.Point2D = PlaneCoordinates(Point.WorldLocation, InPlane);
	return Point;
}

void FBFPlanePoint::SetPoint2D(const FVector2D& InPoint2D)
{
	Point2D = InPoint2D;
	const double Offset = Plane.X * InPoint2D.X + Plane.Y * InPoint2D.Y - Plane.W;
	WorldLocation = FVector(InPoint2D.X - Plane.X * Offset, InPoint2D.Y - Plane.Y * Offset, -Plane.Z * Offset);
	AppliedTransforms.clear();
	bHitPlane = false;
}

FBFPlanePoint FBFPlanePoint::TransformBy(const FTransform& Transform) const
{
	FBFPlanePoint Result = *this;
	Result.WorldLocation = Transform.TransformPosition(WorldLocation);
	Result.Point2D = PlaneCoordinates(Result.WorldLocation, Plane);
	// GetInParentSpace followed by GetInLocalSpace leaves two entries here; they are not cancelled
	// against each other.
	Result.AppliedTransforms.push_back(Transform);
	return Result;
}

FBFPlanePoint FBFPlanePoint::GetInParentSpace(const IBFPlaceableData* Object) const
{
	return Object != nullptr ? TransformBy(Object->GetTransform()) : *this;
}

FBFPlanePoint FBFPlanePoint::GetInLocalSpace(const IBFPlaceableData* Object) const
{
	return Object != nullptr ? TransformBy(Object->GetTransform().Inverse()) : *this;
}

// World location, transforms and bHitPlane are not compared, so a missed ray can equal a real
// point at the origin.
bool FBFPlanePoint::Equals(const FBFPlanePoint& Other) const
{
	return std::fabs(Point2D.X - Other.Point2D.X) <= 1e-4 && std::fabs(Point2D.Y - Other.Point2D.Y) <= 1e-4
		&& Plane.Equals(Other.Plane, 1e-4);
}

FVector2D FBFPlanePoint::PlaneCoordinates(const FVector& Location, const FPlane& InPlane)
{
	// On plane (1, 0, 0, 50) the location (50, 20, 70) gives (0, 20); height never enters.
	return FVector2D(Location.X - InPlane.W * InPlane.X, Location.Y - InPlane.W * InPlane.Y);
}
