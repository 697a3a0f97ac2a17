// Point-sequence views: kinds, wrapping, orientation, triangulation cache and containment.
#include "Source/Brackenfold/Utils/Geometry/BFClockwisePredicate.h"
#include "Source/Brackenfold/Utils/Geometry/BFCounterClockwisePredicate.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygonView.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "tests/Source/Brackenfold/Utils/Geometry/GeometryTestHelpers.h"

#include "Platform/Core/Misc/AssertionMacros.h"

#include <gtest/gtest.h>

#include <memory>

namespace geometry_tests
{
namespace
{

// The views below are pointed at Start alone, so a ring of segments yields each corner once.
struct FSegmentRecord
{
	FVector2D Start;
	FVector2D End;
};

// FromNodes is given no member to read, unlike FromRecords, so the name NodeCoords matters here.
struct FNode
{
	FVector2D NodeCoords;
};

TEST(PolygonView, KindsReadTheirPoints)
{
	const FPoints Points = Square(10);
	const std::vector<FSegmentRecord> Records = {{{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}, {{10, 10}, {0, 10}}, {{0, 10}, {0, 0}}};
	const FBFRing2D Ring = FBFRing2D::FromRawPoints(Points);
	std::vector<std::unique_ptr<FNode>> Nodes;
	for (const FVector2D& Point : Points)
	{
		Nodes.push_back(std::make_unique<FNode>(FNode{Point}));
	}
	// The same four corners from five kinds of storage; the second and third differ only in the
	// kind they report.
	const FBFPolygonView Views[] = {
		FBFPolygonView(Points),
		FBFPolygonView::FromRecords<&FSegmentRecord::Start>(Records),
		FBFPolygonView::FromRecords<&FSegmentRecord::Start>(Records, FBFPolygonView::KindMatchRecords),
		FBFPolygonView(Ring),
		FBFPolygonView::FromNodes(Nodes),
	};
	for (const FBFPolygonView& View : Views)
	{
		ASSERT_EQ(View.Num(), 4) << View.GetKind();
		for (int32 Index = 0; Index < 4; ++Index)
		{
			EXPECT_EQ(View.GetPoint(Index), Points[static_cast<size_t>(Index)]) << View.GetKind();
		}
		// The square runs (0, 0), (10, 0), (10, 10), (0, 10), turning from +X towards +Y, and the
		// views do not call that counter-clockwise. The winding checks further down follow the
		// same convention.
		EXPECT_FALSE(View.IsCounterClockwise()) << View.GetKind();
	}
	EXPECT_EQ(Views[2].GetKind(), FBFPolygonView::KindMatchRecords);

	const FBFPolygonView Unset;
	// An unset view reports -1 points, and its queries answer zero or false for any index or
	// distance instead of failing.
	EXPECT_EQ(Unset.Num(), -1);
	EXPECT_EQ(Unset.GetPoint(7), FVector2D(0, 0));
	EXPECT_FALSE(Unset.IsPointInside(FVector2D(0, 0)));
	EXPECT_FALSE(Unset.IsPointNearEdge(FVector2D(0, 0), 100.0f));
	EXPECT_FALSE(Unset.IsCounterClockwise());
}

TEST(PolygonView, WrappedPoints)
{
	const FPoints Points = Square(10);
	const FBFPolygonView View(Points);
	// Index and offset are added and wrapped in both directions over any number of turns: 0 - 1
	// gives 3, 1 - 9 = -8 gives 0 and 2 + 6 = 8 gives 0. A bare % would leave -1 negative.
	EXPECT_EQ(View.GetPointWrapped(0, -1), Points[3]);
	EXPECT_EQ(View.GetPointWrapped(3, 1), Points[0]);
	EXPECT_EQ(View.GetPointWrapped(1, -9), Points[0]);
	EXPECT_EQ(View.GetPointWrapped(2, 6), Points[0]);
	const FPoints None;
	// With no points there is nothing to wrap by, so the result is the zero point.
	EXPECT_EQ(FBFPolygonView(None).GetPointWrapped(0, 1), FVector2D(0, 0));
}

TEST(PolygonView, OrientationTests)
{
	const FPoints Negative = Reversed(Square(100));
	const FPoints Positive = Square(100);
	EXPECT_TRUE(FBFPolygonView(Negative).IsCounterClockwiseBySignedArea());
	EXPECT_TRUE(FBFPolygonView(Negative).IsCounterClockwise());
	EXPECT_FALSE(FBFPolygonView(Positive).IsCounterClockwiseBySignedArea());
	EXPECT_FALSE(FBFPolygonView(Positive).IsCounterClockwise());
	EXPECT_TRUE(FBFPolygonView(Negative).IsClockwise());

	// Concave outlines in both windings.
	const FPoints L = {{0, 0}, {100, 0}, {100, 40}, {40, 40}, {40, 100}, {0, 100}};
	// The reflex corner at (40, 40) turns against the rest of the outline and must not sway the
	// result.
	EXPECT_FALSE(FBFPolygonView(L).IsCounterClockwise());
	EXPECT_TRUE(FBFPolygonView(Reversed(L)).IsCounterClockwise());

	// Every triangle below 1 square unit: the first one decides, with the same vote.
	const FPoints Tiny = {{0, 0}, {0.5, 0}, {0.5, 0.5}, {0.25, 0.75}, {0, 0.5}};
	// The whole outline covers only 0.3125 square units, so no triangle in it can reach 1.
	EXPECT_FALSE(FBFPolygonView(Tiny).IsCounterClockwise());
	EXPECT_TRUE(FBFPolygonView(Reversed(Tiny)).IsCounterClockwise());
}

TEST(PolygonView, OrientationCache)
{
	const FPoints Triangle = Reversed({{0, 0}, {10, 0}, {0, 10}});
	FBFPolygonViewCache Cache;
	EXPECT_TRUE(FBFPolygonView(Triangle).IsCounterClockwise(&Cache));
	// Three points are decided without triangulating, and the cache is left untouched; it is still
	// empty for the square below.
	EXPECT_FALSE(Cache.bIsCounterClockwise || Cache.bIsClockwise || Cache.bHasTriangulation);

	const FPoints Outline = Square(100);
	EXPECT_FALSE(FBFPolygonView(Outline).IsCounterClockwise(&Cache));
	EXPECT_TRUE(Cache.bHasTriangulation);
	// Two triangles of three indices each.
	EXPECT_EQ(Cache.TriangleIndices.size(), 6u);
	EXPECT_TRUE(Cache.bIsClockwise);
	EXPECT_FALSE(Cache.bIsCounterClockwise);
	// A filled cache answers for whatever view it is handed.
	EXPECT_FALSE(FBFPolygonView(Reversed(Outline)).IsCounterClockwise(&Cache));
	// The reversed square would answer true without the cache. A cache therefore belongs to one
	// outline and must not be passed along with another, or after the points change.
	EXPECT_EQ(FBFPolygonView(Reversed(Outline)).Triangulate(&Cache), Cache.TriangleIndices);
}

TEST(PolygonView, PointInsideByRayCasting)
{
	const FPoints L = {{0, 0}, {100, 0}, {100, 50}, {50, 50}, {50, 100}, {0, 100}};
	const FBFPolygonView View(L);
	struct FCase
	{
		const char* Name;
		FVector2D Point;
		bool bInside;
	};
	// All but one of these points lie within the bounding box, so the rays have to decide most
	// cases. Going up from (75, 25) crosses only the edge at y = 50, an odd count, so it is
	// inside; from (75, 75) nothing is crossed. Points on the box's own border are refused. From
	// (50, 25) the ray going up runs into the corner at (50, 50), where a count would be
	// unreliable.
	const FCase Cases[] = {
		{"inside the foot", {75, 25}, true},
		{"inside the stem", {25, 75}, true},
		{"in the notch", {75, 75}, false},
		{"on the box edge", {0, 50}, false},
		{"outside the box", {150, 50}, false},
		{"the reflex vertex strictly inside the box", {50, 50}, false},
		{"first ray through a vertex, the second decides", {50, 25}, true},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(View.IsPointInside(Case.Point), Case.bInside) << Case.Name;
	}
}

TEST(PolygonView, RayMeetingAnEdgeAlongItsOwnDirection)
{
	// A notch whose right side runs within a degree of the first ray (+Y): that ray meets it
	// where no segment test reports a crossing, so a later ray must decide.
	const FPoints Notched = {{0, 0}, {100, 0}, {100, 100}, {60, 100}, {50.3, 80}, {50, 20}, {40, 100}, {0, 100}};
	const FBFPolygonView View(Notched);
	// The ray going up should cross the notch's right side at (50.15, 50) and nothing else.
	// Counting that missed crossing as none would put the point outside.
	EXPECT_TRUE(View.IsPointInside(FVector2D(50.15, 10)));
	// At y = 60 the notch spans x = 45 to 50.2, so this point is in the gap, 0.1 from its side.
	EXPECT_FALSE(View.IsPointInside(FVector2D(50.1, 60)));
}

TEST(PolygonView, NearEdge)
{
	const FPoints Points = Square(10);
	const FBFPolygonView View(Points);
	// The distance is inclusive: exactly 2 passes and 2.01 does not.
	EXPECT_TRUE(View.IsPointNearEdge(FVector2D(5, -2), 2.0f));
	EXPECT_FALSE(View.IsPointNearEdge(FVector2D(5, -2.01), 2.0f));
	// Points inside count as well; the centre is 5 from every side.
	EXPECT_TRUE(View.IsPointNearEdge(FVector2D(5, 5), 5.0f));
	EXPECT_TRUE(BFUtils2D::IsPointNearLoop(FVector2D(-2, 5), Points, 2.0f));
	EXPECT_FALSE(BFUtils2D::IsPointNearLoop(FVector2D(-2.01, 5), Points, 2.0f));
	// Beyond the end of the segment the distance is taken to the end point: (13, 4) is 3 and 4
	// away from (10, 0), which makes exactly 5, although the line itself is only 4 away.
	EXPECT_TRUE(BFUtils2D::IsPointWithinDistanceOfSegment(FVector2D(13, 4), FVector2D(0, 0), FVector2D(10, 0), 5.0f));
	EXPECT_FALSE(BFUtils2D::IsPointWithinDistanceOfSegment(FVector2D(13, 4.01), FVector2D(0, 0), FVector2D(10, 0), 5.0f));
}

TEST(PolygonView, PointInTriangle)
{
	const FVector2D A(0, 0);
	const FVector2D B(10, 0);
	const FVector2D C(0, 10);
	// The winding of the corners does not matter.
	EXPECT_TRUE(BFUtils2D::IsPointInTriangle(FVector2D(2, 2), A, B, C));
	EXPECT_TRUE(BFUtils2D::IsPointInTriangle(FVector2D(2, 2), A, C, B));
	// A margin of 1 unit around the edges counts as inside, so y = -1 passes and -1.01 fails.
	EXPECT_TRUE(BFUtils2D::IsPointInTriangle(FVector2D(5, -1), A, B, C));
	EXPECT_FALSE(BFUtils2D::IsPointInTriangle(FVector2D(5, -1.01), A, B, C));
	EXPECT_FALSE(BFUtils2D::IsPointInTriangle(FVector2D(20, 20), A, B, C));
	const FPoints Corners = {A, B, C};
	EXPECT_TRUE(BFUtils2D::IsPointInTriangle(FVector2D(1, 1), FBFPolygonView(Corners)));
	// A flat triangle holds only what lies within the margin of its edges, not the rest of its line.
	EXPECT_FALSE(BFUtils2D::IsPointInTriangle(FVector2D(50, 0), A, B, FVector2D(20, 0)));
	// Half a unit from the edge that runs from B to (20, 0).
	EXPECT_TRUE(BFUtils2D::IsPointInTriangle(FVector2D(15, 0.5), A, B, FVector2D(20, 0)));
	EXPECT_FALSE(BFUtils2D::IsPointInTriangle(FVector2D(15, 1.5), A, B, FVector2D(20, 0)));
}

TEST(PolygonView, ContainmentWithTolerance)
{
	const FPoints Points = Square(100);
	const FBFPolygonView View(Points);
	struct FCase
	{
		const char* Name;
		FVector2D Point;
		float Tolerance;
		bool bContained;
	};
	// The tolerance is how far a corner moves along its diagonal, so with 10 the sides of this
	// square move only about 7.07. The triangles' margin of 1 comes on top, putting the limit at
	// about 8.07 outside: 8 passes and 9 fails. Shrunk by 10 the limit lies about 6.07 inside, so
	// 6 fails and 7 passes.
	const FCase Cases[] = {
		{"on an edge", {50, 0}, 0.0f, true},
		{"1 unit outside", {50, -1}, 0.0f, true},
		{"1.01 units outside", {50, -1.01}, 0.0f, false},
		{"8 outside with tolerance 10", {50, -8}, 10.0f, true},
		{"9 outside with tolerance 10", {50, -9}, 10.0f, false},
		{"corner moved out along the diagonal", {-7, -7}, 10.0f, true},
		{"inside, shrunk by 10", {50, 6}, -10.0f, false},
		{"deeper inside, shrunk by 10", {50, 7}, -10.0f, true},
	};
	for (const FCase& Case : Cases)
	{
		// Each case needs a fresh cache, since flags filled by an earlier case would spoil the
		// checks below.
		FBFPolygonViewCache Cache;
		EXPECT_EQ(View.ContainsPoint(Case.Point, Case.Tolerance), Case.bContained) << Case.Name;
		EXPECT_EQ(View.ContainsPoint(Case.Point, Case.Tolerance, &Cache), Case.bContained) << Case.Name;
		// A moved outline takes its orientation from the cache; tolerance 0 its triangles.
		EXPECT_EQ(Cache.bIsClockwise, Case.Tolerance != 0.0f) << Case.Name;
		EXPECT_TRUE(Cache.bHasTriangulation) << Case.Name;
	}
}

TEST(PolygonView, ContainmentWithHoles)
{
	const FBFPolygon2D Polygon({Rectangle(-100, -100, 200, 200), Rectangle(0, 0, 100, 100)});
	const FBFPolygonView View(Polygon);
	// The view must keep hold of the polygon itself, as that is how it reaches the holes.
	ASSERT_NE(View.GetPolygon(), nullptr);
	EXPECT_FALSE(View.ContainsPointWithHoles(FVector2D(50, 50), 10.0f));
	// The tolerance shrinks a hole while it grows the outline. With 10 the hole's side moves in to
	// about 7.07, less the margin of 1, so a point 5 inside the hole already counts as contained.
	EXPECT_TRUE(View.ContainsPointWithHoles(FVector2D(50, 5), 10.0f));
	// At tolerance 0 the margin of 1 works for the hole: 0.5 outside it still belongs to the hole,
	// and 1.5 outside does not.
	EXPECT_FALSE(View.ContainsPointWithHoles(FVector2D(50, -0.5), 0.0f));
	EXPECT_TRUE(View.ContainsPointWithHoles(FVector2D(50, -1.5), 0.0f));
	// A view of the outline's points alone knows no holes.
	EXPECT_TRUE(FBFPolygonView(Polygon.Points).ContainsPointWithHoles(FVector2D(50, 50), 10.0f));
	// A lone hole ring is no polygon.
	EXPECT_EQ(FBFPolygonView(Polygon.Holes[0]).GetPolygon(), nullptr);
}

TEST(PolygonView, SortPredicates)
{
	const FVector2D Center(0, 0);
	const FBFCounterClockwisePredicate CounterClockwise(Center);
	const FBFClockwisePredicate Clockwise(Center);
	// Counter-clockwise here means a growing angle from +X towards +Y, the turn that the views
	// above do not call counter-clockwise.
	EXPECT_TRUE(CounterClockwise(FVector2D(1, 0), FVector2D(0, 1)));
	EXPECT_FALSE(Clockwise(FVector2D(1, 0), FVector2D(0, 1)));
	EXPECT_TRUE(Clockwise(FVector2D(0, 1), FVector2D(1, 0)));
	// Both points lie in the same direction from the centre, so the angle cannot order them; the
	// two predicates answer this tie differently.
	EXPECT_FALSE(CounterClockwise(FVector2D(1, 0), FVector2D(2, 0)));
	EXPECT_TRUE(Clockwise(FVector2D(1, 0), FVector2D(2, 0)));
}

} // namespace
} // namespace geometry_tests
