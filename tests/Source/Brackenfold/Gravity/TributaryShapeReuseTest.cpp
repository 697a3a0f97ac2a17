// The tributary shapes a run keeps for its repeated floors: on seeded random floors, the cells and
// the load pieces of a level that repeats another must be those a computation of its own gives,
// and the load pieces must be the cuts of every cell by every deck and region, each pair cut the
// way it always was (kept whole when well inside, cut exactly when both are convex, else by the
// boolean engine).
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceGraph.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNode.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryCellClip.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryCells.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryConvexCells.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryLevels.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFUtils2DBoolean.h"
#include "tests/Source/Brackenfold/Gravity/GravityTestSupport.h"
#include "tests/Source/Brackenfold/Gravity/TributaryTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>

using namespace BF::BuildingAnalysis;
using GravityTest::Rectangle;

namespace
{
struct FFloorInputs
{
	std::vector<FVector2D> Outline;
	std::vector<FTributaryPointItem> Points;
	std::vector<FTributarySegmentItem> Segments;
};

// The upper right quarter is cut away. For 1500 by 1000 the inner corner lies at (750, 500), which
// makes the outline non-convex.
std::vector<FVector2D> LShape(double Width, double Depth)
{
	return {{0, 0}, {Width, 0}, {Width, Depth / 2}, {Width / 2, Depth / 2}, {Width / 2, Depth}, {0, Depth}};
}

// Columns and walls at random places over the outline's box; half the walls run along x, half along y.
FFloorInputs MakeFloor(uint32 Seed, std::vector<FVector2D> Outline, double Width, double Depth)
{
	// Nothing keeps the items apart or on the floor: a wall may run up to 600 units past the box,
	// and on the L-shape an item may stand in the cut-away quarter. The comparisons therefore
	// allow for an item without any area.
	std::mt19937 Random(Seed);
	std::uniform_real_distribution<double> X(0.0, Width);
	std::uniform_real_distribution<double> Y(0.0, Depth);
	std::uniform_real_distribution<double> Length(100.0, 600.0);
	FFloorInputs Floor;
	Floor.Outline = std::move(Outline);
	for (int32 Index = 0; Index < 12; ++Index)
	{
		Floor.Points.push_back({FGuid::NewGuid(), FVector2D(std::round(X(Random)), std::round(Y(Random)))});
	}
	for (int32 Index = 0; Index < 6; ++Index)
	{
		const FVector2D Start(std::round(X(Random)), std::round(Y(Random)));
		// Only the chosen branch draws a length, so each wall takes one draw from Length whichever
		// way it runs.
		const FVector2D Run = Index % 2 == 0 ? FVector2D(Length(Random), 0.0) : FVector2D(0.0, Length(Random));
		Floor.Segments.push_back({FGuid::NewGuid(), Start, Start + Run});
	}
	return Floor;
}

// The same floor with items of new ids, as the next level holds it.
FFloorInputs WithNewIds(FFloorInputs Floor)
{
	// The floor is taken by value, so the caller's floor keeps its ids. Positions and the order of
	// the items stay the same, which lets two floors be compared item by item.
	for (FTributaryPointItem& Item : Floor.Points)
	{
		Item.ItemId = FGuid::NewGuid();
	}
	for (FTributarySegmentItem& Item : Floor.Segments)
	{
		Item.ItemId = FGuid::NewGuid();
	}
	return Floor;
}

// The ids differ between two levels, so an item is known by its place in this list. Both floors
// must hold their items in the same order, as WithNewIds leaves them.
std::vector<FGuid> ItemOrder(const FFloorInputs& Floor)
{
	std::vector<FGuid> Ids;
	for (const FTributarySegmentItem& Item : Floor.Segments)
	{
		Ids.push_back(Item.ItemId);
	}
	for (const FTributaryPointItem& Item : Floor.Points)
	{
		Ids.push_back(Item.ItemId);
	}
	return Ids;
}

// Compares points exactly and in order, without a tolerance, since a reused shape must equal the
// computed one and not merely cover the same ground. The polygons' own Guid values are left out,
// as they differ between computations.
void ExpectSameShapes(const std::vector<FBFPolygon2D>& Actual, const std::vector<FBFPolygon2D>& Expected, const std::string& Where)
{
	ASSERT_EQ(Actual.size(), Expected.size()) << Where;
	for (std::size_t Index = 0; Index < Actual.size(); ++Index)
	{
		EXPECT_EQ(Actual[Index].Points, Expected[Index].Points) << Where << " polygon " << Index;
		ASSERT_EQ(Actual[Index].Holes.size(), Expected[Index].Holes.size()) << Where << " polygon " << Index;
		for (std::size_t Hole = 0; Hole < Actual[Index].Holes.size(); ++Hole)
		{
			EXPECT_EQ(Actual[Index].Holes[Hole].Points, Expected[Index].Holes[Hole].Points) << Where << " polygon " << Index;
		}
	}
}

// Every item's areas in Actual, under the ids of ActualFloor, against Expected's under ExpectedFloor's.
void ExpectSameCells(const FTributaryCellMap& Actual, const FFloorInputs& ActualFloor, const FTributaryCellMap& Expected,
	const FFloorInputs& ExpectedFloor, const std::string& Where)
{
	const std::vector<FGuid> ActualIds = ItemOrder(ActualFloor);
	const std::vector<FGuid> ExpectedIds = ItemOrder(ExpectedFloor);
	// Equal counts come first: the loop looks up only the known ids, so an entry under a foreign
	// id would otherwise go unnoticed.
	ASSERT_EQ(Actual.Num(), Expected.Num()) << Where;
	for (std::size_t Index = 0; Index < ActualIds.size(); ++Index)
	{
		const std::vector<FBFPolygon2D>* Got = Actual.Find(ActualIds[Index]);
		const std::vector<FBFPolygon2D>* Want = Expected.Find(ExpectedIds[Index]);
		// An item missing from both maps counts as equal, since an item off the floor may have no
		// area. Missing from just one is a failure.
		ASSERT_EQ(Got == nullptr, Want == nullptr) << Where << " item " << Index;
		if (Got != nullptr)
		{
			ExpectSameShapes(*Got, *Want, Where + " item " + std::to_string(Index));
		}
	}
}

// Passes no cache, so the result owes nothing to earlier floors and serves as the reference for
// ComputeWith.
FTributaryCellMap ComputeAlone(const FFloorInputs& Floor)
{
	FTributaryCellMap Cells;
	ComputeTributaryCells(Floor.Points, Floor.Segments, Floor.Outline, Cells);
	return Cells;
}

// The caller owns the cache and hands the same one to successive floors. That is what gives a
// later floor the chance to reuse an earlier one's shapes.
FTributaryCellMap ComputeWith(const FFloorInputs& Floor, FTributaryCellShapeCache& Shapes)
{
	FTributaryCellMap Cells;
	ComputeTributaryCells(Floor.Points, Floor.Segments, Floor.Outline, Cells, nullptr, &Shapes);
	return Cells;
}

struct FFloorCase
{
	const char* Name;
	std::vector<FVector2D> Outline;
};

// One convex and one non-convex outline, both within the box of 1500 by 1000 that the test passes
// to MakeFloor. The list is built on the first call and lives until the program ends, so the
// returned reference stays valid.
const std::vector<FFloorCase>& FloorCases()
{
	static const std::vector<FFloorCase> Cases = {
		{"rectangle", Rectangle(FVector2D(0, 0), FVector2D(1500, 1000))},
		{"L-shape", LShape(1500, 1000)},
	};
	return Cases;
}
}

TEST(TributaryShapeReuse, ARepeatedFloorsCellsAreThoseOfItsOwnComputation)
{
	for (const FFloorCase& Case : FloorCases())
	{
		for (uint32 Seed = 1; Seed <= 6; ++Seed)
		{
			const std::string Where = std::string(Case.Name) + " seed " + std::to_string(Seed);
			const FFloorInputs Lower = MakeFloor(Seed, Case.Outline, 1500, 1000);
			const FFloorInputs Upper = WithNewIds(Lower);
			FFloorInputs Moved = WithNewIds(Lower);
			// One column moves by a single unit and all else stays equal. If the cache took this
			// floor for a repeat, the moved column and its neighbours would get the cells of the
			// old position.
			Moved.Points.front().Position.X += 1.0;

			FTributaryCellShapeCache Shapes;
			// The order matters: Lower meets an empty cache, Upper then repeats it, and Moved
			// comes last, when the cache has seen the floor it nearly matches.
			const FTributaryCellMap LowerCells = ComputeWith(Lower, Shapes);
			const FTributaryCellMap UpperCells = ComputeWith(Upper, Shapes);
			const FTributaryCellMap MovedCells = ComputeWith(Moved, Shapes);

			// Each result is held against a computation without a cache for the very same floor,
			// so the first level is checked as well as the repeated one.
			ExpectSameCells(LowerCells, Lower, ComputeAlone(Lower), Lower, Where + " first level");
			ExpectSameCells(UpperCells, Upper, ComputeAlone(Upper), Upper, Where + " repeated level");
			ExpectSameCells(MovedCells, Moved, ComputeAlone(Moved), Moved, Where + " moved column");
			// A repeated level's polygons are its own.
			const std::vector<FGuid> LowerIds = ItemOrder(Lower);
			const std::vector<FGuid> UpperIds = ItemOrder(Upper);
			for (std::size_t Index = 0; Index < LowerIds.size(); ++Index)
			{
				const std::vector<FBFPolygon2D>* First = LowerCells.Find(LowerIds[Index]);
				const std::vector<FBFPolygon2D>* Second = UpperCells.Find(UpperIds[Index]);
				if (First != nullptr && Second != nullptr && !First->empty() && !Second->empty())
				{
					// Equal points are wanted but not equal identities: copying a kept polygon
					// together with its Guid would give two levels' polygons the same id. Items
					// without an area on either level are passed over.
					EXPECT_NE(First->front().Guid, Second->front().Guid) << Where << " item " << Index;
				}
			}
		}
	}
}

namespace
{
// Three bands of 400 make a floor 1200 deep, as deep as it is wide. The regions in the test below
// write 1200 out, so they must change with these values.
constexpr int32 NumDecks = 3;
constexpr double BandDepth = 400.0;
constexpr double FloorWidth = 1200.0;

// The cut of one pair as the load pieces always made it.
std::vector<FBFPolygon2D> CutPair(const FBFPolygon2D& A, const FBFPolygon2D& B)
{
	std::vector<FBFPolygon2D> Kept;
	// The order of the three ways counts. A cell well inside is kept point for point, a convex
	// pair goes through the exact clip, and only the remainder reaches the boolean engine. Another
	// way could give the same area with other points, and the test compares points exactly.
	if (A.Holes.empty() && IsWellInside(A, B))
	{
		Kept.push_back(A);
	}
	else if (A.Holes.empty() && B.Holes.empty() && IsConvexRing(B.Points) && IsConvexRing(A.Points))
	{
		// An empty result from the clip means that nothing of the cell is left, so the pair adds
		// no piece.
		if (std::optional<FBFPolygon2D> Clipped = ClipConvexCell(A, B.Points))
		{
			Kept.push_back(std::move(*Clipped));
		}
	}
	else
	{
		Kept = BFUtils2D::IntersectPolygons(A, B);
	}
	// Slivers are dropped after each cut, so a part that is too small on the deck is gone before
	// the regions are tried.
	std::erase_if(Kept, [](const FBFPolygon2D& Piece) { return Piece.GetArea() < FTributaryLevels::MinPieceArea; });
	return Kept;
}

// Random cells over three bands of decks: rectangles, L-shapes and rectangles with a hole, some
// inside one band, some across two, some off every deck.
std::vector<FBFPolygon2D> MakeCells(uint32 Seed)
{
	std::mt19937 Random(Seed);
	// The ranges reach 100 units past the floor on each side. A cell starting at X = 1250 misses
	// the decks altogether, while one starting at X = -50 may be cut by their edge.
	std::uniform_real_distribution<double> X(-100.0, FloorWidth + 100.0);
	std::uniform_real_distribution<double> Y(-100.0, NumDecks * BandDepth + 100.0);
	std::uniform_real_distribution<double> Size(20.0, 300.0);
	std::vector<FBFPolygon2D> Cells;
	for (int32 Index = 0; Index < 24; ++Index)
	{
		const FVector2D Min(std::round(X(Random)), std::round(Y(Random)));
		const FVector2D Max = Min + FVector2D(std::round(Size(Random)), std::round(Size(Random)));
		const FVector2D Mid = (Min + Max) * 0.5;
		// The 24 cells divide into eight of each kind, so over the seeds the cuts meet convex
		// cells, non-convex ones and cells with holes.
		switch (Index % 3)
		{
		case 0:
			Cells.emplace_back(std::vector<std::vector<FVector2D>>{Rectangle(Min, Max)});
			break;
		case 1:
			Cells.emplace_back(std::vector<std::vector<FVector2D>>{
				{Min, FVector2D(Max.X, Min.Y), FVector2D(Max.X, Mid.Y), Mid, FVector2D(Mid.X, Max.Y), FVector2D(Min.X, Max.Y)}});
			break;
		default:
		{
			FBFPolygon2D Cell(std::vector<std::vector<FVector2D>>{Rectangle(Min, Max)});
			// The hole runs from a quarter to three quarters of each side. For a cell from (0, 0)
			// to (200, 100) Mid is (100, 50) and the hole spans (50, 25) to (150, 75).
			Cell.AddHoleRaw(Rectangle(Min + (Mid - Min) * 0.5, Mid + (Max - Mid) * 0.5));
			Cells.push_back(std::move(Cell));
			break;
		}
		}
	}
	return Cells;
}

// Band 1 covers Y from 400 to 800. Neighbouring bands share an edge and do not overlap, so a cell
// across that edge is split between two decks. Ids are new on each call, so repeated levels have
// equal deck shapes under different ids.
FTributaryDeckRecord MakeBandDeck(int32 Band)
{
	FTributaryDeckRecord Deck;
	Deck.Id = FGuid::NewGuid();
	Deck.Rings = {Rectangle(FVector2D(0, Band * BandDepth), FVector2D(FloorWidth, (Band + 1) * BandDepth))};
	Deck.Assembly.AssemblyId = FGuid::NewGuid();
	Deck.Assembly.Products.emplace_back();
	return Deck;
}

// Levels of the same cells (under new item ids on each level), three band decks with a topping
// each, and the same two regions above every level but the top.
class FRepeatedLevels
{
public:
	FRepeatedLevels(int32 NumLevels, const std::vector<FBFPolygon2D>& Cells, const std::vector<FTributaryRegion>& RegionsAbove)
	{
		Buildings.resize(static_cast<std::size_t>(NumLevels));
		Levels.LevelOutlines.assign(static_cast<std::size_t>(NumLevels), Rectangle(FVector2D(0, 0), FVector2D(FloorWidth, NumDecks * BandDepth)));
		Levels.LevelHeights.assign(static_cast<std::size_t>(NumLevels), 300.0f);
		Levels.Cells.resize(static_cast<std::size_t>(NumLevels));
		Levels.Regions.resize(static_cast<std::size_t>(NumLevels));
		Toppings.resize(static_cast<std::size_t>(NumLevels));
		for (int32 Level = 0; Level < NumLevels; ++Level)
		{
			// Two cells per item, so an item's pieces come from more than one cell.
			for (std::size_t Index = 0; Index + 1 < Cells.size(); Index += 2)
			{
				Levels.Cells[Level].Add(FGuid::NewGuid(), {Cells[Index], Cells[Index + 1]});
			}
			// A level reads the regions stored for the level above it, so the entry of level 0
			// serves no level and stays empty.
			if (Level > 0)
			{
				Levels.Regions[Level] = RegionsAbove;
			}
			std::vector<FTributaryDeckRecord>& Decks = Levels.Decks.emplace_back();
			for (int32 Band = 0; Band < NumDecks; ++Band)
			{
				Decks.push_back(MakeBandDeck(Band));
				FBFProductInstance Topping = GravityTest::MakeTopping(FVector2D(0, Band * BandDepth), FVector2D(FloorWidth, (Band + 1) * BandDepth));
				// Ties each topping to its band's deck, so the pieces cut by that deck land on
				// this topping's node and PiecesOf can read them by deck number.
				Topping.OwnerId = Decks.back().Id;
				Toppings[Level].push_back(Buildings[Level].Add(Topping));
			}
			// Runs after the level's last topping is added, so the graph receives the full list of
			// instances. No separate build step is needed with this class.
			Graph.AddLevel(Level, FGuid(0, 0, 0, static_cast<uint32>(Level + 1)), Buildings[Level].Instances);
		}
	}

	// The pieces the level's deck's topping must hold: for each item, cell and region in order,
	// the cell cut by the deck, then by the region.
	std::vector<FTributaryPiece> ExpectedPieces(int32 Level, int32 Deck) const
	{
		// The top level has no entry above it to read. It gets one region made of its whole
		// outline, with the roof kind and an empty id.
		const bool bTop = Level + 1 == static_cast<int32>(Buildings.size());
		const std::vector<FTributaryRegion> Roof = {{FTributaryRegion::RoofKind, FGuid(), {Levels.LevelOutlines[Level]}}};
		const std::vector<FTributaryRegion>& Regions = bTop ? Roof : Levels.Regions[Level + 1];
		const FBFPolygon2D DeckPolygon(Levels.Decks[Level][Deck].Rings);
		const double Elevation = Levels.GetElevation(Level);
		std::vector<FTributaryPiece> Pieces;
		// The nesting of the loops fixes the order of the pieces: item, cell, part on the deck,
		// region, part in the region. The test compares by position, so changing this nesting
		// changes what it demands.
		for (const auto& [ItemId, ItemCells] : Levels.Cells[Level])
		{
			for (const FBFPolygon2D& Cell : ItemCells)
			{
				for (const FBFPolygon2D& OnDeck : CutPair(Cell, DeckPolygon))
				{
					for (const FTributaryRegion& Region : Regions)
					{
						for (const FBFPolygon2D& Piece : CutPair(OnDeck, FBFPolygon2D(Region.Rings)))
						{
							FTributaryPiece& Expected = Pieces.emplace_back();
							// The rings are lifted with the same function and elevation that
							// FTributaryLevels offers, so what this method works out on its own is
							// the cutting, the order and the ids.
							Expected.Rings = FTributaryLevels::ToElevatedRings(Elevation, Piece);
							Expected.RegionKind = Region.Kind;
							Expected.RegionId = Region.RegionId;
							Expected.ItemId = ItemId;
						}
					}
				}
			}
		}
		return Pieces;
	}

	// Deck is the band number, since the toppings were stored in the order of the bands. The
	// result refers to the list held by the graph's node.
	const std::vector<FTributaryPiece>& PiecesOf(int32 Level, int32 Deck) const
	{
		return Graph.NodesByInstanceId[Level].FindChecked(Toppings[Level][Deck]->InstanceId)->TributaryPieces;
	}

	std::vector<GravityTest::FTestLevel> Buildings;
	std::vector<std::vector<FBFProductInstance*>> Toppings;
	FTributaryLevels Levels;
	FConnectedInstanceGraph Graph;
};
}

TEST(TributaryShapeReuse, LoadPiecesAreEveryCellCutByEveryDeckAndRegionOnEveryRepeatedLevel)
{
	// Levels 0 to 2 have equal cells, decks and regions, so levels 1 and 2 are true repeats. Level
	// 3 has the same cells and decks but lies under the roof, so pieces cut by the two regions
	// would be wrong there.
	constexpr int32 NumLevels = 4;
	for (uint32 Seed = 1; Seed <= 6; ++Seed)
	{
		// The two regions meet at X = 700 and together cover the floor of 1200 by 1200. A cell
		// across that line gives a piece in each, told apart by kind and id.
		const std::vector<FTributaryRegion> RegionsAbove = {
			{0, FGuid::NewGuid(), {Rectangle(FVector2D(0, 0), FVector2D(700, 1200))}},
			{1, FGuid::NewGuid(), {Rectangle(FVector2D(700, 0), FVector2D(1200, 1200))}},
		};
		FRepeatedLevels Fixture(NumLevels, MakeCells(Seed), RegionsAbove);
		// One cache serves all levels of a seed, and the next seed starts with an empty one.
		FTributaryPieceShapeCache Shapes;
		for (int32 Level = 0; Level < NumLevels; ++Level)
		{
			// All levels are built before the first comparison, so a later level that disturbed
			// the pieces of an earlier one would show.
			Fixture.Levels.BuildTributaryPieces(Level, Fixture.Graph, &Shapes);
		}
		for (int32 Level = 0; Level < NumLevels; ++Level)
		{
			for (int32 Deck = 0; Deck < NumDecks; ++Deck)
			{
				const std::string Where = "seed " + std::to_string(Seed) + " level " + std::to_string(Level) + " deck " + std::to_string(Deck);
				const std::vector<FTributaryPiece> Expected = Fixture.ExpectedPieces(Level, Deck);
				const std::vector<FTributaryPiece>& Actual = Fixture.PiecesOf(Level, Deck);
				// Stops at a differing count, because the loop below indexes both lists with the
				// same number.
				ASSERT_EQ(Actual.size(), Expected.size()) << Where;
				for (std::size_t Index = 0; Index < Actual.size(); ++Index)
				{
					// The ids tell whether a reused shape was put under the right item: the cells
					// repeat on each level, but their item ids are new there.
					EXPECT_EQ(Actual[Index].ItemId, Expected[Index].ItemId) << Where << " piece " << Index;
					EXPECT_EQ(Actual[Index].RegionId, Expected[Index].RegionId) << Where << " piece " << Index;
					EXPECT_EQ(Actual[Index].RegionKind, Expected[Index].RegionKind) << Where << " piece " << Index;
					// The rings must match exactly, elevation included. The pieces of level 1 lie
					// 300 units above those of level 0, so rings handed on with their old height
					// would fail.
					EXPECT_EQ(Actual[Index].Rings, Expected[Index].Rings) << Where << " piece " << Index;
				}
			}
		}
	}
}
