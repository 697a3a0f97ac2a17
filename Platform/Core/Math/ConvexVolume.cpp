/*
 * Tests boxes, spheres and segments against a set of planes, where a positive plane distance means
 * outside. The tests loop over Planes directly, while Init derives PermutedPlanes from it, so Init
 * must run again after Planes changes to keep the two in step. With no planes, every test succeeds
 * and reports full containment.
 */
#include "Platform/Core/Math/ConvexVolume.h"

#include "Platform/Core/Math/MathUtility.h"

void FConvexVolume::Init()
{
	PermutedPlanes.clear();
	const size_t Count = Planes.size();
	// Rounds up to whole groups of four, each filling four entries: 5 planes reserve 8.
	PermutedPlanes.reserve((Count + 3) / 4 * 4);
	for (size_t First = 0; First < Count; First += 4)
	{
		// A group of four planes; a short last group repeats its first plane, which does not
		// change any inside test.
		const FPlane& P0 = Planes[First];
		const FPlane& P1 = First + 1 < Count ? Planes[First + 1] : P0;
		const FPlane& P2 = First + 2 < Count ? Planes[First + 2] : P0;
		const FPlane& P3 = First + 3 < Count ? Planes[First + 3] : P0;
		// Each entry holds one component of four planes, in the order X, Y, Z, W.
		PermutedPlanes.emplace_back(P0.X, P1.X, P2.X, P3.X);
		PermutedPlanes.emplace_back(P0.Y, P1.Y, P2.Y, P3.Y);
		PermutedPlanes.emplace_back(P0.Z, P1.Z, P2.Z, P3.Z);
		PermutedPlanes.emplace_back(P0.W, P1.W, P2.W, P3.W);
	}
}

bool FConvexVolume::IntersectBox(const FVector& Origin, const FVector& Extent) const
{
	bool bFullyContained = false;
	return IntersectBox(Origin, Extent, bFullyContained);
}

bool FConvexVolume::IntersectBox(const FVector& Origin, const FVector& Extent, bool& bOutFullyContained) const
{
	bOutFullyContained = true;
	for (const FPlane& Plane : Planes)
	{
		const double Distance = Plane.PlaneDot(Origin);
		const double PushOut = FVector::BoxPushOut(Plane.GetNormal(), Extent);
		// Being beyond one plane settles the answer. A box outside the volume near an edge, yet
		// beyond no single plane, still returns true.
		if (Distance > PushOut)
		{
			bOutFullyContained = false;
			return false;
		}
		// The box straddles this plane: with a reach of 5, a distance of -3 clears the flag and -6
		// keeps it. The loop goes on, as a later plane may still reject the box.
		if (Distance > -PushOut)
		{
			bOutFullyContained = false;
		}
	}
	return true;
}

bool FConvexVolume::IntersectSphere(const FVector& Origin, double Radius) const
{
	bool bFullyContained = false;
	return IntersectSphere(Origin, Radius, bFullyContained);
}

bool FConvexVolume::IntersectSphere(const FVector& Origin, double Radius, bool& bOutFullyContained) const
{
	bOutFullyContained = true;
	for (const FPlane& Plane : Planes)
	{
		const double Distance = Plane.PlaneDot(Origin);
		if (Distance > Radius)
		{
			bOutFullyContained = false;
			return false;
		}
		if (Distance > -Radius)
		{
			bOutFullyContained = false;
		}
	}
	return true;
}

bool FConvexVolume::IntersectLineSegment(const FVector& InStart, const FVector& InEnd) const
{
	// These copies shrink as planes cut them, so each plane tests only what the earlier ones left.
	FVector Start = InStart;
	FVector End = InEnd;
	for (const FPlane& Plane : Planes)
	{
		const double DistanceStart = Plane.PlaneDot(Start);
		const double DistanceEnd = Plane.PlaneDot(End);
		if (DistanceStart > 0.0 && DistanceEnd > 0.0)
		{
			return false;
		}
		if (DistanceStart <= 0.0 && DistanceEnd <= 0.0)
		{
			continue;
		}
		// One end outside: move it onto the plane. The distances differ in sign, so the
		// denominator is not zero.
		const FVector Crossing = Start + (End - Start) * (DistanceStart / (DistanceStart - DistanceEnd));
		// Only the outside end moves. With distances 2 and -6 the fraction is 2 / 8, so Start
		// advances a quarter of the way.
		if (DistanceStart > 0.0)
		{
			Start = Crossing;
		}
		else
		{
			End = Crossing;
		}
	}
	return true;
}
