// Relations of points, segments and loops, segment overlaps, lines and planes.
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "tests/Source/Brackenfold/Utils/Geometry/GeometryTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace geometry_tests
{
namespace
{

TEST(ShapeRelations, PointsSegmentsAndLoops)
{
	const FPoints PointA = {{0, 0}};
	const FPoints PointB = {{0.00005, 0}};
	const FPoints Left = Square(10);
	const FPoints SharingEdge = Rectangle(10, 0, 20, 10);
	const FPoints SharingCorner = Rectangle(10, 10, 20, 20);
	const FPoints Inner = Rectangle(2, 2, 8, 8);
	const FPoints Apart = Rectangle(30, 30, 40, 40);
	const FPoints Segment = {{5, 5}, {15, 5}};
	const FPoints SegmentOutside = {{-5, 20}, {15, 20}};
	// Each pair goes through two tests that differ in strictness: the view's own Intersects
	// accepts squares that share only a corner, while BFUtils2D::Intersects does not. Containment
	// counts as intersection in both, whichever shape is passed first.
	struct FCase
	{
		const char* Name;
		const FPoints* A;
		const FPoints* B;
		float Tolerance;
		bool bViewIntersects;
		bool bIntersects;
	};
	const FCase Cases[] = {
		{"points 0.00005 apart", &PointA, &PointB, 0.0f, true, true},
		{"squares sharing an edge", &Left, &SharingEdge, 0.5f, true, true},
		{"squares sharing a corner", &Left, &SharingCorner, 0.5f, true, false},
		{"square inside a square", &Left, &Inner, 0.5f, true, true},
		{"square inside a square, other order", &Inner, &Left, 0.5f, true, true},
		{"apart", &Left, &Apart, 0.5f, false, false},
		{"segment into a square", &Segment, &Left, 0.5f, true, true},
		{"segment passing by", &SegmentOutside, &Left, 0.5f, false, false},
		{"point inside a square", &PointA, &Inner, 0.5f, false, false},
	};
	for (const FCase& Case : Cases)
	{
		const FBFPolygonView A(*Case.A);
		const FBFPolygonView B(*Case.B);
		EXPECT_EQ(A.Intersects(B, Case.Tolerance), Case.bViewIntersects) << Case.Name;
		EXPECT_EQ(BFUtils2D::Intersects(A, B, Case.Tolerance), Case.bIntersects) << Case.Name;
	}
	// Inner stays 2 units away from the sides of Left, so no edges cross here, yet the answer is
	// true: a loop inside the other counts.
	EXPECT_TRUE(BFUtils2D::LoopEdgesIntersect(FBFPolygonView(Left), FBFPolygonView(Inner), 1.0f));
	EXPECT_FALSE(BFUtils2D::LoopEdgesIntersect(FBFPolygonView(Left), FBFPolygonView(Apart), 1.0f));
	// Touching needs a shared stretch of edge, and a single common corner is not enough.
	EXPECT_TRUE(BFUtils2D::LoopsTouch(FBFPolygonView(Left), FBFPolygonView(SharingEdge), 1.0f));
	EXPECT_FALSE(BFUtils2D::LoopsTouch(FBFPolygonView(Left), FBFPolygonView(SharingCorner), 1.0f));
	const FPoints Empty;
	// An empty shape intersects nothing.
	EXPECT_FALSE(BFUtils2D::Intersects(FBFPolygonView(Empty), FBFPolygonView(Left), 1.0f));
}

TEST(ShapeRelations, SegmentThroughAVertex)
{
	const FPoints Diamond = {{50, 0}, {100, 50}, {50, 100}, {0, 50}};
	const FBFPolygonView View(Diamond);
	// The segment along y = 0 meets the diamond only at its vertex (50, 0). The last flag decides
	// whether such a contact counts, and SegmentTouchesLoop counts it without a flag.
	EXPECT_FALSE(BFUtils2D::SegmentIntersectsLoopWithFlags(FVector2D(0, 0), FVector2D(100, 0), View, false, false, 0.5f));
	EXPECT_TRUE(BFUtils2D::SegmentIntersectsLoopWithFlags(FVector2D(0, 0), FVector2D(100, 0), View, false, true, 0.5f));
	EXPECT_TRUE(BFUtils2D::SegmentTouchesLoop(FVector2D(0, 0), FVector2D(100, 0), View, 0.5f));
	// At y = 10 the segment crosses two sides, at x = 40 and x = 60. The next one starts inside
	// the diamond and leaves it.
	EXPECT_TRUE(BFUtils2D::SegmentIntersectsLoop(FVector2D(0, 10), FVector2D(100, 10), View, false, 0.5f));
	EXPECT_TRUE(BFUtils2D::SegmentIntersectsLoop(FVector2D(40, 50), FVector2D(200, 200), View, false, 0.5f));
}

TEST(Segments, Overlaps)
{
	// Only the shared length along the direction matters, not the gap of 3 between the lines. Here
	// the segments share 5 to 10, more than the tolerance of 1; below they share only 9.5 to 10,
	// which is too little.
	EXPECT_TRUE(BFUtils2D::SegmentsOverlap(FVector2D(0, 0), FVector2D(10, 0), FVector2D(5, 3), FVector2D(15, 3), 1.0f));
	EXPECT_FALSE(BFUtils2D::SegmentsOverlap(FVector2D(0, 0), FVector2D(10, 0), FVector2D(9.5, 3), FVector2D(15, 3), 1.0f));
	EXPECT_FALSE(BFUtils2D::SegmentsOverlap(FVector2D(0, 0), FVector2D(10, 0), FVector2D(11, 0), FVector2D(15, 0), 0.0f));
	// The directions differ by almost 6 degrees, too much to count as parallel.
	EXPECT_FALSE(BFUtils2D::SegmentsOverlap(FVector2D(0, 0), FVector2D(10, 0), FVector2D(0, 0), FVector2D(10, 1), 0.0f));

	bool bInside = false;
	// This variant does limit the distance between the lines: an end 0.5 off is accepted, while 2
	// off is refused further down.
	EXPECT_TRUE(BFUtils2D::SegmentsOverlapCollinear(FVector2D(0, 0), FVector2D(10, 0), FVector2D(2, 0.5), FVector2D(8, 0), bInside));
	EXPECT_TRUE(bInside);
	EXPECT_TRUE(BFUtils2D::SegmentsOverlapCollinear(FVector2D(0, 0), FVector2D(10, 0), FVector2D(5, 0), FVector2D(15, 0), bInside));
	EXPECT_FALSE(bInside);
	// The flag is not symmetric. It reports that the second segment lies within the first, so it
	// is false when the first lies within the second.
	EXPECT_TRUE(BFUtils2D::SegmentsOverlapCollinear(FVector2D(2, 0), FVector2D(8, 0), FVector2D(0, 0), FVector2D(10, 0), bInside));
	EXPECT_FALSE(bInside);
	// Preset to true to show that a refusal because of the distance leaves the flag untouched.
	// Callers must read it only after a true result.
	bInside = true;
	EXPECT_FALSE(BFUtils2D::SegmentsOverlapCollinear(FVector2D(0, 0), FVector2D(10, 0), FVector2D(0, 2), FVector2D(10, 2), bInside));
	EXPECT_TRUE(bInside);
	EXPECT_FALSE(BFUtils2D::SegmentsOverlapCollinear(FVector2D(0, 0), FVector2D(10, 0), FVector2D(12, 0), FVector2D(20, 0), bInside));

	EXPECT_TRUE(BFUtils2D::SegmentTouchesSegment(FVector2D(0, 0), FVector2D(10, 0), FVector2D(5, -5), FVector2D(5, 5), 0.0f));
	EXPECT_FALSE(BFUtils2D::SegmentTouchesSegment(FVector2D(0, 0), FVector2D(10, 0), FVector2D(5, 0.5), FVector2D(5, 5), 0.0f));
	// The tolerance is inclusive: a gap of exactly 0.5 touches at 0.5.
	EXPECT_TRUE(BFUtils2D::SegmentTouchesSegment(FVector2D(0, 0), FVector2D(10, 0), FVector2D(5, 0.5), FVector2D(5, 5), 0.5f));
}

FVector2D Direction(double Degrees)
{
	const double Radians = Degrees * std::numbers::pi / 180.0;
	return FVector2D(std::cos(Radians), std::sin(Radians));
}

TEST(Lines, IntersectionAndDistance)
{
	FVector2D Meeting;
	// The arguments are two points followed by their two directions, which need not have unit
	// length. The x axis meets the vertical line through (10, -5) at (10, 0).
	EXPECT_TRUE(BFUtils2D::IntersectLines(FVector2D(0, 0), FVector2D(10, -5), FVector2D(2, 0), FVector2D(0, 1), Meeting));
	EXPECT_NEAR(Meeting.X, 10.0, 1e-5);
	EXPECT_NEAR(Meeting.Y, 0.0, 1e-5);
	EXPECT_TRUE(BFUtils2D::IntersectLines(FVector2D(0, 0), FVector2D(0, 5), Direction(0), Direction(2), Meeting));
	EXPECT_FALSE(BFUtils2D::IntersectLines(FVector2D(0, 0), FVector2D(0, 5), Direction(0), Direction(1), Meeting));
	EXPECT_FALSE(BFUtils2D::IntersectLines(FVector2D(0, 0), FVector2D(0, 5), FVector2D(0, 0), Direction(90), Meeting));

	EXPECT_FLOAT_EQ(BFUtils2D::DistancePointToLine(FVector2D(5, 3), FVector2D(0, 0), FVector2D(7, 0)), 3.0f);
	// With no direction the line shrinks to its point, and the result is the distance to it, the
	// root of 25 + 9.
	EXPECT_FLOAT_EQ(BFUtils2D::DistancePointToLine(FVector2D(5, 3), FVector2D(0, 0), FVector2D(0, 0)), std::sqrt(34.0f));

	// The direction (1, 2) stands about 63 degrees from the axis and passes, while (5, 1) at about
	// 11 degrees does not.
	EXPECT_TRUE(BFUtils2D::IsMostlyPerpendicular(FVector2D(0, 0), FVector2D(1, 2), FVector2D(1, 0)));
	EXPECT_TRUE(BFUtils2D::IsMostlyPerpendicular(FVector2D(0, 0), FVector2D(0, 5), FVector2D(1, 0)));
	EXPECT_FALSE(BFUtils2D::IsMostlyPerpendicular(FVector2D(0, 0), FVector2D(5, 1), FVector2D(1, 0)));
}

TEST(Planes, PolygonPlane)
{
	// Two points, or points on one line, define no plane, and the result is empty.
	EXPECT_FALSE(BFUtils2D::ComputePolygonPlane({{0, 0, 0}, {1, 1, 1}}).has_value());
	EXPECT_FALSE(BFUtils2D::ComputePolygonPlane({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}).has_value());
	// The third point lies 0.5 off the line: not accepted; the fourth is.
	const std::optional<FPlane> Plane = BFUtils2D::ComputePolygonPlane({{0, 0, 5}, {10, 0, 5}, {5, 0.5, 5}, {0, 10, 5}});
	ASSERT_TRUE(Plane.has_value());
	// X, Y and Z hold the unit normal and W its dot product with a point of the plane, hence 5 for
	// points at height 5.
	EXPECT_DOUBLE_EQ(Plane->Z, 1.0);
	EXPECT_DOUBLE_EQ(Plane->W, 5.0);
	// Short first edge: any point farther than 1 from the first point is taken.
	const std::optional<FPlane> Short = BFUtils2D::ComputePolygonPlane({{0, 0, 0}, {0.5, 0, 0}, {0, 0.5, 0}, {0, 2, 0}});
	// The third point is only 0.5 from the first and is passed over; the fourth, 2 away, completes
	// the plane.
	ASSERT_TRUE(Short.has_value());
	EXPECT_DOUBLE_EQ(Short->Z, 1.0);
}

} // namespace
} // namespace geometry_tests
