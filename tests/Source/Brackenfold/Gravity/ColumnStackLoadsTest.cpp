// Loads down column stacks: the floors of a framed building divided among its columns, hung on
// the floor toppings, and passed down from column to column to the ground.
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceGraph.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNode.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFStructuralElementGraph.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryCells.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryLevels.h"
#include "tests/Source/Brackenfold/Gravity/GravityFrame.h"
#include "tests/Source/Brackenfold/Gravity/GravityGraphRun.h"
#include "tests/Source/Brackenfold/Gravity/TributaryTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace BF::BuildingAnalysis;
using GravityTest::PieceArea;

namespace
{
const GravityTest::FFrameShape Shape{3, 4, 600.0, 300.0};
// There is one bay fewer than there are columns on a side: three columns span two bays. Shape has
// to stay above this line, as both are initialised in order.
const double Extent = (Shape.ColumnsPerSide - 1) * Shape.Spacing;

// A building of framed levels whose floors stand on one deck each, with a space over each floor.
struct FBuilding
{
	FBuilding()
	{
		Levels = GravityTest::BuildFrame(Shape);
		const std::vector<FVector2D> Outline = GravityTest::Rectangle(FVector2D(0, 0), FVector2D(Extent, Extent));
		Tributary.LevelOutlines.assign(Shape.NumLevels, Outline);
		Tributary.LevelHeights.assign(Shape.NumLevels, static_cast<float>(Shape.StoreyHeight));
		Tributary.Regions.resize(Shape.NumLevels);
		for (int32 Level = 0; Level < Shape.NumLevels; ++Level)
		{
			FTributaryDeckRecord Deck;
			// The deck needs its id before the loop below, where each topping takes it as owner
			// and so is tied to the deck it stands on.
			Deck.Id = FGuid::NewGuid();
			Deck.Rings = {Outline};
			Deck.Assembly.AssemblyId = FGuid::NewGuid();
			Deck.Assembly.Products.emplace_back();
			Tributary.Decks.push_back({Deck});
			for (FBFProductInstance* Instance : Levels[Level].Instances)
			{
				if (Instance->Role == EBFStructuralRole::StructuralTopping)
				{
					Instance->OwnerId = Deck.Id;
				}
			}
			// A space belongs to the level above the floor that carries it, so level 0 has none
			// and the region of level 1 lies on the topping of level 0.
			if (Level > 0)
			{
				// The leading 0 is the region kind that the pieces of all floors but the top one
				// are expected to carry.
				Tributary.Regions[Level].push_back({0, SpaceTypeId, {Outline}});
			}
		}
	}

	// The takedown graph, the columns' cells and the floors' pieces, with the element links.
	void Run(FConnectedInstanceGraph& Graph, FTributaryLevels& Result, FStructuralElementGraph& Links)
	{
		FBFPipelineErrorList Errors;
		GravityTest::SetUpErrorList(Errors);
		// The takedown comes first: the cells need the graph's columns, the pieces need cells and
		// toppings, and the links need the finished nodes.
		GravityTest::RunTakedown(Graph, Levels, Errors);
		// Works on a copy and clears its cells, so the building stays unchanged and can be run
		// again with the same ids.
		Result = Tributary;
		Result.Cells.assign(Shape.NumLevels, {});
		for (int32 Level = 0; Level < Shape.NumLevels; ++Level)
		{
			std::vector<FTributaryPointItem> Columns;
			for (const FConnectedInstanceNodeRef& Column : Graph.Columns[Level])
			{
				// A column stands at one point, so its first plan position is enough.
				Columns.push_back({Column->InstanceId, Column->GetPlanPositions()[0]});
			}
			ComputeTributaryCells(Columns, {}, Result.LevelOutlines[Level], Result.Cells[Level]);
			Result.ComputeUncoveredRegions(Level);
		}
		// A loop of its own, because a floor and the space above it belong to neighbouring levels:
		// the cells and uncovered regions of all levels are in place before the first piece is
		// built.
		for (int32 Level = 0; Level < Shape.NumLevels; ++Level)
		{
			Result.BuildTributaryPieces(Level, Graph);
		}
		Links.AddLinksOfNodes(Graph.Nodes, &Errors);
	}

	FGuid SpaceTypeId = FGuid::NewGuid();
	std::vector<GravityTest::FTestLevel> Levels;
	FTributaryLevels Tributary;
};

FConnectedInstanceNodeRef ToppingOf(const FConnectedInstanceGraph& Graph, int32 Level)
{
	// Dereferences the first element without a check, so the level must have a topping; here each
	// level's floor is looked at through this one node.
	return *Graph.Toppings[Level].begin();
}
}

TEST(ColumnStackLoads, EachGroundColumnCarriesTheAreasOfItsStack)
{
	FBuilding Building;
	FConnectedInstanceGraph Graph;
	FTributaryLevels Result;
	FStructuralElementGraph Links;
	Building.Run(Graph, Result, Links);

	// Each piece loads the column it names, which must be a support of the floor.
	std::map<const FConnectedInstanceNode*, double> Load;
	// Keyed by the rounded plan position, so columns of different levels in one stack share an
	// entry despite small differences in their coordinates.
	std::map<std::pair<int64, int64>, double> StackArea;
	double Total = 0.0;
	for (int32 Level = 0; Level < Shape.NumLevels; ++Level)
	{
		const FConnectedInstanceNodeRef Topping = ToppingOf(Graph, Level);
		ASSERT_FALSE(Topping->TributaryPieces.empty()) << Level;
		for (const FTributaryPiece& Piece : Topping->TributaryPieces)
		{
			// A piece names its column by instance id, and the lookup goes to the floor's own
			// level: a floor rests on the columns of the storey beneath it.
			const FConnectedInstanceNodeRef* Column = Graph.NodesByInstanceId[Level].Find(Piece.ItemId);
			ASSERT_NE(Column, nullptr) << "level " << Level;
			bool bSupportsTopping = false;
			for (const FConnectedInstanceNodeRef& Support : Topping->GetSupportedBy())
			{
				bSupportsTopping = bSupportsTopping || Support->InstanceId == Piece.ItemId;
			}
			EXPECT_TRUE(bSupportsTopping) << "level " << Level;
			// The top floor has no level above it and so no space, and its pieces count as roof.
			EXPECT_EQ(Piece.RegionKind, Level + 1 < Shape.NumLevels ? 0 : FTributaryRegion::RoofKind);
			// A floor lies at the top of its storey, so level 0 is expected one storey height up
			// and not at zero.
			EXPECT_EQ(Piece.Rings.front().front().Z, (Level + 1) * Shape.StoreyHeight);
			const double Area = PieceArea(Piece);
			Load[Column->get()] += Area;
			const FVector2D At = (*Column)->GetPlanPositions()[0];
			StackArea[{std::llround(At.X), std::llround(At.Y)}] += Area;
			Total += Area;
		}
	}
	// Cells that overlap or leave part of a floor uncovered would move the total away from the
	// summed floor areas; half a percent is allowed for the geometry.
	EXPECT_NEAR(Total, Shape.NumLevels * Extent * Extent, Shape.NumLevels * Extent * Extent * 0.005);

	// Down the stacks: every upper column hands its load to the one column below that carries it.
	for (int32 Level = Shape.NumLevels - 1; Level > 0; --Level)
	{
		// Levels are taken from the top down, so a column has received everything from above
		// before it passes its load on.
		for (const FConnectedInstanceNodeRef& Column : Graph.Columns[Level])
		{
			std::vector<FConnectedInstanceNodeRef> Below;
			for (const FConnectedInstanceNodeRef& Support : Column->GetSupportedBy())
			{
				// A column may have other supports as well, such as connectors or members of its
				// own level, so both the level and the role are checked.
				if (Support->LevelIndex == Level - 1 && Support->GetRole() == EBFStructuralRole::Column)
				{
					Below.push_back(Support);
				}
			}
			ASSERT_EQ(Below.size(), 1u) << "level " << Level;
			// Indexing may insert an entry at zero for a column that no piece loaded. References
			// into a std::map survive insertion, so both sides of the sum stay valid.
			Load[Below[0].get()] += Load[Column.get()];
		}
	}
	ASSERT_EQ(Graph.Columns[0].Num(), Shape.ColumnsPerSide * Shape.ColumnsPerSide);
	for (const FConnectedInstanceNodeRef& Column : Graph.Columns[0])
	{
		const FVector2D At = Column->GetPlanPositions()[0];
		const double Expected = StackArea[{std::llround(At.X), std::llround(At.Y)}];
		// A missing stack would read as zero and match a zero load, so the area must be positive
		// before the two are compared.
		EXPECT_GT(Expected, 0.0);
		// Both numbers add up the same areas in a different order, which can change the last
		// digits; hence a relative tolerance and not equality.
		EXPECT_NEAR(Load[Column.get()], Expected, Expected * 1e-9) << At.X << "," << At.Y;
	}
}

TEST(ColumnStackLoads, TheSameCellsPiecesAndLinksInSequenceAndInParallel)
{
	FBuilding Building;
	// Writes the results out as text, so that one comparison covers them all and a failure shows
	// the differing lines.
	const auto Describe = [](const FConnectedInstanceGraph& Graph, const FTributaryLevels& Result, const FStructuralElementGraph& Links) {
		std::string Text;
		char Buffer[160];
		for (int32 Level = 0; Level < Shape.NumLevels; ++Level)
		{
			// Nothing is sorted here or in the loops below, so the order of cells, pieces and
			// links has to agree as well as their values.
			for (const auto& [ItemId, Cells] : Result.Cells[Level])
			{
				// Six decimals are compared, so a difference smaller than that does not count.
				std::snprintf(Buffer, sizeof(Buffer), "cell %s %zu %.6f\n", ItemId.ToString().c_str(), Cells.size(), GravityTest::TotalArea(Cells));
				Text += Buffer;
			}
			for (const FTributaryPiece& Piece : ToppingOf(Graph, Level)->TributaryPieces)
			{
				std::snprintf(Buffer, sizeof(Buffer), "piece %s %zu %.6f\n", Piece.ItemId.ToString().c_str(), Piece.Rings.front().size(), PieceArea(Piece));
				Text += Buffer;
			}
		}
		for (const auto& [Pair, Link] : Links.Links)
		{
			Text += "link " + Pair.First.ToString() + Pair.Second.ToString() + " " + std::to_string(Link.InterfacesA.size()) + "\n";
			for (const FStructuralElementInterface& Interface : Link.InterfacesA)
			{
				for (const FVector& Point : Interface.Points)
				{
					std::snprintf(Buffer, sizeof(Buffer), " %.6f %.6f %.6f", Point.X, Point.Y, Point.Z);
					Text += Buffer;
				}
			}
		}
		return Text;
	};

	FConnectedInstanceGraph ParallelGraph;
	FTributaryLevels ParallelResult;
	FStructuralElementGraph ParallelLinks;
	// Both runs use one FBuilding because its ids are random: two buildings would never give the
	// same text.
	Building.Run(ParallelGraph, ParallelResult, ParallelLinks);
	FConnectedInstanceGraph SequentialGraph;
	FTributaryLevels SequentialResult;
	FStructuralElementGraph SequentialLinks;
	{
		// Lives until the end of the block, so the second run alone is affected.
		GravityTest::FScopedSequentialLoops InSequence;
		Building.Run(SequentialGraph, SequentialResult, SequentialLinks);
	}
	// Two runs that found no links would agree too, so there must be some for the comparison to
	// mean anything.
	EXPECT_GT(ParallelLinks.Links.Num(), 0);
	EXPECT_EQ(Describe(ParallelGraph, ParallelResult, ParallelLinks), Describe(SequentialGraph, SequentialResult, SequentialLinks));
}
