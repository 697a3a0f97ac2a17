// The whole gravity run of the 10-level corridor grid building of the products benchmarks, with a
// deck on every module and the partitions short of the bays' edges, at about 100 and 1,000
// polylines per key plan, after one products run: ms per run, with every stage's ms per run in
// the label; the per-polyline counter gives the growth per decade, the links and messages
// counters what the run published. Then the same run on the 10-level office of 3 m frame bays,
// 51 x 30 m (17 x 10 bays) and about ten times the floor (54 x 32 bays), after one products run;
// the larger one's ratio counter is its time over the smaller one's (linear work: about the
// ratio of the bays, 10.2), growth_per_decade that ratio brought to ten times the bays, and one
// ratio counter per stage. And the take-down links stage alone on the corridor building at
// 10^2 and 10^3 polylines, in the stage's own time, with its ratio to the size one decade down.
#include "Source/Brackenfold/Frameworks/Localhub/BFLocalhubUpdateQueue.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFGravityPipelineManager.h"
#include "bench/Source/Brackenfold/Gravity/OfficeFloorBuilding.h"
#include "bench/Source/Brackenfold/Structure/CorridorGridBuilding.h"
#include "bench/Support/StageClock.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <map>
#include <string>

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

	// Seconds per run of each office size measured so far, by bays.
	std::map<int64, double> OfficeSeconds;
	// The stages of the office run by their counter names, and each one's seconds per run by bays.
	constexpr std::array<std::pair<const char*, const char*>, 6> OfficeStages = {{{"inputs_ratio", "GravityInputsStage"},
		{"takedown_links_ratio", "TakedownLinksStage"}, {"areas_ratio", "TributaryAreasStage"}, {"pieces_ratio", "TributaryLoadPiecesStage"},
		{"element_links_ratio", "StructuralElementLinksStage"}, {"update_ratio", "TakedownGraphUpdateStage"}}};
	std::map<int64, std::map<std::string, double>> OfficeStageSeconds;

	void BM_OfficeGravityRun(benchmark::State& State)
	{
		OfficeFloorBench::FOfficeBuilding& Office =
			OfficeFloorBench::GetOffice(static_cast<int32>(State.range(0)), static_cast<int32>(State.range(1)));
		std::shared_ptr<FBFGravityPipeline> Gravity =
			FBFGravityPipelineManager::Get().GetOrCreatePipeline(Office.Building, /*bPrune=*/false);
		FStageClock Stages;
		double Seconds = 0.0;
		for (auto _ : State)
		{
			const auto Start = std::chrono::steady_clock::now();
			Stages.Start();
			Gravity->Run(Office.Project);
			RunOut();
			Stages.Stop();
			Seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
			State.PauseTiming();
			FBFLocalhubUpdateQueue::Get().TakeGravityTakeDownGraphUpdates();
			State.ResumeTiming();
		}
		const double PerRun = Seconds / static_cast<double>(State.iterations());
		OfficeSeconds[Office.NumBays()] = PerRun;
		std::map<std::string, double>& StageSeconds = OfficeStageSeconds[Office.NumBays()];
		for (const auto& [Counter, Stage] : OfficeStages)
		{
			StageSeconds[Stage] = Stages.SecondsOf(Stage) / static_cast<double>(State.iterations());
		}
		State.counters["bays"] = static_cast<double>(Office.NumBays());
		State.counters["instances"] = static_cast<double>(Office.InstanceCount());
		if (OfficeSeconds.size() > 1 && OfficeSeconds.begin()->first < Office.NumBays())
		{
			const double Ratio = PerRun / OfficeSeconds.begin()->second;
			const double BaysRatio = static_cast<double>(Office.NumBays()) / static_cast<double>(OfficeSeconds.begin()->first);
			State.counters["ratio_to_smaller"] = Ratio;
			State.counters["bays_ratio"] = BaysRatio;
			State.counters["growth_per_decade"] = std::pow(Ratio, 1.0 / std::log10(BaysRatio));
			const std::map<std::string, double>& Smaller = OfficeStageSeconds.begin()->second;
			for (const auto& [Counter, Stage] : OfficeStages)
			{
				const double Before = Smaller.at(Stage);
				if (Before > 0.0)
				{
					State.counters[Counter] = StageSeconds[Stage] / Before;
				}
			}
		}
		State.SetLabel(Stages.Slowest(static_cast<int64>(State.iterations()), NumGravityStages));
	}
	// Seconds of the take-down links stage per run, by polylines.
	std::map<int64, double> TakedownSeconds;

	void BM_TakedownLinks(benchmark::State& State)
	{
		FCorridorGridBuilding& Grid = GetBuilding(static_cast<int32>(State.range(0)), /*bForGravity=*/true);
		Grid.Run();
		std::shared_ptr<FBFGravityPipeline> Gravity = FBFGravityPipelineManager::Get().GetOrCreatePipeline(Grid.Building, /*bPrune=*/false);
		FStageClock Stages;
		double Total = 0.0;
		for (auto _ : State)
		{
			const double Before = Stages.SecondsOf("TakedownLinksStage");
			Stages.Start();
			Gravity->Run(Grid.Project);
			RunOut();
			Stages.Stop();
			const double Seconds = Stages.SecondsOf("TakedownLinksStage") - Before;
			State.SetIterationTime(Seconds);
			Total += Seconds;
			FBFLocalhubUpdateQueue::Get().TakeGravityTakeDownGraphUpdates();
		}
		const double PerRun = Total / static_cast<double>(State.iterations());
		TakedownSeconds[State.range(0)] = PerRun;
		State.counters["instances"] = static_cast<double>(Grid.InstanceCount());
		const auto DecadeDown = TakedownSeconds.find(State.range(0) / 10);
		if (DecadeDown != TakedownSeconds.end() && DecadeDown->second > 0.0)
		{
			State.counters["ratio_to_decade_down"] = PerRun / DecadeDown->second;
		}
	}
	BENCHMARK(BM_TakedownLinks)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseManualTime();

	BENCHMARK(BM_OfficeGravityRun)->Args({17, 10})->Args({54, 32})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
}
