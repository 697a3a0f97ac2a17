/*
 * Rotates point sets between plane normals, transforms convex volumes, builds orientations and
 * intersects rays with boxes and planes. The functions share no state and can be called in any
 * order. Parallelism and planarity are judged by BFUtils2D, so the 2D and 3D code agree on them.
 * The ray tests report success as a bool and write their output point only when they return true.
 */
#include "Source/Brackenfold/Utils/Geometry/BFUtils3D.h"

#include "Platform/Core/Math/Matrix.h"
#include "Platform/Core/Math/Quat.h"
#include "Platform/Core/Math/RotationMatrix.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <cmath>

namespace BFUtils3D
{

// Turns the points in place around the world origin, not around their own centre, so a second call
// with the normals swapped undoes the first.
void RotatePointsBetweenNormals(std::vector<FVector>& Points, const FVector& From, const FVector& To)
{
	const FVector UnitFrom = From.GetSafeNormal();
	const FVector UnitTo = To.GetSafeNormal();
	// Opposite normals count as parallel too and leave the points as they are: the plane is level
	// already, but it may face the other way.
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
	// The matrix includes the scale, so the planes move and stretch with the transform, and the
	// new volume is built from them alone.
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

FQuat MakeQuatFromZX(const FVector& ZAxis, const FVector& XAxis)
{
	return FQuat(FRotationMatrix::MakeFromZX(ZAxis, XAxis)).GetNormalized();
}

// For each axis on which Origin lies outside the box, the nearer face is the candidate. An Origin
// inside or on the box is itself the hit. Box 0 to 10, Origin (-5,5,5) and Direction (1,0,0) give
// distance 5 and the hit (0,5,5).
bool IntersectRayBox(const FBox& Box, const FVector& Origin, const FVector& Direction, FVector& OutHit)
{
	bool bInside = true;
	bool bHasCandidate[3] = {false, false, false};
	double Candidate[3] = {0.0, 0.0, 0.0};
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		if (Origin[Axis] < Box.Min[Axis])
		{
			Candidate[Axis] = Box.Min[Axis];
			bHasCandidate[Axis] = true;
			bInside = false;
		}
		else if (Origin[Axis] > Box.Max[Axis])
		{
			Candidate[Axis] = Box.Max[Axis];
			bHasCandidate[Axis] = true;
			bInside = false;
		}
	}
	if (bInside)
	{
		OutHit = Origin;
		return true;
	}
	double Distance[3] = {-1.0, -1.0, -1.0};
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		if (bHasCandidate[Axis] && Direction[Axis] != 0.0)
		{
			Distance[Axis] = (Candidate[Axis] - Origin[Axis]) / Direction[Axis];
		}
	}
	// The ray enters the box at the last candidate plane it reaches, so the largest distance is
	// the only one that can be the hit.
	int32 Plane = 0;
	for (int32 Axis = 1; Axis < 3; ++Axis)
	{
		if (Distance[Axis] > Distance[Plane])
		{
			Plane = Axis;
		}
	}
	// Still negative when the box lies behind the ray or the ray runs parallel to the faces it
	// would need to reach.
	if (Distance[Plane] < 0.0)
	{
		return false;
	}
	FVector Hit;
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		if (Axis == Plane)
		{
			// Takes the face coordinate directly, so rounding cannot push the hit off the face.
			Hit[Axis] = Candidate[Axis];
			continue;
		}
		Hit[Axis] = Origin[Axis] + Distance[Plane] * Direction[Axis];
		if (Hit[Axis] < Box.Min[Axis] || Hit[Axis] > Box.Max[Axis])
		{
			return false;
		}
	}
	OutHit = Hit;
	return true;
}

// T counts multiples of Direction, so MaxDistance is a length only for a unit Direction, and a
// negative MaxDistance means no limit. For the plane Z = 5, Origin (0,0,8) and Direction (0,0,-1),
// T is (5 - 8) / -1 = 3.
bool IntersectRayPlane(const FVector& Origin, const FVector& Direction, const FPlane& Plane, FVector& OutPoint, int32 MaxDistance)
{
	const FVector Normal = Plane.GetNormal();
	const float Along = static_cast<float>(Normal | Direction);
	// A direction almost within the plane would make the division below blow up.
	if (std::fabs(Along) < 1e-8f)
	{
		return false;
	}
	const float T = (static_cast<float>(Plane.W) * static_cast<float>(Normal | Normal) - static_cast<float>(Normal | Origin)) / Along;
	if (MaxDistance >= 0 && T > static_cast<float>(MaxDistance))
	{
		return false;
	}
	OutPoint = Origin + Direction * double(T);
	return true;
}

} // namespace BFUtils3D
