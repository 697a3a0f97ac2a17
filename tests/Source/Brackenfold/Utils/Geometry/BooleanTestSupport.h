// Polygons and measures shared by the boolean engine tests.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"

#include <cmath>
#include <vector>

namespace BooleanTest
{
// Corners run counter-clockwise with x right and y up, and the first corner is not repeated at the
// end.
inline std::vector<FVector2D> Rectangle(double MinX, double MinY, double MaxX, double MaxY)
{
	return {FVector2D(MinX, MinY), FVector2D(MaxX, MinY), FVector2D(MaxX, MaxY), FVector2D(MinX, MaxY)};
}

inline FBFPolygon2D MakePolygon(const std::vector<std::vector<FVector2D>>& Rings, uint32 GuidNumber)
{
	FBFPolygon2D Polygon(Rings);
	// Only the first component varies, so two polygons made with the same GuidNumber get equal
	// ids.
	Polygon.Guid = FGuid(GuidNumber, 0xB001, 0xB002, 0xB003);
	return Polygon;
}

inline FBFPolygon2D Square(double MinX, double MinY, double Size, uint32 GuidNumber)
{
	return MakePolygon({Rectangle(MinX, MinY, MinX + Size, MinY + Size)}, GuidNumber);
}

// Shoelace sum over an open ring, where the modulo closes it from the last point to the first.
// Taking the absolute value makes the winding irrelevant. Rectangle(0, 0, 2, 3) sums 0 + 6 + 6 + 0
// = 12, which gives 6; an empty ring gives 0.
inline double RingArea(const std::vector<FVector2D>& Points)
{
	double Sum = 0.0;
	for (std::size_t Index = 0; Index < Points.size(); ++Index)
	{
		const FVector2D& A = Points[Index];
		const FVector2D& B = Points[(Index + 1) % Points.size()];
		Sum += A.X * B.Y - B.X * A.Y;
	}
	return std::abs(Sum) * 0.5;
}

// Outline less holes; the engine's holes always lie inside their outline.
inline double PolygonArea(const FBFPolygon2D& Polygon)
{
	double Area = RingArea(Polygon.Points);
	for (const FBFHoleRing2D& Hole : Polygon.Holes)
	{
		Area -= RingArea(Hole.Points);
	}
	return Area;
}

// Overlaps count once per polygon, so the sum is a covered area only when the polygons are
// disjoint.
inline double TotalArea(const std::vector<FBFPolygon2D>& Polygons)
{
	double Area = 0.0;
	for (const FBFPolygon2D& Polygon : Polygons)
	{
		Area += PolygonArea(Polygon);
	}
	return Area;
}

inline double Perimeter(const std::vector<FVector2D>& Points)
{
	double Length = 0.0;
	for (std::size_t Index = 0; Index < Points.size(); ++Index)
	{
		Length += FVector2D::Distance(Points[Index], Points[(Index + 1) % Points.size()]);
	}
	return Length;
}

// Hole outlines count too, because a tolerance per unit of outline has to cover their edges as
// well.
inline double PolygonPerimeter(const FBFPolygon2D& Polygon)
{
	double Length = Perimeter(Polygon.Points);
	for (const FBFHoleRing2D& Hole : Polygon.Holes)
	{
		Length += Perimeter(Hole.Points);
	}
	return Length;
}
}
