// Areas, hole acceptance, containment and orientation on random polygons, against
// Boost.Geometry.
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "tests/Dependencies/CaseRandom.h"
#include "tests/Source/Brackenfold/Utils/Geometry/GeometryTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace geometry_tests
{
namespace
{

namespace bg = boost::geometry;
using FBoostPoint = bg::model::d2::point_xy<double>;
// Counter-clockwise (x right, y up) and open, like our point arrays.
using FBoostPolygon = bg::model::polygon<FBoostPoint, false, false>;
using FBoostLine = bg::model::linestring<FBoostPoint>;

// A star-shaped ring around the centre with a random radius per point: simple, mostly concave.
FPoints StarRing(case_random::CaseRandom& Random, FVector2D Center, int Count, double MinRadius, double MaxRadius, bool bCounterClockwiseXY)
{
	FPoints Points;
	for (int Index = 0; Index < Count; ++Index)
	{
		const double Step = 2.0 * std::numbers::pi / Count;
		// The jitter is at most 0.3 of a step either way, so neighbouring angles stay 0.4 to 1.6
		// steps apart. They therefore keep ascending, which is what stops the ring from crossing
		// itself. With 4 points the step is 90 degrees and the gaps lie between 36 and 144.
		const double Angle = Step * Index + Random.uniform(-0.3, 0.3) * Step;
		const double Radius = Random.uniform(MinRadius, MaxRadius);
		Points.push_back(Center + FVector2D(std::cos(Angle), std::sin(Angle)) * Radius);
	}
	return bCounterClockwiseXY ? Points : Reversed(Points);
}

FBoostPolygon ToBoost(const FPoints& Outer, const std::vector<FPoints>& Holes)
{
	FBoostPolygon Polygon;
	for (const FVector2D& Point : Outer)
	{
		Polygon.outer().emplace_back(Point.X, Point.Y);
	}
	for (const FPoints& Hole : Holes)
	{
		Polygon.inners().emplace_back();
		for (const FVector2D& Point : Hole)
		{
			Polygon.inners().back().emplace_back(Point.X, Point.Y);
		}
	}
	// The rings arrive in either direction. Correcting turns the outline and the holes the way the
	// polygon type expects; otherwise the area could come out with the wrong sign.
	bg::correct(Polygon);
	return Polygon;
}

FBoostLine Boundary(const FPoints& Ring)
{
	FBoostLine Line;
	for (const FVector2D& Point : Ring)
	{
		Line.emplace_back(Point.X, Point.Y);
	}
	// The ring is open but a linestring does not close itself, so without this point the last edge
	// would be missing from the distance and crossing tests. The ring must hold at least one
	// point.
	Line.push_back(Line.front());
	return Line;
}

struct FRandomPolygon
{
	FPoints Outer;
	// Every hole offered, some of which poke out of the outline or overlap each other.
	std::vector<FPoints> Holes;
};

FRandomPolygon MakeRandomPolygon(case_random::CaseRandom& Random)
{
	FRandomPolygon Polygon;
	const FVector2D Center(Random.uniform(-1000, 1000), Random.uniform(-1000, 1000));
	Polygon.Outer = StarRing(Random, Center, static_cast<int>(Random.integer(3, 40)), 150, 600, Random.integer(0, 1) == 1);
	const int HoleCount = static_cast<int>(Random.integer(0, 5));
	for (int Index = 0; Index < HoleCount; ++Index)
	{
		// A hole centre can lie about 424 from Center (300 on both axes), while the outline may
		// come as close as 150. Holes thus land inside, across or outside the outline.
		const FVector2D HoleCenter = Center + FVector2D(Random.uniform(-300, 300), Random.uniform(-300, 300));
		Polygon.Holes.push_back(StarRing(Random, HoleCenter, static_cast<int>(Random.integer(3, 12)), 10, 80, Random.integer(0, 1) == 1));
	}
	return Polygon;
}

TEST(BoostOracle, AreaWithHolesMatches)
{
	case_random::CaseRandom Random(90210);
	int AcceptedHoles = 0;
	int RefusedHoles = 0;
	for (int Trial = 0; Trial < 400; ++Trial)
	{
		const FRandomPolygon Input = MakeRandomPolygon(Random);
		const FBoostPolygon Outer = ToBoost(Input.Outer, {});
		// The holes a correct check accepts: inside the outline and clear of earlier accepted holes.
		std::vector<FPoints> Accepted;
		// The order matters: of two overlapping holes the one offered first stays and the later
		// one is refused. The expected area depends on handling the holes in this sequence.
		for (const FPoints& Hole : Input.Holes)
		{
			const FBoostPolygon HolePolygon = ToBoost(Hole, {});
			// Being within the outline still permits touching it, so the second test also refuses
			// a hole whose boundary meets the outline.
			bool bAccept = bg::within(HolePolygon, Outer) && !bg::intersects(Boundary(Hole), Boundary(Input.Outer));
			for (const FPoints& Earlier : Accepted)
			{
				// This compares the filled shapes rather than their boundaries, so a hole nested
				// wholly inside an earlier one is refused too.
				bAccept = bAccept && !bg::intersects(HolePolygon, ToBoost(Earlier, {}));
			}
			if (bAccept)
			{
				Accepted.push_back(Hole);
			}
		}
		AcceptedHoles += static_cast<int>(Accepted.size());
		RefusedHoles += static_cast<int>(Input.Holes.size() - Accepted.size());
		const double Expected = bg::area(ToBoost(Input.Outer, Accepted));

		// Ring 0 is the outline and the rest are the holes as offered, refused ones included, so
		// the function under test has to reject those itself.
		std::vector<FPoints> Rings = {Input.Outer};
		Rings.insert(Rings.end(), Input.Holes.begin(), Input.Holes.end());
		// The tolerance scales with the area: an expected 500000 allows a difference of 0.5.
		EXPECT_NEAR(BFUtils2D::CalculateAreaWithHoles(Rings), Expected, Expected * 1e-6) << "trial " << Trial;
	}
	// The cases exercise both outcomes of the hole checks.
	EXPECT_GT(AcceptedHoles, 100);
	EXPECT_GT(RefusedHoles, 100);
}

TEST(BoostOracle, ContainmentAwayFromTheOutlineMatches)
{
	case_random::CaseRandom Random(4711);
	int Compared = 0;
	for (int Trial = 0; Trial < 150; ++Trial)
	{
		const FRandomPolygon Input = MakeRandomPolygon(Random);
		// Raw rings, so that cleaning does not move the outline.
		FBFPolygon2D Polygon;
		Polygon.Points = Input.Outer;
		// The points were assigned directly and may run in either direction, so the winding is set
		// here before holes are added.
		Polygon.EnforceWinding();
		for (const FPoints& Hole : Input.Holes)
		{
			Polygon.AddHoleRaw(Hole);
		}
		// Every hole counts, overlapping or not: a point is contained when it lies in the outline
		// and in no hole.
		const FBoostPolygon Outer = ToBoost(Input.Outer, {});
		std::vector<FBoostPolygon> Holes;
		for (const FPoints& Hole : Input.Holes)
		{
			Holes.push_back(ToBoost(Hole, {}));
		}
		// One cache serves the samples of a trial, so later samples also test answers given with a
		// cache already in use. A new polygon gets a new cache.
		FBFPolygonViewCache Cache;
		const FBFPolygonView View(Polygon);
		const FBox2D Box(Input.Outer);
		for (int Sample = 0; Sample < 60; ++Sample)
		{
			// The margin of 20 lets some samples fall outside the bounding box of the outline.
			const FVector2D Point(Random.uniform(Box.Min.X - 20, Box.Max.X + 20), Random.uniform(Box.Min.Y - 20, Box.Max.Y + 20));
			const FBoostPoint BoostPoint(Point.X, Point.Y);
			double Clearance = bg::distance(BoostPoint, Boundary(Input.Outer));
			for (const FPoints& Hole : Input.Holes)
			{
				Clearance = std::min(Clearance, bg::distance(BoostPoint, Boundary(Hole)));
			}
			// Close to an edge the two sides may rightly disagree, so points within 1.5 of the
			// outline or of a hole boundary are not compared.
			if (Clearance < 1.5)
			{
				continue;
			}
			bool bExpected = bg::within(BoostPoint, Outer);
			const bool bInOutline = bExpected;
			for (const FBoostPolygon& Hole : Holes)
			{
				bExpected = bExpected && !bg::within(BoostPoint, Hole);
			}
			EXPECT_EQ(View.ContainsPointWithHoles(Point, 0.0f, &Cache), bExpected) << "trial " << Trial << " " << Point.ToString();
			// This view sees the outline alone, in whichever direction it was generated, so it is
			// held against the result before the holes were taken out.
			EXPECT_EQ(FBFPolygonView(Input.Outer).IsPointInside(Point), bInOutline) << "trial " << Trial << " " << Point.ToString();
			++Compared;
		}
	}
	// Guards against the clearance check skipping too much: of 150 * 60 = 9000 samples, more than
	// 5000 must really be compared.
	EXPECT_GT(Compared, 5000);
}

TEST(BoostOracle, OrientationMatchesTheSignOfTheArea)
{
	case_random::CaseRandom Random(1234);
	for (int Trial = 0; Trial < 500; ++Trial)
	{
		const FPoints Ring = StarRing(Random, FVector2D(0, 0), static_cast<int>(Random.integer(3, 60)), 20, 500, Random.integer(0, 1) == 1);
		// Unlike in ToBoost the ring is not corrected, since that would turn it and lose the sign
		// being tested. The triangle (0,0), (1,0), (1,1) has area +0.5, so bExpected is false. The
		// expectation comes from this area, not from the flag passed to StarRing.
		bg::model::ring<FBoostPoint, false, false> BoostRing;
		for (const FVector2D& Point : Ring)
		{
			BoostRing.emplace_back(Point.X, Point.Y);
		}
		// Counter-clockwise in the ring convention is a negative area in x-right, y-up axes.
		const bool bExpected = bg::area(BoostRing) < 0.0;
		FBFPolygonViewCache Cache;
		// Three separate routes to the orientation, through the cache, the signed area and a ring
		// built from raw points, must agree with the same sign.
		EXPECT_EQ(FBFPolygonView(Ring).IsCounterClockwise(&Cache), bExpected) << Trial;
		EXPECT_EQ(FBFPolygonView(Ring).IsCounterClockwiseBySignedArea(), bExpected) << Trial;
		EXPECT_EQ(FBFRing2D::FromRawPoints(Ring).IsCounterClockwise(), bExpected) << Trial;
	}
}

} // namespace
} // namespace geometry_tests
