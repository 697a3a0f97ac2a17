/*
 * Exercises the two stages that divide a level's floor among the members collecting load and hang
 * the resulting pieces on the toppings. The fixture fills one entry per level in the shared Data:
 * outline, height, spaces and deck regions. Nodes have to be in the graph before a stage runs. The
 * areas stage then writes a cell map for the level, and the load-pieces stage cuts those cells
 * against the regions and leaves the pieces on the topping nodes. Most tests make the nodes
 * directly and set their flags or cells by hand, while the last one runs the whole chain from the
 * links to the graph update.
 */
#include "Source/Brackenfold/Frameworks/Localhub/BFLocalhubUpdateQueue.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFGravityPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNode.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryDeckRecord.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFTributaryAreasStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFTributaryLoadPiecesStage.h"
#include "tests/Source/Brackenfold/Gravity/GravityTestSupport.h"
#include "tests/Source/Brackenfold/Gravity/TakedownStagesFixture.h"
#include "tests/Source/Brackenfold/Gravity/TributaryTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace GravityTest;
using namespace BF::BuildingAnalysis;
using enum EBFStructuralRole;

namespace
{
// The common floor is 1000 by 800, so the area sums below are compared with 800000, and those of a
// 500 wide half with 400000.
const FVector2D FloorMin(0, 0);
const FVector2D FloorMax(1000, 800);

// A deck region with an assembly that carries a product, as the inputs stage snapshots it.
FBFDeckRegionSnapshot MakeDeckRegion(const std::vector<std::vector<FVector2D>>& Loops)
{
	// Callers pass the outer boundary as the first loop and openings after it. The ids are new on
	// each call, so a test that has to compare or refer to them keeps the snapshot it built.
	FBFDeckRegionSnapshot Region;
	Region.DeckRegionId = FGuid::NewGuid();
	Region.EdgeLoops = Loops;
	Region.Assembly.AssemblyId = FGuid::NewGuid();
	Region.Assembly.Products.emplace_back();
	return Region;
}

// The takedown data with the floors of every level: the outline and height that the inputs stage
// collects, and the deck regions and spaces the test gives each level.
class FTributaryStages : public FTakedownStages
{
public:
	// Outlines decides how many levels get floor data, so it needs one entry for each entry of
	// Levels. Both levels of a two-level test share the one Height.
	explicit FTributaryStages(const std::vector<std::vector<FBFProductInstance>>& Levels,
		const std::vector<std::vector<FVector2D>>& Outlines, float Height = 300.0f)
		: FTakedownStages(Levels)
	{
		// The four lists are parallel and indexed by level. Regions and DeckRegions start with an
		// empty entry, which lets a test write to index 0 or 1 at once.
		for (const std::vector<FVector2D>& Outline : Outlines)
		{
			Data.Tributary.LevelOutlines.push_back(Outline);
			Data.Tributary.LevelHeights.push_back(Height);
			Data.Tributary.Regions.emplace_back();
			Data.DeckRegions.emplace_back();
		}
	}

	// The nodes of every level, as stage 2 makes them, without linking them.
	void AddNodes()
	{
		for (int32 Level = 0; Level < static_cast<int32>(Data.LevelInstances.size()); ++Level)
		{
			// The loop index doubles as the level number, and Node uses that number to pick the
			// map it searches.
			Data.Nexus.AddLevel(Level, Data.LevelIds[Level], Data.LevelInstances[Level]);
		}
	}

	// The lookup is checked, so the instance must already be in the graph at that level. It goes
	// by InstanceId, which lets a test pass its own copy of the instance and change the graph's
	// node through the reference.
	FConnectedInstanceNode& Node(int32 Level, const FBFProductInstance& Instance)
	{
		return *Data.Nexus.NodesByInstanceId[Level].FindChecked(Instance.InstanceId);
	}

	void RunTributaryStages()
	{
		// The order matters: the load-pieces stage works from Tributary.Cells, which the areas
		// stage fills.
		FBFTributaryAreasStage(&Data).Execute(nullptr);
		FBFTributaryLoadPiecesStage(&Data).Execute(nullptr);
	}
};

// One item can have several sites, as a wall does on both sides of an opening. The set folds them
// together, so a lookup answers whether the item has at least one.
std::set<FGuid> SiteIds(const FTributaryRawOutput& Raw)
{
	std::set<FGuid> Ids;
	for (const FTributarySiteRecord& Site : Raw.Sites)
	{
		Ids.insert(Site.ItemId);
	}
	return Ids;
}

double TotalPieceArea(const std::vector<FTributaryPiece>& Pieces, uint8 RegionKind)
{
	double Total = 0.0;
	for (const FTributaryPiece& Piece : Pieces)
	{
		Total += Piece.RegionKind == RegionKind ? PieceArea(Piece) : 0.0;
	}
	return Total;
}

// The outline's four sides as gravity walls.
std::vector<FBFProductInstance> WallsAround(const std::vector<FVector2D>& Outline)
{
	std::vector<FBFProductInstance> Walls;
	for (size_t Index = 0; Index < Outline.size(); ++Index)
	{
		// The modulo closes the outline: with four corners, the side at index 3 runs from corner 3
		// back to corner 0.
		Walls.push_back(MakeStructuralWall(Outline[Index], Outline[(Index + 1) % Outline.size()]));
	}
	return Walls;
}
}

TEST(TributaryStages, ColumnsAreSitesOnlyInsideTheDeckRegionAndClearOfItsOpenings)
{
	struct FCase
	{
		const char* Name;
		FVector2D Position;
		bool bCollectsLoad;
		bool bSite;
	};
	// The opening spans x 400 to 600 and y 300 to 500, so the last three columns approach its west
	// edge at y = 400. At x = 399.5 and 398 they are outside the opening but still too near it,
	// while x = 380 is far enough. The clearance the stage demands therefore lies between 2 and 20
	// units.
	const std::vector<FCase> Cases = {
		{"inside", FVector2D(100, 100), true, true},
		{"inside, not collecting load", FVector2D(150, 100), false, false},
		{"outside the region", FVector2D(1100, 100), true, false},
		{"inside the opening", FVector2D(500, 400), true, false},
		{"half a unit outside the opening", FVector2D(399.5, 400), true, false},
		{"two units outside the opening", FVector2D(398, 400), true, false},
		{"twenty units clear of the opening", FVector2D(380, 400), true, true},
	};
	std::vector<FBFProductInstance> Columns;
	for (const FCase& Case : Cases)
	{
		Columns.push_back(MakeInstance(Column, {Case.Position}));
	}
	FTributaryStages Stages({Columns}, {Rectangle(FloorMin, FloorMax)});
	Stages.Data.DeckRegions[0].push_back(MakeDeckRegion({Rectangle(FloorMin, FloorMax), Rectangle(FVector2D(400, 300), FVector2D(600, 500))}));
	Stages.AddNodes();
	for (size_t Index = 0; Index < Cases.size(); ++Index)
	{
		// No links were made, so the flag that marks a node as collecting load is set by hand. It
		// is what separates the first two cases, since both columns stand inside the region and
		// far from the opening.
		Stages.Node(0, Columns[Index]).bIsTopOfNexus = Cases[Index].bCollectsLoad;
	}
	std::vector<FTributaryRawOutput> Raw;
	// The stage writes its raw output through this pointer, so the local vector has to live until
	// Execute returns. One entry per level is expected.
	Stages.Data.RawCells = &Raw;

	FBFTributaryAreasStage(&Stages.Data).Execute(nullptr);

	ASSERT_EQ(Raw.size(), 1u);
	const std::set<FGuid> Sites = SiteIds(Raw[0]);
	for (size_t Index = 0; Index < Cases.size(); ++Index)
	{
		EXPECT_EQ(Sites.contains(Columns[Index].InstanceId), Cases[Index].bSite) << Cases[Index].Name;
	}
}

TEST(TributaryStages, AMatedPairIsOneSiteAndAWallLosesTheStretchOverAnOpening)
{
	// The two beams have the same axis and name each other as mates. Treated separately they would
	// put sites on top of one another.
	FBFProductInstance First = MakeInstance(PrimaryBeam, {FVector2D(0, 100), FVector2D(1000, 100)}, 300);
	FBFProductInstance Second = MakeInstance(PrimaryBeam, {FVector2D(0, 100), FVector2D(1000, 100)}, 300);
	First.Mates = {Second.InstanceId};
	Second.Mates = {First.InstanceId};
	const FBFProductInstance Wall = MakeStructuralWall(FVector2D(0, 400), FVector2D(1000, 400));
	FTributaryStages Stages({{First, Second, Wall}}, {Rectangle(FloorMin, FloorMax)});
	Stages.Data.DeckRegions[0].push_back(MakeDeckRegion({Rectangle(FloorMin, FloorMax), Rectangle(FVector2D(400, 300), FVector2D(600, 500))}));
	Stages.AddNodes();
	for (const FBFProductInstance* Instance : std::initializer_list<const FBFProductInstance*>{&First, &Second, &Wall})
	{
		Stages.Node(0, *Instance).bIsTopOfNexus = true;
	}
	std::vector<FTributaryRawOutput> Raw;
	Stages.Data.RawCells = &Raw;

	FBFTributaryAreasStage(&Stages.Data).Execute(nullptr);

	ASSERT_EQ(Raw.size(), 1u);
	const std::set<FGuid> Sites = SiteIds(Raw[0]);
	// Adding the two booleans gives 1 when exactly one beam is present. Which of the pair
	// represents both is left open, here and in the cell map.
	EXPECT_EQ(Sites.contains(First.InstanceId) + Sites.contains(Second.InstanceId), 1);
	const FTributaryCellMap& Cells = Stages.Data.Tributary.Cells[0];
	EXPECT_EQ((Cells.Find(First.InstanceId) != nullptr) + (Cells.Find(Second.InstanceId) != nullptr), 1);
	bool bWestOfOpening = false;
	bool bEastOfOpening = false;
	for (const FTributarySiteRecord& Site : Raw[0].Sites)
	{
		if (Site.ItemId == Wall.InstanceId)
		{
			// The wall crosses the opening from x = 400 to 600. Two units of slack are allowed at
			// either edge, so a site at 401 passes and one at 403 fails.
			EXPECT_FALSE(Site.X > 402.0 && Site.X < 598.0) << Site.X;
			bWestOfOpening |= Site.X < 400.0;
			bEastOfOpening |= Site.X > 600.0;
		}
	}
	// Without these two checks a wall that had no sites at all would pass the loop above.
	EXPECT_TRUE(bWestOfOpening);
	EXPECT_TRUE(bEastOfOpening);
}

TEST(TributaryStages, EveryLevelGetsAMapAndItsAreasCoverEachDeckRegion)
{
	const std::vector<FVector2D> West = Rectangle(FloorMin, FVector2D(500, 800));
	const std::vector<FVector2D> East = Rectangle(FVector2D(500, 0), FloorMax);
	std::vector<FBFProductInstance> Level0 = WallsAround(Rectangle(FloorMin, FloorMax));
	// This fifth wall stands on the edge that both deck regions share, so it collects from either
	// side.
	Level0.push_back(MakeStructuralWall(FVector2D(500, 0), FVector2D(500, 800)));
	FTributaryStages Stages({Level0, {}}, {Rectangle(FloorMin, FloorMax), Rectangle(FloorMin, FloorMax)});
	Stages.Data.DeckRegions[0] = {MakeDeckRegion({West}), MakeDeckRegion({East})};
	Stages.Data.DeckRegions[1] = {MakeDeckRegion({Rectangle(FloorMin, FloorMax)})};
	Stages.AddNodes();
	for (const FBFProductInstance& Wall : Level0)
	{
		Stages.Node(0, Wall).bIsTopOfNexus = true;
	}

	FBFTributaryAreasStage(&Stages.Data).Execute(nullptr);

	const std::vector<FTributaryCellMap>& Cells = Stages.Data.Tributary.Cells;
	ASSERT_EQ(Cells.size(), 2u);
	// Two halves of 500 by 800 make 800000, and the tolerance is a thousandth of that. The count
	// of 5 on the next line shows that the dividing wall has a single entry although it borders
	// both regions.
	EXPECT_NEAR(TotalArea(Cells[0]), 800000.0, 800.0);
	EXPECT_EQ(Cells[0].Num(), static_cast<int32>(Level0.size()));
	// Level 1 has a deck but no instances, and it still gets a map, an empty one, so that levels
	// and maps keep the same index.
	EXPECT_EQ(Cells[1].Num(), 0);
}

TEST(TributaryStages, AnUncoveredPartOfTheLevelBelowLoadsItsFloorAsRoof)
{
	const std::vector<FVector2D> Upper = Rectangle(FloorMin, FVector2D(500, 800));
	FBFDeckRegionSnapshot LowerDeck = MakeDeckRegion({Rectangle(FloorMin, FloorMax)});
	FBFDeckRegionSnapshot UpperDeck = MakeDeckRegion({Upper});
	FBFProductInstance LowerTopping = MakeTopping(FloorMin, FloorMax);
	LowerTopping.OwnerId = LowerDeck.DeckRegionId;
	FBFProductInstance UpperTopping = MakeTopping(FloorMin, FVector2D(500, 800));
	UpperTopping.OwnerId = UpperDeck.DeckRegionId;
	FTributaryStages Stages({{LowerTopping}, {UpperTopping}}, {Rectangle(FloorMin, FloorMax), Upper});
	Stages.Data.DeckRegions[0] = {LowerDeck};
	Stages.Data.DeckRegions[1] = {UpperDeck};
	const FGuid SpaceTypeId = FGuid::NewGuid();
	// Regions are stored one index above the floor they load: what stands on the deck of level 0
	// is listed in Regions[1].
	Stages.Data.Tributary.Regions[1].push_back({0, SpaceTypeId, {Upper}});
	Stages.AddNodes();
	const FGuid Carrier = FGuid::NewGuid();

	FBFTributaryAreasStage(&Stages.Data).Execute(nullptr);
	// No member here collects load, so one made-up carrier gets the whole floor of each level.
	// This has to follow the areas stage, which provides the maps. With one carrier, the pieces of
	// a floor differ by region alone.
	Stages.Data.Tributary.Cells[0].Add(Carrier, {FBFPolygon2D({Rectangle(FloorMin, FloorMax)})});
	Stages.Data.Tributary.Cells[1].Add(Carrier, {FBFPolygon2D({Upper})});
	FBFTributaryLoadPiecesStage Pieces(&Stages.Data);
	Pieces.Execute(nullptr);

	EXPECT_FALSE(Pieces.bAborted);
	EXPECT_TRUE(Stages.Data.Tributary.Regions[0].empty());
	const std::vector<FTributaryRegion>& Regions = Stages.Data.Tributary.Regions[1];
	ASSERT_EQ(Regions.size(), 2u);
	EXPECT_EQ(Regions[0].RegionId, SpaceTypeId);
	// The upper outline covers x 0 to 500 of a floor 1000 wide. The remaining 500 by 800 is
	// appended after the given space as roof, with a default id because no space type belongs to
	// it.
	EXPECT_EQ(Regions[1].Kind, FTributaryRegion::RoofKind);
	EXPECT_EQ(Regions[1].RegionId, FGuid());
	EXPECT_NEAR(FBFPolygon2D(Regions[1].Rings).GetArea(), 400000.0, 1.0);

	const std::vector<FTributaryPiece>& Lower = Stages.Node(0, LowerTopping).TributaryPieces;
	EXPECT_NEAR(TotalPieceArea(Lower, 0), 400000.0, 1.0);
	EXPECT_NEAR(TotalPieceArea(Lower, FTributaryRegion::RoofKind), 400000.0, 1.0);
	const std::vector<FTributaryPiece>& Top = Stages.Node(1, UpperTopping).TributaryPieces;
	// Nothing stands above level 1, so its whole deck of 400000 is roof.
	EXPECT_NEAR(TotalPieceArea(Top, FTributaryRegion::RoofKind), 400000.0, 1.0);
	// With both heights at 300, the two floors lie at 300 and 600. Within the loop, Pieces means
	// the vector and hides the stage object of that name.
	for (const auto& [Pieces, Elevation] : {std::pair(&Lower, 300.0), std::pair(&Top, 600.0)})
	{
		for (const FTributaryPiece& Piece : *Pieces)
		{
			EXPECT_EQ(Piece.ItemId, Carrier);
			EXPECT_EQ(Piece.Rings.front().front().Z, Elevation);
		}
	}
	// A run without messages leaves the queue alone at this stage.
	EXPECT_TRUE(Stages.Queue->TakeGravityTakeDownGraphUpdates().IsEmpty());
}

TEST(TributaryStages, ADeckRegionIsReadAsADeckRecordFlaggedWhenItsToppingIsPanelized)
{
	for (const bool bPanelized : {false, true})
	{
		FBFDeckRegionSnapshot Region = MakeDeckRegion({Rectangle(FloorMin, FloorMax), Rectangle(FVector2D(10, 10), FVector2D(20, 20))});
		Region.bToppingPanelized = bPanelized;

		const FTributaryDeckRecord Record = FBFTributaryLoadPiecesStage::MakeDeckRecord(Region);

		EXPECT_EQ(Record.Id, Region.DeckRegionId);
		EXPECT_EQ(Record.Rings, Region.EdgeLoops);
		EXPECT_EQ(Record.Assembly.AssemblyId, Region.Assembly.AssemblyId);
		// The flag is compared as a number: 1 for a panelized topping, which makes the record
		// ineligible, and 0 otherwise.
		EXPECT_EQ(Record.Flags, bPanelized ? 1 : 0);
		EXPECT_EQ(Record.IsEligible(), !bPanelized);
	}
}

TEST(TributaryStages, ARunWithMessagesEndsAtTheLoadPiecesWithOneFailureUpdate)
{
	// The nested braces give one level with no instances in it.
	FTributaryStages Stages({{}}, {Rectangle(FloorMin, FloorMax)});
	Stages.AddNodes();
	Stages.Data.Report.RaiseErrorListMessage();
	FBFTributaryAreasStage(&Stages.Data).Execute(nullptr);
	FBFTributaryLoadPiecesStage Pieces(&Stages.Data);

	Pieces.Execute(nullptr);

	EXPECT_TRUE(Pieces.bAborted);
	const FBFLocalhubUpdateQueue::FGravityUpdateSet Updates = Stages.Queue->TakeGravityTakeDownGraphUpdates();
	// The queue is read once, after both stages, so a second update from either of them would show
	// up here.
	ASSERT_EQ(Updates.Num(), 1);
	for (const FBFLocalhubUpdateQueue::FGravityUpdate& Update : Updates)
	{
		EXPECT_TRUE(Update->Links.empty());
		ASSERT_EQ(Update->Messages.size(), 1u);
		EXPECT_EQ(Update->Messages[0]->Code, EBFGravityTakeDownMessageCode::ErrorListError);
	}
}

TEST(TributaryStages, AFloorOnFourBeamsIsDividedAmongThemInTheUpdate)
{
	const std::vector<FVector2D> Outline = Rectangle(FloorMin, FloorMax);
	FBFDeckRegionSnapshot Deck = MakeDeckRegion({Outline});
	std::vector<FBFProductInstance> Level;
	std::set<FGuid> BeamIds;
	for (size_t Index = 0; Index < Outline.size(); ++Index)
	{
		Level.push_back(MakeInstance(Column, {Outline[Index]}));
		Level.push_back(MakeInstance(PrimaryBeam, {Outline[Index], Outline[(Index + 1) % Outline.size()]}, 300));
		// The beam was pushed last, so back() is the beam and not the column at its start.
		BeamIds.insert(Level.back().InstanceId);
	}
	FBFProductInstance Topping = MakeTopping(FloorMin, FloorMax, StructuralTopping, 300);
	Topping.OwnerId = Deck.DeckRegionId;
	Level.push_back(Topping);
	FTributaryStages Stages({Level}, {Outline});
	Stages.Data.DeckRegions[0] = {Deck};

	FBFTakedownLinksStage Links(&Stages.Data);
	// AddNodes is not called because the links stage makes the nodes and decides which of them
	// collect load.
	Links.Execute(nullptr);
	ASSERT_FALSE(Links.bAborted);
	Stages.RunTributaryStages();
	FBFStructuralElementLinksStage(&Stages.Data).Execute(nullptr);
	FBFTakedownGraphUpdateStage(&Stages.Data).Execute(nullptr);

	EXPECT_TRUE(AllErrors(Stages.Data.Report.Errors).empty());
	ASSERT_NE(Stages.Data.Update, nullptr);
	double Area = 0.0;
	std::set<FGuid> Carriers;
	for (const auto& Link : Stages.Data.Update->Links)
	{
		// The update also holds links between two product instances, such as beam to column. Those
		// carry no floor area and are passed over.
		if (Link->PieceB->Type == EBFStructuralGraphMemberType::ProductInstance)
		{
			continue;
		}
		EXPECT_EQ(Link->PieceB->Type, EBFStructuralGraphMemberType::RoofArea);
		EXPECT_EQ(Link->PieceA->Id, Topping.InstanceId);
		Carriers.insert(Link->PieceB->TributaryAreaItemId);
		std::vector<FVector2D> Ring;
		for (const FVector& Point : Link->PieceB->LinkPoints)
		{
			EXPECT_EQ(Point.Z, 300.0);
			Ring.emplace_back(Point.X, Point.Y);
		}
		// Dropping Z turns the link points back into a plan ring, and the rings together must come
		// to the 1000 by 800 floor.
		Area += FBFPolygon2D({Ring}).GetArea();
	}
	// Equal sets mean that each beam carries a share and that no column does.
	EXPECT_EQ(Carriers, BeamIds);
	EXPECT_NEAR(Area, 800000.0, 800.0);
}
