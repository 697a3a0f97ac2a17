// Touching instances: at each point node, the instances whose plan geometry passes within a unit
// of it without ending there, per level, the same in sequence as in parallel.
#include "ConnectorFigures.h"

#include "Platform/Core/Misc/ConsoleManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFTouchingInstancesStage.h"

#include <gtest/gtest.h>

using namespace StructureTest;

namespace
{
	// Per level, per point node, the ids passing through it.
	using FTouching = std::vector<std::vector<std::vector<FGuid>>>;

	// Copies the passing instances out as ids, in the order of levels, nodes and lists. The copy
	// stays valid when the stage runs again, and comparing two copies checks the order too.
	FTouching TouchingOf(FConnectorPlan& Plan)
	{
		FTouching Found;
		for (FBFKeyPlanDataBlock& Block : Plan.Working().FrameLevelData)
		{
			Found.emplace_back();
			for (const std::shared_ptr<FBFElementPointNode>& Node : Block.ElementIndex.PointNodes)
			{
				// A node that nothing passes keeps an empty entry, so positions still match those
				// in PointNodes.
				Found.back().emplace_back();
				for (const FBFProductInstance* Instance : Node->PassingInstances)
				{
					Found.back().back().push_back(Instance->InstanceId);
				}
			}
		}
		return Found;
	}

	void RunTouching(FConnectorPlan& Plan)
	{
		FBFTouchingInstancesStage Stage(Plan.Data.get());
		Stage.Execute(nullptr);
	}
}

TEST(TouchingInstances, ABeamPassingOverANodeTouchesItAndOneEndingThereDoesNot)
{
	FConnectorPlan Plan(1);
	FBFProductInstance* Column = Plan.Place({0}, Precursor(EBFStructuralRole::Column, 1), {FVector2D(0, 0)});
	// Runs half a unit above the node at the origin and ends 100 units away on either side, so it
	// passes the node without ending there.
	FBFProductInstance* Over = Plan.Place({0}, Precursor(PrimaryBeam, 2), {FVector2D(-100, 0.5), FVector2D(100, 0.5)});
	FBFProductInstance* Ending = Plan.Place({0}, Precursor(PrimaryBeam, 2), {FVector2D(0, 0), FVector2D(0, 100)});
	Plan.Place({0}, Precursor(PrimaryBeam, 2), {FVector2D(-100, 1.5), FVector2D(100, 1.5)});
	RunTouching(Plan);
	const std::shared_ptr<FBFElementPointNode> Node = Plan.Block().ElementIndex.FindPointNode(FVector2D(0, 0));
	ASSERT_NE(Node, nullptr);
	// The column counts as ending at its node, and the list follows the order of placement.
	EXPECT_EQ(Node->EndInstances, (std::vector<FBFProductInstance*>{Column, Ending}));
	EXPECT_EQ(Node->PassingInstances, std::vector<FBFProductInstance*>{Over}) << "the beam 1.5 away passes by";
	EXPECT_TRUE(Plan.Block().ElementIndex.bPassingInstancesCollected);
}

TEST(TouchingInstances, LevelsInSequenceGiveWhatTheParallelLoopGives)
{
	FConnectorPlan Plan(4);
	for (int32 Level = 0; Level < 4; ++Level)
	{
		for (int32 Line = 0; Line < 20; ++Line)
		{
			const double At = 50.0 * Line;
			Plan.Place({Level}, Precursor(PrimaryBeam, 2, Line), {FVector2D(At, -500), FVector2D(At, 500)});
			Plan.Place({Level}, Precursor(SecondaryBeam, 3, Line), {FVector2D(-500, At - 300 + Level), FVector2D(1500, At - 300 + Level)});
		}
	}
	RunTouching(Plan);
	const FTouching Parallel = TouchingOf(Plan);
	IConsoleVariable* InSequence = IConsoleManager::Get().FindConsoleVariable("bf.Debug.RunParallelForInSequence");
	ASSERT_NE(InSequence, nullptr);
	InSequence->Set(true, ECVF_SetByConsole);
	// Runs over the same plan again, so the stage has to replace the lists of the first run;
	// appending to them would make the comparison fail.
	RunTouching(Plan);
	InSequence->Set(false, ECVF_SetByConsole);
	EXPECT_EQ(TouchingOf(Plan), Parallel);
	std::size_t Passing = 0;
	for (const auto& Level : Parallel)
	{
		for (const auto& Node : Level)
		{
			Passing += Node.size();
		}
	}
	// Two empty results would also be equal, so this makes sure there was something to compare.
	EXPECT_GT(Passing, 0u);
}
