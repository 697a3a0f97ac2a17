// The first stage of a products run: the working data made afresh and filled with copies of the
// frames and walls results, the level groups, deck regions, library, previous instances and
// overrides, level ids and elevations.
#include "StructuralCorridorFixture.h"

#include "Source/Brackenfold/Data/BFCalculatedStructuralPlan.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFExtractBuildingStructureStage.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include <gtest/gtest.h>

namespace
{
	// Runs the extraction stage by itself on data the fixture owns, with no products pipeline
	// around it. Tests first run the key plans they need, then call Extract and read Working().
	// Data is declared before Stage because the stage is built with a pointer to it, and members
	// are destroyed in reverse order.
	class StructureExtraction : public FStructuralCorridorFixture
	{
	protected:
		// Whether the stage lets the run go on.
		bool Extract()
		{
			// Cleared by hand, since several tests extract twice and an abort left over from one
			// call would be read as the result of the next.
			Stage.bAborted = false;
			Stage.Execute(Building);
			return !Stage.bAborted;
		}

		// Fetched anew on each call because an extraction can replace the working data; a
		// reference held across Extract could point to the old object.
		FBFStructuralProductsWorkingData& Working() { return *Data.GetWorkingData(); }

		FBFStructuralProductsPipelineData Data;
		FBFExtractBuildingStructureStage Stage{&Data};
	};
}

TEST_F(StructureExtraction, AResetForThreeLevelsHoldsThreeBlocksAndNothingElse)
{
	// Planted so that the empty LevelIds below proves the old content was dropped, not that there
	// was none.
	Data.GetWorkingData()->LevelIds.push_back(FGuid::NewGuid());
	Data.ResetWorkingData(3);
	// The per-level lists get their full size at once, while ids, groups, pools and elevations
	// stay empty until a stage fills them.
	EXPECT_EQ(Working().FrameLevelData.size(), 3u);
	EXPECT_EQ(Working().WallLevelData.size(), 3u);
	EXPECT_EQ(Working().DeckRegionsByLevel.size(), 3u);
	EXPECT_TRUE(Working().LevelIds.empty());
	EXPECT_TRUE(Working().KeyPlanLevelGroups.empty());
	EXPECT_TRUE(Working().PreviousInstancePools.empty());
	EXPECT_TRUE(Working().LevelElevations.empty());
	EXPECT_TRUE(Working().InstanceIdsByOwnerAndIndex.IsEmpty());
	EXPECT_TRUE(Working().ProductPool.Variants.IsEmpty());
}

TEST_F(StructureExtraction, ABuildingWithoutLevelsEndsTheRunAndKeepsThePreviousWorkingData)
{
	const FBFStructuralProductsWorkingData* Before = Data.GetWorkingData();
	// Goes over the fixture's own list, so removing levels from the building does not disturb the
	// loop.
	for (UBFLevelData* Level : Levels)
	{
		Building->RemoveLevel(Level);
	}
	EXPECT_FALSE(Extract());
	// Compares the address: the stage has to leave before it replaces the working data, so that
	// the last good results survive.
	EXPECT_EQ(Data.GetWorkingData(), Before);
}

TEST_F(StructureExtraction, ALevelWithNeitherResultsEndsTheRunAfterTheReset)
{
	// Key plan B is not run, which leaves level 2 with neither frames nor walls results.
	RunKeyPlans(/*bFrames=*/true, /*bWalls=*/true, {KeyPlanA});
	EXPECT_FALSE(Extract());
	// Three blocks but no level ids place the abort between the reset and the recording of the
	// levels.
	EXPECT_EQ(Working().FrameLevelData.size(), 3u);
	EXPECT_TRUE(Working().LevelIds.empty());
}

TEST_F(StructureExtraction, FramesWithoutWallsGiveAFullFrameBlockAndAWallBlockOfTheFramesAssemblies)
{
	RunKeyPlans(/*bFrames=*/true, /*bWalls=*/false);
	ASSERT_TRUE(Extract());
	const FBFKeyPlanDataBlock& Frames = Working().FrameLevelData[0];
	const FBFKeyPlanDataBlock& Walls = Working().WallLevelData[0];
	EXPECT_GT(Frames.InputSet.Graph.VertexIds.Num(), 0);
	EXPECT_FALSE(Frames.NodeColumnCandidates.IsEmpty());
	// The wall block is not wholly empty: it takes over the assemblies of the frames, while its
	// graph and its column candidates stay empty.
	EXPECT_EQ(Walls.AssembliesByOwner.NumBays(), Frames.AssembliesByOwner.NumBays());
	EXPECT_EQ(Walls.InputSet.Graph.VertexIds.Num(), 0);
	EXPECT_TRUE(Walls.NodeColumnCandidates.IsEmpty());
	EXPECT_EQ(Working().KeyPlanLevelGroups, (std::vector<std::vector<int32>>{{0, 1}, {2}}));
	EXPECT_EQ(Working().ProductPool.Variants.Num(), 12) << "the library's whole copy";
	EXPECT_EQ(Data.BuildingId, Building->GetObjectId());
	EXPECT_FALSE(Data.bDrawDebugGeometry) << "the draw mode is never the wall joints'";
	EXPECT_TRUE(Data.LevelDebugGeometry.empty());
}

TEST_F(StructureExtraction, TheResultsAreCurrentOnlyWhileNoNewerFramesRunHasStarted)
{
	RunKeyPlans(/*bFrames=*/true, /*bWalls=*/true);
	ASSERT_TRUE(Extract());
	EXPECT_TRUE(Data.bResultsCurrent);
	// Raising the stamp stands for a frames run that has started but not yet published. One key
	// plan out of date is enough to make the whole result not current, yet the extraction still
	// goes through with what was published.
	FBFStructuralFramesPipelineManager::Get().GetOrCreatePipeline(KeyPlanB, /*bPrune=*/false)->LatestRunStamp += 1;
	ASSERT_TRUE(Extract());
	EXPECT_FALSE(Data.bResultsCurrent);
}

TEST_F(StructureExtraction, LevelsAreGroupedByKeyPlanInTheOrderTheirPlansFirstOccur)
{
	RunKeyPlans(/*bFrames=*/true, /*bWalls=*/true);
	// A, B, A.
	Building->RemoveLevel(Levels[1]);
	// Adding the level again puts it last, so the building's order becomes Levels 0, 2, 1.
	Building->AddLevel(Levels[1]);
	ASSERT_TRUE(Extract());
	// The numbers are positions in the building's order, not indices into the fixture's Levels:
	// plan A is met first, at positions 0 and 2, and plan B at position 1.
	EXPECT_EQ(Working().KeyPlanLevelGroups, (std::vector<std::vector<int32>>{{0, 2}, {1}}));
	EXPECT_EQ(Working().LevelIds, (std::vector<FGuid>{Levels[0]->GetObjectId(), Levels[2]->GetObjectId(), Levels[1]->GetObjectId()}));
	// Elevations are stacked in the building's order. Levels[2] began at 600 while it was third;
	// as second it begins at 300.
	EXPECT_EQ(Working().LevelElevations[1].Bottom, 300.0);
}

TEST_F(StructureExtraction, PreviousInstancesAndOverridesComeFromTheLevelsPlansAndALevelWithoutAPlanGivesNone)
{
	RunKeyPlans(/*bFrames=*/true, /*bWalls=*/true);
	FBFProductInstance Stored;
	Stored.InstanceId = CorridorId(500);
	Stored.OverrideProperties = FBFProductInstanceOverrideProperties{VariantId(3), 7.0f};
	Levels[0]->CalculatedStructuralPlan = NewObject<UBFCalculatedStructuralPlan>(Levels[0]);
	Levels[0]->CalculatedStructuralPlan->Instances.Add(Stored);
	// A level without a calculated plan must give an empty pool and not end the run.
	Levels[2]->CalculatedStructuralPlan = nullptr;
	// Belongs to an instance that no level holds, so it can survive only if the extraction adds to
	// the map instead of rebuilding it.
	Data.PreviousOverrides.Add(CorridorId(501), FBFProductInstanceOverrideProperties{VariantId(4), 1.0f});
	ASSERT_TRUE(Extract());
	EXPECT_TRUE(Working().PreviousInstancePools[0].Contains(CorridorId(500)));
	EXPECT_EQ(Working().PreviousInstancePools[2].GetOrderedStructIds().size(), 0u);
	// The override is taken from the stored instance and filed under that instance's id.
	EXPECT_EQ(Data.PreviousOverrides.FindChecked(CorridorId(500)).VariantId, VariantId(3));
	EXPECT_TRUE(Data.PreviousOverrides.Contains(CorridorId(501))) << "kept from earlier runs";
}

TEST_F(StructureExtraction, AnUnbuiltSimplifiedPlanEndsTheRunOnlyUnderItsFlag)
{
	// Key plan B has walls results only: its frame block is empty, its plan never built.
	RunKeyPlans(/*bFrames=*/true, /*bWalls=*/true, {KeyPlanA});
	RunKeyPlans(/*bFrames=*/false, /*bWalls=*/true, {KeyPlanB});
	// Walls results alone are enough for level 2, and without the flag its unbuilt plan does not
	// stop the run either.
	EXPECT_TRUE(Extract());
	EXPECT_FALSE(Working().FrameLevelData[2].SimplifiedPlan.bBuilt);
	// In force until the end of the test. The data is unchanged between the two calls, so the flag
	// alone accounts for the different outcome.
	FBFScopedFeatureFlags Flags("-enablefeatures=SimplifiedPlanAbortOnDegenerateSplits");
	EXPECT_FALSE(Extract());
}

TEST_F(StructureExtraction, DeckRegionSnapshotsNumberTheirPrecursorsInArrayOrder)
{
	RunKeyPlans(/*bFrames=*/true, /*bWalls=*/true);
	UBFDeckRegion* Deck = NewObject<UBFDeckRegion>(KeyPlanA);
	Deck->SetObjectId(CorridorId(600));
	Deck->EdgeLoops.push_back(FBFEdgeLoop());
	Deck->EdgeLoops[0].Points = {{0, 0}, {100, 0}, {100, 100}};
	Deck->Assembly.Products = {Precursor(EBFStructuralRole::Column, 2), Precursor(EBFStructuralRole::PrimaryBeam, 3)};
	// Numbers 5 and 9 match no array position, so the snapshot's 0 and 1 can only come from
	// renumbering.
	Deck->Assembly.Products[0].PrecursorIndex = 5;
	Deck->Assembly.Products[1].PrecursorIndex = 9;
	KeyPlanA->DeckRegions.emplace_back(Deck);
	ASSERT_TRUE(Extract());
	// The deck belongs to key plan A, so both levels on that plan get a snapshot of it and level
	// 2, on plan B, gets none.
	for (const std::size_t Level : {0u, 1u})
	{
		ASSERT_EQ(Working().DeckRegionsByLevel[Level].size(), 1u);
		const FBFDeckRegionSnapshot& Snapshot = Working().DeckRegionsByLevel[Level][0];
		EXPECT_EQ(Snapshot.DeckRegionId, CorridorId(600));
		EXPECT_EQ(Snapshot.EdgeLoops[0].size(), 3u);
		EXPECT_EQ(Snapshot.Assembly.Products[0].PrecursorIndex, 0);
		EXPECT_EQ(Snapshot.Assembly.Products[1].PrecursorIndex, 1);
	}
	EXPECT_TRUE(Working().DeckRegionsByLevel[2].empty());
	EXPECT_EQ(Deck->Assembly.Products[1].PrecursorIndex, 9) << "the data object keeps its own";
}

TEST_F(StructureExtraction, TheElementIndexSpansThePlanSoAnInstanceFarFromTheOriginIsFound)
{
	// Stretches the plan far from the origin. An index built over a small or empty box would not
	// cover the instance placed there below.
	AddWall(200, /*bGravity=*/true, {{100000, 100000}, {100400, 100000}});
	RunKeyPlans(/*bFrames=*/true, /*bWalls=*/true);
	ASSERT_TRUE(Extract());
	FBFKeyPlanDataBlock& Block = Working().FrameLevelData[0];
	// Over the frames' plan grown by one unit, not over the still-empty wall block's box.
	const FBox2D Expected = Block.InputSet.Graph.Bounds.ExpandBy(1.0);
	for (const FBox2D& Box : {Block.ElementIndex.InstanceTree->GetBox(), Block.ElementIndex.PointTree->GetBox()})
	{
		EXPECT_TRUE(Box.bIsValid);
		EXPECT_EQ(Box.Min, Expected.Min);
		EXPECT_EQ(Box.Max, Expected.Max);
	}
	// The wall reaches (100400, 100000), and one unit of growth gives (100401, 100001).
	EXPECT_EQ(Expected.Max, FVector2D(100401, 100001));
	FBFProductInstance Far;
	Far.InstanceId = CorridorId(700);
	Far.Role = EBFStructuralRole::Column;
	Far.SetLogicalPositions({FVector(100000, 100000, 0)});
	// The index is given the pool's instance, which Add returns, and not the local one.
	Block.ElementIndex.AddInstance(*Block.ProductInstances.Add(Far));
	const std::vector<FBFProductInstance*> Found =
		Block.ElementIndex.QueryInstances(FBox2D(FVector2D(99990, 99990), FVector2D(100010, 100010)));
	ASSERT_EQ(Found.size(), 1u);
	EXPECT_EQ(Found[0]->InstanceId, CorridorId(700));
	// Half a unit off the node's position is still within reach of the lookup.
	EXPECT_NE(Block.ElementIndex.FindPointNode(FVector2D(100000.5, 100000)), nullptr);
	// Shows that the query filters by place and does not simply return whatever the index holds.
	EXPECT_TRUE(Block.ElementIndex.QueryInstances(FBox2D(FVector2D(0, 0), FVector2D(10, 10))).empty());
}
