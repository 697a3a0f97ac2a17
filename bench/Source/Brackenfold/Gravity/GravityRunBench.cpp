// The whole gravity run of the 10-level corridor grid building of the products benchmarks, with a
// deck on every module and the partitions short of the bays' edges, at about 100 and 1,000
// polylines per key plan, after one products run: ms per run, with every stage's ms per run in
// the label; the per-polyline counter gives the growth per decade, the links and messages
// counters what the run published.
#include "Source/Brackenfold/Frameworks/Localhub/BFLocalhubUpdateQueue.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFGravityPipelineManager.h"
#include "bench/Source/Brackenfold/Structure/CorridorGridBuilding.h"
#include "bench/Support/StageClock.h"

#include <benchmark/benchmark.h>

using namespace CorridorGridBench;

namespace
{
constexpr std::size_t NumGravityStages = 7;

void BM_GravityRun(benchmark::State& State)
{
	FCorridorGridBuilding& Grid = GetBuilding(static_cast<int32>(State.range(0)), /*bForGravity=*/true);
	Grid.Run();
	std::shared_ptr<FBFGravityPipeline> Gravity = FBFGravityPipelineManager::Get().GetOrCreatePipeline(Grid.Building, /*bPrune=*/false);
	FStageClock Stages;
	std::size_t NumLinks = 0;
	std::size_t NumMessages = 0;
	for (auto _ : State)
	{
		Stages.Start();
		Gravity->Run(Grid.Project);
		RunOut();
		Stages.Stop();
		State.PauseTiming();
		NumLinks = 0;
		NumMessages = 0;
		for (const FBFLocalhubUpdateQueue::FGravityUpdate& Update : FBFLocalhubUpdateQueue::Get().TakeGravityTakeDownGraphUpdates())
		{
			NumLinks += Update->Links.size();
			NumMessages += Update->Messages.size();
		}
		State.ResumeTiming();
	}
	State.counters["instances"] = static_cast<double>(Grid.InstanceCount());
	State.counters["links"] = static_cast<double>(NumLinks);
	State.counters["messages"] = static_cast<double>(NumMessages);
	State.counters["per_polyline"] = benchmark::Counter(static_cast<double>(State.iterations()) * static_cast<double>(State.range(0)),
		benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
	State.SetLabel(Stages.Slowest(static_cast<int64>(State.iterations()), NumGravityStages));
}
BENCHMARK(BM_GravityRun)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
}
