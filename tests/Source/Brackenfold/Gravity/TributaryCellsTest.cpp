#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryCells.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryLevels.h"
#include "tests/Source/Brackenfold/Gravity/TributaryTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace BF::BuildingAnalysis;
using GravityTest::Rectangle;
using GravityTest::TotalArea;

namespace
{
const std::vector<FVector2D> Floor = Rectangle(FVector2D(0, 0), FVector2D(1000, 600));

std::vector<FTributarySiteRecord> SitesOf(const FTributaryRawOutput& Raw, const FGuid& ItemId)
{
	std::vector<FTributarySiteRecord> Sites;
	for (const FTributarySiteRecord& Site : Raw.Sites)
	{
		if (Site.ItemId == ItemId)
		{
			Sites.push_back(Site);
		}
	}
	return Sites;
}
}

TEST(TributaryCells, ASegmentIsSampledAboutEvery32UnitsFromItsShrunkEnds)
{
	struct FCase
	{
		FVector2D Start;
		FVector2D End;
		std::vector<FVector2D> Samples;
	};
	const std::vector<FCase> Cases = {
		// 100 units: the ends pulled in by 2, 96 apart, and 92 / 32 = 2 samples.
		{FVector2D(100, 300), FVector2D(200, 300), {FVector2D(102, 300), FVector2D(198, 300)}},
		// 4 units: both ends pulled onto the middle.
		{FVector2D(100, 300), FVector2D(104, 300), {FVector2D(102, 300), FVector2D(102, 300)}},
		// 200 units: 196 between the shrunk ends, 192 / 32 = 6 samples, truncated onto the grid.
		{FVector2D(100, 100), FVector2D(100, 300),
			{FVector2D(100, 102), FVector2D(100, 141), FVector2D(100, 180), FVector2D(100, 219), FVector2D(100, 258), FVector2D(100, 298)}},
	};
	for (const FCase& Case : Cases)
	{
		const FTributarySegmentItem Wall{FGuid::NewGuid(), Case.Start, Case.End};
		FTributaryCellMap Cells;
		FTributaryRawOutput Raw;
		ComputeTributaryCells({}, {Wall}, Floor, Cells, &Raw);
		const std::vector<FTributarySiteRecord> Sites = SitesOf(Raw, Wall.ItemId);
		ASSERT_EQ(Sites.size(), Case.Samples.size()) << Case.End.X << "," << Case.End.Y;
		for (std::size_t Index = 0; Index < Sites.size(); ++Index)
		{
			EXPECT_EQ(FVector2D(Sites[Index].X, Sites[Index].Y), Case.Samples[Index]) << Index;
		}
	}
}

// The two samples of a 4-unit segment are one site with one cell; alone on the floor it takes it all.
TEST(TributaryCells, AShortSegmentHasOneSite)
{
	const FTributarySegmentItem Wall{FGuid::NewGuid(), FVector2D(100, 300), FVector2D(104, 300)};
	FTributaryCellMap Cells;
	FTributaryRawOutput Raw;
	ComputeTributaryCells({}, {Wall}, Floor, Cells, &Raw);
	ASSERT_NE(Raw.Cells.Find(Wall.ItemId), nullptr);
	EXPECT_EQ(Raw.Cells.Find(Wall.ItemId)->size(), 1u);
	ASSERT_NE(Cells.Find(Wall.ItemId), nullptr);
	EXPECT_NEAR(TotalArea(*Cells.Find(Wall.ItemId)), 600000.0, 1.0);
}

TEST(TributaryCells, AColumnOnAWallsRoundedShrunkEndGetsNoSiteAndNoArea)
{
	const FTributarySegmentItem Wall{FGuid::NewGuid(), FVector2D(100, 300), FVector2D(500, 300)};
	const FTributaryPointItem OnEnd{FGuid::NewGuid(), FVector2D(102.3, 299.6)};
	const FTributaryPointItem Apart{FGuid::NewGuid(), FVector2D(800, 300)};
	FTributaryCellMap Cells;
	FTributaryRawOutput Raw;
	ComputeTributaryCells({OnEnd, Apart}, {Wall}, Floor, Cells, &Raw);
	EXPECT_EQ(Cells.Find(OnEnd.ItemId), nullptr);
	EXPECT_EQ(SitesOf(Raw, OnEnd.ItemId).size(), 1u) << "listed among the sites all the same";
	EXPECT_NE(Cells.Find(Apart.ItemId), nullptr);
	EXPECT_NEAR(TotalArea(Cells), 600000.0, 600000.0 * 0.005);
}

// One column takes the whole floor and two share it; a wall's single cell never reaches outside.
TEST(TributaryCells, AreasPartitionTheFloor)
{
	const FTributaryPointItem Left{FGuid::NewGuid(), FVector2D(250, 300)};
	const FTributaryPointItem Right{FGuid::NewGuid(), FVector2D(750, 300)};
	const FTributarySegmentItem Short{FGuid::NewGuid(), FVector2D(500, 100), FVector2D(500, 104)};

	FTributaryCellMap One;
	ComputeTributaryCells({Left}, {}, Floor, One);
	EXPECT_NEAR(TotalArea(*One.Find(Left.ItemId)), 600000.0, 1.0);

	FTributaryCellMap Two;
	ComputeTributaryCells({Left, Right}, {}, Floor, Two);
	EXPECT_NEAR(TotalArea(*Two.Find(Left.ItemId)), 300000.0, 1.0);
	EXPECT_NEAR(TotalArea(*Two.Find(Right.ItemId)), 300000.0, 1.0);

	FTributaryCellMap Wall;
	ComputeTributaryCells({}, {Short}, Floor, Wall);
	for (const FBFPolygon2D& Piece : *Wall.Find(Short.ItemId))
	{
		EXPECT_GE(Piece.Bounds.Min.X, -1.0);
		EXPECT_LE(Piece.Bounds.Max.X, 1001.0);
	}
}

// A wall across a notch of an L-shaped floor: its area falls in two pieces, both kept.
TEST(TributaryCells, EveryPieceOfAClippedCellIsKept)
{
	const std::vector<FVector2D> LFloor = {FVector2D(0, 0), FVector2D(1000, 0), FVector2D(1000, 1000), FVector2D(600, 1000), FVector2D(600, 400),
		FVector2D(400, 400), FVector2D(400, 1000), FVector2D(0, 1000)};
	const FTributarySegmentItem Wall{FGuid::NewGuid(), FVector2D(100, 700), FVector2D(900, 700)};
	const FTributaryPointItem Column{FGuid::NewGuid(), FVector2D(500, 100)};
	FTributaryCellMap Cells;
	ComputeTributaryCells({Column}, {Wall}, LFloor, Cells);
	ASSERT_NE(Cells.Find(Wall.ItemId), nullptr);
	EXPECT_EQ(Cells.Find(Wall.ItemId)->size(), 2u);
	EXPECT_NEAR(TotalArea(Cells), 1000.0 * 1000.0 - 200.0 * 600.0, 1000.0 * 1000.0 * 0.005);
}

TEST(TributaryCells, AWallsAreaReachesHalfwayToTheNextWallAlongItsWholeLength)
{
	// The corridor of a deck between two walls of two layers: the walls at 500, 510 and 700 and
	// the beams of the bays beside it that end at its corners give it sites. The cells at the
	// walls' ends reach far past the outline at a shallow slant, and cutting only their union lost
	// the strip between 600 and 605 to the ring cleaning.
	const FGuid Middle = FGuid::NewGuid();
	std::vector<FTributarySegmentItem> Items = {{FGuid::NewGuid(), FVector2D(2000, 500), FVector2D(0, 500)},
		{Middle, FVector2D(2000, 510), FVector2D(0, 510)}, {FGuid::NewGuid(), FVector2D(2000, 700), FVector2D(0, 700)}};
	for (const double X : {0.0, 2000.0})
	{
		Items.push_back({FGuid::NewGuid(), FVector2D(X, 0), FVector2D(X, 500)});
		Items.push_back({FGuid::NewGuid(), FVector2D(X, 700), FVector2D(X, 1200)});
	}
	FTributaryCellMap Cells;
	ComputeTributaryCells({}, Items, Rectangle(FVector2D(0, 500), FVector2D(2000, 700)), Cells);

	ASSERT_NE(Cells.Find(Middle), nullptr);
	EXPECT_NEAR(TotalArea(*Cells.Find(Middle)), 2000.0 * 100.0, 500.0);
}

TEST(TributaryCells, SequentialAndParallelLoopsGiveTheSameCells)
{
	std::vector<FTributaryPointItem> Columns;
	for (int32 I = 0; I < 6; ++I)
	{
		for (int32 J = 0; J < 4; ++J)
		{
			Columns.push_back({FGuid::NewGuid(), FVector2D(80 + I * 170 + J * 7, 70 + J * 150)});
		}
	}
	const std::vector<FTributarySegmentItem> Walls = {{FGuid::NewGuid(), FVector2D(40, 580), FVector2D(900, 560)}};
	FTributaryCellMap Parallel;
	ComputeTributaryCells(Columns, Walls, Floor, Parallel);
	FTributaryCellMap Sequential;
	{
		GravityTest::FScopedSequentialLoops InSequence;
		ComputeTributaryCells(Columns, Walls, Floor, Sequential);
	}
	ASSERT_EQ(Parallel.Num(), Sequential.Num());
	auto SequentialEntry = Sequential.begin();
	for (const auto& [ItemId, Polygons] : Parallel)
	{
		EXPECT_EQ(ItemId, SequentialEntry->Key);
		ASSERT_EQ(Polygons.size(), SequentialEntry->Value.size());
		for (std::size_t Index = 0; Index < Polygons.size(); ++Index)
		{
			EXPECT_TRUE(Polygons[Index].IsNearlyEqual(SequentialEntry->Value[Index]));
		}
		++SequentialEntry;
	}
}

TEST(UncoveredRegions, PartsOfTheLevelBelowThatTheLevelDoesNotCover)
{
	struct FCase
	{
		const char* Name;
		std::vector<FVector2D> Lower;
		std::vector<FVector2D> Upper;
		std::size_t Regions;
		double Area;
	};
	// Slivers are measured apart from the upper level, which the lower one does not reach: a lower
	// level of 1.4 square units is dropped, one of 1.5 kept.
	const auto Square = [](double Area) { return Rectangle(FVector2D(5000, 5000), FVector2D(5000 + std::sqrt(Area), 5000 + std::sqrt(Area))); };
	const std::vector<FVector2D> Lower = Rectangle(FVector2D(0, 0), FVector2D(1000, 1000));
	const std::vector<FCase> Cases = {
		{"a sliver of 1.4", Square(1.4), Lower, 0, 0.0},
		{"a sliver of 1.5", Square(1.5), Lower, 1, 1.5},
		{"under a larger level", Rectangle(FVector2D(100, 100), FVector2D(900, 900)), Lower, 0, 0.0},
		{"a setback", Lower, Rectangle(FVector2D(0, 0), FVector2D(600, 1000)), 1, 400000.0},
	};
	for (const FCase& Case : Cases)
	{
		FTributaryLevels Levels;
		Levels.LevelOutlines = {Case.Lower, Case.Upper};
		Levels.Regions.resize(2);
		Levels.ComputeUncoveredRegions(0);
		Levels.ComputeUncoveredRegions(1);
		EXPECT_TRUE(Levels.Regions[0].empty()) << Case.Name;
		ASSERT_EQ(Levels.Regions[1].size(), Case.Regions) << Case.Name;
		for (const FTributaryRegion& Region : Levels.Regions[1])
		{
			EXPECT_EQ(Region.Kind, FTributaryRegion::RoofKind);
			EXPECT_EQ(Region.RegionId, FGuid());
			EXPECT_NEAR(FBFPolygon2D(Region.Rings).GetArea(), Case.Area, Case.Area * 0.01) << Case.Name;
		}
	}
}
