/*
 * Checks how plan analysis pipelines are found, run, rerun and pruned. A manager keeps one
 * pipeline for each owner. Run starts the stages, but the run ends only when its completion is
 * processed on the game thread, which integrates the errors and then starts a rerun if one was
 * requested meanwhile. The tests drive both sides by hand, with WaitForBackgroundTasks for worker
 * stages and ProcessGameThreadTasks for completions, so the states in between can be checked.
 * Probe stages count the executions.
 */
#include "BuildingStackFixture.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "PipelineProbe.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFDeckRegionsPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFNonStructuralWallsPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFSpacesPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralFramesPipelineManager.h"
#include "Platform/Tasks/Async.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineErrorList.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace
{
// A spaces pipeline with an error list, so the order of integration and rerun can be seen.
class FListedSpacesPipeline : public FBFSpacesPipeline
{
public:
	// The base class is given the address of this object's own member, so the pipeline must stay
	// where it was made. A copy would still point to the list of the original.
	FListedSpacesPipeline() { ErrorList = &Errors; }
	FBFPipelineErrorList Errors;
};

class PipelineRunControl : public BuildingStackFixture
{
protected:
	UBFKeyPlanData* KeyPlan() const { return KeyPlans[0]; }

	// Until the workers and the game thread have nothing left of any run.
	static void RunAllPipelineTasks()
	{
		// A completion on the game thread can start a rerun with new worker stages, so one round
		// may not be enough. The loop ends when a round finds no game thread task after the
		// workers are done.
		do
		{
			WaitForBackgroundTasks();
		} while (ProcessGameThreadTasks() > 0);
	}
};

TEST_F(PipelineRunControl, OneOwnerHasOnePipelinePerKind)
{
	FBFSpacesPipelineManager& Spaces = FBFSpacesPipelineManager::Get();
	const auto First = Spaces.GetOrCreatePipeline(KeyPlan(), false);
	// Asking with pruning switched on must return the same pipeline, not drop it and make another.
	EXPECT_EQ(Spaces.GetOrCreatePipeline(KeyPlan(), true), First);
	EXPECT_EQ(First->OwnerKey, FBFDataObjectKey(KeyPlan()->GetObjectId()));
	EXPECT_NE(Spaces.GetOrCreatePipeline(KeyPlans[1], false), First);
	EXPECT_NE(FBFDeckRegionsPipelineManager::Get().GetOrCreatePipeline(KeyPlan(), false), nullptr);

	const auto Frames = FBFStructuralFramesPipelineManager::Get().GetOrCreatePipeline(KeyPlan(), false);
	const auto Walls = FBFNonStructuralWallsPipelineManager::Get().GetOrCreatePipeline(KeyPlan(), false);
	EXPECT_TRUE(Frames->IsStructural());
	// The two masks are one bit each and do not overlap, so structural and non-structural runs
	// select different input.
	EXPECT_EQ(Frames->InputAttributeMask, 0x80000u);
	EXPECT_FALSE(Walls->IsStructural());
	EXPECT_EQ(Walls->InputAttributeMask, 0x100000u);
}

TEST_F(PipelineRunControl, ARunOfTheKindsListCompletesOnTheGameThread)
{
	const auto Pipeline = FBFSpacesPipelineManager::Get().GetOrCreatePipeline(KeyPlan(), false);
	EXPECT_TRUE(Pipeline->Run(Project));
	// The run still counts as running here, because its completion has to wait until game thread
	// tasks are processed.
	EXPECT_TRUE(Pipeline->IsRunning());
	RunAllPipelineTasks();
	EXPECT_FALSE(Pipeline->IsRunning());
}

TEST_F(PipelineRunControl, RunStartsNothingWithoutAProjectOrAnOwnerInIt)
{
	FBFSpacesPipelineManager& Spaces = FBFSpacesPipelineManager::Get();
	// A null owner still gets a pipeline object, but under the zero key, for which Run finds no
	// owner.
	EXPECT_FALSE(Spaces.GetOrCreatePipeline(nullptr, false)->Run(Project)) << "the zero key";
	const auto Pipeline = Spaces.GetOrCreatePipeline(KeyPlan(), false);
	EXPECT_FALSE(Pipeline->Run(nullptr));
	// A valid project that does not contain the key plan. Run has to refuse it just as it refuses
	// null.
	UBFProjectData* Other = NewObject<UBFProjectData>(Owner);
	EXPECT_FALSE(Pipeline->Run(Other));
	EXPECT_FALSE(Pipeline->IsRunning());
}

TEST_F(PipelineRunControl, RequestsDuringARunGiveOneRerunOnTheGameThreadAfterTheErrorsWereIntegrated)
{
	FBFSpacesPipelineManager& Spaces = FBFSpacesPipelineManager::Get();
	// No owner can be found in a null project, so this drops every idle pipeline and leaves the
	// manager empty.
	Spaces.PrunePipelines(nullptr);
	ASSERT_EQ(Spaces.Num(), 0);
	// The pipeline is made by hand under the key plan's key, so the test can give it an error list.
	auto Pipeline = std::make_shared<FListedSpacesPipeline>();
	Pipeline->OwnerKey = FBFDataObjectKey(KeyPlan()->GetObjectId());
	// The first stage runs where Run is called; the held one on a worker.
	Pipeline->Stages.push_back(std::make_shared<FPipelineProbeStage>());
	// The probe is kept in a variable because the test holds and releases it while the pipeline
	// runs.
	auto Stage = std::make_shared<FPipelineProbeStage>(/*bOnWorker=*/true);
	Pipeline->Stages.push_back(Stage);
	std::vector<std::string> Order;
	// The run's errors belong to the building and come from the key plan.
	Project->AppState = NewObject<UBFAppState>(Project);
	Pipeline->Errors.SetUp(/*InSourceKind=*/1, Building, KeyPlan());
	// The run count is read when the callback fires, so each entry records how many executions had
	// happened by the time the errors were integrated.
	Pipeline->Errors.SetOnIntegrated([&](FBFPipelineErrorList&, UBFBaseDataObject*) { Order.push_back("integrated after run " + std::to_string(Stage->Runs)); });

	// The hold has to be set before Run, since it also renews the promises that the worker will
	// use.
	Stage->HoldNextRun();
	ASSERT_TRUE(Pipeline->Run(Project));
	// Without this wait the requests below could arrive before the worker has reached the held
	// stage.
	Stage->WaitUntilHeld();
	for (int32 Request = 0; Request < 3; ++Request)
	{
		// Returns true although no second run starts: while one is running, a request is only
		// noted, and three of them count as one.
		EXPECT_TRUE(Pipeline->Run(Project));
	}
	EXPECT_TRUE(Pipeline->IsRerunRequested());
	// Also clears the hold, so the rerun passes through the stage without stopping.
	Stage->ReleaseHeld();
	WaitForBackgroundTasks();
	EXPECT_EQ(Stage->Runs, 1);
	EXPECT_TRUE(Pipeline->IsRunning()) << "until the completion ran on the game thread";

	// Runs the completion, which integrates the errors and starts the rerun. The wait after it
	// lets the worker finish that rerun.
	ProcessGameThreadTasks();
	WaitForBackgroundTasks();
	EXPECT_EQ(Stage->Runs, 2) << "one rerun, started by the completion";
	// Processes the completion of the rerun. The further rounds would bring out a third run if the
	// three requests had been counted singly.
	ProcessGameThreadTasks();
	WaitForBackgroundTasks();
	ProcessGameThreadTasks();
	EXPECT_EQ(Stage->Runs, 2);
	EXPECT_FALSE(Pipeline->IsRunning());
	// Had the rerun gone ahead of the integration, the first entry could already say run 2.
	EXPECT_EQ(Order, (std::vector<std::string>{"integrated after run 1", "integrated after run 2"}));
}

TEST_F(PipelineRunControl, AnAbortedRunEndsLikeACompletedOne)
{
	// The aborted run reports an error, so its integration has something to hand over.
	struct FAbortingStage : FPipelineProbeStage
	{
		FBFPipelineErrorList* Errors = nullptr;
		bool Execute(UBFBaseDataObject* Owner) override
		{
			FPipelineProbeStage::Execute(Owner);
			// Set on each execution, so the second run clears it again: the count is 1 in the
			// first run and 2 in the rerun.
			bAborted = Runs == 1;
			if (bAborted)
			{
				Errors->AddError(1);
			}
			return true;
		}
	};
	auto Pipeline = std::make_shared<FListedSpacesPipeline>();
	Pipeline->OwnerKey = FBFDataObjectKey(KeyPlan()->GetObjectId());
	auto Stage = std::make_shared<FAbortingStage>();
	// A plain pointer into the pipeline, which the test keeps alive until the end.
	Stage->Errors = &Pipeline->Errors;
	Pipeline->Stages.push_back(Stage);
	int32 Integrations = 0;
	// The run's errors belong to the building and come from the key plan.
	Project->AppState = NewObject<UBFAppState>(Project);
	Pipeline->Errors.SetUp(/*InSourceKind=*/1, Building, KeyPlan());
	Pipeline->Errors.SetOnIntegrated([&](FBFPipelineErrorList&, UBFBaseDataObject*) { ++Integrations; });

	ASSERT_TRUE(Pipeline->Run(Project));
	// The stage runs on the calling thread, so the first run has already aborted here. Its
	// completion is still waiting, so this call only requests a rerun.
	EXPECT_TRUE(Pipeline->Run(Project));
	ProcessGameThreadTasks();
	EXPECT_EQ(Integrations, 1);
	EXPECT_EQ(Stage->Runs, 2) << "the pending rerun started after the aborted run";
	// The rerun has a completion of its own, and only after that is the pipeline idle.
	ProcessGameThreadTasks();
	EXPECT_FALSE(Pipeline->IsRunning());
}

TEST_F(PipelineRunControl, AProjectGoneByTheCompletionDropsTheRerun)
{
	const auto Pipeline = FBFSpacesPipelineManager::Get().GetOrCreatePipeline(KeyPlan(), false);
	const auto Stage = std::make_shared<FPipelineProbeStage>();
	Pipeline->Stages.push_back(Stage);
	ASSERT_TRUE(Pipeline->Run(Project));
	EXPECT_TRUE(Pipeline->Run(Project));
	// The project goes after the rerun was requested but before the completion is processed. The
	// run must still end, yet the stage count stays at 1.
	Project->MarkAsGarbage();
	ProcessGameThreadTasks();
	EXPECT_EQ(Stage->Runs, 1);
	EXPECT_FALSE(Pipeline->IsRunning());
}

TEST_F(PipelineRunControl, PruningKeepsARunningOrphanAndDropsAnIdleOne)
{
	FBFSpacesPipelineManager& Spaces = FBFSpacesPipelineManager::Get();
	const auto Running = Spaces.GetOrCreatePipeline(KeyPlans[1], false);
	const auto Idle = Spaces.GetOrCreatePipeline(KeyPlans[2], false);
	const auto Kept = Spaces.GetOrCreatePipeline(KeyPlan(), false);
	// Started while its owner is still registered, because Run refuses an owner that is not in the
	// project.
	ASSERT_TRUE(Running->Run(Project));
	Project->UnregisterCreatedObject(KeyPlans[1]);
	Project->UnregisterCreatedObject(KeyPlans[2]);

	Spaces.GetOrCreatePipeline(KeyPlan(), true);
	// The owner is gone, but the run is not finished, so the pipeline stays. The idle one beside
	// it is dropped by the same prune.
	EXPECT_EQ(Spaces.FindPipeline(KeyPlans[1]), Running);
	EXPECT_EQ(Spaces.FindPipeline(KeyPlans[2]), nullptr);
	EXPECT_EQ(Spaces.FindPipeline(KeyPlan()), Kept);

	RunAllPipelineTasks();
	Spaces.PrunePipelines(Project);
	EXPECT_EQ(Spaces.FindPipeline(KeyPlans[1]), nullptr) << "dropped once a prune finds it idle";
}

// Each step changes the project, the owners' liveness or the pipelines, then prunes; the pipelines
// left must be those a check of every pipeline against the project keeps, however little changed.
TEST_F(PipelineRunControl, EachPruneKeepsWhatACheckOfEveryPipelineKeeps)
{
	FBFSpacesPipelineManager& Spaces = FBFSpacesPipelineManager::Get();
	// The running step's errors go to the app state.
	Project->AppState = NewObject<UBFAppState>(Project);
	const std::vector<UBFBaseDataObject*> Owners{KeyPlans[0], KeyPlans[1], KeyPlans[2], Building};
	// The test's own model of the pipelines that should exist. Running lists the owners whose
	// pipelines a prune must spare even when they have left the project.
	std::set<UBFBaseDataObject*> Expected;
	std::set<UBFBaseDataObject*> Running;
	const auto Create = [&](UBFBaseDataObject* Owner) {
		Spaces.GetOrCreatePipeline(Owner, false);
		Expected.insert(Owner);
	};
	struct FStep
	{
		const char* Name;
		std::function<void()> Change;
		// The project the model checks against after the step. PrunePipelines is also given it,
		// while GetOrCreatePipeline prunes without being passed a project.
		UBFProjectData* PruneAgainst;
		bool bThroughGetOrCreate;
	};
	const std::vector<FStep> Steps{
		{"pipelines for the key plans and the building", [&] { for (UBFBaseDataObject* Owner : Owners) { Create(Owner); } }, Project, false},
		{"nothing changed", [] {}, Project, true},
		{"a key plan leaves the registry", [&] { Project->UnregisterCreatedObject(KeyPlans[1]); }, Project, false},
		{"a pipeline for the key plan that left", [&] { Create(KeyPlans[1]); }, Project, true},
		{"a key plan becomes garbage", [&] { KeyPlans[2]->MarkAsGarbage(); }, Project, false},
		{"it is alive again and gets a pipeline", [&] { KeyPlans[2]->ClearGarbage(); Create(KeyPlans[2]); }, Project, true},
		{"a running pipeline whose owner leaves",
			[&] {
				Project->RegisterCreatedObject(KeyPlans[1]);
				Create(KeyPlans[1]);
				// A failed assertion leaves only this lambda, not the test, so the steps after it
				// would still run.
				ASSERT_TRUE(Spaces.FindPipeline(KeyPlans[1])->Run(Project));
				Running.insert(KeyPlans[1]);
				Project->UnregisterCreatedObject(KeyPlans[1]);
			},
			Project, false},
		{"its run ends and nothing else changes",
			[&] {
				// The run has to end before Running is cleared. From then on the model no longer
				// excuses the pipeline, and the next prune has to drop it although the project did
				// not change.
				RunAllPipelineTasks();
				Running.clear();
			},
			Project, true},
		{"the key plan comes back with a pipeline",
			[&] {
				Project->RegisterCreatedObject(KeyPlans[1]);
				Create(KeyPlans[1]);
			},
			Project, false},
		{"a prune against another project", [] {}, nullptr, false},
		{"pipelines again", [&] { for (UBFBaseDataObject* Owner : Owners) { Create(Owner); } }, Project, true},
	};
	for (const FStep& Step : Steps)
	{
		SCOPED_TRACE(Step.Name);
		Step.Change();
		if (Step.bThroughGetOrCreate)
		{
			// Makes the pipeline if it is missing, so the model gains the key plan too.
			Spaces.GetOrCreatePipeline(KeyPlans[0], true);
			Expected.insert(KeyPlans[0]);
		}
		else
		{
			Spaces.PrunePipelines(Step.PruneAgainst);
		}
		// Works out from scratch what may stay: owners found in the project, owners with a running
		// pipeline, and the key plan just requested through GetOrCreatePipeline. For example, the
		// key plan that left with a running pipeline stays for one step and goes in the next.
		std::erase_if(Expected, [&](UBFBaseDataObject* Owner) {
			const bool bFound = BFDataUtils::FindObjectByGuid(Step.PruneAgainst, Owner->GetObjectId(), UBFKeyPlanData::StaticClass()) != nullptr;
			return !bFound && !Running.contains(Owner) && !(Step.bThroughGetOrCreate && Owner == KeyPlans[0]);
		});
		for (UBFBaseDataObject* Owner : Owners)
		{
			EXPECT_EQ(Spaces.FindPipeline(Owner) != nullptr, Expected.contains(Owner)) << Owner->GetName();
		}
		// The loop above looks only at the known owners. The total also catches a pipeline left
		// under some other key.
		EXPECT_EQ(Spaces.Num(), static_cast<int32>(Expected.size()));
	}
}
}
