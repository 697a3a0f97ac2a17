// The run frame of the analysis pipelines without any work in the stages: the latency from Run to
// the completion on the game thread for eight empty stages (game, six workers, game), beside the
// same chain run inline with bf.Debug.PipelinesOnGameThread (the peer); and the cost of a Run
// that only asks for a rerun while a run is in flight.
#include "Platform/Core/Misc/ConsoleManager.h"
#include "Platform/Core/Time/PlatformTime.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFSpacesPipeline.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "bench/Support/PerOperation.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace
{
class FEmptyStage : public FBFPipelineStage
{
public:
	explicit FEmptyStage(bool bInOnWorker)
		: bOnWorker(bInOnWorker)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return bOnWorker; }
	bool Execute(UBFBaseDataObject*) override
	{
		if (Gate != nullptr)
		{
			Gate->wait();
		}
		++Runs;
		return true;
	}

	std::atomic<int64> Runs = 0;
	// While set, the stage waits for it before it counts its run.
	std::shared_future<void>* Gate = nullptr;

private:
	bool bOnWorker = false;
};

// A data owner whose project holds one building with one key plan, and the key plan's pipeline of
// eight empty stages: game, six workers, game.
class FBenchPipeline
{
public:
	FBenchPipeline()
	{
		MarkCurrentThreadAsGameThread();
		Owner = NewObject<UBFDataOwner>();
		Owner->AddToRoot();
		Owner->InitializeComponent();
		Project = NewObject<UBFProjectData>(Owner);
		Owner->ProjectData = Project;
		UBFBuildingData* Building = NewObject<UBFBuildingData>(Project);
		Project->BuildingDesigns.emplace_back(Building);
		Project->RegisterCreatedObject(Building);
		KeyPlan = UBFKeyPlanData::CreateKeyPlan(Project, Building, "Bench");
		Pipeline = std::make_shared<FBFSpacesPipeline>();
		Pipeline->OwnerKey = FBFDataObjectKey(KeyPlan);
		for (int32 Index = 0; Index < 8; ++Index)
		{
			auto Stage = std::make_shared<FEmptyStage>(/*bInOnWorker=*/Index != 0 && Index != 7);
			Stages.push_back(Stage.get());
			Pipeline->Stages.push_back(Stage);
		}
	}

	~FBenchPipeline()
	{
		Finish();
		Pipeline.reset();
		Owner->UninitializeComponent();
		Owner->RemoveFromRoot();
	}

	// Pumps the game thread until the run's completion has run.
	void Finish()
	{
		while (Pipeline->IsRunning())
		{
			ProcessGameThreadTasks();
		}
	}

	UBFDataOwner* Owner = nullptr;
	UBFProjectData* Project = nullptr;
	UBFKeyPlanData* KeyPlan = nullptr;
	std::shared_ptr<FBFSpacesPipeline> Pipeline;
	std::vector<FEmptyStage*> Stages;
};

void SetPipelinesOnGameThread(bool bOn)
{
	IConsoleManager::Get().FindConsoleVariable("bf.Debug.PipelinesOnGameThread")->Set(bOn ? "1" : "0", ECVF_SetByConsole);
}

void ReportPercentiles(benchmark::State& State, std::vector<double>& Microseconds)
{
	std::sort(Microseconds.begin(), Microseconds.end());
	const auto At = [&](double Fraction) { return Microseconds[std::min(Microseconds.size() - 1, static_cast<std::size_t>(Fraction * Microseconds.size()))]; };
	State.counters["p50_us"] = At(0.50);
	State.counters["p99_us"] = At(0.99);
}

// Arg 0: two hops through the workers; arg 1: inline on the game thread (the peer).
void BM_EightEmptyStagesFromRunToCompletion(benchmark::State& State)
{
	FBFScopedFeatureFlags Flags;
	const bool bInline = State.range(0) != 0;
	SetPipelinesOnGameThread(bInline);
	FBenchPipeline Bench;
	std::vector<double> Microseconds;
	for (auto _ : State)
	{
		const uint64 Start = FPlatformTime::Cycles64();
		Bench.Pipeline->Run(Bench.Project);
		Bench.Finish();
		Microseconds.push_back(static_cast<double>(FPlatformTime::Cycles64() - Start) * FPlatformTime::GetSecondsPerCycle64() * 1e6);
	}
	SetPipelinesOnGameThread(false);
	State.SetLabel(bInline ? "inline on the game thread" : "G W W W W W W G, two hops");
	ReportPercentiles(State, Microseconds);
}
BENCHMARK(BM_EightEmptyStagesFromRunToCompletion)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// 10^4 Run calls while the run waits in its first worker stage: each only asks for the one rerun.
void BM_RunCallsDuringARun(benchmark::State& State)
{
	FBFScopedFeatureFlags Flags;
	FBenchPipeline Bench;
	constexpr int32 Calls = 10000;
	int64 Reruns = 0;
	for (auto _ : State)
	{
		State.PauseTiming();
		std::promise<void> Open;
		std::shared_future<void> Gate = Open.get_future().share();
		Bench.Stages[1]->Gate = &Gate;
		const int64 RunsBefore = Bench.Stages[7]->Runs;
		Bench.Pipeline->Run(Bench.Project);
		State.ResumeTiming();
		for (int32 Call = 0; Call < Calls; ++Call)
		{
			Bench.Pipeline->Run(Bench.Project);
		}
		State.PauseTiming();
		Bench.Stages[1]->Gate = nullptr;
		Open.set_value();
		// The run, then its one rerun.
		while (Bench.Pipeline->IsRunning() || Bench.Stages[7]->Runs - RunsBefore < 2)
		{
			ProcessGameThreadTasks();
		}
		Bench.Finish();
		Reruns += Bench.Stages[7]->Runs - RunsBefore - 1;
		State.ResumeTiming();
	}
	State.counters["per_call"] = PerOperation(State, Calls);
	State.counters["reruns_per_run"] = static_cast<double>(Reruns) / static_cast<double>(State.iterations());
}
BENCHMARK(BM_RunCallsDuringARun)->Unit(benchmark::kMicrosecond);
}
