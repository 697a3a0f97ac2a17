/*
 * Runs pipelines made of scripted stages and checks the runner itself: which thread a stage gets,
 * which owner it is given, and how a run ends when it is aborted, reset or dropped by its manager.
 * MakePipeline turns a list of sides into stages, Run starts them, and RunAllPipelineTasks drains
 * the worker and game-thread tasks before the stages' records are read. Where a test has to act in
 * the middle of a run, it holds a worker stage with promises or leaves the game-thread tasks
 * undrained. A pipeline without scripted stages gets the standard spaces list on its first run.
 */
#include "PipelineFixture.h"

#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFSpacesPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFIntegrateSpacesStage.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Source/Brackenfold/Utils/BFUserActivityTracker.h"
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineUtils.h"

#include <future>
#include <new>
#include <memory>
#include <string>
#include <vector>

namespace
{
	// A spaces pipeline of its own whose stages the test gives, keyed by the key plan.
	class FScriptedSpacesPipeline : public FBFSpacesPipeline
	{
	public:
		// Stages have to be added before the first Run: a list that already has stages is kept,
		// while an empty one is filled with the standard spaces stages.
		std::shared_ptr<FScriptedStage> Add(bool bOnWorker, FScriptedStage::FBody Body = {})
		{
			auto Stage = std::make_shared<FScriptedStage>(bOnWorker, std::move(Body));
			Stages.push_back(Stage);
			return Stage;
		}
	};

	class PipelineRunner : public FPipelineFixture
	{
	protected:
		// One stage per entry, true for a worker stage and false for a game-thread stage. An empty
		// list leaves the building of the stages to Run.
		std::shared_ptr<FScriptedSpacesPipeline> MakePipeline(const std::vector<bool>& OnWorker)
		{
			auto Pipeline = std::make_shared<FScriptedSpacesPipeline>();
			Pipeline->OwnerKey = FBFDataObjectKey(KeyPlans[0]);
			for (const bool bOnWorker : OnWorker)
			{
				Pipeline->Add(bOnWorker);
			}
			return Pipeline;
		}

		static FScriptedStage& StageAt(const std::shared_ptr<FScriptedSpacesPipeline>& Pipeline, std::size_t Index)
		{
			// The cast is not checked at run time, so this is only for pipelines whose stages came
			// from Add.
			return static_cast<FScriptedStage&>(*Pipeline->Stages[Index]);
		}
	};

	TEST_F(PipelineRunner, GameWorkerWorkerGameHopsTwiceAndGivesTheOwnerOnlyOnTheGameThread)
	{
		// The trace has to exist before Run, because the first stage may be visited before Run
		// returns.
		FStageTrace Trace;
		const auto Pipeline = MakePipeline({false, true, true, false});
		ASSERT_TRUE(Pipeline->Run(Project));
		RunAllPipelineTasks();

		const std::vector<FStageVisit> Visits = Trace.Take();
		ASSERT_EQ(Visits.size(), 4u);
		struct FExpected
		{
			bool bOnGameThread;
			bool bEnteredByHop;
		};
		// A hop is a change of side, not a stage on a worker: the second and the fourth stage are
		// entered by one, the third stays on the side of the second.
		const FExpected Expected[] = {{true, false}, {false, true}, {false, false}, {true, true}};
		for (std::size_t Index = 0; Index < 4; ++Index)
		{
			SCOPED_TRACE("stage " + std::to_string(Index + 1));
			EXPECT_EQ(Visits[Index].Stage, Pipeline->Stages[Index].get());
			EXPECT_EQ(Visits[Index].bOnGameThread, Expected[Index].bOnGameThread);
			EXPECT_EQ(Visits[Index].bEnteredByHop, Expected[Index].bEnteredByHop);
			// Owners gets one entry per execution, so this also shows that the stage ran exactly
			// once. On a worker the entry is null.
			EXPECT_EQ(
				StageAt(Pipeline, Index).Owners, (std::vector<UBFBaseDataObject*>{Expected[Index].bOnGameThread ? KeyPlans[0] : nullptr}));
		}
		EXPECT_EQ(Visits[2].Thread, Visits[1].Thread) << "the third stage runs inline in the second's task";
		EXPECT_EQ(FStageTrace::CountHops(Visits), 2);
		EXPECT_FALSE(Pipeline->IsRunning());
	}

	TEST_F(PipelineRunner, AnOwnerDeletedBeforeAGameThreadStageAbortsTheRunAndTheNextRunIsNormal)
	{
		const auto Pipeline = MakePipeline({false});
		std::promise<void> Entered;
		std::promise<void> Release;
		std::shared_future<void> Released = Release.get_future().share();
		bool bHold = true;
		// Holds the run between its first and last stage, so the owner can be taken away at a
		// known point. The promises serve one run only, so bHold is cleared before the second.
		Pipeline->Add(/*bOnWorker=*/true, [&](FScriptedStage&, UBFBaseDataObject*) {
			if (bHold)
			{
				Entered.set_value();
				Released.wait();
			}
		});
		Pipeline->Add(/*bOnWorker=*/false);
		// The errors are the building's and come from another key plan, which stays: a forced
		// integration reaches the callback even without errors, an unforced one does not.
		FBFPipelineErrorList Errors;
		Errors.SetUp(/*InSourceKind=*/1, Building, KeyPlans[1]);
		std::vector<int32> Integrated;
		// Records the error count of each integration, so the number of entries tells how often
		// the callback was reached.
		Errors.SetOnIntegrated([&](FBFPipelineErrorList& List, UBFBaseDataObject*) { Integrated.push_back(List.GetErrorCount()); });
		Pipeline->ErrorList = &Errors;

		ASSERT_TRUE(Pipeline->Run(Project));
		Entered.get_future().wait();
		// The worker stage is still waiting here, so the owner is gone before the run can return
		// to the game thread.
		KeyPlans[0]->MarkAsGarbage();
		Release.set_value();
		RunAllPipelineTasks();
		EXPECT_TRUE(StageAt(Pipeline, 2).Owners.empty()) << "the game-thread stage after the worker is not executed";
		EXPECT_FALSE(Pipeline->IsRunning());
		EXPECT_TRUE(Integrated.empty()) << "the aborted run's errors are integrated as unsuccessful";

		// The owner is back (a key plan of the same id would do as well): the next run goes through.
		KeyPlans[0]->ClearGarbage();
		bHold = false;
		ASSERT_TRUE(Pipeline->Run(Project));
		RunAllPipelineTasks();
		// A single entry, from the second run: the aborted one never got to this stage.
		EXPECT_EQ(StageAt(Pipeline, 2).Owners, (std::vector<UBFBaseDataObject*>{KeyPlans[0]}));
		// One integration with no errors in it. The callback was reached all the same, so this
		// integration was forced.
		EXPECT_EQ(Integrated, (std::vector<int32>{0}));
		EXPECT_FALSE(Pipeline->IsRunning());
	}

	// A worker stage that runs out of memory ends its run as aborted instead of the process, and the
	// next run goes through.
	TEST_F(PipelineRunner, AWorkerStageThatThrowsEndsItsRunAndTheNextRunIsNormal)
	{
		const auto Pipeline = MakePipeline({false});
		bool bThrow = true;
		Pipeline->Add(/*bOnWorker=*/true, [&](FScriptedStage&, UBFBaseDataObject*) {
			if (bThrow)
			{
				throw std::bad_alloc();
			}
		});
		Pipeline->Add(/*bOnWorker=*/false);
		ASSERT_TRUE(Pipeline->Run(Project));
		RunAllPipelineTasks();
		EXPECT_TRUE(StageAt(Pipeline, 2).Owners.empty()) << "the stage after the failed one is not executed";
		EXPECT_FALSE(Pipeline->IsRunning());

		// The same pipeline and stage objects are used again, so the failed run must not leave
		// anything behind that blocks Run.
		bThrow = false;
		ASSERT_TRUE(Pipeline->Run(Project));
		RunAllPipelineTasks();
		EXPECT_EQ(StageAt(Pipeline, 2).Owners, (std::vector<UBFBaseDataObject*>{KeyPlans[0]}));
		EXPECT_FALSE(Pipeline->IsRunning());
	}

	TEST_F(PipelineRunner, AResetRequestedBeforeTheFirstRunResetsNothingAndIsCleared)
	{
		const auto Pipeline = MakePipeline({});
		Pipeline->RequestReset();
		ASSERT_TRUE(Pipeline->Run(Project));
		// Read before the tasks are drained: the request is already cleared when Run returns.
		EXPECT_FALSE(Pipeline->IsResetRequested());
		EXPECT_TRUE(Pipeline->AreStagesBuilt());
		EXPECT_EQ(Pipeline->Stages.size(), 18u) << "the spaces list, built by the first run";
		RunAllPipelineTasks();

		// A request between runs resets every stage before the next run.
		const auto Scripted = MakePipeline({false, true});
		ASSERT_TRUE(Scripted->Run(Project));
		RunAllPipelineTasks();
		// A run without a request resets nothing, which makes the count of 1 below the work of the
		// request alone.
		EXPECT_EQ(StageAt(Scripted, 0).Resets, 0);
		Scripted->RequestReset();
		ASSERT_TRUE(Scripted->Run(Project));
		RunAllPipelineTasks();
		EXPECT_EQ(StageAt(Scripted, 0).Resets, 1);
		EXPECT_EQ(StageAt(Scripted, 1).Resets, 1);
	}

	TEST_F(PipelineRunner, OnTheGameThreadSwitchARunEndsInsideRunWithTheOwnerForEveryStageAndNoContext)
	{
		// Holds for the rest of the test; the fixture's destructor switches it off again.
		SetPipelinesOnGameThread(true);
		// The spaces list itself; the hook looks for a context while its integration stage runs.
		std::vector<const FBFEventContext*> Contexts;
		FBFPipelineStage::SetRunHook([&](const FBFPipelineStage& Stage, bool) {
			if (typeid(Stage) == typeid(FBFIntegrateSpacesStage))
			{
				Contexts.push_back(FBFEventContext::GetThreadContext());
			}
		});
		const auto Pipeline = MakePipeline({});
		ASSERT_TRUE(Pipeline->Run(Project));
		// The hook goes before any task is drained, so an entry in Contexts can only have been
		// made inside Run.
		FBFPipelineStage::SetRunHook({});
		EXPECT_EQ(Contexts, (std::vector<const FBFEventContext*>{nullptr}))
			<< "the integration stage ran before Run returned, in no context";
		EXPECT_TRUE(Pipeline->IsRunning()) << "the completion is still a game-thread task";
		RunAllPipelineTasks();
		EXPECT_FALSE(Pipeline->IsRunning());

		FStageTrace Trace;
		const auto Scripted = MakePipeline({false, true, true, false});
		ASSERT_TRUE(Scripted->Run(Project));
		// Taken without draining the tasks first: all four stages, those marked for a worker
		// included, have run inside Run.
		const std::vector<FStageVisit> Visits = Trace.Take();
		ASSERT_EQ(Visits.size(), 4u);
		for (std::size_t Index = 0; Index < Visits.size(); ++Index)
		{
			EXPECT_TRUE(Visits[Index].bOnGameThread);
			EXPECT_FALSE(Visits[Index].bEnteredByHop);
			// On a worker the middle two stages would be given null; on the game thread they get
			// the owner like the others.
			EXPECT_EQ(StageAt(Scripted, Index).Owners, (std::vector<UBFBaseDataObject*>{KeyPlans[0]}));
		}
	}

	TEST_F(PipelineRunner, APipelineItsManagerDroppedDuringARunLivesUntilTheRunEnded)
	{
		FBFSpacesPipelineManager& Spaces = FBFSpacesPipelineManager::Get();
		// A weak pointer sees the pipeline without keeping it alive. The block below drops the
		// test's own pointer, so the test holds nothing during the run.
		std::weak_ptr<FBFPlanAnalysisPipeline> Watched;
		{
			const auto Pipeline = Spaces.GetOrCreatePipeline(KeyPlans[2], /*bPrune=*/false);
			Watched = Pipeline;
			ASSERT_TRUE(Pipeline->Run(Project));
		}
		// The manager's entry goes while the run's worker stages are queued.
		Project->UnregisterCreatedObject(KeyPlans[2]);
		// Finishes the background part only. What the run queued for the game thread is still
		// waiting and keeps the pipeline alive.
		WaitForBackgroundTasks();
		EXPECT_FALSE(Watched.expired()) << "held by the run's tasks";
		Spaces.PrunePipelines(Project);
		ProcessGameThreadTasks();
		RunAllPipelineTasks();
		// Pruned once more now that the run is over; the first prune came before the game-thread
		// tasks were drained.
		Spaces.PrunePipelines(Project);
		EXPECT_TRUE(Watched.expired()) << "freed once the completion ran and the entry was pruned";
	}

	TEST_F(PipelineRunner, GameThreadStagesMarkUserActivityAndWorkerStagesDoNot)
	{
		const std::shared_ptr<FBFUserActivityTracker> Tracker = BFInitializedSingleton<FBFUserActivityTracker>::Pin();
		ASSERT_NE(Tracker, nullptr) << "the data owner installs the tracker";
		// Taken before both runs, so it divides activity from before the test from activity the
		// runs cause.
		const FTimespan Before = Tracker->GetNow();

		const auto OnWorker = MakePipeline({true});
		ASSERT_TRUE(OnWorker->Run(Project));
		RunAllPipelineTasks();
		// Draining the tasks also ran the completion on the game thread, and even that did not
		// count as activity.
		EXPECT_LT(Tracker->GetLastActivityTime(), Before);

		const auto OnGameThread = MakePipeline({false});
		ASSERT_TRUE(OnGameThread->Run(Project));
		// Nothing was drained since Run, so the stage left its mark before Run returned.
		EXPECT_GE(Tracker->GetLastActivityTime(), Before);
		EXPECT_LT(Tracker->GetTimeSinceLastActivity().GetTotalSeconds(), 60.0);
	}
}
