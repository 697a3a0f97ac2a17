// Offsets, corner removal and interior points of BFUtils2D.
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include "Dependencies/earcut/earcut.hpp"
#include "Source/Brackenfold/Utils/Geometry/BFCornerWalk.h"
#include "Source/Brackenfold/Utils/Geometry/BFRing2D.h"

namespace
{

// The engine's double sine and cosine of -90 degrees: the turn to an edge's right-hand normal.
constexpr double CosMinus90 = 6.123233995736766e-17;
constexpr double SinMinus90 = -1.0;

// How far an interior point must stay from every side of its ring (more than the boolean engine's
// containment tolerance, so that its tests against the inputs cannot waver), and the clearance at
// which the search stops looking for a wider triangle.
constexpr double InteriorClearance = 1.25;
constexpr double AmpleClearance = 4.0;

} // namespace

namespace BFUtils2D
{

std::vector<FVector2D> ComputeOffsetPoints(const FBFPolygonView& View, float Distance, FBFPolygonViewCache* Cache)
{
	const int32 Count = View.Num();
	if (Count <= 0)
	{
		return {};
	}
	const bool bCounterClockwise = View.IsCounterClockwise(Cache);
	// The points side by side, and the moved points written over them.
	std::vector<FVector2D> Points = View.ToPointArray();
	const std::size_t Num = Points.size();
	std::vector<FVector2D> Normals(Num);
	for (std::size_t Index = 0; Index < Num; ++Index)
	{
		const FVector2D Edge = Points[Index + 1 == Num ? 0 : Index + 1] - Points[Index];
		FVector2D Normal(0.0, 0.0);
		if (Edge.SizeSquared() > static_cast<double>(UE_SMALL_NUMBER))
		{
			const FVector2D Unit = SafeNormal(Edge);
			Normal = SafeNormal(FVector2D(CosMinus90 * Unit.X - SinMinus90 * Unit.Y, SinMinus90 * Unit.X + CosMinus90 * Unit.Y));
		}
		Normals[Index] = bCounterClockwise ? Normal : -Normal;
	}
	for (std::size_t Index = 0; Index < Num; ++Index)
	{
		const FVector2D& Incoming = Normals[Index == 0 ? Num - 1 : Index - 1];
		const FVector2D& Outgoing = Normals[Index];
		const FVector2D Bisector = SafeNormal(Incoming + Outgoing);
		Points[Index] = Points[Index] + Bisector * Distance;
	}
	return Points;
}

bool RemoveCollinearPoints(std::vector<FVector2D>& Points, bool bClosed)
{
	if (Points.size() <= 3)
	{
		return false;
	}
	return BFCornerWalk::RemoveCornersBackwards(Points, !bClosed, [](const FVector2D& Previous, const FVector2D& Point, const FVector2D& Next) {
		const FVector2D FromPrevious = SafeNormal(Point - Previous);
		const FVector2D FromNext = SafeNormal(Point - Next);
		return FMath::Abs(static_cast<float>(FromPrevious | FromNext)) >= ParallelCosine;
	});
}

std::vector<FVector2D> RemoveSmallCorners(const std::vector<FVector2D>& Points, float MinArea)
{
	std::vector<FVector2D> Kept = Points;
	BFCornerWalk::RemoveCornersBackwards(Kept, false, [MinArea](const FVector2D& Previous, const FVector2D& Point, const FVector2D& Next) {
		// Written as "not at least" so that a corner whose area is not a number goes too.
		return !(static_cast<float>(0.5 * FMath::Abs((Point - Previous) ^ (Next - Previous))) >= MinArea);
	});
	return Kept;
}

bool InteriorPointOfRing(const FBFRing2D& Ring, FVector2D& OutPoint)
{
	if (Ring.InteriorPoint.has_value())
	{
		OutPoint = *Ring.InteriorPoint;
		return true;
	}
	if (Ring.Points.size() < 3)
	{
		return false;
	}
	// The outline and the cleaned holes, unmoved: moving them in first makes rings that overlap
	// once a hole comes near the outline, and their triangles then reach into the hole.
	const std::vector<std::vector<FVector2D>> Rings = Ring.Offset(0.0f);
	std::vector<FVector2D> AllPoints;
	for (const std::vector<FVector2D>& Points : Rings)
	{
		AllPoints.insert(AllPoints.end(), Points.begin(), Points.end());
	}
	// The incentre of the triangle with the widest inscribed circle: that circle lies in its
	// triangle, so in the material and clear of every side by its radius, however thin the ring.
	double BestRadius = 0.0;
	FVector2D BestCentre;
	mapbox::earcut_until(Rings, [&](uint32 First, uint32 Second, uint32 Third) {
		if (First >= AllPoints.size() || Second >= AllPoints.size() || Third >= AllPoints.size())
		{
			return false;
		}
		const FVector2D& A = AllPoints[First];
		const FVector2D& B = AllPoints[Second];
		const FVector2D& C = AllPoints[Third];
		const double OppositeA = FVector2D::Distance(B, C);
		const double OppositeB = FVector2D::Distance(C, A);
		const double OppositeC = FVector2D::Distance(A, B);
		const double Perimeter = OppositeA + OppositeB + OppositeC;
		if (!(Perimeter > 0.0))
		{
			return false;
		}
		const double Radius = FMath::Abs((B - A) ^ (C - A)) / Perimeter;
		if (Radius > BestRadius)
		{
			BestRadius = Radius;
			BestCentre = (A * OppositeA + B * OppositeB + C * OppositeC) / Perimeter;
		}
		return BestRadius >= AmpleClearance;
	});
	if (!(BestRadius > InteriorClearance))
	{
		return false;
	}
	OutPoint = BestCentre;
	return true;
}

} // namespace BFUtils2D
