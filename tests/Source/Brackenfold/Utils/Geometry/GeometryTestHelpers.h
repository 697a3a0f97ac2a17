// Shapes and comparisons shared by the geometry tests.
#pragma once

#include "Platform/Core/Math/Vector2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace geometry_tests
{

using FPoints = std::vector<FVector2D>;

// Corners in the order (x0, y0), (x1, y0), (x1, y1), (x0, y1): a positive shoelace sum, which the
// ring convention calls not counter-clockwise (the winding of an outline).
inline FPoints Rectangle(double X0, double Y0, double X1, double Y1)
{
	return {{X0, Y0}, {X1, Y0}, {X1, Y1}, {X0, Y1}};
}

inline FPoints Square(double Side)
{
	return Rectangle(0, 0, Side, Side);
}

inline FPoints Reversed(FPoints Points)
{
	std::reverse(Points.begin(), Points.end());
	return Points;
}

inline std::string Describe(const FPoints& Points)
{
	std::string Text;
	for (const FVector2D& Point : Points)
	{
		Text += "(" + std::to_string(Point.X) + ", " + std::to_string(Point.Y) + ") ";
	}
	return Text;
}

inline void ExpectPointsNear(const FPoints& Actual, const FPoints& Expected, double Tolerance, const std::string& Name = "")
{
	ASSERT_EQ(Actual.size(), Expected.size()) << Name << ": " << Describe(Actual);
	for (size_t Index = 0; Index < Actual.size(); ++Index)
	{
		EXPECT_NEAR(Actual[Index].X, Expected[Index].X, Tolerance) << Name << " point " << Index << ": " << Describe(Actual);
		EXPECT_NEAR(Actual[Index].Y, Expected[Index].Y, Tolerance) << Name << " point " << Index << ": " << Describe(Actual);
	}
}

} // namespace geometry_tests
