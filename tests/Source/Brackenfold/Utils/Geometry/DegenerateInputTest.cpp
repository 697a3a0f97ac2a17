// Degenerate input (no points, repeated points, zero-length segments, NaN and huge coordinates)
// gives an answer without crashing or hanging.
#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "tests/Source/Brackenfold/Utils/Geometry/GeometryTestHelpers.h"

#include "Platform/Core/Misc/AssertionMacros.h"

#include <gtest/gtest.h>

#include <limits>

namespace geometry_tests
{
namespace
{

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// Reports of the orientation and split checks are expected here; keep them off stderr.
void IgnoreAssertion(const FAssertionFailure&)
{
}

class DegenerateInput : public ::testing::Test
{
protected:
	void SetUp() override { Previous = FDebug::SetAssertionHandler(&IgnoreAssertion); }
	void TearDown() override { FDebug::SetAssertionHandler(Previous); }

	FAssertionHandler Previous = nullptr;
};

const std::vector<std::pair<const char*, FPoints>>& Inputs()
{
	static const std::vector<std::pair<const char*, FPoints>> Cases = {
		{"empty", {}},
		{"one point", {{1, 1}}},
		{"two equal points", {{1, 1}, {1, 1}}},
		{"all points equal", {{3, 3}, {3, 3}, {3, 3}, {3, 3}, {3, 3}}},
		{"collinear", {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {15, 0}}},
		{"repeated corners", {{0, 0}, {0, 0}, {10, 0}, {10, 0}, {10, 10}, {10, 10}, {0, 10}}},
		{"NaN coordinate", {{0, 0}, {10, 0}, {NaN, 10}, {0, 10}}},
		{"all NaN", {{NaN, NaN}, {NaN, NaN}, {NaN, NaN}, {NaN, NaN}}},
		{"infinite coordinate", {{0, 0}, {Inf, 0}, {10, 10}, {0, 10}}},
		{"huge coordinates", {{-1e300, -1e300}, {1e300, -1e300}, {1e300, 1e300}, {-1e300, 1e300}}},
		{"bow tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}},
		{"spike", {{0, 0}, {10, 0}, {10, 10}, {10, 20}, {10, 10}, {0, 10}}},
	};
	return Cases;
}

TEST_F(DegenerateInput, EveryOperationAnswers)
{
	const FVector2D Probes[] = {{5, 5}, {NaN, 5}, {0, 0}, {1e300, 0}};
	for (const auto& [Name, Points] : Inputs())
	{
		SCOPED_TRACE(Name);
		const FBFPolygonView View(Points);
		FBFPolygonViewCache Cache;
		(void)View.IsCounterClockwise(&Cache);
		(void)View.IsCounterClockwise(&Cache);
		(void)View.Triangulate();
		for (const FVector2D& Probe : Probes)
		{
			(void)View.IsPointInside(Probe);
			(void)View.ContainsPoint(Probe, 0.0f, &Cache);
			(void)View.ContainsPoint(Probe, 2.0f);
			(void)View.IsPointNearEdge(Probe, 1.0f);
			(void)BFUtils2D::ClassifyPoint(Probe, View, 1.0f);
			(void)BFUtils2D::ClosestPointOnPolygonEdges(Probe, View);
			(void)BFUtils2D::ClosestPointOnPolygonIfOutside(Probe, View);
			(void)BFUtils2D::SplitSegmentByPolygon(View, Probe, FVector2D(20, 5), true, true, 1.0f);
			(void)BFUtils2D::SplitSegmentByPolygon(View, Probe, Probe, true, false, 0.0f);
			(void)BFUtils2D::SegmentIntersectsLoopWithFlags(Probe, FVector2D(-5, 5), View, true, true, 1.0f);
		}
		(void)BFUtils2D::ComputeOffsetPoints(View, 3.0f);
		(void)BFUtils2D::GetAveragePoint(View);
		(void)BFUtils2D::GetBoundingBox(View, 1.0f);
		(void)BFUtils2D::FindLabelPoint(View);
		FVector2D Direction(1, 1);
		(void)BFUtils2D::FindEdgeFacingDirection(View, Direction);
		const FPoints Square10 = Square(10);
		(void)BFUtils2D::Intersects(View, FBFPolygonView(Square10), 1.0f);
		(void)View.Intersects(FBFPolygonView(Square10), 1.0f);
		(void)BFUtils2D::LoopEdgesIntersect(View, FBFPolygonView(Square10), 1.0f);
		(void)BFUtils2D::ProjectPolygonsOntoLine(Points, {Points, Square10}, true);
		(void)BFUtils2D::ProjectPolygonsOntoLine(Square10, {Points}, false);
		(void)BFUtils2D::CalculateAreaWithHoles({Points, Points});
		(void)BFUtils2D::CalculateAreaWithHoles({Square10, Points});

		FPoints Collinear = Points;
		(void)BFUtils2D::RemoveCollinearPoints(Collinear, true);
		(void)BFUtils2D::RemoveSmallCorners(Points, 1.0f);

		const FBFPolygon2D Polygon({Points, Points});
		FVector2D Interior;
		(void)Polygon.GetInteriorPoint(Interior);
		(void)Polygon.GetArea();
		(void)Polygon.Offset(1.0f);
		(void)FBFPolygon2D(Polygon, 1.0f);
		(void)FBFPolygonView(Polygon).ContainsPointWithHoles(FVector2D(5, 5), 1.0f);

		std::vector<FVector> Space;
		for (const FVector2D& Point : Points)
		{
			Space.emplace_back(Point.X, Point.Y, Point.X);
		}
		(void)BFUtils2D::IsPolygonPlanar(Space, 1.0f);
		(void)BFUtils2D::ClosestPointOnPlanarPolygon(FVector(1, 2, 3), Space);
	}
}

TEST_F(DegenerateInput, SegmentsWithoutLength)
{
	const FVector2D P(3, 3);
	FVector2D Out(7, 7);
	EXPECT_FALSE(BFUtils2D::IntersectSegments(P, P, FVector2D(0, 0), FVector2D(10, 10), Out, 0.0f));
	EXPECT_FALSE(BFUtils2D::IntersectSegments(P, P, P, P, Out, 0.0f));
	EXPECT_EQ(Out, FVector2D(7, 7));
	EXPECT_FALSE(BFUtils2D::IntersectLines(P, P, FVector2D(0, 0), FVector2D(1, 0), Out));
	EXPECT_FALSE(BFUtils2D::SegmentsOverlap(P, P, P, P, 0.0f));
	EXPECT_EQ(BFUtils2D::DistanceToSegment(FVector2D(6, 7), P, P), 5.0f);
	EXPECT_TRUE(BFUtils2D::IsPointWithinDistanceOfSegment(P, P, P, 0.0f));
	bool bInside = false;
	(void)BFUtils2D::SegmentsOverlapCollinear(P, P, P, P, bInside);
	(void)BFUtils2D::GetMiterVector(P, P, P);
	(void)BFUtils2D::SignedAngleBetween(FVector2D(NaN, 0), FVector2D(1, 0));
	(void)BFUtils2D::GetLineAngle(FVector2D(NaN, NaN));
	(void)BFUtils2D::GetSignedAngle(FVector2D(Inf, NaN));
}

TEST_F(DegenerateInput, WrappedIndexAtTheLimits)
{
	const FPoints Points = Square(10);
	const FBFPolygonView View(Points);
	EXPECT_EQ(View.GetPointWrapped(std::numeric_limits<int32>::max(), std::numeric_limits<int32>::max()), Points[2]);
	EXPECT_EQ(View.GetPointWrapped(std::numeric_limits<int32>::min(), -1), Points[3]);
}

} // namespace
} // namespace geometry_tests
