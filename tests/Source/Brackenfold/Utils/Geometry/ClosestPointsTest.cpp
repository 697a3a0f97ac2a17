// Projections, closest points, point classification, segment intersections and miters.
#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "tests/Source/Brackenfold/Utils/Geometry/GeometryTestHelpers.h"

#include <gtest/gtest.h>

namespace geometry_tests
{
namespace
{

TEST(ClosestPoints, ProjectionAndDistance)
{
	// The direction is both input and output. A zero vector has no heading to follow, so the
	// answer is the line's own point, (1, 1), and the direction stays zero.
	FVector2D Direction(0, 0);
	EXPECT_EQ(BFUtils2D::ProjectPointOnLine(FVector2D(3, 4), FVector2D(1, 1), Direction), FVector2D(1, 1));
	EXPECT_EQ(Direction, FVector2D(0, 0));
	// A usable direction is scaled to unit length in place: (0, 5) comes back as (0, 1), and the
	// foot of (3, 4) on the line x = 1 is (1, 4).
	Direction = FVector2D(0, 5);
	EXPECT_EQ(BFUtils2D::ProjectPointOnLine(FVector2D(3, 4), FVector2D(1, 1), Direction), FVector2D(1, 4));
	EXPECT_EQ(Direction, FVector2D(0, 1));
	// The foot (13, 0) lies past the segment's end, so the distance runs to (10, 0): sides 3 and 4
	// give 5, where the endless line would give 4.
	EXPECT_FLOAT_EQ(BFUtils2D::DistanceToSegment(FVector2D(13, 4), FVector2D(0, 0), FVector2D(10, 0)), 5.0f);
	EXPECT_FLOAT_EQ(BFUtils2D::DistanceToSegment(FVector2D(3, 4), FVector2D(0, 0), FVector2D(0, 0)), 5.0f);
}

TEST(ClosestPoints, PolygonEdges)
{
	const FPoints Points = Square(10);
	const FBFPolygonView View(Points);
	EXPECT_EQ(BFUtils2D::ClosestPointOnPolygonEdges(FVector2D(5, -3), View), FVector2D(5, 0));
	EXPECT_EQ(BFUtils2D::ClosestPointOnLoop(FVector2D(12, 5), View), FVector2D(10, 5));
	// Equally near two edges: the earlier edge's point (the corner from edge 0).
	EXPECT_EQ(BFUtils2D::ClosestPointOnPolygonEdges(FVector2D(-1, -1), View), FVector2D(0, 0));

	// A point inside comes back unchanged, where the plain edge search would move it onto the
	// outline.
	EXPECT_EQ(BFUtils2D::ClosestPointOnPolygonIfOutside(FVector2D(5, 5), View), FVector2D(5, 5));
	EXPECT_EQ(BFUtils2D::ClosestPointOnPolygonIfOutside(FVector2D(5, -3), View), FVector2D(5, 0));
	EXPECT_EQ(BFUtils2D::ClosestPointOnPolygonIfOutside(FVector2D(13, 5), View), FVector2D(10, 5));
	// Within the containment's 1-unit margin the point counts as inside.
	EXPECT_EQ(BFUtils2D::ClosestPointOnPolygonIfOutside(FVector2D(5, -0.5), View), FVector2D(5, -0.5));
}

TEST(ClosestPoints, Classification)
{
	const FPoints Points = Square(10);
	const FBFPolygonView View(Points);
	struct FCase
	{
		const char* Name;
		FVector2D Point;
		float Tolerance;
		int32 Expected;
	};
	// The tolerance widens the outline to a band on both sides: with 1.0, the points 0.5 inside
	// and 0.8 outside the edge y = 0 both count as on it, while 2 units inside is past the band.
	// With 0.0 only exact hits count.
	const FCase Cases[] = {
		{"inside", {5, 5}, 0.0f, BFUtils2D::PointInside},
		{"on a vertex", {0, 0}, 0.0f, BFUtils2D::PointOnOutline},
		{"on an edge", {5, 0}, 0.0f, BFUtils2D::PointOnOutline},
		{"outside", {5, -3}, 0.0f, BFUtils2D::PointOutside},
		{"near an edge within the tolerance", {5, 0.5}, 1.0f, BFUtils2D::PointOnOutline},
		{"inside beyond the tolerance", {5, 2}, 1.0f, BFUtils2D::PointInside},
		{"outside within the tolerance", {5, -0.8}, 1.0f, BFUtils2D::PointOnOutline},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(BFUtils2D::ClassifyPointAgainstPolygon(Case.Point, View, Case.Tolerance), Case.Expected) << Case.Name;
	}
	// The second ring is a hole in the first, so (5, 5) falls in the hole and is outside, while
	// (-5, 5) lies between the rings and is inside.
	const FBFPolygon2D WithHole({Rectangle(-10, -10, 20, 20), Square(10)});
	EXPECT_EQ(BFUtils2D::ClassifyPoint(FVector2D(5, 5), FBFPolygonView(WithHole), 0.0f), BFUtils2D::PointOutside);
	EXPECT_EQ(BFUtils2D::ClassifyPoint(FVector2D(-5, 5), FBFPolygonView(WithHole), 0.0f), BFUtils2D::PointInside);
}

TEST(ClosestPoints, PlanarPolygon)
{
	// A square in the plane x = 5, seen edge-on from above.
	const std::vector<FVector> Wall = {{5, 0, 0}, {5, 10, 0}, {5, 10, 10}, {5, 0, 10}};
	// Dropping Z would flatten this wall to a line, so the search has to work in the wall's own
	// plane. (8, 3, 4) drops straight onto it at (5, 3, 4), which is already within the polygon.
	const FVector Inside = BFUtils2D::ClosestPointOnPlanarPolygon(FVector(8, 3, 4), Wall);
	EXPECT_NEAR(Inside.X, 5.0, 1e-9);
	EXPECT_NEAR(Inside.Y, 3.0, 1e-9);
	EXPECT_NEAR(Inside.Z, 4.0, 1e-9);
	// The foot in the plane is (5, 15, 4), past the edge at y = 10, so Y is pulled back to 10
	// while Z keeps its value.
	const FVector Beyond = BFUtils2D::ClosestPointOnPlanarPolygon(FVector(2, 15, 4), Wall);
	EXPECT_NEAR(Beyond.X, 5.0, 1e-9);
	EXPECT_NEAR(Beyond.Y, 10.0, 1e-9);
	EXPECT_NEAR(Beyond.Z, 4.0, 1e-9);
	// A floor needs no rotation.
	const std::vector<FVector> Floor = {{0, 0, 3}, {10, 0, 3}, {10, 10, 3}, {0, 10, 3}};
	const FVector Above = BFUtils2D::ClosestPointOnPlanarPolygon(FVector(20, 5, 9), Floor);
	EXPECT_NEAR(Above.X, 10.0, 1e-9);
	EXPECT_NEAR(Above.Y, 5.0, 1e-9);
	EXPECT_NEAR(Above.Z, 3.0, 1e-9);
	// Two points, or three on one line as in the next check, define no plane; the query point is
	// then returned as it came.
	EXPECT_EQ(BFUtils2D::ClosestPointOnPlanarPolygon(FVector(1, 2, 3), {{0, 0, 0}, {1, 0, 0}}), FVector(1, 2, 3));
	EXPECT_EQ(BFUtils2D::ClosestPointOnPlanarPolygon(FVector(1, 2, 3), {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}), FVector(1, 2, 3));
}

TEST(ClosestPoints, EdgeFacingDirection)
{
	const FPoints Points = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
	// The direction is normalised in place, (0, -2) to (0, -1), and the chosen edge is the one
	// whose outward side looks that way. Its ends come back in ring order.
	FVector2D Direction(0, -2);
	const auto [Start, End] = BFUtils2D::FindEdgeFacingDirection(FBFPolygonView(Points), Direction);
	EXPECT_EQ(Start, FVector2D(0, 0));
	EXPECT_EQ(End, FVector2D(1, 0));
	EXPECT_EQ(Direction, FVector2D(0, -1));
	// Without a direction no edge is chosen and both ends are zero. (0, 0) is also a real corner
	// here, so it is the two equal ends that tell this answer from an edge.
	FVector2D Nowhere(0, 0);
	const auto [NoStart, NoEnd] = BFUtils2D::FindEdgeFacingDirection(FBFPolygonView(Points), Nowhere);
	EXPECT_EQ(NoStart, FVector2D(0, 0));
	EXPECT_EQ(NoEnd, FVector2D(0, 0));
}

TEST(Intersections, Segments)
{
	// The start value lies on neither segment, so a call that returns false but still writes the
	// point would show.
	FVector2D Hit(-1, -1);
	EXPECT_TRUE(BFUtils2D::IntersectSegments(FVector2D(0, 0), FVector2D(2, 0), FVector2D(1, -1), FVector2D(1, 1), Hit, 0.0f));
	EXPECT_EQ(Hit, FVector2D(1, 0));
	Hit = FVector2D(-1, -1);
	EXPECT_FALSE(BFUtils2D::IntersectSegments(FVector2D(0, 0), FVector2D(1, 0), FVector2D(0, 1), FVector2D(1, 1.01), Hit, 0.0f));
	EXPECT_EQ(Hit, FVector2D(-1, -1));
	// Touching at an end counts as a hit, even with no tolerance.
	EXPECT_TRUE(BFUtils2D::IntersectSegments(FVector2D(0, 0), FVector2D(2, 0), FVector2D(2, -1), FVector2D(2, 1), Hit, 0.0f));
	EXPECT_EQ(Hit, FVector2D(2, 0));
	// The crossing at x = 2.2 is 0.2 units past the end but only 0.1 past it as a fraction of the
	// length, 2.2 / 2 = 1.1. The tolerance of 0.1 in the next call accepts it, so the tolerance is
	// relative to length and not a distance.
	EXPECT_FALSE(BFUtils2D::IntersectSegments(FVector2D(0, 0), FVector2D(2, 0), FVector2D(2.2, -1), FVector2D(2.2, 1), Hit, 0.0f));
	EXPECT_TRUE(BFUtils2D::IntersectSegments(FVector2D(0, 0), FVector2D(2, 0), FVector2D(2.2, -1), FVector2D(2.2, 1), Hit, 0.1f));
	// A segment without length hits nothing, even though its point lies on the other segment.
	EXPECT_FALSE(BFUtils2D::IntersectSegments(FVector2D(0, 0), FVector2D(0, 0), FVector2D(0, -1), FVector2D(0, 1), Hit, 0.0f));
	EXPECT_TRUE(BFUtils2D::IntersectSegmentsCopy(FVector2D(0, 0), FVector2D(2, 0), FVector2D(1, -1), FVector2D(1, 1), Hit, 0.0f));

	// The segment enters through the corner (0, 0), which ends one edge and starts another. Both
	// edges report it and the results are not made unique, so callers counting crossings must
	// expect the pair.
	const std::vector<FVector2D> Hits = BFUtils2D::IntersectSegmentWithPolygon(FVector2D(-5, -5), FVector2D(5, 5), Square(10));
	ASSERT_EQ(Hits.size(), 2u);
	EXPECT_EQ(Hits[0], FVector2D(0, 0));
	EXPECT_EQ(Hits[1], FVector2D(0, 0));
}

TEST(Miters, CornersAndWallOffsets)
{
	// The arguments are the vertex, the one before and the one after. The headings (1, 0) and (0,
	// 1) have right-hand normals (0, -1) and (1, 0); the miter (1, -1) moves both edges out by one
	// unit, so it is longer than one at a bend.
	const FVector2D Corner = BFUtils2D::GetMiterVector(FVector2D(1, 0), FVector2D(0, 0), FVector2D(1, 1));
	EXPECT_NEAR(Corner.X, 1.0, 1e-6);
	EXPECT_NEAR(Corner.Y, -1.0, 1e-6);
	const FVector2D Straight = BFUtils2D::GetMiterVector(FVector2D(1, 0), FVector2D(0, 0), FVector2D(2, 0));
	EXPECT_NEAR(Straight.X, 0.0, 1e-12);
	EXPECT_NEAR(Straight.Y, -1.0, 1e-12);
	// Turning straight back: the mean of the two headings, pointing right of the (empty) chord.
	const FVector2D Back = BFUtils2D::GetMiterVector(FVector2D(1, 0), FVector2D(0, 0), FVector2D(0, 0));
	EXPECT_NEAR(Back.SizeSquared(), 1.0, 1e-6);

	const FVector2D P(1, 0);
	const FVector2D A(0, 0);
	const FVector2D B(2, 0);
	// For the same three points the miter vector is (0, -1), yet the right offset gives Y = +5:
	// right runs against the miter and left along it.
	const FVector2D Right = BFUtils2D::OffsetVertexByWallOffset(P, A, B, EBFWallOffset::Right, 5.0f);
	const FVector2D Left = BFUtils2D::OffsetVertexByWallOffset(P, A, B, EBFWallOffset::Left, 5.0f);
	EXPECT_NEAR(Right.Y, 5.0, 1e-9);
	EXPECT_NEAR(Left.Y, -5.0, 1e-9);
	EXPECT_EQ(BFUtils2D::OffsetVertexByWallOffset(P, A, B, EBFWallOffset::Center, 5.0f), P);
	EXPECT_EQ(BFUtils2D::OffsetVertexByWallOffset(P, A, B, EBFWallOffset::None, 5.0f), P);
}

} // namespace
} // namespace geometry_tests
