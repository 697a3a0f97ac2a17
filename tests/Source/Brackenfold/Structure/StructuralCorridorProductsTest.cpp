// The structural corridor's products end to end, through the frames, walls and products pipelines:
// beams, walls, level connectors and vertical connectors on every level, the same on both levels
// of key plan A and in every run.
//
// What the rules give, worked out by hand:
// - Beams. The frames' simplified plan has vertices at the bay corners and at every wall end, so
//   the partitions' ends (1000, 0), (700, 1200) and (1400, 1200) split the bays' outer edges. The
//   edges on y = 500 and y = 700 go to the corridor walls (priority 7 over 5). A regular bay frames
//   its odd edges (x = 0, x = 2000) with its primary beam: 4 primary beams. Its even outer edge
//   gets the secondary beam, which is neither continuous nor double and so stops at every vertex:
//   2 pieces in the south (at 1000) and 3 in the north (at 700 and 1400), where a whole edge each
//   was asked for; the split at every vertex wins. The south bay's 3 purlins lie at y = 125, 250 and 375.
// - Walls: 2 structural layers on each corridor wall, 1 layer on each partition.
// - Level connectors. Each corner column has a primary and a secondary beam ending at it, both
//   with an unnotched beam-to-column connector: 8. Each purlin ends on the primaries that pass
//   there: 6 beam-to-beam. The primaries end on the corridor walls that pass there: 4
//   beam-to-wall. At the partitions' ends two secondary pieces meet a plain wall: nothing.
// - Vertical connectors. Level 0: each of the 4 columns on the foundation, and each of the 4
//   corridor wall layer lines (the two layers of a wall lie on two lines) on the foundation with
//   one linear connector. Levels 1 and 2: each column on the column below, the connector on the
//   lower level's pool listing [upper, lower]; each layer line on the continuous layer line below:
//   4 wall-to-wall. The partitions offer no connectors.
#include "StructuralCorridorFixture.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFLevelInstanceStore.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace
{
	using enum EBFStructuralRole;

	class StructuralCorridorProducts : public FStructuralCorridorFixture
	{
	protected:
		// Per level, (id, role, suffix, variant, connections) of every instance in pool order.
		using FIdentities = std::vector<std::vector<std::tuple<FGuid, EBFStructuralRole, int32, FGuid, std::vector<FGuid>>>>;

		static FIdentities IdentitiesOf(FBFStructuralProductsWorkingData& Working)
		{
			FIdentities Found;
			for (FBFKeyPlanDataBlock& Block : Working.FrameLevelData)
			{
				Found.emplace_back();
				for (const FGuid& Id : Block.ProductInstances.GetOrderedStructIds())
				{
					const FBFProductInstance* Instance = Block.ProductInstances.Get(Id);
					Found.back().emplace_back(Instance->InstanceId, Instance->Role, Instance->SignatureSuffix, Instance->VariantId,
						Instance->ConnectedInstanceIds);
				}
			}
			return Found;
		}

		static std::map<EBFStructuralRole, int32> CountRoles(FBFKeyPlanDataBlock& Block)
		{
			std::map<EBFStructuralRole, int32> Counts;
			for (const FGuid& Id : Block.ProductInstances.GetOrderedStructIds())
			{
				++Counts[Block.ProductInstances.Get(Id)->Role];
			}
			return Counts;
		}

		// The count of the role, taken out of the counts.
		static int32 Take(std::map<EBFStructuralRole, int32>& Counts, EBFStructuralRole Role)
		{
			const auto Found = Counts.find(Role);
			if (Found == Counts.end())
			{
				return 0;
			}
			const int32 Count = Found->second;
			Counts.erase(Found);
			return Count;
		}
	};
}

TEST_F(StructuralCorridorProducts, EveryLevelGetsItsBeamsWallsAndConnectors)
{
	auto Products = RunStructure();
	FBFStructuralProductsWorkingData& Working = *Products->Data.GetWorkingData();
	ASSERT_EQ(Working.FrameLevelData.size(), 3u);
	for (int32 Level = 0; Level < 3; ++Level)
	{
		FBFKeyPlanDataBlock& Block = Working.FrameLevelData[static_cast<std::size_t>(Level)];
		const std::map<EBFStructuralRole, int32> Expected{
			{Column, 4},
			{PrimaryBeam, 4},
			// The edge beams run on across the partitions' ends.
			{SecondaryBeam, 5},
			{StructuralWall, 4},
			{Wall, 3},
			{BeamToColumnConnector, 8},
			{BeamToBeamConnector, 6},
			{BeamToWallConnector, 4},
		};
		std::map<EBFStructuralRole, int32> Counts = CountRoles(Block);
		EXPECT_EQ(Take(Counts, ColumnToFoundationConnector), Level == 0 ? 4 : 0) << Level;
		EXPECT_EQ(Take(Counts, WallToFoundationConnector), Level == 0 ? 4 : 0) << Level;
		EXPECT_EQ(Take(Counts, ColumnToColumnConnector), Level < 2 ? 4 : 0) << Level;
		EXPECT_EQ(Take(Counts, WallToWallConnector), Level > 0 ? 4 : 0) << Level;
		EXPECT_EQ(Counts, Expected) << "level " << Level;

		for (const FGuid& Id : Block.ProductInstances.GetOrderedStructIds())
		{
			const FBFProductInstance* Instance = Block.ProductInstances.Get(Id);
			EXPECT_EQ(Instance->LevelId, Levels[static_cast<std::size_t>(Level)]->GetObjectId());
			if (Instance->Role == PrimaryBeam || Instance->Role == SecondaryBeam)
			{
				const std::vector<FVector>& Ends = Instance->GetLogicalPositions();
				const bool bAlongCorridor = Ends[0].Y == Ends[1].Y && (Ends[0].Y == 500.0 || Ends[0].Y == 700.0);
				EXPECT_FALSE(bAlongCorridor) << "the walls win the corridor's edges";
			}
			if (Instance->Role == ColumnToColumnConnector)
			{
				ASSERT_EQ(Instance->ConnectedInstanceIds.size(), 2u);
				EXPECT_TRUE(Working.FrameLevelData[static_cast<std::size_t>(Level + 1)].ProductInstances.Contains(Instance->ConnectedInstanceIds[0]))
					<< "the upper column first";
				EXPECT_TRUE(Block.ProductInstances.Contains(Instance->ConnectedInstanceIds[1]));
			}
		}
	}
	EXPECT_EQ(Products->Data.Errors.GetErrorCount(), 0);
}

TEST_F(StructuralCorridorProducts, BothLevelsOfKeyPlanAMeetAndConnectAlike)
{
	auto Products = RunStructure();
	FBFStructuralProductsWorkingData& Working = *Products->Data.GetWorkingData();
	const auto Counterpart = [&Working](const FGuid& Id) {
		const FBFProductInstance* Found = BF::BuildingAnalysis::FindCounterpart(Working, Id, 0, 1);
		return Found != nullptr ? Found->InstanceId : FGuid();
	};
	const FBFInstanceConnectionIndex& First = Working.FrameLevelData[0].ElementIndex;
	const FBFInstanceConnectionIndex& Second = Working.FrameLevelData[1].ElementIndex;
	std::size_t Touching = 0;
	for (const std::shared_ptr<FBFElementPointNode>& Node : First.PointNodes)
	{
		const std::shared_ptr<FBFElementPointNode> Other = Second.FindPointNode(Node->Point);
		ASSERT_NE(Other, nullptr);
		std::vector<FGuid> Mapped;
		for (const FBFProductInstance* Instance : Node->PassingInstances)
		{
			Mapped.push_back(Counterpart(Instance->InstanceId));
		}
		std::vector<FGuid> Found;
		for (const FBFProductInstance* Instance : Other->PassingInstances)
		{
			Found.push_back(Instance->InstanceId);
		}
		EXPECT_EQ(Found, Mapped) << Node->Point.X << ", " << Node->Point.Y;
		Touching += Found.size();
	}
	EXPECT_GT(Touching, 0u);

	// The level connectors of level 1 join level 1's counterparts of what level 0's join.
	std::vector<std::vector<FGuid>> Expected;
	for (const FGuid& Id : Working.FrameLevelData[0].ProductInstances.GetOrderedStructIds())
	{
		const FBFProductInstance* Instance = Working.FrameLevelData[0].ProductInstances.Get(Id);
		if (Instance->Role >= BeamToColumnConnector && Instance->Role <= BeamToWallConnector)
		{
			std::vector<FGuid> Mapped;
			for (const FGuid& Connected : Instance->ConnectedInstanceIds)
			{
				Mapped.push_back(Counterpart(Connected));
			}
			Expected.push_back(Mapped);
		}
	}
	std::vector<std::vector<FGuid>> Found;
	for (const FGuid& Id : Working.FrameLevelData[1].ProductInstances.GetOrderedStructIds())
	{
		const FBFProductInstance* Instance = Working.FrameLevelData[1].ProductInstances.Get(Id);
		if (Instance->Role >= BeamToColumnConnector && Instance->Role <= BeamToWallConnector)
		{
			Found.push_back(Instance->ConnectedInstanceIds);
		}
	}
	EXPECT_EQ(Found.size(), 18u);
	EXPECT_EQ(Found, Expected);
}

TEST_F(StructuralCorridorProducts, ASecondRunAndASequentialRunGiveTheSameInstances)
{
	auto Products = RunStructure();
	const FIdentities First = IdentitiesOf(*Products->Data.GetWorkingData());
	ASSERT_EQ(First.size(), 3u);

	Products->Run(Project);
	RunAllPipelineTasks();
	EXPECT_EQ(IdentitiesOf(*Products->Data.GetWorkingData()), First);

	SetRunInSequence(true);
	Products->Run(Project);
	RunAllPipelineTasks();
	SetRunInSequence(false);
	EXPECT_EQ(IdentitiesOf(*Products->Data.GetWorkingData()), First);
}
