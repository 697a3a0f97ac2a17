/*
 * Builds small floors in memory and checks how BuildTributaryPieces cuts cells by decks and
 * regions and hangs the resulting pieces on the topping nodes of the graph. The fixture makes the
 * decks and their toppings, and a test then adds cells or regions or alters a deck or topping.
 * Only after that does it call BuildGraph, then BuildTributaryPieces for a level, and read the
 * result through PiecesOf. The expected areas and elevations are worked out by hand from a floor
 * of 1000 by 800 units.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceGraph.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNode.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryLevels.h"
#include "tests/Source/Brackenfold/Gravity/GravityTestSupport.h"
#include "tests/Source/Brackenfold/Gravity/TributaryTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace BF::BuildingAnalysis;
using GravityTest::PieceArea;
using GravityTest::Rectangle;

namespace
{
const FVector2D FloorMin(0, 0);
const FVector2D FloorMax(1000, 800);

// A deck that qualifies for pieces: it has an assembly id and one product, and its Flags keep
// their default. IneligibleDecksGiveNoPieces undoes one of these at a time.
FTributaryDeckRecord MakeDeck(const std::vector<FVector2D>& Outline)
{
	FTributaryDeckRecord Deck;
	Deck.Id = FGuid::NewGuid();
	Deck.Rings = {Outline};
	Deck.Assembly.AssemblyId = FGuid::NewGuid();
	Deck.Assembly.Products.emplace_back();
	return Deck;
}

// Levels of one floor each, a topping on each owned by the level's one deck, and a graph of them.
class FPieceFixture
{
public:
	// The per-level lists are all sized here, so a test can index Cells and Regions by level at
	// once. Heights is taken as given and needs one entry per level.
	explicit FPieceFixture(int32 NumLevels, const std::vector<float>& Heights)
	{
		Buildings.resize(NumLevels);
		Levels.LevelOutlines.assign(NumLevels, Rectangle(FloorMin, FloorMax));
		Levels.LevelHeights = Heights;
		Levels.Cells.resize(NumLevels);
		Levels.Regions.resize(NumLevels);
		for (int32 Level = 0; Level < NumLevels; ++Level)
		{
			Levels.Decks.push_back({MakeDeck(Rectangle(FloorMin, FloorMax))});
			FBFProductInstance Topping = GravityTest::MakeTopping(FloorMin, FloorMax);
			// The owner id is the link by which a deck's pieces find their topping; with another
			// id there the pieces are skipped.
			Topping.OwnerId = Levels.Decks[Level][0].Id;
			// The pointer is kept so that a test can still change the topping before BuildGraph,
			// and so that PiecesOf can look up its node by instance id.
			Toppings.push_back(Buildings[Level].Add(Topping));
		}
	}

	// Call this once, after the last change to a topping and before BuildTributaryPieces, which
	// writes into the nodes made here. The level ids start at 1, so no level gets the all-zero id.
	void BuildGraph()
	{
		for (int32 Level = 0; Level < static_cast<int32>(Buildings.size()); ++Level)
		{
			Graph.AddLevel(Level, FGuid(0, 0, 0, static_cast<uint32>(Level + 1)), Buildings[Level].Instances);
		}
	}

	// The node must exist, as FindChecked does not tolerate a missing key, so BuildGraph has to
	// come first. The result refers into the graph and is not a copy.
	const std::vector<FTributaryPiece>& PiecesOf(int32 Level) const
	{
		return Graph.NodesByInstanceId[Level].FindChecked(Toppings[Level]->InstanceId)->TributaryPieces;
	}

	std::vector<GravityTest::FTestLevel> Buildings;
	std::vector<FBFProductInstance*> Toppings;
	FTributaryLevels Levels;
	FConnectedInstanceGraph Graph;
};
}

TEST(TributaryPieces, OneLevelIsCutByItsCellsAndDecksUnderOneRoofRegion)
{
	FPieceFixture Fixture(1, {300.0f});
	const FGuid Left = FGuid::NewGuid();
	const FGuid Right = FGuid::NewGuid();
	Fixture.Levels.Cells[0].Add(Left, {FBFPolygon2D({Rectangle(FVector2D(0, 0), FVector2D(500, 800))})});
	Fixture.Levels.Cells[0].Add(Right, {FBFPolygon2D({Rectangle(FVector2D(500, 0), FVector2D(1000, 800))})});
	Fixture.BuildGraph();
	Fixture.Levels.BuildTributaryPieces(0, Fixture.Graph);

	const std::vector<FTributaryPiece>& Pieces = Fixture.PiecesOf(0);
	ASSERT_EQ(Pieces.size(), 2u);
	// The pieces are expected in the order in which the cells were added, Left before Right.
	EXPECT_EQ(Pieces[0].ItemId, Left);
	EXPECT_EQ(Pieces[1].ItemId, Right);
	for (const FTributaryPiece& Piece : Pieces)
	{
		// There is no level above, so the pieces fall under the roof kind with an empty region id.
		// Each half is 500 by 800, hence 400000.
		EXPECT_EQ(Piece.RegionKind, FTributaryRegion::RoofKind);
		EXPECT_EQ(Piece.RegionId, FGuid());
		EXPECT_NEAR(PieceArea(Piece), 400000.0, 1.0);
		for (const FVector& Point : Piece.Rings.front())
		{
			// The lowest level's pieces lie at 300, the level's own height, and not at zero.
			// Equality is exact because 300 has an exact float value.
			EXPECT_EQ(Point.Z, 300.0);
		}
	}
}

TEST(TributaryPieces, IneligibleDecksGiveNoPieces)
{
	struct FCase
	{
		const char* Name;
		void (*Spoil)(FTributaryDeckRecord&);
	};
	const std::vector<FCase> Cases = {
		{"no assembly id", [](FTributaryDeckRecord& Deck) { Deck.Assembly.AssemblyId = FGuid(); }},
		{"no products", [](FTributaryDeckRecord& Deck) { Deck.Assembly.Products.clear(); }},
		{"flagged", [](FTributaryDeckRecord& Deck) { Deck.Flags = 1; }},
	};
	for (const FCase& Case : Cases)
	{
		FPieceFixture Fixture(1, {300.0f});
		// The cell covers the whole floor, so an empty result can only come from the spoiled deck.
		Fixture.Levels.Cells[0].Add(FGuid::NewGuid(), {FBFPolygon2D({Rectangle(FloorMin, FloorMax)})});
		// The flagged case leaves the topping's Dimensionality as MakeTopping set it. With the
		// value 2 a flagged deck's topping does get a piece, as
		// AFlaggedDecksPlanarToppingTakesItsOwnOutline shows.
		Case.Spoil(Fixture.Levels.Decks[0][0]);
		Fixture.BuildGraph();
		Fixture.Levels.BuildTributaryPieces(0, Fixture.Graph);
		EXPECT_TRUE(Fixture.PiecesOf(0).empty()) << Case.Name;
	}
}

TEST(TributaryPieces, ALevelsPiecesLieAtTheSumOfTheHeightsUpToIt)
{
	// These heights are sums of powers of two, so they and their totals, 310.5, 600.75 and 905.75,
	// are exact in floating point and can be compared without a tolerance.
	FPieceFixture Fixture(3, {310.5f, 290.25f, 305.0f});
	for (int32 Level = 0; Level < 3; ++Level)
	{
		Fixture.Levels.Cells[Level].Add(FGuid::NewGuid(), {FBFPolygon2D({Rectangle(FloorMin, FloorMax)})});
		// The space over each lower floor: the next level's region.
		if (Level > 0)
		{
			Fixture.Levels.Regions[Level].push_back({0, FGuid::NewGuid(), {Rectangle(FloorMin, FloorMax)}});
		}
	}
	Fixture.BuildGraph();
	for (int32 Level = 0; Level < 3; ++Level)
	{
		Fixture.Levels.BuildTributaryPieces(Level, Fixture.Graph);
	}
	const double Elevations[] = {310.5, 310.5 + 290.25, 310.5 + 290.25 + 305.0};
	for (int32 Level = 0; Level < 3; ++Level)
	{
		const std::vector<FTributaryPiece>& Pieces = Fixture.PiecesOf(Level);
		ASSERT_EQ(Pieces.size(), 1u) << Level;
		EXPECT_EQ(Pieces[0].Rings.front().front().Z, Elevations[Level]) << Level;
		// A level takes its regions from the entry of the level above: level 0 from Regions[1],
		// level 1 from Regions[2]. Level 2 is the top and falls back to the roof.
		EXPECT_EQ(Pieces[0].RegionKind, Level < 2 ? 0 : FTributaryRegion::RoofKind) << Level;
		EXPECT_EQ(Pieces[0].RegionId, Level < 2 ? Fixture.Levels.Regions[Level + 1][0].RegionId : FGuid()) << Level;
	}
}

// A planar topping of a flagged deck takes its own outline, less its openings, cut by the regions.
TEST(TributaryPieces, AFlaggedDecksPlanarToppingTakesItsOwnOutline)
{
	// No cells are added here, so the one piece expected can only come from the topping itself.
	FPieceFixture Fixture(1, {300.0f});
	Fixture.Levels.Decks[0][0].Flags = 1;
	Fixture.Toppings[0]->Dimensionality.Value = 2;
	FBFPlanarHole Hole;
	for (const FVector2D& Point : Rectangle(FVector2D(100, 100), FVector2D(200, 200)))
	{
		Hole.Points.emplace_back(Point.X, Point.Y, 0.0);
	}
	Fixture.Toppings[0]->Holes.push_back(Hole);
	Fixture.BuildGraph();
	Fixture.Levels.BuildTributaryPieces(0, Fixture.Graph);
	const std::vector<FTributaryPiece>& Pieces = Fixture.PiecesOf(0);
	ASSERT_EQ(Pieces.size(), 1u);
	// With no cell behind the piece, the topping's own instance id stands as the item id.
	EXPECT_EQ(Pieces[0].ItemId, Fixture.Toppings[0]->InstanceId);
	EXPECT_EQ(Pieces[0].Rings.size(), 2u);
	// The opening is 100 by 100, so 800000 - 10000 = 790000 remains, held as an outer ring and one
	// hole.
	EXPECT_NEAR(PieceArea(Pieces[0]), 800000.0 - 10000.0, 1.0);
}

TEST(TributaryPieces, APieceOfADeckWithoutOwnerToppingIsSkipped)
{
	FPieceFixture Fixture(1, {300.0f});
	// The new owner id belongs to no deck. The cell and the deck still qualify, so only the lookup
	// of the topping can fail.
	Fixture.Toppings[0]->OwnerId = FGuid::NewGuid();
	Fixture.Levels.Cells[0].Add(FGuid::NewGuid(), {FBFPolygon2D({Rectangle(FloorMin, FloorMax)})});
	Fixture.BuildGraph();
	Fixture.Levels.BuildTributaryPieces(0, Fixture.Graph);
	EXPECT_TRUE(Fixture.PiecesOf(0).empty());
}

// A bay of one purlin: the purlin's cell reaches within a unit of the deck's outline, and the other
// cell is the rest of the deck with the purlin's cell as its hole. The pieces cover the floor once.
TEST(TributaryPieces, PiecesOfACellNearTheDecksOutlineSumToTheFloor)
{
	FPieceFixture Fixture(1, {300.0f});
	// A rhombus with diagonals of 998 and 400, so its area is 998 * 400 / 2 = 199600. Its left and
	// right tips lie one unit from the deck's edges.
	const std::vector<FVector2D> PurlinCell = {{1, 400}, {500, 200}, {999, 400}, {500, 600}};
	FBFPolygon2D Rest({Rectangle(FloorMin, FloorMax)});
	Rest.AddHoleRaw(PurlinCell);
	const FGuid Purlin = FGuid::NewGuid();
	const FGuid Beams = FGuid::NewGuid();
	Fixture.Levels.Cells[0].Add(Purlin, {FBFPolygon2D({PurlinCell})});
	Fixture.Levels.Cells[0].Add(Beams, {Rest});
	Fixture.BuildGraph();
	Fixture.Levels.BuildTributaryPieces(0, Fixture.Graph);

	double Total = 0.0;
	double OfPurlin = 0.0;
	for (const FTributaryPiece& Piece : Fixture.PiecesOf(0))
	{
		// The rest of the floor has 800000 - 199600 = 600400. If its hole were lost, the total
		// would be 999600, with the purlin's cell carried twice.
		Total += PieceArea(Piece);
		OfPurlin += Piece.ItemId == Purlin ? PieceArea(Piece) : 0.0;
	}
	EXPECT_NEAR(OfPurlin, 998.0 * 400.0 / 2.0, 1.0) << "the purlin carries its cell once";
	EXPECT_NEAR(Total, 1000.0 * 800.0, 1.0) << "every part of the floor is carried once";
}
