/*
 * Follows tool notices from the moment they are posted until they freeze or release a pipeline's
 * seeds, and checks the mark that loading a project leaves on the products pipelines. A notice
 * only waits in the pipeline's queue until the seed stage of a run drains it, so FrozenAfter
 * posts, runs, waits for the tasks and only then reads the frozen flag. The pipelines come from
 * the managers and outlive a single run, so the flag and any waiting notices carry over from one
 * step of a test to the next.
 */
#include "PipelineFixture.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFDeckRegionsPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFSpacesPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralProductsPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFBuildSimplifiedPlanStage.h"
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineUtils.h"

#include <future>
#include <memory>
#include <string>
#include <vector>

namespace
{
	enum class ENotice
	{
		Started,
		Ended,
		OtherKindStarted,
	};

	class PipelineNotifications : public FPipelineFixture
	{
	protected:
		PipelineNotifications() { AddDeckBoundary(KeyPlans[0]); }

		// Posts the notices to the key plan's pipeline of that kind, runs it, and answers whether its
		// seeds are frozen afterwards.
		template <typename ManagerType> bool FrozenAfter(const std::vector<ENotice>& Notices, EBFSeedFreezeMessageKind OtherKind)
		{
			const auto Pipeline = ManagerType::Get().GetOrCreatePipeline(KeyPlans[0], /*bPrune=*/false);
			for (const ENotice Notice : Notices)
			{
				switch (Notice)
				{
				case ENotice::Started:
					Pipeline->PostToolStarted();
					break;
				case ENotice::Ended:
					Pipeline->PostToolEnded();
					break;
				case ENotice::OtherKindStarted:
					// Goes straight into the queue with the kind the caller chose, to see that the
					// seed stage takes the message out without acting on it.
					Pipeline->Data.SeedFreezeQueue.Post(OtherKind);
					break;
				}
			}
			EXPECT_FALSE(Pipeline->IsRunning()) << "posting starts no run";
			EXPECT_TRUE(Pipeline->Run(Project));
			RunAllPipelineTasks();
			FBFSeedFreezeMessage Left;
			// The lock is held until the function returns, so it covers the dequeue. Left is only
			// a place to put a message that should not be there.
			const FBFSeedFreezeQueue::FLockHandle Lock = Pipeline->Data.SeedFreezeQueue.Lock();
			EXPECT_FALSE(Pipeline->Data.SeedFreezeQueue.Dequeue(Left)) << "the seed stage took every message";
			return Pipeline->Data.bSeedsFrozen;
		}
	};

	TEST_F(PipelineNotifications, TheSeedStagesApplyTheNoticesInOrderAndIgnoreOtherKinds)
	{
		struct FCase
		{
			const char* Name;
			std::vector<ENotice> Notices;
			bool bFrozen;
		};
		const FCase Cases[] = {
			{"a tool started", {ENotice::Started}, true},
			{"started and ended between two runs", {ENotice::Started, ENotice::Ended}, false},
			{"ended, then started again", {ENotice::Ended, ENotice::Started}, true},
			{"the other pipeline's notice", {ENotice::OtherKindStarted}, false},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			// Each case starts from released seeds.
			FBFSpacesPipelineManager::Get().GetOrCreatePipeline(KeyPlans[0], false)->Data.bSeedsFrozen = false;
			// The third case ends with frozen seeds and the fourth posts a notice that changes
			// nothing, so without the reset the fourth could read the third's result.
			FBFDeckRegionsPipelineManager::Get().GetOrCreatePipeline(KeyPlans[0], false)->Data.bSeedsFrozen = false;
			// Each pipeline gets the other one's start message as its foreign kind: the deck
			// regions' for the spaces here, the spaces' for the deck regions below.
			EXPECT_EQ(FrozenAfter<FBFSpacesPipelineManager>(Case.Notices, EBFSeedFreezeMessageKind::DeckRegionsToolStarted), Case.bFrozen)
				<< "spaces";
			EXPECT_EQ(FrozenAfter<FBFDeckRegionsPipelineManager>(Case.Notices, EBFSeedFreezeMessageKind::SpacesToolStarted), Case.bFrozen)
				<< "deck regions";
		}
	}

	TEST_F(PipelineNotifications, ANoticePostedAfterTheSeedStageWaitsForTheNextRun)
	{
		const auto Pipeline = FBFSpacesPipelineManager::Get().GetOrCreatePipeline(KeyPlans[0], /*bPrune=*/false);
		// The stage after the spaces' seed stage holds the run until the notice was posted.
		std::promise<void> Reached;
		std::promise<void> Posted;
		std::shared_future<void> WhenPosted = Posted.get_future().share();
		// The hold must happen once only, since a second set_value on the same promise throws.
		bool bHeld = false;
		FBFPipelineStage::SetRunHook([&](const FBFPipelineStage& Stage, bool) {
			// Other pipeline kinds have a stage of this class too, so the owner is compared as
			// well as the class.
			if (!bHeld && typeid(Stage) == typeid(FBFBuildSimplifiedPlanStage) && Stage.Pipeline.lock() == Pipeline)
			{
				bHeld = true;
				Reached.set_value();
				WhenPosted.wait();
			}
		});
		ASSERT_TRUE(Pipeline->Run(Project));
		// Once the later stage was reached, the seed stage has already drained the queue, so the
		// notice below is certain to miss this run.
		Reached.get_future().wait();
		BFPipelineUtils::NotifyKeyPlanToolStarted(KeyPlans[0]);
		Posted.set_value();
		RunAllPipelineTasks();
		// The hook refers to locals of this test. It is removed after the tasks are done, when no
		// stage can still be inside it.
		FBFPipelineStage::SetRunHook({});
		EXPECT_FALSE(Pipeline->Data.bSeedsFrozen) << "posted after this run's drain";

		ASSERT_TRUE(Pipeline->Run(Project));
		RunAllPipelineTasks();
		EXPECT_TRUE(Pipeline->Data.bSeedsFrozen);
		// Nothing is posted here, so the frozen state can only come from the notice sent to the
		// key plan earlier. The kind is not used when the list is empty.
		EXPECT_TRUE(FrozenAfter<FBFDeckRegionsPipelineManager>({}, EBFSeedFreezeMessageKind::None))
			<< "the deck regions had the notice too";

		KeyPlans[0]->StopToolUse();
		EXPECT_FALSE(FrozenAfter<FBFSpacesPipelineManager>({}, EBFSeedFreezeMessageKind::None));
		EXPECT_FALSE(FrozenAfter<FBFDeckRegionsPipelineManager>({}, EBFSeedFreezeMessageKind::None));
	}

	TEST_F(PipelineNotifications, LoadingAProjectMarksEveryBuildingsProductsPipelineMakingMissingOnes)
	{
		FBFStructuralProductsPipelineManager& Products = FBFStructuralProductsPipelineManager::Get();
		UBFBuildingData* Second = AddBuilding();
		// The second building must start without a pipeline, or the test would not show that
		// marking makes one.
		ASSERT_EQ(Products.FindPipeline(Second), nullptr);
		const auto First = Products.GetOrCreatePipeline(Building, /*bPrune=*/false);
		EXPECT_FALSE(First->IsProjectJustLoaded());

		BFPipelineUtils::MarkProjectJustLoaded(Project);
		EXPECT_TRUE(First->IsProjectJustLoaded());
		const auto Made = std::static_pointer_cast<FBFStructuralProductsPipeline>(Products.FindPipeline(Second));
		ASSERT_NE(Made, nullptr);
		EXPECT_TRUE(Made->IsProjectJustLoaded());
		EXPECT_FALSE(Made->IsRunning()) << "marking starts no run";
	}
}
