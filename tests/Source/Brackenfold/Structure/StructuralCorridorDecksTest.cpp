// The structural corridor with its deck assembly end to end: the deck regions south, corridor and
// north become one topping each on every level, and every instance gets its heights.
//
// What the rules give, worked out by hand (levels 300 high, Top = 300, 600, 900):
// - Toppings: the deck stacks down from the level's top, so a topping 15 thick lies at Top - 15.
// - Beams hang below the deepest deck over their bay, by half their depth: Top - 15 - 20; their
//   connectors sit at the beam's mid-depth, the same height.
// - Columns: the lowest stands on its 5 long foundation connector; a column with one above ends at
//   that column's 10 long connector; the top level's ends below the deck.
// - The continuous corridor walls run from Bottom to Top, the platform partitions up to the deck.
// - The corridor region shares y = 500 and y = 700 with the others; the continuous walls there
//   cover both edges whole, so no spline connector is placed.
#include "StructuralCorridorFixture.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFLevelInstanceStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

namespace
{
	using enum EBFStructuralRole;

	class StructuralCorridorDecks : public FStructuralCorridorFixture
	{
	protected:
		StructuralCorridorDecks() { AddDecks(); }

		static std::vector<double> Heights(const std::vector<FVector>& Points)
		{
			std::vector<double> Made;
			for (const FVector& Point : Points)
			{
				Made.push_back(Point.Z);
			}
			return Made;
		}

		static std::vector<const FBFProductInstance*> InstancesOf(FBFKeyPlanDataBlock& Block, std::initializer_list<EBFStructuralRole> Roles)
		{
			std::vector<const FBFProductInstance*> Found;
			for (const FGuid& Id : Block.ProductInstances.GetOrderedStructIds())
			{
				const FBFProductInstance* Instance = Block.ProductInstances.Get(Id);
				if (std::find(Roles.begin(), Roles.end(), Instance->Role) != Roles.end())
				{
					Found.push_back(Instance);
				}
			}
			return Found;
		}

		// Per level, (id, physical positions, top offset, bottom offset) of every instance in pool order.
		using FHeights = std::vector<std::vector<std::tuple<FGuid, std::vector<FVector>, double, double>>>;

		static FHeights HeightsOf(FBFStructuralProductsWorkingData& Working)
		{
			FHeights Found;
			for (FBFKeyPlanDataBlock& Block : Working.FrameLevelData)
			{
				Found.emplace_back();
				for (const FGuid& Id : Block.ProductInstances.GetOrderedStructIds())
				{
					const FBFProductInstance* Instance = Block.ProductInstances.Get(Id);
					Found.back().emplace_back(Id, Instance->PhysicalPositions, Block.GetTopOffset(Id), Block.GetBottomOffset(Id));
				}
			}
			return Found;
		}
	};
}

TEST_F(StructuralCorridorDecks, TheFixtureGivesEachKeyPlanThreeRegionsWithTheDeckAssembly)
{
	for (const auto& [Plan, Offset] : {std::pair{KeyPlanA, 0u}, std::pair{KeyPlanB, CopyOffset}})
	{
		ASSERT_EQ(Plan->DeckRegions.size(), 3u);
		const FVector2D Inside[] = {{500, 250}, {500, 600}, {500, 1000}};
		for (uint32 Index = 0; Index < 3; ++Index)
		{
			const UBFDeckRegion* Region = DeckRegionAt(*Plan, Inside[Index]);
			ASSERT_NE(Region, nullptr) << Index;
			EXPECT_EQ(Region->GetObjectId(), CorridorId(Offset + DeckRegionNumber + Index));
			EXPECT_EQ(Project->FindObjectByGuid(Region->GetObjectId()), Region);
			EXPECT_EQ(Region->Assembly.Products, DeckAssembly().Products);
		}
	}
}

TEST_F(StructuralCorridorDecks, EveryLevelGetsThreeToppingsAtTheDecksDepthBelowItsTop)
{
	auto Products = RunStructure();
	FBFStructuralProductsWorkingData& Working = *Products->Data.GetWorkingData();
	ASSERT_EQ(Working.FrameLevelData.size(), 3u);
	for (std::size_t Level = 0; Level < 3; ++Level)
	{
		FBFKeyPlanDataBlock& Block = Working.FrameLevelData[Level];
		const double Top = LevelHeight * static_cast<double>(Level + 1);
		const std::vector<const FBFProductInstance*> Toppings = InstancesOf(Block, {StructuralTopping});
		ASSERT_EQ(Toppings.size(), 3u) << Level;
		std::vector<FGuid> Owners;
		for (const FBFProductInstance* Topping : Toppings)
		{
			Owners.push_back(Topping->OwnerId);
			EXPECT_EQ(Heights(Topping->PhysicalPositions), std::vector<double>(Topping->PhysicalPositions.size(), Top - ToppingThickness)) << Level;
			EXPECT_EQ(Block.GetTopOffset(Topping->InstanceId), 0.0);
			ASSERT_FALSE(Topping->ConnectedInstanceIds.empty()) << "joined to its supports";
			for (const FGuid& Support : Topping->ConnectedInstanceIds)
			{
				const FBFProductInstance* Found = Block.ProductInstances.Get(Support);
				ASSERT_NE(Found, nullptr) << "a support of the topping's own level";
				EXPECT_TRUE(Found->Role == StructuralWall || Found->Role == Wall || Found->Role == PrimaryBeam || Found->Role == SecondaryBeam
					|| Found->Role == Column)
					<< static_cast<int32>(Found->Role);
			}
		}
		std::sort(Owners.begin(), Owners.end());
		const uint32 Offset = Level == 2 ? CopyOffset : 0u;
		std::vector<FGuid> Regions{CorridorId(Offset + DeckRegionNumber), CorridorId(Offset + DeckRegionNumber + 1),
			CorridorId(Offset + DeckRegionNumber + 2)};
		std::sort(Regions.begin(), Regions.end());
		EXPECT_EQ(Owners, Regions) << "one topping per region of the level's key plan";
		EXPECT_TRUE(InstancesOf(Block, {PanelSplineMajorAxisConnector, PanelSplineMinorAxisConnector}).empty())
			<< "the continuous corridor walls cover both shared edges";
	}
	EXPECT_EQ(Products->Data.Errors.GetErrorCount(), 0);
}

TEST_F(StructuralCorridorDecks, BeamsColumnsAndWallsTakeTheirHeightsFromTheDeck)
{
	auto Products = RunStructure();
	FBFStructuralProductsWorkingData& Working = *Products->Data.GetWorkingData();
	const double ColumnEnds[3][2] = {{5, 290}, {300, 590}, {600, 885}};
	for (std::size_t Level = 0; Level < 3; ++Level)
	{
		FBFKeyPlanDataBlock& Block = Working.FrameLevelData[Level];
		const double Bottom = LevelHeight * static_cast<double>(Level);
		const double Top = Bottom + LevelHeight;
		const double BeamHeight = Top - ToppingThickness - BeamDepth / 2;

		const std::vector<const FBFProductInstance*> Beams = InstancesOf(Block, {PrimaryBeam, SecondaryBeam});
		EXPECT_EQ(Beams.size(), 9u) << "four primary and five secondary beams, the edge beams whole across the partitions' ends";
		for (const FBFProductInstance* Beam : Beams)
		{
			EXPECT_EQ(Heights(Beam->PhysicalPositions), (std::vector<double>{BeamHeight, BeamHeight})) << Level;
		}
		const std::vector<const FBFProductInstance*> Seats = InstancesOf(Block, {BeamToColumnConnector, BeamToBeamConnector, BeamToWallConnector});
		EXPECT_EQ(Seats.size(), 18u);
		for (const FBFProductInstance* Seat : Seats)
		{
			EXPECT_EQ(Seat->PhysicalPositions[0].Z, BeamHeight) << Level << " role " << static_cast<int32>(Seat->Role);
		}
		const std::vector<const FBFProductInstance*> Columns = InstancesOf(Block, {Column});
		EXPECT_EQ(Columns.size(), 4u);
		for (const FBFProductInstance* Post : Columns)
		{
			EXPECT_EQ(Heights(Post->PhysicalPositions), (std::vector<double>{ColumnEnds[Level][0], ColumnEnds[Level][1]})) << Level;
		}
		const std::vector<const FBFProductInstance*> Layers = InstancesOf(Block, {StructuralWall});
		EXPECT_EQ(Layers.size(), 4u);
		for (const FBFProductInstance* Layer : Layers)
		{
			EXPECT_EQ(Heights(Layer->PhysicalPositions), (std::vector<double>{Bottom, Bottom, Top, Top})) << Level;
		}
		const std::vector<const FBFProductInstance*> Partitions = InstancesOf(Block, {Wall});
		EXPECT_EQ(Partitions.size(), 3u);
		for (const FBFProductInstance* Partition : Partitions)
		{
			const double Under = Top - ToppingThickness;
			EXPECT_EQ(Heights(Partition->PhysicalPositions), (std::vector<double>{Bottom, Bottom, Under, Under})) << Level;
		}
	}
}

TEST_F(StructuralCorridorDecks, ASequentialRunGivesTheSamePositionsAndOffsets)
{
	auto Products = RunStructure();
	const FHeights Parallel = HeightsOf(*Products->Data.GetWorkingData());
	ASSERT_EQ(Parallel.size(), 3u);

	SetRunInSequence(true);
	Products->Run(Project);
	RunAllPipelineTasks();
	SetRunInSequence(false);
	EXPECT_EQ(HeightsOf(*Products->Data.GetWorkingData()), Parallel);
}
