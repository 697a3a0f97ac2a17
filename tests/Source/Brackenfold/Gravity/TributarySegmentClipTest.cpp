/*
 * Checks which stretches of a plan segment ClipSegmentToFloor keeps on a floor with and without
 * openings, and which link points it reports. Most cases run along a horizontal line, so a result
 * can be reduced to sorted X ranges and compared with ranges written by hand. The link points go
 * into a list that the caller owns and the function appends to, so a test that counts them starts
 * with an empty list.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributarySegmentClip.h"
#include "tests/Source/Brackenfold/Gravity/TributaryTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace BF::BuildingAnalysis;
using GravityTest::Rectangle;

namespace
{
// The opening sits in the middle of the floor, so a line at Y = 500 crosses it between X = 400 and
// X = 600.
const std::vector<FVector2D> Outer = Rectangle(FVector2D(0, 0), FVector2D(1000, 1000));
const std::vector<FVector2D> Opening = Rectangle(FVector2D(400, 400), FVector2D(600, 600));

// The segments as X ranges along a horizontal line, sorted.
std::vector<std::pair<double, double>> XRanges(const std::vector<FPlanSegment>& Segments)
{
	std::vector<std::pair<double, double>> Ranges;
	for (const FPlanSegment& Segment : Segments)
	{
		// Taking the smaller X first, and sorting afterwards, makes the comparison independent of
		// the direction and order in which the segments are returned. Y is dropped, so this suits
		// horizontal segments only.
		Ranges.emplace_back(std::min(Segment.first.X, Segment.second.X), std::max(Segment.first.X, Segment.second.X));
	}
	std::sort(Ranges.begin(), Ranges.end());
	return Ranges;
}

void ExpectRanges(const std::vector<FPlanSegment>& Segments, const std::vector<std::pair<double, double>>& Expected, const char* Name)
{
	const std::vector<std::pair<double, double>> Ranges = XRanges(Segments);
	// A failed ASSERT leaves this helper only, not the calling test. It keeps the loop from
	// reading past the end of Expected.
	ASSERT_EQ(Ranges.size(), Expected.size()) << Name;
	for (std::size_t Index = 0; Index < Ranges.size(); ++Index)
	{
		// The split rounds its crossings to single precision.
		EXPECT_NEAR(Ranges[Index].first, Expected[Index].first, 1e-3) << Name << " " << Index;
		EXPECT_NEAR(Ranges[Index].second, Expected[Index].second, 1e-3) << Name << " " << Index;
	}
}
}

TEST(ClipSegmentToFloor, KeepsTheStretchesOnTheFloor)
{
	struct FCase
	{
		const char* Name;
		std::vector<std::vector<FVector2D>> Rings;
		FVector2D P;
		FVector2D Q;
		std::vector<std::pair<double, double>> Expected;
		std::size_t LinkPoints;
	};
	// Running along an opening's edge does not cut the segment: Y = 400 keeps 300 to 700 whole.
	// Starting on the edge at X = 400 and crossing loses 400 to 600, and that start is the one
	// link point.
	const std::vector<FCase> Cases = {
		{"outside the floor", {Outer, Opening}, FVector2D(1100, 500), FVector2D(1500, 500), {}, 0},
		{"inside a floor without openings", {Outer}, FVector2D(100, 500), FVector2D(900, 500), {{100, 900}}, 0},
		{"away from the opening", {Outer, Opening}, FVector2D(100, 200), FVector2D(900, 200), {{100, 900}}, 0},
		{"along an opening edge", {Outer, Opening}, FVector2D(300, 400), FVector2D(700, 400), {{300, 700}}, 0},
		{"across the opening", {Outer, Opening}, FVector2D(100, 500), FVector2D(900, 500), {{100, 400}, {600, 900}}, 0},
		{"from an opening edge across the opening", {Outer, Opening}, FVector2D(400, 500), FVector2D(900, 500), {{600, 900}}, 1},
	};
	for (const FCase& Case : Cases)
	{
		std::vector<FVector2D> Links;
		ExpectRanges(ClipSegmentToFloor(Case.Rings, Case.P, Case.Q, Links), Case.Expected, Case.Name);
		EXPECT_EQ(Links.size(), Case.LinkPoints) << Case.Name;
	}
}

TEST(ClipSegmentToFloor, AnEndOnAnOpeningCornerIsALinkPointOfEachEdge)
{
	std::vector<FVector2D> Links = {FVector2D(-1, -1)};
	// The segment starts at the opening's lower left corner and leaves through its right edge at X
	// = 600, Y about 466.7, so only the stretch from there to (700, 500) remains.
	const std::vector<FPlanSegment> Segments = ClipSegmentToFloor({Outer, Opening}, FVector2D(400, 400), FVector2D(700, 500), Links);
	ASSERT_EQ(Segments.size(), 1u);
	// The corner belongs to two edges of the opening and is therefore listed twice. The point put
	// in beforehand must survive in front.
	EXPECT_EQ(Links, (std::vector<FVector2D>{FVector2D(-1, -1), FVector2D(400, 400), FVector2D(400, 400)})) << "appended, once per edge";
}

// A floor with only its outer ring never cuts a segment, even one that leaves it.
TEST(ClipSegmentToFloor, WithoutOpeningsASegmentIsNeverCut)
{
	// The notch spans X = 300 to 700 above Y = 300, so the middle of the segment at Y = 550 lies
	// off the floor and is still kept.
	const std::vector<FVector2D> UFloor = {FVector2D(0, 0), FVector2D(1000, 0), FVector2D(1000, 1000), FVector2D(700, 1000), FVector2D(700, 300),
		FVector2D(300, 300), FVector2D(300, 1000), FVector2D(0, 1000)};
	std::vector<FVector2D> Links;
	ExpectRanges(ClipSegmentToFloor({UFloor}, FVector2D(50, 550), FVector2D(950, 550), Links), {{50, 950}}, "U floor");
}

// A beam that leaves the floor across a notch and enters it again keeps both stretches on the
// floor, each less the opening it crosses.
TEST(ClipSegmentToFloor, ABeamLeavingAndReenteringTheFloorKeepsBothPieces)
{
	const std::vector<FVector2D> UFloor = {FVector2D(0, 0), FVector2D(1000, 0), FVector2D(1000, 1000), FVector2D(700, 1000), FVector2D(700, 300),
		FVector2D(300, 300), FVector2D(300, 1000), FVector2D(0, 1000)};
	// With an opening present the outer ring cuts too: the opening removes 100 to 200 and the
	// notch 300 to 700, which leaves three stretches.
	const std::vector<FVector2D> LeftOpening = Rectangle(FVector2D(100, 500), FVector2D(200, 600));
	std::vector<FVector2D> Links;
	ExpectRanges(ClipSegmentToFloor({UFloor, LeftOpening}, FVector2D(50, 550), FVector2D(950, 550), Links), {{50, 100}, {200, 300}, {700, 950}},
		"U floor with an opening");
	// Both ends of the beam, at X = 50 and X = 950, lie away from the opening's edges, so there is
	// nothing to link.
	EXPECT_TRUE(Links.empty());
}
