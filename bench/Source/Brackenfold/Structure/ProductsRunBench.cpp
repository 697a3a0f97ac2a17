// The whole structural products run of a 10-level building on one key plan drawn as the corridor
// module in a grid (corridor walls of two continuous layers, three partitions, two frame bays of
// columns, beams, purlins and their connectors), at about 100 and 1,000 polylines: ms for a first
// run (no previous instances) and for a rerun that changes nothing, with the five slowest stages
// of the run in the label; the per-polyline counter gives the growth per decade. And the merge of
// one level alone at 10,000 instances: everything new, and nothing changed.
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFMergeProductInstancesStage.h"
#include "bench/Source/Brackenfold/Structure/CorridorGridBuilding.h"
#include "bench/Support/StageClock.h"
#include "tests/Source/Brackenfold/Structure/ProductsDataFigures.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace CorridorGridBench;

namespace
{
	benchmark::Counter PerPolyline(benchmark::State& State)
	{
		return benchmark::Counter(static_cast<double>(State.iterations()) * static_cast<double>(State.range(0)),
			benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
	}

	void RunProducts(benchmark::State& State, bool bFirstRun)
	{
		FCorridorGridBuilding& Building = GetBuilding(static_cast<int32>(State.range(0)));
		Building.Run();
		FStageClock Stages;
		for (auto _ : State)
		{
			if (bFirstRun)
			{
				State.PauseTiming();
				Building.ForgetInstances();
				State.ResumeTiming();
			}
			Stages.Start();
			Building.Run();
			Stages.Stop();
		}
		State.counters["instances"] = static_cast<double>(Building.InstanceCount());
		State.counters["per_polyline"] = PerPolyline(State);
		State.SetLabel(Stages.Slowest(static_cast<int64>(State.iterations())));
	}

	void BM_ProductsFirstRun(benchmark::State& State) { RunProducts(State, /*bFirstRun=*/true); }
	void BM_ProductsNoChangeRerun(benchmark::State& State) { RunProducts(State, /*bFirstRun=*/false); }
	BENCHMARK(BM_ProductsFirstRun)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
	BENCHMARK(BM_ProductsNoChangeRerun)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

	// One level of columns in a row: every instance new (range 0) or every one unchanged (1).
	void BM_MergeLevel(benchmark::State& State)
	{
		constexpr int32 NumInstances = 10000;
		const bool bUnchanged = State.range(0) == 1;
		GetBenchProject();
		std::unique_ptr<FBFStructuralProductsPipelineData> Data = StructureTest::MakeProductsData(1);
		FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();
		Working.PreviousInstancePools.resize(1);
		for (int32 Index = 0; Index < NumInstances; ++Index)
		{
			FBFProductInstance Instance = StructureTest::Described(7, 1, EBFStructuralRole::Column, Index);
			Instance.InstanceId = FGuid(0xBE7C0200u, static_cast<uint32>(Index), 5u, 6u);
			Instance.SetLogicalPositions({FVector(10.0 * Index, 0, 0), FVector(10.0 * Index, 0, 300)});
			Instance.PhysicalPositions = Instance.GetLogicalPositions();
			Working.FrameLevelData[0].ProductInstances.Add(Instance);
			if (bUnchanged)
			{
				Working.PreviousInstancePools[0].Add(Instance);
			}
		}
		FBFMergeProductInstancesStage Stage(Data.get());
		for (auto _ : State)
		{
			Stage.Execute(nullptr);
			benchmark::DoNotOptimize(Working.LevelProductUpdates[0].ChangedInstanceIds.data());
		}
		State.SetLabel(bUnchanged ? "10,000 unchanged" : "10,000 new");
		State.counters["changed"] = static_cast<double>(Working.LevelProductUpdates[0].ChangedInstanceIds.size());
	}
	BENCHMARK(BM_MergeLevel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}
