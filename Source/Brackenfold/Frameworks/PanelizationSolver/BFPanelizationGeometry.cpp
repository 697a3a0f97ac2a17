/*
 * Turns points, compares a segment with a direction and measures extents, in functions that keep
 * no state and also answer for empty input.
 */
#include "Source/Brackenfold/Frameworks/PanelizationSolver/BFPanelizationGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace BFPanelizationGeometry
{
FVector2D Turn(const FVector2D& Point, float AngleDegrees)
{
	const double Radians = static_cast<double>(AngleDegrees) * 0.017453292519943295;
	const double Cos = std::cos(Radians);
	const double Sin = std::sin(Radians);
	return FVector2D(Point.X * Cos - Point.Y * Sin, Point.X * Sin + Point.Y * Cos);
}

void Turn(std::vector<FVector2D>& Points, float AngleDegrees)
{
	for (FVector2D& Point : Points)
	{
		Point = Turn(Point, AngleDegrees);
	}
}

bool CrossesDirection(const std::vector<FVector2D>& Points, const FVector2D& Direction)
{
	if (Points.size() < 2)
	{
		return true;
	}
	const FVector2D Segment = Points[1] - Points[0];
	if (Segment.SizeSquared() <= 1e-8)
	{
		return true;
	}
	// Only the segment is normalised, so Direction has to be of unit length. The cap at 1 keeps
	// rounding from pushing acos out of its range. For (0,0) to (10,5) against (0,1) the cosine is
	// 0.447, about 63 degrees, so it crosses.
	const FVector2D Unit = Segment / Segment.Size();
	const double Cosine = std::min(1.0, std::abs(Unit.X * Direction.X + Unit.Y * Direction.Y));
	return std::acos(Cosine) * 180.0 / 3.141592653589793 >= 45.0;
}

float LowestY(const std::vector<FVector2D>& Points)
{
	// Without points this start value is returned as it is, so callers must expect the largest
	// float.
	float Lowest = std::numeric_limits<float>::max();
	for (const FVector2D& Point : Points)
	{
		Lowest = std::min(Lowest, static_cast<float>(Point.Y));
	}
	return Lowest;
}

float HighestY(const std::vector<FVector2D>& Points)
{
	float Highest = std::numeric_limits<float>::lowest();
	for (const FVector2D& Point : Points)
	{
		Highest = std::max(Highest, static_cast<float>(Point.Y));
	}
	return Highest;
}

FBox2D GrownBounds(const std::vector<FVector2D>& Points, double Margin)
{
	const FBox2D Box(Points);
	return Box.bIsValid ? Box.ExpandBy(Margin) : Box;
}
}
