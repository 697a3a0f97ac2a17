// The orders in which the plane geometry and the property panel sort what they hand on.
#include "Source/Brackenfold/Utils/BFPropertyCollectionBuilder.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Spatial/BFUtils2DSpatial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
// A point at the angle (degrees) and distance from the centre.
FVector2D AtAngle(const FVector2D& Centre, double Degrees, double Distance)
{
	const double Radians = Degrees * (UE_DOUBLE_PI / 180.0);
	return Centre + FVector2D(std::cos(Radians), std::sin(Radians)) * Distance;
}

// The coverage sweep visits the shadows' events by position alone, so the covered stretches of a
// line come out from its start whatever order the shadows are given in.
TEST(SortOrders, CoverageEventsRunAlongTheLine)
{
	const std::vector<FVector2D> Line = {FVector2D(0, 0), FVector2D(100, 0)};
	const std::vector<std::vector<FVector2D>> Shadows = {
		{FVector2D(50, 5), FVector2D(55, 5)},
		{FVector2D(20, -5), FVector2D(25, -5)},
		{FVector2D(35, 0), FVector2D(40, 0)},
	};
	const std::vector<std::vector<FVector2D>> Covered = BFUtils2D::ProjectPolygonsOntoLineB(Line, Shadows);
	ASSERT_EQ(Covered.size(), 3u);
	const double Starts[] = {20, 35, 50};
	for (std::size_t Index = 0; Index < Covered.size(); ++Index)
	{
		EXPECT_NEAR(Covered[Index][0].X, Starts[Index], 1e-9) << Index;
		EXPECT_NEAR(Covered[Index][1].X, Starts[Index] + 5, 1e-9) << Index;
	}
}

TEST(SortOrders, PointsRunClockwiseAroundTheCentre)
{
	struct FCase
	{
		const char* Name;
		std::vector<FVector2D> Points;
		FVector2D Centre;
		std::vector<FVector2D> Expected;
	};
	const FVector2D O(100, 200);
	const FCase Cases[] = {
		{"largest angle first", {AtAngle(O, 10, 50), AtAngle(O, 350, 50), AtAngle(O, 180, 50)}, O,
			{AtAngle(O, 350, 50), AtAngle(O, 180, 50), AtAngle(O, 10, 50)}},
		{"no points", {}, O, {}},
		{"one point", {FVector2D(0, 0)}, FVector2D(0.5, 0.5), {FVector2D(0, 0)}},
		{"centre on the grown box", {FVector2D(0, 0), FVector2D(10, 10)}, FVector2D(11, 5), {}},
		{"1.5 apart: the first stays", {FVector2D(10, 0), FVector2D(11.5, 1.5), FVector2D(-10, 0)}, FVector2D(0, 0),
			{FVector2D(-10, 0), FVector2D(10, 0)}},
		{"2.0 apart: the first stays", {FVector2D(10, 0), FVector2D(12, 2), FVector2D(-10, 0)}, FVector2D(0, 0),
			{FVector2D(-10, 0), FVector2D(10, 0)}},
		{"2.5 apart on one axis: both stay", {FVector2D(10, 0), FVector2D(12.5, 1), FVector2D(-10, 0)}, FVector2D(0, 0),
			{FVector2D(-10, 0), FVector2D(12.5, 1), FVector2D(10, 0)}},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(BFUtils2D::SortPointsAroundCenter(Case.Points, Case.Centre), Case.Expected) << Case.Name;
	}
}

// The page's tables by type name, comparing ASCII letters without case.
TEST(SortOrders, PropertyCollectionsByTypeIgnoringCase)
{
	struct FCase
	{
		std::vector<std::string> Types;
		std::vector<std::string> Expected;
	};
	const FCase Cases[] = {
		{{}, {}},
		{{"Only"}, {"Only"}},
		{{"column", "beam"}, {"beam", "column"}},
		{{"Column", "column", "beam"}, {"beam", "?", "?"}},
		{{"column", "beam", "Column"}, {"beam", "?", "?"}},
		{{"b", "", "A", "a_"}, {"", "A", "a_", "b"}},
		// Only ASCII letters fold: the Latin-1 capital comes before its small letter.
		{{"\u00e9", "\u00c9", "z"}, {"z", "\u00c9", "\u00e9"}},
	};
	for (const FCase& Case : Cases)
	{
		std::vector<FBFPropertyCollection> Collections;
		for (const std::string& Type : Case.Types)
		{
			Collections.emplace_back().TypeName = Type;
		}
		FBFPropertyCollectionBuilder::SortByType(Collections);
		ASSERT_EQ(Collections.size(), Case.Expected.size());
		for (std::size_t Index = 0; Index < Case.Expected.size(); ++Index)
		{
			const std::string& Type = Collections[Index].TypeName;
			if (Case.Expected[Index] == "?")
			{
				EXPECT_TRUE(Type == "Column" || Type == "column") << Type;
			}
			else
			{
				EXPECT_EQ(Type, Case.Expected[Index]);
			}
		}
	}
}
} // namespace
