#include "Source/Brackenfold/Components/BFPolyLineRenderComponentNodeOffset.h"

#include "Source/Brackenfold/Actors/DataViz/BFSegmentGroup.h"

#include <cmath>

namespace
{
	constexpr double DirectionEpsilonSquared = 1e-8;

	FVector2D Normalised(const FVector2D& Vector)
	{
		const double LengthSquared = Vector.X * Vector.X + Vector.Y * Vector.Y;
		if (LengthSquared <= DirectionEpsilonSquared)
		{
			return FVector2D(0.0, 0.0);
		}
		const double Length = std::sqrt(LengthSquared);
		return FVector2D(Vector.X / Length, Vector.Y / Length);
	}

	// The normal of the direction turned a quarter clockwise, as the segment groups' offset lines
	// take it: (x, y) -> (y, -x).
	FVector2D EdgeNormal(const FVector2D& From, const FVector2D& To)
	{
		const FVector2D Direction = Normalised(To - From);
		return FVector2D(Direction.Y, -Direction.X);
	}
}

namespace BFPolyLineNodeOffset
{
	FVector2D ComputeOffsetPoint(const FVector2D& Point, const FVector2D& Previous, const FVector2D& Next, uint8 Alignment, float Offset)
	{
		if (Alignment != BFSegmentSides::First && Alignment != BFSegmentSides::Second)
		{
			return Point;
		}
		const FVector2D Bisector = Normalised(EdgeNormal(Previous, Point) + EdgeNormal(Point, Next));
		const double Signed = Alignment == BFSegmentSides::First ? -static_cast<double>(Offset) : static_cast<double>(Offset);
		return FVector2D(Point.X + Bisector.X * Signed, Point.Y + Bisector.Y * Signed);
	}
}
