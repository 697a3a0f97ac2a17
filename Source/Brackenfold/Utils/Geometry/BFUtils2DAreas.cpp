// Planes of outlines in space, planarity and areas of polygons with holes.
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include "Source/Brackenfold/Utils/Geometry/BFGeneralPolygon2D.h"

#include <algorithm>

namespace BFUtils2D
{

std::optional<FPlane> ComputePolygonPlane(const std::vector<FVector>& Points)
{
	if (Points.size() <= 2)
	{
		return std::nullopt;
	}
	const FVector& Origin = Points[0];
	const FVector Edge = Points[1] - Origin;
	const float EdgeSquared = static_cast<float>(Edge.SizeSquared());
	for (size_t Index = 2; Index < Points.size(); ++Index)
	{
		const FVector ToPoint = Points[Index] - Origin;
		// The cross product's squared length is the edge's squared length times the squared
		// distance from the line, so this tests for more than 1 unit without a division: edge (10,
		// 0, 0) and offset (3, 2, 0) give 400 > 100. For an edge of 1 unit or less, the distance
		// from the first point is tested instead.
		const bool bOffLine = EdgeSquared > 1.0f ? (Edge ^ ToPoint).SizeSquared() > static_cast<double>(EdgeSquared) : ToPoint.SizeSquared() > 1.0;
		if (bOffLine)
		{
			const FVector Normal = (Edge ^ ToPoint).GetSafeNormal();
			return FPlane(Normal, Normal | Origin);
		}
	}
	return std::nullopt;
}

bool IsPolygonPlanar(const std::vector<FVector>& Points, float Tolerance)
{
	const std::optional<FPlane> Plane = ComputePolygonPlane(Points);
	if (!Plane.has_value())
	{
		return false;
	}
	// A triangle that has a plane passes without any test.
	for (size_t Index = 3; Index < Points.size(); ++Index)
	{
		if (FMath::Abs(Plane->PlaneDot(Points[Index])) > static_cast<double>(Tolerance))
		{
			return false;
		}
	}
	return true;
}

float CalculateAreaWithHoles(const std::vector<std::vector<FVector2D>>& Rings)
{
	std::vector<FVector2D> Outer = Rings.empty() ? std::vector<FVector2D>() : Rings[0];
	// The outer ring is turned to a positive area and each hole to a negative one, so the input
	// winding does not matter and a plain sum subtracts the holes: 100 and -4 give 96.
	if (FBFGeneralPolygon2D::SignedArea(Outer) < 0.0)
	{
		std::reverse(Outer.begin(), Outer.end());
	}
	FBFGeneralPolygon2D Polygon(std::move(Outer));
	for (size_t Index = 1; Index < Rings.size(); ++Index)
	{
		std::vector<FVector2D> Hole = Rings[Index];
		if (!(FBFGeneralPolygon2D::SignedArea(Hole) < 0.0))
		{
			std::reverse(Hole.begin(), Hole.end());
		}
		// The result is not checked here; the area below counts just the holes the polygon then
		// holds.
		Polygon.AddHole(std::move(Hole));
	}
	return static_cast<float>(GetPolygonWithHolesArea(Polygon));
}

double GetPolygonWithHolesArea(const FBFGeneralPolygon2D& Polygon)
{
	double Area = FBFGeneralPolygon2D::SignedArea(Polygon.GetOuter());
	for (const std::vector<FVector2D>& Hole : Polygon.GetHoles())
	{
		Area += FBFGeneralPolygon2D::SignedArea(Hole);
	}
	// An outer area of -100 with a hole of 4 sums to -96 and returns 96.
	return Polygon.IsOuterClockwise() ? -Area : Area;
}

} // namespace BFUtils2D
