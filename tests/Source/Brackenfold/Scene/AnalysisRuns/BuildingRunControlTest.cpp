// The run control of the pipelines keyed by a building: launches during a run, launches that find
// nothing to run, resets, aborts, a project closed mid-run, the building's launchers and the hand-
// over between the game thread and the workers. The pipeline here is a stub of four stages on the
// given sides that logs what happens, in order.
#include "tests/Source/Brackenfold/Analysis/PipelineFixture.h"

#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFGravityPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPlanAnalysisPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralProductsPipelineManager.h"
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineErrorList.h"
#include "tests/Support/RecordedReports.h"

#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace
{
	class FLoggedBuildingPipeline : public FBFPlanAnalysisPipeline
	{
	public:
		explicit FLoggedBuildingPipeline(std::vector<bool> InOnWorker)
			: OnWorker(std::move(InOnWorker))
		{
			// The error count is read inside the integration, so "integrate 1" in a log means that
			// the run ended with one error still in the list.
			Errors.SetOnIntegrated([this](FBFPipelineErrorList& List, UBFBaseDataObject*) {
				Log("integrate " + std::to_string(List.GetErrorCount()));
			});
		}

		const UClass* GetOwnerClass() const override { return UBFBuildingData::StaticClass(); }
		void HandleAbort() override { Log("abort handler"); }

		void Log(const std::string& Entry)
		{
			// Stages log from workers while the test reads from the game thread, so both sides
			// take the lock.
			std::lock_guard Guard(LogLock);
			Entries.push_back(Entry);
		}
		std::vector<std::string> TakeLog()
		{
			std::lock_guard Guard(LogLock);
			// Hands over the entries and leaves the log empty, so a second call returns just what
			// was logged since the first.
			return std::exchange(Entries, {});
		}
		// Good only once the first run has built the chain; before that Stages is empty. The cast
		// holds because BuildStages adds no other stage type.
		FScriptedStage& StageAt(std::size_t Index) { return static_cast<FScriptedStage&>(*Stages[Index]); }

		// Runs inside the stage with the given index (0-based) before it logs itself.
		std::function<void(std::size_t Index, FScriptedStage& Stage)> Body;
		FBFPipelineErrorList Errors;
		int32 Builds = 0;
		int32 DataResets = 0;

	protected:
		void BuildStages() override
		{
			++Builds;
			for (std::size_t Index = 0; Index < OnWorker.size(); ++Index)
			{
				// The index is captured by value, as the loop variable is gone when the stage
				// runs. Body comes before the log entry, so a stage held in Body has not logged
				// itself yet, and a launch made there precedes its own stage's entry.
				Stages.push_back(std::make_shared<FScriptedStage>(OnWorker[Index], [this, Index](FScriptedStage& Stage, UBFBaseDataObject*) {
					if (Body)
					{
						Body(Index, Stage);
					}
					Log("stage " + std::to_string(Index + 1));
				}));
			}
			ErrorList = &Errors;
		}
		void ResetData() override { ++DataResets; }

	private:
		std::vector<bool> OnWorker;
		std::mutex LogLock;
		std::vector<std::string> Entries;
	};

	const std::vector<std::string> OneRun = {"stage 1", "stage 2", "stage 3", "stage 4", "integrate 0"};

	std::vector<std::string> Repeated(const std::vector<std::string>& Run, int32 Times)
	{
		std::vector<std::string> All;
		for (int32 Index = 0; Index < Times; ++Index)
		{
			All.insert(All.end(), Run.begin(), Run.end());
		}
		return All;
	}

	// Holds the first run's second stage (a worker) until released; later runs pass.
	struct FHeldWorker
	{
		// Body keeps a pointer to this object, so it must outlive the runs that call it, and it
		// replaces any Body set before.
		explicit FHeldWorker(FLoggedBuildingPipeline& Pipeline)
		{
			Pipeline.Body = [this](std::size_t Index, FScriptedStage&) {
				// The index is tested first, so the flag is taken by the second stage and not by
				// the first. Exchange returns the old value: the first run gets false and waits,
				// the rerun gets true and passes.
				if (Index == 1 && !bPassed.exchange(true))
				{
					Entered.set_value();
					Released.wait();
				}
			};
		}
		// May be called once: a promise gives out its future a single time. The same limit holds
		// for Release, which sets its promise.
		void WaitUntilHeld() { Entered.get_future().wait(); }
		void Release() { Releaser.set_value(); }

		std::atomic<bool> bPassed = false;
		std::promise<void> Entered;
		std::promise<void> Releaser;
		// Must stay below Releaser, since members are initialised in the order of their
		// declaration and this one takes its future from that promise.
		std::shared_future<void> Released = Releaser.get_future().share();
	};

	class BuildingRunControl : public FPipelineFixture
	{
	protected:
		std::shared_ptr<FLoggedBuildingPipeline> MakePipeline(std::vector<bool> OnWorker = {false, true, true, false})
		{
			auto Pipeline = std::make_shared<FLoggedBuildingPipeline>(std::move(OnWorker));
			Pipeline->OwnerKey = FBFDataObjectKey(Building);
			Pipeline->Errors.SetUp(/*InSourceKind=*/2, Building, Building);
			return Pipeline;
		}
	};

	TEST_F(BuildingRunControl, ThreeLaunchesDuringARunGiveOneRerunAfterItsIntegration)
	{
		const auto Pipeline = MakePipeline();
		FHeldWorker Held(*Pipeline);
		ASSERT_TRUE(Pipeline->Run(Project));
		// From here the run is known to be in progress, held in its second stage, so the launches
		// below cannot arrive before or after it.
		Held.WaitUntilHeld();
		for (int32 Launch = 0; Launch < 3; ++Launch)
		{
			EXPECT_TRUE(Pipeline->Run(Project));
		}
		EXPECT_TRUE(Pipeline->IsRerunRequested());
		Held.Release();
		RunAllPipelineTasks();

		// Four launches give two runs: the first, and one rerun for the three that came during it.
		// The first "integrate 0" stands before the second "stage 1", so the rerun waited for the
		// integration.
		EXPECT_EQ(Pipeline->TakeLog(), Repeated(OneRun, 2));
		EXPECT_EQ(Pipeline->Builds, 1) << "the chain is built and linked on the first run only";
		EXPECT_FALSE(Pipeline->IsRunning());
		EXPECT_FALSE(Pipeline->IsRerunRequested());
	}

	// The last stage has finished but its errors are not integrated yet: a launch then waits for
	// the integration instead of starting a run that writes into the list being integrated.
	TEST_F(BuildingRunControl, ALaunchAfterTheLastStageWaitsForTheIntegration)
	{
		const auto Pipeline = MakePipeline();
		bool bLaunched = false;
		Pipeline->Body = [&](std::size_t Index, FScriptedStage&) {
			if (Index == 3 && !bLaunched)
			{
				// Set before the launch, so the rerun passes through this stage without launching
				// again; otherwise the runs would never end.
				bLaunched = true;
				Pipeline->Errors.AddError(/*Code=*/7);
				EXPECT_TRUE(Pipeline->Run(Project));
			}
		};
		ASSERT_TRUE(Pipeline->Run(Project));
		RunAllPipelineTasks();
		// The error of the first run is integrated as "integrate 1" and the second run ends with
		// "integrate 0", so the list was emptied in between.
		EXPECT_EQ(Pipeline->TakeLog(),
			(std::vector<std::string>{"stage 1", "stage 2", "stage 3", "stage 4", "integrate 1", "stage 1", "stage 2", "stage 3", "stage 4",
				"integrate 0"}));
		EXPECT_FALSE(Pipeline->IsRunning());
	}

	TEST_F(BuildingRunControl, ALaunchThatFindsNoBuildingChangesNothingButTheProject)
	{
		struct FCase
		{
			const char* Name;
			bool bZeroKey;
			bool bDeleteBuilding;
			bool bNoProject;
		};
		const FCase Cases[] = {
			{"zero key", true, false, false},
			{"deleted building", false, true, false},
			{"no project", false, false, true},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			// A new pipeline for each case, so the zero counts and the empty log below cannot be
			// left over from the case before.
			const auto Pipeline = MakePipeline();
			if (Case.bZeroKey)
			{
				Pipeline->OwnerKey = FBFDataObjectKey();
			}
			if (Case.bDeleteBuilding)
			{
				Building->MarkAsGarbage();
			}
			UBFProjectData* Given = Case.bNoProject ? nullptr : Project;
			EXPECT_FALSE(Pipeline->Run(Given));
			RunAllPipelineTasks();
			// The building is shared by the cases, so the mark is taken off again before the next
			// one; "no project" needs a live building to fail for its own reason.
			Building->ClearGarbage();

			EXPECT_TRUE(Pipeline->TakeLog().empty());
			EXPECT_EQ(Pipeline->Builds, 0);
			EXPECT_FALSE(Pipeline->IsRunning());
			EXPECT_FALSE(Pipeline->IsRerunRequested());
			EXPECT_EQ(Pipeline->GetProjectData().Get(), Given) << "the project is kept all the same";
		}
	}

	TEST_F(BuildingRunControl, AResetResetsTheDataAndEveryStageOnceBeforeTheNextRun)
	{
		const auto Pipeline = MakePipeline();
		ASSERT_TRUE(Pipeline->Run(Project));
		RunAllPipelineTasks();
		// The first run is already over, so the request waits for the next launch. Of the two runs
		// that follow, the first uses it up and the second resets nothing, which keeps the counts
		// at 1.
		Pipeline->RequestReset();
		for (int32 Run = 0; Run < 2; ++Run)
		{
			ASSERT_TRUE(Pipeline->Run(Project));
			RunAllPipelineTasks();
		}
		EXPECT_EQ(Pipeline->DataResets, 1);
		for (std::size_t Index = 0; Index < 4; ++Index)
		{
			EXPECT_EQ(Pipeline->StageAt(Index).Resets, 1) << "stage " << Index + 1;
		}
		EXPECT_FALSE(Pipeline->IsResetRequested());
		EXPECT_EQ(Pipeline->TakeLog(), Repeated(OneRun, 3));
	}

	TEST_F(BuildingRunControl, AnAbortRunsTheHandlerBeforeTheIntegrationAndStartsThePendingRerun)
	{
		const auto Pipeline = MakePipeline();
		bool bAbort = true;
		Pipeline->Body = [&](std::size_t Index, FScriptedStage& Stage) {
			if (Index == 2 && bAbort)
			{
				bAbort = false;
				Pipeline->Errors.AddError(/*Code=*/7);
				// Ends the run after the third stage: the fourth does not run, but the error added
				// above is still integrated. The flag is cleared first, so the rerun goes through
				// to its end.
				Stage.bAborted = true;
			}
		};
		ASSERT_TRUE(Pipeline->Run(Project));
		EXPECT_TRUE(Pipeline->Run(Project)) << "asked while the run is in progress: its end has not reached the game thread";
		RunAllPipelineTasks();

		EXPECT_EQ(Pipeline->TakeLog(), (std::vector<std::string>{"stage 1", "stage 2", "stage 3", "abort handler", "integrate 1", "stage 1",
											"stage 2", "stage 3", "stage 4", "integrate 0"}));
		EXPECT_FALSE(Pipeline->IsRunning());
	}

	TEST_F(BuildingRunControl, AProjectClosedDuringARunNeitherIntegratesNorReruns)
	{
		const auto Pipeline = MakePipeline();
		FHeldWorker Held(*Pipeline);
		ASSERT_TRUE(Pipeline->Run(Project));
		Held.WaitUntilHeld();
		EXPECT_TRUE(Pipeline->Run(Project));
		// Marked while the worker is held, so the project disappears in mid-run. The stages still
		// run to the end, as the expected log shows; what is left out is the integration and the
		// rerun asked for above.
		Project->MarkAsGarbage();
		Held.Release();
		RunAllPipelineTasks();
		Project->ClearGarbage();

		EXPECT_EQ(Pipeline->TakeLog(), (std::vector<std::string>{"stage 1", "stage 2", "stage 3", "stage 4"}));
		EXPECT_FALSE(Pipeline->IsRunning());
	}

	TEST_F(BuildingRunControl, AStashedBuildingQueuesNoStructuralProducts)
	{
		FStageTrace Trace;
		Building->Stash();
		// Stashing may queue pipelines of its own. They are run and their visits thrown away, so
		// the trace below shows the explicit request alone.
		RunAllPipelineTasks();
		Trace.Take();
		Building->QueueStructuralProductsPipeline();
		RunAllPipelineTasks();
		EXPECT_TRUE(Trace.Take().empty());

		Building->Unstash();
		RunAllPipelineTasks();
		Trace.Take();
		Building->QueueStructuralProductsPipeline();
		RunAllPipelineTasks();
		const auto Pipeline = FBFStructuralProductsPipelineManager::Get().FindPipeline(Building);
		ASSERT_NE(Pipeline, nullptr);
		const std::vector<FStageVisit> Visits = Trace.Take();
		ASSERT_FALSE(Visits.empty());
		EXPECT_EQ(Visits.front().Stage, Pipeline->Stages.front().get());
	}

	TEST_F(BuildingRunControl, AGravityUpdateRunsTheBuildingsPipelineAndRefusesAnythingElse)
	{
		FBFRecordedReports Reports;
		FStageTrace Trace;
		EXPECT_FALSE(UBFBuildingData::RequestGravityUpdate(Levels[1]));
		EXPECT_FALSE(UBFBuildingData::RequestGravityUpdate(nullptr));
		RunAllPipelineTasks();
		EXPECT_TRUE(Trace.Take().empty());
		// Refusing leaves nothing behind: no pipeline has been made for the level.
		EXPECT_EQ(FBFGravityPipelineManager::Get().FindPipeline(Levels[1]), nullptr);
		const std::vector<std::string> Refusals = Reports.Take();
		ASSERT_EQ(Refusals.size(), 2u);
		EXPECT_NE(Refusals[0].find("Gravity update requested for " + Levels[1]->GetName() + ", which is not a building"), std::string::npos)
			<< Refusals[0];
		EXPECT_NE(Refusals[1].find("Gravity update requested for nothing"), std::string::npos) << Refusals[1];

		EXPECT_TRUE(UBFBuildingData::RequestGravityUpdate(Building));
		RunAllPipelineTasks();
		const auto Pipeline = FBFGravityPipelineManager::Get().FindPipeline(Building);
		ASSERT_NE(Pipeline, nullptr);
		const std::vector<FStageVisit> Visits = Trace.Take();
		ASSERT_FALSE(Visits.empty());
		EXPECT_EQ(Visits.front().Stage, Pipeline->Stages.front().get());
		std::set<const FBFPipelineStage*> Distinct;
		for (const FStageVisit& Visit : Visits)
		{
			// Insert reports false for a stage already in the set, so a second run of the chain
			// would fail here at its first stage.
			EXPECT_TRUE(Distinct.insert(Visit.Stage).second) << "one run: no stage runs twice";
		}
		EXPECT_FALSE(Pipeline->IsRunning());
	}

	TEST_F(BuildingRunControl, StagesHandOverOnlyWhereTheirSidesDiffer)
	{
		struct FCase
		{
			std::vector<bool> OnWorker;
			bool bAllOnGameThread;
			std::vector<bool> ExpectedGameThread;
			std::vector<bool> ExpectedHop;
		};
		// A hop depends on the sides of two neighbouring stages, not on the thread in use. With
		// {false, true, true, false} the second stage hops to a worker, the third stays there and
		// the fourth hops back. With {true, true, false, true} the first stage runs on the game
		// thread and the second, being of the same side, stays there without a hop; the third
		// still hops because its side differs, and the fourth hops to a worker.
		const FCase Cases[] = {
			{{false, true, true, false}, false, {true, false, false, true}, {false, true, false, true}},
			// The first stage runs where Run was called, whatever its side.
			{{true, true, false, true}, false, {true, true, true, false}, {false, false, true, true}},
			{{false, true, false, true}, false, {true, false, true, false}, {false, true, true, true}},
			{{false, false, false, false}, false, {true, true, true, true}, {false, false, false, false}},
			{{false, true, true, false}, true, {true, true, true, true}, {false, false, false, false}},
			{{true, true, false, true}, true, {true, true, true, true}, {false, false, false, false}},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(::testing::PrintToString(Case.OnWorker) + (Case.bAllOnGameThread ? " on the game thread" : ""));
			SetPipelinesOnGameThread(Case.bAllOnGameThread);
			FStageTrace Trace;
			const auto Pipeline = MakePipeline(Case.OnWorker);
			ASSERT_TRUE(Pipeline->Run(Project));
			if (Case.bAllOnGameThread)
			{
				// Read before any queued task is run, so these entries were made during the call
				// to Run. "integrate 0" is missing because the integration comes later, as a task
				// of its own.
				EXPECT_EQ(Pipeline->TakeLog(), (std::vector<std::string>{"stage 1", "stage 2", "stage 3", "stage 4"}))
					<< "the stages ran inside Run";
			}
			RunAllPipelineTasks();
			std::vector<bool> OnGameThread;
			std::vector<bool> Hops;
			for (const FStageVisit& Visit : Trace.Take())
			{
				OnGameThread.push_back(Visit.bOnGameThread);
				Hops.push_back(Visit.bEnteredByHop);
			}
			EXPECT_EQ(OnGameThread, Case.ExpectedGameThread);
			EXPECT_EQ(Hops, Case.ExpectedHop);
			EXPECT_FALSE(Pipeline->IsRunning());
		}
	}
}
