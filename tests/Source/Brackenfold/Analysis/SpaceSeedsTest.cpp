// The space seeds a run takes over from its input set, and keeps while a spaces tool is in use.
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSpacesAnalysisData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFUpdateSpaceSeedsStage.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
	using enum EBFSeedFreezeMessageKind;

	TEST(SpaceSeeds, SeedsAreTakenOverOnEveryRunButWhileAToolThatStartedEarlierIsInUse)
	{
		struct FRun
		{
			std::vector<EBFSeedFreezeMessageKind> Messages;
			uint32 Collected;
			uint32 Expected;
		};
		// One seed stage goes through all the rows. The run that hears of the tool's start still
		// takes its own seeds (2), and later runs keep them until the end arrives (5). An end and
		// a new start before the same run let that run take 8. Row 9 stays at 8, as another tool's
		// end doesn't lift the freeze.
		const FRun Runs[] = {
			{{}, 1, 1},
			{{SpacesToolStarted}, 2, 2},
			{{}, 3, 2},
			{{}, 4, 2},
			{{SpacesToolEnded}, 5, 5},
			{{}, 6, 6},
			{{SpacesToolStarted}, 7, 7},
			{{SpacesToolEnded, SpacesToolStarted}, 8, 8},
			{{DeckRegionsToolEnded}, 9, 8},
		};
		FBFSpacesAnalysisData Data;
		FBFUpdateSpaceSeedsStage Stage(&Data);
		for (const FRun& Run : Runs)
		{
			SCOPED_TRACE(Run.Collected);
			for (const EBFSeedFreezeMessageKind Kind : Run.Messages)
			{
				Data.SeedFreezeQueue.Post(Kind);
			}
			auto& Current = static_cast<FBFSeededKeyplanInputSet&>(Data.GetCurrentInputSet());
			// The run's number doubles as the hash, so it shows which run a kept seed came from.
			Current.CollectedSpaceSeeds = {FBFSpaceSeed{FGuid(Run.Collected, 0, 0, 1), {}, Run.Collected, {}}};
			Stage.Execute(nullptr);
			ASSERT_EQ(Data.SpaceSeeds.size(), 1u);
			EXPECT_EQ(Data.SpaceSeeds[0].TopologyHash, Run.Expected);
		}
	}
}
