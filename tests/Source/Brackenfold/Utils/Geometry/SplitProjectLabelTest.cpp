// Splitting segments by outlines, projecting segments onto a line, and label points.
#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "tests/Source/Brackenfold/Utils/Geometry/GeometryTestHelpers.h"

#include <gtest/gtest.h>

namespace geometry_tests
{
namespace
{

using FPieces = std::vector<FPoints>;

void ExpectPieces(const FPieces& Actual, const FPieces& Expected, const std::string& Name)
{
	ASSERT_EQ(Actual.size(), Expected.size()) << Name;
	for (size_t Index = 0; Index < Actual.size(); ++Index)
	{
		// Crossings lie at single-precision line parameters.
		ExpectPointsNear(Actual[Index], Expected[Index], 1e-4, Name + " piece " + std::to_string(Index));
	}
}

TEST(SplitSegment, Cases)
{
	const FPoints Box = Square(100);
	const FPoints Diamond = {{50, 0}, {100, 50}, {50, 100}, {0, 50}};
	struct FCase
	{
		const char* Name;
		const FPoints* Outline;
		FVector2D A;
		FVector2D B;
		bool bCollinear;
		bool bTouch;
		FPieces Expected;
	};
	const FCase Cases[] = {
		{"through two opposite edges", &Box, {-50, 50}, {150, 50}, false, false, {{{100, 50}, {0, 50}}}},
		{"both ends inside", &Box, {20, 50}, {80, 50}, false, false, {{{80, 50}, {20, 50}}}},
		{"from inside to outside", &Box, {20, 50}, {180, 50}, false, false, {{{100, 50}, {20, 50}}}},
		{"touching a vertex only", &Diamond, {0, 0}, {100, 0}, false, false, {{{50, 0}, {50, 0}}}},
		{"touching a vertex only, touches on", &Diamond, {0, 0}, {100, 0}, false, true, {{{50, 0}, {50, 0}}}},
		{"along an edge, collinear on", &Box, {-50, 0}, {50, 0}, true, false, {{{50, 0}, {0, 0}}}},
		{"along an edge, collinear off", &Box, {-50, 0}, {50, 0}, false, false, {{{50, 0}, {0, 0}}}},
		{"passing by", &Box, {-50, 150}, {150, 150}, false, true, {}},
		{"through two opposite edges, touches on", &Box, {-50, 50}, {150, 50}, false, true, {{{100, 50}, {0, 50}}}},
	};
	for (const FCase& Case : Cases)
	{
		const FBFPolygonView View(*Case.Outline);
		ExpectPieces(BFUtils2D::SplitSegmentByPolygon(View, Case.A, Case.B, Case.bCollinear, Case.bTouch, 1.0f), Case.Expected, Case.Name);
	}
}

TEST(SplitSegment, ConcaveOutlineGivesPiecesFromBTowardsA)
{
	// A U shape: the segment crosses both arms and the gap between them.
	const FPoints U = {{0, 0}, {100, 0}, {100, 100}, {70, 100}, {70, 30}, {30, 30}, {30, 100}, {0, 100}};
	const FBFPolygonView View(U);
	const FPieces Pieces = BFUtils2D::SplitSegmentByPolygonInside(View, FVector2D(-10, 50), FVector2D(110, 50), false, 1.0f);
	ExpectPieces(Pieces, {{{100, 50}, {70, 50}}, {{30, 50}, {0, 50}}}, "inside");
	// The pair that spans the gap is passed over, with touches on as well.
	const FPieces Touching = BFUtils2D::SplitSegmentByPolygonOutside(View, FVector2D(-10, 50), FVector2D(110, 50), 1.0f);
	ExpectPieces(Touching, {{{100, 50}, {70, 50}}, {{30, 50}, {0, 50}}}, "outside");
}

TEST(SplitSegment, CloseSplitPointsMerge)
{
	// A sliver notch whose two crossings lie 0.5 apart count as one point.
	const FPoints Notched = {{0, 0}, {100, 0}, {100, 100}, {50.25, 100}, {50.25, 10}, {49.75, 10}, {49.75, 100}, {0, 100}};
	const FPieces Pieces = BFUtils2D::SplitSegmentByPolygon(FBFPolygonView(Notched), FVector2D(20, 50), FVector2D(80, 50), false, false, 1.0f);
	ExpectPieces(Pieces, {{{80, 50}, {20, 50}}}, "merged");
}

TEST(ProjectOntoLine, StraightLine)
{
	const FPoints Line = {{0, 0}, {100, 0}};
	struct FCase
	{
		const char* Name;
		std::vector<FPoints> Segments;
		FPieces Uncovered;
		FPieces Covered;
	};
	const FCase Cases[] = {
		{"two overlapping shadows", {{{10, 5}, {30, 5}}, {{25, -5}, {40, -5}}}, {{{0, 0}, {10, 0}}, {{40, 0}, {100, 0}}},
			{{{10, 0}, {25, 0}}, {{25, 0}, {30, 0}}, {{30, 0}, {40, 0}}}},
		{"a shadow shorter than a unit", {{{50, 0}, {50.5, 0}}}, {{{0, 0}, {50, 0}}, {{50, 0}, {100, 0}}}, {}},
		{"0 and 0.9 are one position", {{{10, 0}, {10.9, 0}}}, {{{0, 0}, {10, 0}}, {{10, 0}, {100, 0}}}, {}},
		{"0 and 1.0 are two", {{{10, 0}, {11, 0}}}, {{{0, 0}, {10, 0}}, {{11, 0}, {100, 0}}}, {{{10, 0}, {11, 0}}}},
		{"a shadow starting before the line", {{{-20, 3}, {30, 3}}}, {{{30, 0}, {100, 0}}}, {{{0, 0}, {30, 0}}}},
		{"no segments", {}, {{{0, 0}, {100, 0}}}, {}},
	};
	for (const FCase& Case : Cases)
	{
		ExpectPieces(BFUtils2D::ProjectPolygonsOntoLineA(Line, Case.Segments), Case.Uncovered, std::string(Case.Name) + " uncovered");
		ExpectPieces(BFUtils2D::ProjectPolygonsOntoLineB(Line, Case.Segments), Case.Covered, std::string(Case.Name) + " covered");
	}
}

TEST(ProjectOntoLine, SlantedLine)
{
	const FPoints Line = {{0, 0}, {60, 80}};
	const FPieces Covered = BFUtils2D::ProjectPolygonsOntoLine(Line, {{{30, 40}, {100, 40}}}, true);
	// The shadow of (30, 40)-(100, 40) on the line's axis runs from 50 to 92.
	ASSERT_EQ(Covered.size(), 1u);
	ExpectPointsNear(Covered[0], {{30, 40}, {55.2, 73.6}}, 1e-4, "covered");
}

TEST(LabelPoint, LargeAndSmallRegions)
{
	const FPoints Huge = Rectangle(0, 0, 400000, 400000);
	EXPECT_EQ(BFUtils2D::FindLabelPoint(FBFPolygonView(Huge)), FVector2D(200000, 200000));

	const FPoints L = {{0, 0}, {400, 0}, {400, 100}, {100, 100}, {100, 400}, {0, 400}};
	const FVector2D Label = BFUtils2D::FindLabelPoint(FBFPolygonView(L));
	EXPECT_TRUE(FBFPolygonView(L).IsPointInside(Label)) << Label.X << ", " << Label.Y;

	// A hole in the middle of a square pushes the label off the centre.
	const FBFPolygon2D Ring({Rectangle(0, 0, 300, 300), Rectangle(100, 100, 200, 200)});
	const FVector2D Off = BFUtils2D::FindLabelPoint(FBFPolygonView(Ring));
	EXPECT_FALSE(Off.X > 100 && Off.X < 200 && Off.Y > 100 && Off.Y < 200) << Off.X << ", " << Off.Y;

	const FPoints None;
	EXPECT_EQ(BFUtils2D::FindLabelPoint(FBFPolygonView(None)), FVector2D(0, 0));
}

} // namespace
} // namespace geometry_tests
