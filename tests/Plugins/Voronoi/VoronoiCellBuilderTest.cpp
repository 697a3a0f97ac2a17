#include "Plugins/Voronoi/UEVoronoi/VoronoiArcDiscretizer.h"
#include "Plugins/Voronoi/UEVoronoi/VoronoiCellBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
// Shoelace area of an open polygon, positive for counter-clockwise in x-right, y-up axes.
double SignedArea(const std::vector<FVector2D>& Polygon)
{
	double Sum = 0.0;
	for (std::size_t Index = 0; Index < Polygon.size(); ++Index)
	{
		const FVector2D& A = Polygon[Index];
		const FVector2D& B = Polygon[(Index + 1) % Polygon.size()];
		Sum += A.X * B.Y - B.X * A.Y;
	}
	return Sum * 0.5;
}

const std::vector<FVector2D> Outline100x40 = {FVector2D(-50, -20), FVector2D(50, -20), FVector2D(50, 20), FVector2D(-50, 20)};

struct FBoxBounds
{
	FVector2D Min{1e300, 1e300};
	FVector2D Max{-1e300, -1e300};
};

FBoxBounds BoundsOf(const FVoronoiCellMap& Cells)
{
	FBoxBounds Bounds;
	for (const auto& [Index, Polygon] : Cells)
	{
		for (const FVector2D& Point : Polygon)
		{
			Bounds.Min = FVector2D::Min(Bounds.Min, Point);
			Bounds.Max = FVector2D::Max(Bounds.Max, Point);
		}
	}
	return Bounds;
}

double DistanceToSegment(const FVector2D& P, const FVector2D& A, const FVector2D& B)
{
	const FVector2D AB = B - A;
	const double T = std::clamp(((P - A) | AB) / (AB | AB), 0.0, 1.0);
	const FVector2D Foot = A + AB * T;
	return std::sqrt(FVector2D::DistSquared(P, Foot));
}
}

TEST(VoronoiCellBuilder, AddPointReturnsTheSiteIndex)
{
	FVoronoiCellBuilder Builder;
	EXPECT_EQ(Builder.AddPoint(FIntPoint(3, 4)), 0u);
	EXPECT_EQ(Builder.AddPoint(FIntPoint(-3, 4)), 1u);
	EXPECT_EQ(Builder.Points.size(), 2u);
}

TEST(VoronoiCellBuilder, ClipBoxIsTheSquareOfFourTimesTheLargerExtent)
{
	FVoronoiCellBuilder Builder;
	Builder.AddPoint(FIntPoint(-10, 0));
	Builder.AddPoint(FIntPoint(10, 0));
	FVoronoiCellMap Cells;
	Builder.ComputeCells(Outline100x40, Cells, 0.01f);
	const FBoxBounds Bounds = BoundsOf(Cells);
	EXPECT_EQ(Bounds.Min, FVector2D(-200, -200));
	EXPECT_EQ(Bounds.Max, FVector2D(200, 200));
}

// The cells of one, two and three sites, the last nearly on one line, cover the box exactly:
// each reaches the corners of the box that are nearer to its site than to the others.
TEST(VoronoiCellBuilder, CellsCoverTheBox)
{
	struct FCase
	{
		std::string Name;
		std::vector<FIntPoint> Sites;
	};
	const std::vector<FCase> Cases = {
		{"one site", {FIntPoint(0, 0)}},
		{"two sites", {FIntPoint(-10, 0), FIntPoint(10, 0)}},
		{"three collinear sites", {FIntPoint(-30, 0), FIntPoint(0, 0), FIntPoint(30, 0)}},
		{"three nearly collinear sites", {FIntPoint(-30, 0), FIntPoint(0, 1), FIntPoint(30, 0)}},
		{"four sites on a line", {FIntPoint(-40, 5), FIntPoint(-10, 5), FIntPoint(20, 5), FIntPoint(45, 5)}},
		{"a square of four", {FIntPoint(-20, -10), FIntPoint(20, -10), FIntPoint(20, 10), FIntPoint(-20, 10)}},
		{"a far site", {FIntPoint(0, 0), FIntPoint(100000, 0)}},
	};
	for (const FCase& Case : Cases)
	{
		FVoronoiCellBuilder Builder;
		for (const FIntPoint& Site : Case.Sites)
		{
			Builder.AddPoint(Site);
		}
		FVoronoiCellMap Cells;
		Builder.ComputeCells(Outline100x40, Cells, 0.01f);
		double Total = 0.0;
		for (const auto& [Index, Polygon] : Cells)
		{
			const double Area = SignedArea(Polygon);
			EXPECT_GT(Area, 0.0) << Case.Name << ", site " << Index;
			Total += Area;
		}
		EXPECT_NEAR(Total, 400.0 * 400.0, 1e-6) << Case.Name;
	}
}

TEST(VoronoiCellBuilder, OneSiteGetsTheWholeBoxAndTwoSitesItsHalves)
{
	FVoronoiCellBuilder One;
	One.AddPoint(FIntPoint(5, 5));
	FVoronoiCellMap OneCells;
	One.ComputeCells(Outline100x40, OneCells, 0.01f);
	ASSERT_EQ(OneCells.Num(), 1);
	EXPECT_EQ(*OneCells.Find(0), (std::vector<FVector2D>{FVector2D(-200, -200), FVector2D(200, -200), FVector2D(200, 200), FVector2D(-200, 200)}));

	FVoronoiCellBuilder Two;
	Two.AddPoint(FIntPoint(-10, 0));
	Two.AddPoint(FIntPoint(10, 0));
	FVoronoiCellMap TwoCells;
	Two.ComputeCells(Outline100x40, TwoCells, 0.01f);
	ASSERT_EQ(TwoCells.Num(), 2);
	EXPECT_NEAR(SignedArea(*TwoCells.Find(0)), 200.0 * 400.0, 1e-6);
	EXPECT_NEAR(SignedArea(*TwoCells.Find(1)), 200.0 * 400.0, 1e-6);
	for (const FVector2D& Point : *TwoCells.Find(0))
	{
		EXPECT_LE(Point.X, 0.0);
	}
}

TEST(VoronoiCellBuilder, DuplicateSitesShareOneCell)
{
	FVoronoiCellBuilder Builder;
	Builder.AddPoint(FIntPoint(0, 0));
	Builder.AddPoint(FIntPoint(0, 0));
	Builder.AddPoint(FIntPoint(30, 0));
	FVoronoiCellMap Cells;
	Builder.ComputeCells(Outline100x40, Cells, 0.01f);
	EXPECT_EQ(Cells.Num(), 2);
	EXPECT_TRUE(Cells.Contains(2));
}

// Consecutive edges of a bounded cell share their vertex, and the walk keeps both copies.
TEST(VoronoiCellBuilder, AFiniteVertexOccursTwiceInARow)
{
	FVoronoiCellBuilder Builder;
	Builder.AddPoint(FIntPoint(0, 0));
	for (const FIntPoint& Around : {FIntPoint(20, 0), FIntPoint(0, 20), FIntPoint(-20, 0), FIntPoint(0, -20)})
	{
		Builder.AddPoint(Around);
	}
	FVoronoiCellMap Cells;
	Builder.ComputeCells(Outline100x40, Cells, 0.01f);
	const std::vector<FVector2D>& Centre = *Cells.Find(0);
	ASSERT_EQ(Centre.size(), 8u);
	int32 Repeats = 0;
	for (std::size_t Index = 0; Index < Centre.size(); ++Index)
	{
		Repeats += Centre[Index] == Centre[(Index + 1) % Centre.size()] ? 1 : 0;
	}
	EXPECT_EQ(Repeats, 4) << "each of the square's four corners twice in a row";
	EXPECT_NEAR(SignedArea(Centre), 400.0, 1e-9);
}

TEST(VoronoiCellBuilder, NoSitesOrNoOutlineGiveNoCells)
{
	FVoronoiCellBuilder Empty;
	FVoronoiCellMap Cells;
	Empty.ComputeCells(Outline100x40, Cells, 0.01f);
	EXPECT_EQ(Cells.Num(), 0);

	FVoronoiCellBuilder Builder;
	Builder.AddPoint(FIntPoint(0, 0));
	Builder.ComputeCells({}, Cells, 0.01f);
	EXPECT_EQ(Cells.Num(), 0);
}

// A point beside a segment: the curved edge between their cells comes out as chords whose points
// lie as far from the point as from the segment, and the chords stay within 0.01 of the arc.
TEST(VoronoiCellBuilder, CurvedEdgesAreDiscretisedArcs)
{
	FVoronoiCellBuilder Builder;
	const FVector2D Focus(0, 30);
	Builder.AddPoint(FIntPoint(0, 30));
	Builder.Segments.push_back({FIntPoint(-40, 0), FIntPoint(40, 0)});
	FVoronoiCellMap Cells;
	Builder.ComputeCells(Outline100x40, Cells, 0.01f);
	ASSERT_TRUE(Cells.Contains(0));
	ASSERT_TRUE(Cells.Contains(1));

	// Points of the point's cell below its site, above the segment and between its ends: the arc.
	int32 ArcPoints = 0;
	for (const FVector2D& Point : *Cells.Find(0))
	{
		if (Point.Y < 30.0 && Point.X > -40.0 && Point.X < 40.0)
		{
			++ArcPoints;
			const double ToFocus = std::sqrt(FVector2D::DistSquared(Point, Focus));
			EXPECT_NEAR(ToFocus, Point.Y, 1e-6) << Point.X;
		}
	}
	EXPECT_GT(ArcPoints, 10);
	// The cells still cover the box.
	double Total = 0.0;
	for (const auto& [Index, Polygon] : Cells)
	{
		Total += SignedArea(Polygon);
	}
	EXPECT_NEAR(Total, 400.0 * 400.0, 1.0);
}

TEST(VoronoiArcDiscretizer, ChordsStayWithinTheDistanceOfTheArc)
{
	const FVector2D Focus(3, 40);
	const FVector2D DirectrixStart(-500, -10);
	const FVector2D DirectrixEnd(500, 10);
	// Points of the parabola: equidistant from the focus and the directrix, found along vertical
	// lines by bisection.
	const auto Directrix = [&](const FVector2D& P) {
		const FVector2D D = DirectrixEnd - DirectrixStart;
		return std::abs(D ^ (P - DirectrixStart)) / std::sqrt(D | D);
	};
	const auto OnArc = [&](double X) {
		double Low = X * 0.02 + 0.0;
		double High = 10000.0;
		for (int32 Step = 0; Step < 200; ++Step)
		{
			const double Mid = (Low + High) * 0.5;
			const FVector2D P(X, Mid);
			(std::sqrt(FVector2D::DistSquared(P, Focus)) > Directrix(P) ? Low : High) = Mid;
		}
		return FVector2D(X, (Low + High) * 0.5);
	};
	const FVector2D Start = OnArc(-300);
	const FVector2D End = OnArc(250);
	const std::vector<FVector2D> Points = VoronoiArc::Discretize(Focus, DirectrixStart, DirectrixEnd, Start, End, 0.01);
	ASSERT_GT(Points.size(), 20u);
	EXPECT_EQ(Points.front(), Start);
	EXPECT_EQ(Points.back(), End);
	for (const FVector2D& Point : Points)
	{
		EXPECT_NEAR(std::sqrt(FVector2D::DistSquared(Point, Focus)), Directrix(Point), 1e-6);
	}
	// Every arc point sampled densely lies within 0.01 of the chain of chords.
	for (double X = -300; X <= 250; X += 0.5)
	{
		const FVector2D Arc = OnArc(X);
		double Nearest = 1e300;
		for (std::size_t Index = 0; Index + 1 < Points.size(); ++Index)
		{
			Nearest = std::min(Nearest, DistanceToSegment(Arc, Points[Index], Points[Index + 1]));
		}
		EXPECT_LE(Nearest, 0.01 + 1e-9) << X;
	}
}
