#include "Source/Brackenfold/Utils/Geometry/BFUtils3D.h"

#include "Platform/Core/Math/Matrix.h"
#include "Platform/Core/Math/Quat.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

namespace BFUtils3D
{

void RotatePointsBetweenNormals(std::vector<FVector>& Points, const FVector& From, const FVector& To)
{
	const FVector UnitFrom = From.GetSafeNormal();
	const FVector UnitTo = To.GetSafeNormal();
	if (FMath::Abs(UnitFrom | UnitTo) >= static_cast<double>(BFUtils2D::ParallelCosine))
	{
		return;
	}
	const FQuat Rotation = FQuat::FindBetweenNormals(UnitFrom, UnitTo);
	for (FVector& Point : Points)
	{
		Point = Rotation.RotateVector(Point);
	}
}

FConvexVolume TransformConvexVolume(const FConvexVolume& Volume, const FTransform& Transform)
{
	const FMatrix Matrix = Transform.ToMatrixWithScale();
	std::vector<FPlane> Planes;
	Planes.reserve(Volume.Planes.size());
	for (const FPlane& Plane : Volume.Planes)
	{
		Planes.push_back(Plane.TransformBy(Matrix));
	}
	return FConvexVolume(Planes);
}

bool ArePointsCoplanar(const std::vector<FVector>& Points, float Tolerance)
{
	return BFUtils2D::IsPolygonPlanar(Points, Tolerance);
}

} // namespace BFUtils3D
