#include "Source/Brackenfold/Components/BFPolyLineRenderComponentNodeOffset.h"

#include "Source/Brackenfold/Actors/DataViz/BFSegmentGroup.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <cmath>

namespace
{
	// The normal of the direction turned a quarter clockwise, as the segment groups' offset lines
	// take it: (x, y) -> (y, -x).
	FVector2D EdgeNormal(const FVector2D& From, const FVector2D& To)
	{
		const FVector2D Direction = BFUtils2D::SafeNormal(To - From);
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
		const FVector2D Bisector = BFUtils2D::SafeNormal(EdgeNormal(Previous, Point) + EdgeNormal(Point, Next));
		const double Signed = Alignment == BFSegmentSides::First ? -static_cast<double>(Offset) : static_cast<double>(Offset);
		return FVector2D(Point.X + Bisector.X * Signed, Point.Y + Bisector.Y * Signed);
	}
}
