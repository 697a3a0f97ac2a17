// The structural corridor through the frames, walls and products pipelines: the published
// precursor maps, the levels grouped by key plan, and the columns with the same ids run after run.
#include "StructuralCorridorFixture.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace
{
	// Reduces a run's columns to plain ids that compare by value, so two runs can be held against
	// each other after the working data of the first is gone.
	class StructuralCorridor : public FStructuralCorridorFixture
	{
	protected:
		// Per level, (instance id, suffix, variant) of its columns in pool order.
		using FColumnIds = std::vector<std::vector<std::tuple<FGuid, int32, FGuid>>>;

		// Walks levels in block order and instances in the pool's own order. Two results are
		// therefore equal only if the columns also come in the same order, not merely with the
		// same ids.
		static FColumnIds ColumnIdsOf(FBFStructuralProductsWorkingData& Working)
		{
			FColumnIds Ids;
			for (FBFKeyPlanDataBlock& Block : Working.FrameLevelData)
			{
				// Added before the columns are looked for, so a level without columns keeps an
				// empty entry and the index stays the level number.
				Ids.emplace_back();
				for (const FGuid& Id : Block.ProductInstances.GetOrderedStructIds())
				{
					const FBFProductInstance* Instance = Block.ProductInstances.Get(Id);
					if (Instance->Role == EBFStructuralRole::Column)
					{
						Ids.back().emplace_back(Instance->InstanceId, Instance->SignatureSuffix, Instance->VariantId);
					}
				}
			}
			return Ids;
		}
	};
}

TEST_F(StructuralCorridor, TheSouthBaysMapsFrameItsEdgesAndLayItsPurlins)
{
	RunKeyPlans(/*bFrames=*/true, /*bWalls=*/true);
	FBFKeyPlanDataBlock Published;
	FBFStructuralFramesPipelineManager::Get().GetOrCreatePipeline(KeyPlanA, /*bPrune=*/false)->CopyPublishedResults(Published);
	// The four corner nodes of the south bay have the numbers that follow the bay's own, in order
	// round its edge.
	const auto Node = [](uint32 Index) { return CorridorId(SouthBayNumber + 1 + Index); };
	for (uint32 Record = 0; Record < 4; ++Record)
	{
		// The hash ignores the order of the pair, so the beam is found whichever way its segment
		// runs. The modulo closes the ring: record 3 joins node 3 to node 0.
		const uint32 Key = BFHash::GetUnorderedGuidPairHash(Node(Record), Node((Record + 1) % 4));
		const std::optional<FBFStructuralProductPrecursor>* Beam = Published.BeamPrecursorsBySegment.Find(Key);
		// A key that is missing and a key whose optional is empty are different outcomes, and both
		// must stop the test before the dereference below.
		ASSERT_TRUE(Beam != nullptr && Beam->has_value()) << Record;
		EXPECT_EQ((*Beam)->Role, Record % 2 == 0 ? EBFStructuralRole::SecondaryBeam : EBFStructuralRole::PrimaryBeam) << Record;
	}
	std::vector<FBFLinearElementPlacement> Purlins;
	// Picks by owner. Together with the count over all placements further down, three here and
	// three in total, this shows that no other owner has published one.
	std::copy_if(Published.LinearElementPlacements.begin(), Published.LinearElementPlacements.end(), std::back_inserter(Purlins),
		[](const FBFLinearElementPlacement& Placement) { return Placement.Precursor.OwnerId == CorridorId(SouthBayNumber); });
	ASSERT_EQ(Purlins.size(), 3u);
	for (std::size_t Index = 0; Index < Purlins.size(); ++Index)
	{
		// Gives 125, 250 and 375 for indices 0, 1 and 2, so the order in which the purlins are
		// published is checked along with their spacing.
		const double Y = 125.0 * static_cast<double>(Index + 1);
		EXPECT_EQ(Purlins[Index].Start, FVector2D(0, Y));
		EXPECT_EQ(Purlins[Index].End, FVector2D(2000, Y));
	}
	EXPECT_EQ(Published.LinearElementPlacements.size(), 3u) << "the north bay has none";
	EXPECT_TRUE(Published.SimplifiedPlan.bBuilt);
}

TEST_F(StructuralCorridor, ColumnsStandOnlyAtTheOuterCornersOfEveryLevel)
{
	auto Products = RunStructure();
	FBFStructuralProductsWorkingData& Working = *Products->Data.GetWorkingData();
	// Levels 0 and 1 share a key plan and so form one group; level 2 stands alone on the other
	// plan.
	EXPECT_EQ(Working.KeyPlanLevelGroups, (std::vector<std::vector<int32>>{{0, 1}, {2}}));
	const std::vector<FVector> Corners{FVector(0, 0, 0), FVector(2000, 0, 0), FVector(2000, 1200, 0), FVector(0, 1200, 0)};
	int32 NumColumns = 0;
	for (std::size_t Level = 0; Level < 3; ++Level)
	{
		FBFKeyPlanDataBlock& Block = Working.FrameLevelData[Level];
		std::vector<FVector> Positions;
		for (const FGuid& Id : Block.ProductInstances.GetOrderedStructIds())
		{
			const FBFProductInstance* Instance = Block.ProductInstances.Get(Id);
			if (Instance->Role != EBFStructuralRole::Column)
			{
				continue;
			}
			// Level 0 and level 2 each represent their group.
			if (Level != 1)
			{
				// Keyed by the column of the group's first level, with one entry for each level of
				// the group, itself included: 2 for the group {0, 1} and 1 for {2}.
				const TMap<int32, FGuid>* Counterparts = Working.InstanceIdsByOwnerAndIndex.Find(Instance->InstanceId);
				ASSERT_NE(Counterparts, nullptr);
				EXPECT_EQ(Counterparts->Num(), Level == 0 ? 2 : 1);
			}
			EXPECT_EQ(Instance->LevelId, Levels[Level]->GetObjectId());
			EXPECT_EQ(Instance->VariantId, VariantId(2));
			// In plan: the heights are the physical positions stage's.
			const FVector& Foot = Instance->GetLogicalPositions()[0];
			// The height is set to zero because the corners compared with below are given at zero.
			Positions.emplace_back(Foot.X, Foot.Y, 0.0);
			++NumColumns;
		}
		// Order is free, but the lengths are compared too, so a doubled, missing or fifth column
		// fails just as a misplaced one does.
		EXPECT_TRUE(std::is_permutation(Positions.begin(), Positions.end(), Corners.begin(), Corners.end())) << "level " << Level;
		EXPECT_EQ(Block.ColumnNodes.Num(), 4);
	}
	EXPECT_EQ(NumColumns, 12);
	EXPECT_EQ(Working.LevelIds, (std::vector<FGuid>{Levels[0]->GetObjectId(), Levels[1]->GetObjectId(), Levels[2]->GetObjectId()}));
	// The third storey stands on two others of 300 units each and is 300 high itself.
	EXPECT_EQ(Working.LevelElevations[2].Bottom, 600.0);
	EXPECT_EQ(Working.LevelElevations[2].Top, 900.0);
	// Set by the first stage from the published frames and walls, consumed by the last one.
	EXPECT_FALSE(Products->Data.bResultsCurrent);
}

TEST_F(StructuralCorridor, ASecondRunAndASequentialRunGiveTheSameIdsSuffixesAndVariants)
{
	auto Products = RunStructure();
	const FColumnIds First = ColumnIdsOf(*Products->Data.GetWorkingData());
	ASSERT_EQ(First.size(), 3u);
	EXPECT_EQ(First[0].size(), 4u);

	// The same pipeline object runs again, so whatever its data keeps from the first run must
	// leave ids, suffixes and variants as they were.
	Products->Run(Project);
	RunAllPipelineTasks();
	EXPECT_EQ(ColumnIdsOf(*Products->Data.GetWorkingData()), First);

	// Switched back right after the run, before the comparison, so the setting does not reach
	// later tests.
	SetRunInSequence(true);
	Products->Run(Project);
	RunAllPipelineTasks();
	SetRunInSequence(false);
	EXPECT_EQ(ColumnIdsOf(*Products->Data.GetWorkingData()), First);
}
