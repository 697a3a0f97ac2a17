// Degenerate input (no points, repeated points, zero-length segments, NaN and huge coordinates)
// gives an answer without crashing or hanging.
#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "tests/Source/Brackenfold/Utils/Geometry/GeometryTestHelpers.h"

#include "Platform/Core/Misc/AssertionMacros.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// Swaps in the silent handler for the length of one test. The handler is shared state, and
// TearDown runs even after a fatal check ends the body, so later tests get the earlier handler
// back.
class DegenerateInput : public ::testing::Test
{
protected:
	void SetUp() override { Previous = FDebug::SetAssertionHandler(&IgnoreAssertion); }
	void TearDown() override { FDebug::SetAssertionHandler(Previous); }

	FAssertionHandler Previous = nullptr;
};

// Built once on the first call and handed out by reference. The names label failures and also pick
// out the rows with special expectations, so renaming one can change what is checked.
const std::vector<std::pair<const char*, FPoints>>& Inputs()
{
	// The rows aim at different trouble: repeated corners give edges without length, the bow tie
	// crosses itself at (5, 5), the spike walks one edge out and back, and products of 1e300
	// coordinates overflow a double to infinity.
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

bool IsFinite(const FVector2D& Point)
{
	return std::isfinite(Point.X) && std::isfinite(Point.Y);
}

// Whether Part keeps the points of Whole in their order, leaving some out.
bool IsSubsequence(const FPoints& Part, const FPoints& Whole)
{
	// Next only moves forward, and a matched point is used up, so a point that occurs twice in
	// Part needs two copies in Whole.
	std::size_t Next = 0;
	for (const FVector2D& Point : Part)
	{
		// NaN is unequal to itself, so two points with a NaN X are taken as a match; otherwise the
		// all-NaN ring would not even be a subsequence of itself.
		while (Next < Whole.size() && !(Whole[Next] == Point || (std::isnan(Point.X) && std::isnan(Whole[Next].X))))
		{
			++Next;
		}
		if (Next == Whole.size())
		{
			return false;
		}
		++Next;
	}
	return true;
}

// Every operation answers, and its answer keeps the promises its contract makes whatever the input:
// sizes, ranges, agreement between the cached and the uncached forms, and the fixed answers for a
// view without points.
TEST_F(DegenerateInput, EveryOperationAnswers)
{
	// The probes cover a middle point that is also the bow tie's crossing, a NaN, a corner shared
	// by several inputs, and a distance whose square overflows.
	const FVector2D Probes[] = {{5, 5}, {NaN, 5}, {0, 0}, {1e300, 0}};
	for (const auto& [Name, Points] : Inputs())
	{
		SCOPED_TRACE(Name);
		const bool bEmpty = Points.empty();
		// An infinite coordinate clears this flag but does not set the NaN flag below; the two
		// guard different checks.
		const bool bAllFinite = std::all_of(Points.begin(), Points.end(), IsFinite);
		const bool bAnyNaN = std::any_of(Points.begin(), Points.end(), [](const FVector2D& Point) { return std::isnan(Point.X) || std::isnan(Point.Y); });
		const FBFPolygonView View(Points);
		FBFPolygonViewCache Cache;
		// The same question is asked twice with one cache and once without, so a cached answer
		// that differs from the computed one shows.
		const bool bCounterClockwise = View.IsCounterClockwise(&Cache);
		EXPECT_EQ(View.IsCounterClockwise(&Cache), bCounterClockwise);
		EXPECT_EQ(View.IsCounterClockwise(), bCounterClockwise);
		// The result is a flat list of index triples. For the empty ring no index can be below
		// zero points, so the list has to be empty.
		const std::vector<uint32> Triangles = View.Triangulate();
		EXPECT_EQ(Triangles.size() % 3, 0u);
		for (const uint32 Index : Triangles)
		{
			EXPECT_LT(Index, Points.size());
		}
		for (const FVector2D& Probe : Probes)
		{
			const bool bInside = View.IsPointInside(Probe);
			// This holds one way only: a point inside the ring must be inside its box, while a
			// point in the box may still be outside the ring.
			if (bInside)
			{
				EXPECT_TRUE(BFUtils2D::GetBoundingBox(View, 0.0f).IsInside(Probe));
			}
			// The cache has already served the winding query, so this also checks that different
			// queries can share it.
			EXPECT_EQ(View.ContainsPoint(Probe, 0.0f, &Cache), View.ContainsPoint(Probe, 0.0f));
			const bool bContained = View.ContainsPoint(Probe, 2.0f);
			const bool bNear = View.IsPointNearEdge(Probe, 1.0f);
			if (bEmpty)
			{
				EXPECT_FALSE(bInside || bContained || bNear);
			}
			const int32 Class = BFUtils2D::ClassifyPoint(Probe, View, 1.0f);
			EXPECT_TRUE(Class == BFUtils2D::PointInside || Class == BFUtils2D::PointOutside || Class == BFUtils2D::PointOnOutline) << Class;
			const FVector2D Closest = BFUtils2D::ClosestPointOnPolygonEdges(Probe, View);
			if (bEmpty)
			{
				// With no edges the probe itself is returned. The NaN probe cannot compare equal
				// to its own copy and is let through by the second condition.
				EXPECT_TRUE(Closest == Probe || !IsFinite(Probe));
			}
			else if (IsFinite(Probe) && IsFinite(Closest))
			{
				// No vertex lies nearer than the nearest outline point (single-precision compares).
				for (const FVector2D& Point : Points)
				{
					if (IsFinite(Point))
					{
						// The relative part grows with the distance. The absolute part is needed
						// when the probe sits on a vertex, where the right side would otherwise be
						// exactly zero.
						EXPECT_LE(FVector2D::Distance(Probe, Closest), FVector2D::Distance(Probe, Point) * (1 + 1e-6) + 1e-3);
					}
				}
			}
			const FVector2D IfOutside = BFUtils2D::ClosestPointOnPolygonIfOutside(Probe, View);
			// Only two finite answers are possible: the probe itself if it counts as inside, or
			// the nearest outline point found above.
			EXPECT_TRUE(IfOutside == Probe || IfOutside == Closest || !IsFinite(IfOutside));
			for (const auto& Piece : BFUtils2D::SplitSegmentByPolygon(View, Probe, FVector2D(20, 5), true, true, 1.0f))
			{
				EXPECT_EQ(Piece.size(), 2u);
			}
			// Both ends are the same probe, so the segment being split has no length.
			for (const auto& Piece : BFUtils2D::SplitSegmentByPolygon(View, Probe, Probe, true, false, 0.0f))
			{
				EXPECT_EQ(Piece.size(), 2u);
			}
			if (bEmpty)
			{
				EXPECT_FALSE(BFUtils2D::SegmentIntersectsLoopWithFlags(Probe, FVector2D(-5, 5), View, true, true, 1.0f));
			}
		}
		// Points are offset one for one, repeated ones included, so an index into the ring also
		// fits the offset points.
		EXPECT_EQ(BFUtils2D::ComputeOffsetPoints(View, 3.0f).size(), Points.size());
		const FVector2D Average = BFUtils2D::GetAveragePoint(View);
		// An empty view has no mean, and one NaN spreads through the sum. An infinite X does not
		// count: 0 + Inf + 10 + 0 stays infinite. Comparing with a std::string compares the text
		// and not the pointers.
		EXPECT_EQ(std::isnan(Average.X), bEmpty || Name == std::string("all NaN") || Name == std::string("NaN coordinate")) << Average.X;
		const FBox2D Box = BFUtils2D::GetBoundingBox(View, 1.0f);
		// The box is marked valid even for a view without points.
		EXPECT_TRUE(Box.bIsValid);
		for (const FVector2D& Point : Points)
		{
			if (!bAnyNaN && IsFinite(Point))
			{
				EXPECT_TRUE(Box.IsInsideOrOn(Point) || std::abs(Point.X) >= 1e300) << Point.X << ", " << Point.Y;
			}
		}
		const FVector2D Label = BFUtils2D::FindLabelPoint(View);
		if (bEmpty)
		{
			EXPECT_EQ(Label, FVector2D(0, 0));
		}
		FVector2D Direction(1, 1);
		const auto [EdgeStart, EdgeEnd] = BFUtils2D::FindEdgeFacingDirection(View, Direction);
		// The direction is normalised whether or not there is an edge to find.
		EXPECT_NEAR(Direction.Size(), 1.0, 1e-6);
		if (bEmpty)
		{
			EXPECT_EQ(EdgeStart, FVector2D(0, 0));
			EXPECT_EQ(EdgeEnd, FVector2D(0, 0));
		}
		const FPoints Square10 = Square(10);
		const bool bIntersects = BFUtils2D::Intersects(View, FBFPolygonView(Square10), 1.0f);
		EXPECT_EQ(View.Intersects(FBFPolygonView(Square10), 1.0f), bIntersects);
		(void)BFUtils2D::LoopEdgesIntersect(View, FBFPolygonView(Square10), 1.0f);
		for (const auto& Stretch : BFUtils2D::ProjectPolygonsOntoLine(Points, {Points, Square10}, true))
		{
			EXPECT_EQ(Stretch.size(), 2u);
		}
		for (const auto& Stretch : BFUtils2D::ProjectPolygonsOntoLine(Square10, {Points}, false))
		{
			EXPECT_EQ(Stretch.size(), 2u);
		}
		// A hole never adds area; the square's area is 100.
		const float SquareArea = BFUtils2D::CalculateAreaWithHoles({Square10, Points});
		// A comparison with NaN is false, so these two checks also rule out a NaN area, whatever
		// ring is passed as the hole.
		EXPECT_LE(SquareArea, 100.0f);
		EXPECT_GE(SquareArea, 0.0f);
		const float SelfArea = BFUtils2D::CalculateAreaWithHoles({Points, Points});
		// Written as "not below zero" so that NaN passes: the NaN and huge rings may have no
		// usable area of their own.
		EXPECT_FALSE(SelfArea < 0.0f) << SelfArea;

		// Points are removed in place, so the work is done on a copy. The returned flag has to be
		// true exactly when the ring got shorter.
		FPoints Collinear = Points;
		const bool bRemoved = BFUtils2D::RemoveCollinearPoints(Collinear, true);
		EXPECT_EQ(bRemoved, Collinear.size() < Points.size());
		EXPECT_TRUE(IsSubsequence(Collinear, Points));
		EXPECT_TRUE(IsSubsequence(BFUtils2D::RemoveSmallCorners(Points, 1.0f), Points));

		// The ring serves as outline and as its own hole, which leaves no clear inside. Finding an
		// interior point is therefore optional, but one that is found for finite input must be
		// finite.
		const FBFPolygon2D Polygon({Points, Points});
		FVector2D Interior;
		if (Polygon.GetInteriorPoint(Interior) && bAllFinite)
		{
			EXPECT_TRUE(IsFinite(Interior));
		}
		EXPECT_FALSE(Polygon.GetArea() < 0.0f);
		// At most one ring may come back for each of the two put in; collapsed ones may be left
		// out.
		EXPECT_LE(Polygon.Offset(1.0f).size(), 2u);
		(void)FBFPolygon2D(Polygon, 1.0f);
		(void)FBFPolygonView(Polygon).ContainsPointWithHoles(FVector2D(5, 5), 1.0f);

		std::vector<FVector> Space;
		for (const FVector2D& Point : Points)
		{
			// Z repeats X, which lifts the ring onto the sloped plane z = x instead of a level
			// one.
			Space.emplace_back(Point.X, Point.Y, Point.X);
		}
		const bool bPlanar = BFUtils2D::IsPolygonPlanar(Space, 1.0f);
		// Whatever passes as planar must also yield a plane; the reverse is not required.
		EXPECT_EQ(bPlanar && !BFUtils2D::ComputePolygonPlane(Space).has_value(), false);
		if (Space.size() < 3)
		{
			EXPECT_FALSE(bPlanar);
			EXPECT_EQ(BFUtils2D::ClosestPointOnPlanarPolygon(FVector(1, 2, 3), Space), FVector(1, 2, 3));
		}
	}
}

// Each row: the answer the contract gives for input without length or without a number.
TEST_F(DegenerateInput, SegmentsWithoutLength)
{
	const FVector2D P(3, 3);
	FVector2D Out(7, 7);
	// P lies on the other segment, yet a segment without length meets nothing. The failed calls
	// must also leave Out at its start value.
	EXPECT_FALSE(BFUtils2D::IntersectSegments(P, P, FVector2D(0, 0), FVector2D(10, 10), Out, 0.0f));
	EXPECT_FALSE(BFUtils2D::IntersectSegments(P, P, P, P, Out, 0.0f));
	EXPECT_EQ(Out, FVector2D(7, 7));
	EXPECT_FALSE(BFUtils2D::IntersectLines(P, P, FVector2D(0, 0), FVector2D(1, 0), Out));
	EXPECT_FALSE(BFUtils2D::SegmentsOverlap(P, P, P, P, 0.0f));
	// The distance falls back to the one between the points: (6, 7) to (3, 3) has sides 3 and 4,
	// so 5.
	EXPECT_EQ(BFUtils2D::DistanceToSegment(FVector2D(6, 7), P, P), 5.0f);
	// The limit is inclusive: a distance of 0 is within 0.
	EXPECT_TRUE(BFUtils2D::IsPointWithinDistanceOfSegment(P, P, P, 0.0f));
	// A zero-length line has its foot at its start: both points lie on it and within the first.
	bool bInside = false;
	EXPECT_TRUE(BFUtils2D::SegmentsOverlapCollinear(P, P, P, P, bInside));
	EXPECT_TRUE(bInside);
	// Both edges without length: the mean of two zero angles, (1, 0); it lies on the chord.
	EXPECT_EQ(BFUtils2D::GetMiterVector(P, P, P), FVector2D(1, 0));
	EXPECT_TRUE(std::isnan(BFUtils2D::SignedAngleBetween(FVector2D(NaN, 0), FVector2D(1, 0))));
	EXPECT_EQ(BFUtils2D::GetLineAngle(FVector2D(0, 0)), 0.0f);
	EXPECT_TRUE(std::isnan(BFUtils2D::GetLineAngle(FVector2D(NaN, NaN))));
	EXPECT_TRUE(std::isnan(BFUtils2D::GetSignedAngle(FVector2D(Inf, NaN))));
}

// A corner whose area is not a number goes, as a small one does.
TEST_F(DegenerateInput, SmallCornersTakeCornersWithoutArea)
{
	const FPoints Points = {{0, 0}, {10, 0}, {NaN, 5}, {10, 10}, {0, 10}};
	// (10, 10) goes along with (NaN, 5), its neighbour, while (10, 0) on the other side of the NaN
	// point stays.
	EXPECT_EQ(BFUtils2D::RemoveSmallCorners(Points, 1.0f), (FPoints{{0, 0}, {10, 0}, {0, 10}}));
}

TEST_F(DegenerateInput, WrappedIndexAtTheLimits)
{
	const FPoints Points = Square(10);
	const FBFPolygonView View(Points);
	// The sum is 4294967294, too large for int32, and leaves 2 when divided by the 4 points.
	EXPECT_EQ(View.GetPointWrapped(std::numeric_limits<int32>::max(), std::numeric_limits<int32>::max()), Points[2]);
	// The sum -2147483649 lies below the int32 range. It is one less than a multiple of 4, so it
	// wraps to the last point, 3.
	EXPECT_EQ(View.GetPointWrapped(std::numeric_limits<int32>::min(), -1), Points[3]);
}

} // namespace
} // namespace geometry_tests
