// The tributary areas of seeded random floors checked against Boost.Geometry: together they cover
// the floor, they do not overlap, and none reaches outside it.
// Boost.Geometry still includes a header that Boost marks deprecated.
#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry.hpp>

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryCells.h"
#include "tests/Source/Brackenfold/Gravity/TributaryTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

using namespace BF::BuildingAnalysis;

namespace
{
namespace bg = boost::geometry;
using FPoint = bg::model::d2::point_xy<double>;
using FPolygon = bg::model::polygon<FPoint>;
using FMultiPolygon = bg::model::multi_polygon<FPolygon>;
using FSegment = bg::model::segment<FPoint>;

// Rings[0] becomes the outer ring and each later one a hole. The rings come in without a promise
// on closing or winding, so bg::correct closes them and turns them the way Boost expects. Without
// it bg::area could come out negative, and a negative piece would cancel a good one in a sum.
FPolygon ToBoost(const std::vector<std::vector<FVector2D>>& Rings)
{
	FPolygon Polygon;
	for (std::size_t Index = 0; Index < Rings.size(); ++Index)
	{
		auto& Ring = Index == 0 ? Polygon.outer() : Polygon.inners().emplace_back();
		for (const FVector2D& Point : Rings[Index])
		{
			Ring.emplace_back(Point.X, Point.Y);
		}
	}
	bg::correct(Polygon);
	return Polygon;
}

// The share of a floor's area by which its tributary areas may miss or overlap it: the cells are
// built, cut and joined without the boolean engine's merging of near points wherever the floor is
// convex or a cell lies well inside it.
constexpr double PartitionTolerance = 1e-5;

// Ground covered twice counts twice here, so a gap and an equal overlap cancel out. A total that
// matches the floor proves a partition only together with a small OverlapArea.
double TotalArea(const std::vector<FPolygon>& Pieces)
{
	double Total = 0.0;
	for (const FPolygon& Piece : Pieces)
	{
		Total += bg::area(Piece);
	}
	return Total;
}

// J starts after I, so each pair is cut once and no piece meets itself. Ground shared by three
// pieces is counted for each of its three pairs, so the sum is never less than the doubly covered
// area, apart from rounding.
double OverlapArea(const std::vector<FPolygon>& Pieces)
{
	double Overlap = 0.0;
	for (std::size_t I = 0; I < Pieces.size(); ++I)
	{
		for (std::size_t J = I + 1; J < Pieces.size(); ++J)
		{
			FMultiPolygon Common;
			bg::intersection(Pieces[I], Pieces[J], Common);
			Overlap += bg::area(Common);
		}
	}
	return Overlap;
}

// Drops the item ids, so two polygons of one item are tested for overlap just like those of
// different items.
std::vector<FPolygon> PiecesOf(const FTributaryCellMap& Cells)
{
	std::vector<FPolygon> Pieces;
	for (const auto& [ItemId, Polygons] : Cells)
	{
		for (const FBFPolygon2D& Polygon : Polygons)
		{
			Pieces.push_back(ToBoost(Polygon.ToPointArrays()));
		}
	}
	return Pieces;
}

struct FFloor
{
	std::vector<FVector2D> Outline;
	std::vector<FTributaryPointItem> Columns;
	std::vector<FTributarySegmentItem> Walls;
};

// A convex floor (points on an ellipse) or an L-shaped one, of 10^3 to 10^4 units, with walls and
// columns inside it, every item at least 50 units from every other.
FFloor MakeFloor(uint32 Seed, bool bLShaped)
{
	// The draws come from one seeded generator in sequence, so adding or moving a draw changes the
	// rest of the floor for that seed. The item ids are fresh on each run.
	std::mt19937 Random(Seed);
	const auto Uniform = [&Random](double Low, double High) { return std::uniform_real_distribution<double>(Low, High)(Random); };
	FFloor Floor;
	const double Width = Uniform(1000, 10000);
	const double Depth = Uniform(1000, 10000);
	if (bLShaped)
	{
		// The cut lies between 30% and 70% of each side, so with sides of 1000 or more both arms
		// are at least 300 units wide, which leaves room for items 50 units off the edges.
		const double CutX = Width * Uniform(0.3, 0.7);
		const double CutY = Depth * Uniform(0.3, 0.7);
		Floor.Outline = {FVector2D(0, 0), FVector2D(Width, 0), FVector2D(Width, CutY), FVector2D(CutX, CutY), FVector2D(CutX, Depth), FVector2D(0, Depth)};
	}
	else
	{
		const int32 Corners = 5 + static_cast<int32>(Random() % 8);
		for (int32 Index = 0; Index < Corners; ++Index)
		{
			// Each corner is drawn in the first half of its own slot, so the angles keep rising
			// and the ring cannot cross itself. With 8 corners a slot is 45 degrees: corner 0 lies
			// in 0 to 22.5, corner 1 in 45 to 67.5.
			const double Angle = 2.0 * std::numbers::pi * (Index + Uniform(0.0, 0.5)) / Corners;
			Floor.Outline.emplace_back(std::round(Width / 2 * std::cos(Angle)), std::round(Depth / 2 * std::sin(Angle)));
		}
	}
	const FPolygon Outline = ToBoost({Floor.Outline});
	bg::model::box<FPoint> Box;
	bg::envelope(Outline, Box);

	std::vector<FSegment> Placed;
	// Captures Placed by reference, so each call measures against the items accepted so far.
	const auto Clear = [&Placed](const auto& Geometry) {
		for (const FSegment& Other : Placed)
		{
			if (bg::distance(Geometry, Other) < 50.0)
			{
				return false;
			}
		}
		return true;
	};
	const auto RandomPoint = [&] { return FPoint(Uniform(Box.min_corner().x(), Box.max_corner().x()), Uniform(Box.min_corner().y(), Box.max_corner().y())); };
	// The boundary is kept as a line because the distance from a point inside a polygon to that
	// polygon is zero. ToBoost has closed the ring, so the line includes the closing edge.
	const bg::model::linestring<FPoint> Boundary(Outline.outer().begin(), Outline.outer().end());
	// Both tests are needed: a shape far outside the floor is also 50 units from the boundary, and
	// only within rejects it.
	const auto WellInside = [&](const auto& Geometry) { return bg::within(Geometry, Outline) && bg::distance(Geometry, Boundary) >= 50.0; };
	// The attempts are bounded, so a narrow floor may end up with fewer than three walls. The
	// tests therefore count with the sizes of the lists and not with fixed numbers.
	for (int32 Attempt = 0; Attempt < 200 && Floor.Walls.size() < 3; ++Attempt)
	{
		const FPoint Start = RandomPoint();
		const double Angle = Uniform(0.0, std::numbers::pi);
		const double Length = Uniform(200.0, 1500.0);
		const FPoint End(Start.x() + Length * std::cos(Angle), Start.y() + Length * std::sin(Angle));
		const FSegment Wall(Start, End);
		bg::model::linestring<FPoint> Line = {Start, End};
		if (WellInside(Line) && Clear(Wall))
		{
			Placed.push_back(Wall);
			Floor.Walls.push_back({FGuid::NewGuid(), FVector2D(Start.x(), Start.y()), FVector2D(End.x(), End.y())});
		}
	}
	// Columns are placed after the walls and fill the space left, since 40 columns placed first
	// would leave little room for a wall of 200 units or more.
	for (int32 Attempt = 0; Attempt < 2000 && Floor.Columns.size() < 40; ++Attempt)
	{
		const FPoint Point = RandomPoint();
		if (WellInside(Point) && Clear(Point))
		{
			// A column is stored as a segment of zero length, so one list and one distance test
			// serve both kinds of item.
			Placed.emplace_back(Point, Point);
			Floor.Columns.push_back({FGuid::NewGuid(), FVector2D(Point.x(), Point.y())});
		}
	}
	return Floor;
}
}

TEST(TributaryPartition, AreasOfRandomFloorsPartitionTheFloor)
{
	for (uint32 Seed = 1; Seed <= 6; ++Seed)
	{
		// Odd seeds give convex floors and even seeds L-shaped ones, three of each.
		const bool bLShaped = Seed % 2 == 0;
		const FFloor Floor = MakeFloor(Seed * 7919, bLShaped);
		ASSERT_FALSE(Floor.Columns.empty()) << Seed;
		FTributaryCellMap Cells;
		ComputeTributaryCells(Floor.Columns, Floor.Walls, Floor.Outline, Cells);

		const FPolygon Outline = ToBoost({Floor.Outline});
		const double FloorArea = bg::area(Outline);
		std::vector<FPolygon> Pieces;
		for (const auto& [ItemId, Polygons] : Cells)
		{
			for (const FBFPolygon2D& Polygon : Polygons)
			{
				Pieces.push_back(ToBoost(Polygon.ToPointArrays()));
				for (const FVector2D& Point : Polygon.Points)
				{
					// The distance is zero for a point on or inside the floor, so only points
					// outside it are measured, and they may stray by at most one unit.
					EXPECT_LE(bg::distance(FPoint(Point.X, Point.Y), Outline), 1.0) << "seed " << Seed;
				}
			}
		}
		EXPECT_NEAR(TotalArea(Pieces), FloorArea, FloorArea * PartitionTolerance) << "seed " << Seed << (bLShaped ? " (L)" : " (convex)");
		EXPECT_LT(OverlapArea(Pieces), FloorArea * PartitionTolerance) << "seed " << Seed;
		// Items stand at least 50 units apart, so none can be crowded out. A missing entry means
		// that an item lost its area, which the area sum would not show if a neighbour had taken
		// it.
		EXPECT_EQ(Cells.Num(), static_cast<int32>(Floor.Columns.size() + Floor.Walls.size())) << "every item has an area, seed " << Seed;
	}
}

// Where the cells of two beams meet along a square bay's diagonal, and where those of four meet at
// its centre, the diagram's cells are wedges narrower than a unit; none of them may be lost.
TEST(TributaryPartition, BeamsRoundASquareBayShareItsDiagonalsWithoutGaps)
{
	// The bay measures 4e6 square units, so the tolerance is 40. A wedge one unit wide along half
	// a diagonal, about 1414 long, has some 707, so losing one fails the area check.
	const std::vector<FVector2D> Bay = GravityTest::Rectangle(FVector2D(0, 0), FVector2D(2000, 2000));
	const std::vector<FTributarySegmentItem> Edges = {{FGuid::NewGuid(), FVector2D(0, 0), FVector2D(2000, 0)},
		{FGuid::NewGuid(), FVector2D(2000, 0), FVector2D(2000, 2000)}, {FGuid::NewGuid(), FVector2D(2000, 2000), FVector2D(0, 2000)},
		{FGuid::NewGuid(), FVector2D(0, 2000), FVector2D(0, 0)}};
	struct FCase
	{
		const char* Name;
		std::vector<FTributarySegmentItem> ExtraBeams;
		std::vector<FTributaryPointItem> Columns;
	};
	// The corner columns stand exactly on the beams' shared ends, so points and segments tie
	// there. The column off the grid has X + Y = 1999.9, which puts it about 0.07 units from the
	// diagonal X + Y = 2000, where two beams' cells meet.
	const std::vector<FCase> Cases = {
		{"four edge beams", {}, {}},
		{"and a purlin across", {{FGuid::NewGuid(), FVector2D(1000, 0), FVector2D(1000, 2000)}}, {}},
		{"and columns at the corners", {}, {{FGuid::NewGuid(), Bay[0]}, {FGuid::NewGuid(), Bay[1]}, {FGuid::NewGuid(), Bay[2]}, {FGuid::NewGuid(), Bay[3]}}},
		{"and a column off the grid", {}, {{FGuid::NewGuid(), FVector2D(700.3, 1299.6)}}},
	};
	for (const FCase& Case : Cases)
	{
		std::vector<FTributarySegmentItem> Beams = Edges;
		Beams.insert(Beams.end(), Case.ExtraBeams.begin(), Case.ExtraBeams.end());
		FTributaryCellMap Cells;
		ComputeTributaryCells(Case.Columns, Beams, Bay, Cells);
		const std::vector<FPolygon> Pieces = PiecesOf(Cells);
		EXPECT_NEAR(TotalArea(Pieces), 4e6, 4e6 * PartitionTolerance) << Case.Name;
		EXPECT_LT(OverlapArea(Pieces), 4e6 * PartitionTolerance) << Case.Name;
		const FPolygon Outline = ToBoost({Bay});
		for (const FPolygon& Piece : Pieces)
		{
			for (const FPoint& Point : Piece.outer())
			{
				// Much tighter than the one unit allowed on the random floors: on this square the
				// cells may leave the outline by no more than rounding.
				EXPECT_LE(bg::distance(Point, Outline), 1e-6) << Case.Name;
			}
		}
	}
}
