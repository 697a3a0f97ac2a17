// What our polylabel answers where the npm package throws or never finishes.
#include "Dependencies/polylabel/polylabel.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

namespace
{

using mapbox::geometry::linear_ring;
using mapbox::geometry::polygon;

linear_ring<double> rectangle(double X, double Y, double Width, double Height)
{
	return {{X, Y}, {X + Width, Y}, {X + Width, Y + Height}, {X, Y + Height}};
}

TEST(Polylabel, PolygonWithoutPointsAnswersTheOrigin)
{
	// Empty in two ways: no ring at all, and an outline that has no points.
	for (const polygon<double>& Empty : {polygon<double>{}, polygon<double>{linear_ring<double>{}}})
	{
		const mapbox::polylabel_pole<double> Pole = mapbox::find_pole(Empty);
		EXPECT_EQ(Pole.point, (mapbox::geometry::point<double>(0, 0)));
		EXPECT_EQ(Pole.distance, 0);
	}
}

TEST(Polylabel, NonFiniteCoordinateAnswersNaN)
{
	const double NaN = std::numeric_limits<double>::quiet_NaN();
	const double Inf = std::numeric_limits<double>::infinity();
	// The bad value sits in a later outline point, in the very first point and in a hole.
	// Comparisons with NaN are false, so a bounding box built from them can pass over it
	// unnoticed.
	const polygon<double> Cases[] = {
		{{{0, 0}, {10, 0}, {NaN, 10}, {0, 10}}},
		{{{NaN, 0}, {10, 0}, {10, 10}, {0, 10}}},
		{rectangle(0, 0, 10, 10), {{2, 2}, {Inf, 2}, {2, 4}}},
	};
	for (const polygon<double>& Case : Cases)
	{
		const mapbox::polylabel_pole<double> Pole = mapbox::find_pole(Case);
		// NaN is not equal to itself, so an equality check could not pass here.
		EXPECT_TRUE(std::isnan(Pole.point.x) && std::isnan(Pole.point.y) && std::isnan(Pole.distance));
	}
}

TEST(Polylabel, PrecisionThatIsNotPositiveCountsAsOne)
{
	const polygon<double> Shape = {{{0, 0}, {600, 0}, {600, 200}, {200, 200}, {200, 800}, {0, 800}}};
	const mapbox::geometry::point<double> WithOne = mapbox::polylabel(Shape, 1.0);
	EXPECT_EQ(mapbox::polylabel(Shape), WithOne);
	EXPECT_EQ(mapbox::polylabel(Shape, 0.0), WithOne);
	EXPECT_EQ(mapbox::polylabel(Shape, -3.0), WithOne);
	// NaN is neither positive nor at most zero: a test for "less than or equal to zero" would let
	// it through, while "not greater than zero" catches it.
	EXPECT_EQ(mapbox::polylabel(Shape, std::numeric_limits<double>::quiet_NaN()), WithOne);
}

// A strip a billion times longer than wide would start from a billion cells; the grid is
// bounded instead and the answer lies inside the strip.
TEST(Polylabel, VeryThinOutlineFinishesInside)
{
	// The precision of 1.0 is far larger than the strip is wide, so it cannot by itself tell a
	// point inside from one just outside.
	const polygon<double> Strip = {rectangle(0, 0, 1e5, 1e-4)};
	const mapbox::polylabel_pole<double> Pole = mapbox::find_pole(Strip, 1.0);
	EXPECT_GT(Pole.point.x, 0);
	EXPECT_LT(Pole.point.x, 1e5);
	EXPECT_GT(Pole.distance, 0);
	// Half the width, 0.5e-4, is the greatest distance to the edge that a point in the strip can
	// have.
	EXPECT_LE(Pole.distance, 0.5e-4);

	// Near 1e5 neighbouring floats are about 0.0078 apart, much more than the width of 1e-4. Here
	// the pole only has to be not outside, and may lie on the edge.
	const polygon<float> FloatStrip = {{{0, 0}, {1e5f, 0}, {1e5f, 1e-4f}, {0, 1e-4f}}};
	EXPECT_GE(mapbox::find_pole(FloatStrip, 1.0f).distance, 0);
}

TEST(Polylabel, DebugReportsTheSearch)
{
	const polygon<double> Square = {rectangle(0, 0, 100, 100), rectangle(10, 10, 20, 20)};
	testing::internal::CaptureStdout();
	const mapbox::geometry::point<double> Pole = mapbox::polylabel(Square, 1.0, true);
	// Pushes out what the C stream still buffers before the capture is read.
	std::fflush(stdout);
	const std::string Output = testing::internal::GetCapturedStdout();
	// Reporting must not change the answer.
	EXPECT_EQ(Pole, mapbox::polylabel(Square, 1.0));
	EXPECT_NE(Output.find("num probes: "), std::string::npos) << Output;
	EXPECT_NE(Output.find("best distance: "), std::string::npos) << Output;
}

} // namespace
