// The whole gravity run of the 10-level corridor grid building of the products benchmarks, with a
// deck on every module and the partitions short of the bays' edges, at about 100 and 1,000
// polylines per key plan, after one products run: ms per run, with every stage's ms per run in
// the label; the per-polyline counter gives the growth per decade, the links and messages
// counters what the run published. Then the same run on the 10-level office of 3 m frame bays,
// 51 x 30 m (17 x 10 bays), four times (34 x 20) and about ten times the floor (54 x 32 bays),
// after one products run, the sizes in turn within each iteration: each size's fastest of five
// runs and each stage's fastest (a loaded machine slows single runs, never speeds them), and for
// the larger sizes their ratios to the smallest one's (linear work: about the bays' ratio, 4 and
// 10.2), in the counters and, stage by stage, in the label; growth_per_decade is the largest
// size's ratio brought to ten times the bays; the building's gravity hash alone on the same
// offices, the same way. And the take-down links stage alone on the corridor building at
// 10^2 and 10^3 polylines, in the stage's own time, with its ratio to the size one decade down.
#include "Source/Brackenfold/Frameworks/Localhub/BFLocalhubUpdateQueue.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFGravityPipelineManager.h"
#include "bench/Source/Brackenfold/Gravity/OfficeFloorBuilding.h"
#include "bench/Source/Brackenfold/Structure/CorridorGridBuilding.h"
#include "bench/Support/StageClock.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <vector>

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

	// The stages of the office run by their counter names.
	constexpr std::array<std::pair<const char*, const char*>, 7> OfficeStages = {{{"inputs_ratio", "GravityInputsStage"},
		{"takedown_links_ratio", "TakedownLinksStage"}, {"areas_ratio", "TributaryAreasStage"}, {"pieces_ratio", "TributaryLoadPiecesStage"},
		{"element_links_ratio", "StructuralElementLinksStage"}, {"update_ratio", "TakedownGraphUpdateStage"},
		{"publish_ratio", "PublishTakedownGraphStage"}}};
	// The office sizes in bays, smallest first: 51 x 30 m, four times and about ten times the floor.
	constexpr std::array<std::pair<int32, int32>, 3> OfficeSizes = {{{17, 10}, {34, 20}, {54, 32}}};

	// The fastest complete run of one office size, and each stage's fastest over the same runs. A
	// run that a stage ended (an allocation refused under the benchmarks' memory limit) skips the
	// stages after it and does not count.
	struct FOfficeMinima
	{
		double Run = 0.0;
		std::map<std::string, double> Stages;
		int32 Complete = 0;
		int32 Ended = 0;

		void Take(double Seconds, const std::map<std::string, double>& StageSeconds)
		{
			if (std::any_of(StageSeconds.begin(), StageSeconds.end(), [](const auto& Entry) { return Entry.second <= 0.0; }))
			{
				++Ended;
				return;
			}
			const bool bFirst = Complete++ == 0;
			Run = bFirst ? Seconds : std::min(Run, Seconds);
			for (const auto& [Stage, Taken] : StageSeconds)
			{
				Stages[Stage] = bFirst ? Taken : std::min(Stages[Stage], Taken);
			}
		}
	};

	std::string Fixed(double Value, int32 Decimals)
	{
		std::ostringstream Text;
		Text << std::fixed << std::setprecision(Decimals) << Value;
		return Text.str();
	}

	std::string SizeName(const std::pair<int32, int32>& Size) { return std::to_string(Size.first) + "x" + std::to_string(Size.second); }

	// One timed run of the office: its seconds, and each stage's.
	double RunOffice(OfficeFloorBench::FOfficeBuilding& Office, FBFGravityPipeline& Gravity, FStageClock& Stages,
		std::map<std::string, double>& OutStageSeconds)
	{
		for (const auto& [Counter, Stage] : OfficeStages)
		{
			OutStageSeconds[Stage] = -Stages.SecondsOf(Stage);
		}
		const auto Start = std::chrono::steady_clock::now();
		Stages.Start();
		Gravity.Run(Office.Project);
		RunOut();
		Stages.Stop();
		const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
		for (const auto& [Counter, Stage] : OfficeStages)
		{
			OutStageSeconds[Stage] += Stages.SecondsOf(Stage);
		}
		FBFLocalhubUpdateQueue::Get().TakeGravityTakeDownGraphUpdates();
		return Seconds;
	}

	// Every iteration runs each size once, in turn, so that the machine's load, which drifts over
	// minutes, weighs on all sizes alike; each size keeps its fastest run and each stage its fastest.
	// The iteration's time is the largest size's run.
	void BM_OfficeGravityRun(benchmark::State& State)
	{
		std::vector<OfficeFloorBench::FOfficeBuilding*> Offices;
		std::vector<std::shared_ptr<FBFGravityPipeline>> Pipelines;
		for (const auto& [BaysX, BaysY] : OfficeSizes)
		{
			Offices.push_back(&OfficeFloorBench::GetOffice(BaysX, BaysY));
			Pipelines.push_back(FBFGravityPipelineManager::Get().GetOrCreatePipeline(Offices.back()->Building, /*bPrune=*/false));
		}
		FStageClock Stages;
		std::array<FOfficeMinima, OfficeSizes.size()> Minima;
		for (auto _ : State)
		{
			double Seconds = 0.0;
			for (std::size_t Size = 0; Size < OfficeSizes.size(); ++Size)
			{
				std::map<std::string, double> StageSeconds;
				Seconds = RunOffice(*Offices[Size], *Pipelines[Size], Stages, StageSeconds);
				Minima[Size].Take(Seconds, StageSeconds);
			}
			State.SetIterationTime(Seconds);
		}
		int32 Ended = 0;
		for (const FOfficeMinima& Size : Minima)
		{
			if (Size.Complete == 0)
			{
				State.SkipWithError("no complete run of an office size");
				return;
			}
			Ended += Size.Ended;
		}
		State.counters["ended_runs"] = static_cast<double>(Ended);
		const FOfficeMinima& Smallest = Minima.front();
		std::string Label;
		for (std::size_t Size = 0; Size < OfficeSizes.size(); ++Size)
		{
			const std::string Name = SizeName(OfficeSizes[Size]);
			const double BaysRatio = static_cast<double>(Offices[Size]->NumBays()) / static_cast<double>(Offices.front()->NumBays());
			State.counters["ms_" + Name] = 1000.0 * Minima[Size].Run;
			State.counters["instances_" + Name] = static_cast<double>(Offices[Size]->InstanceCount());
			Label += (Size > 0 ? "; " : "") + Name + " fastest ms";
			if (Size > 0)
			{
				State.counters["ratio_" + Name] = Minima[Size].Run / Smallest.Run;
				State.counters["bays_ratio_" + Name] = BaysRatio;
				Label += " (ratio, bays x" + Fixed(BaysRatio, 1) + ")";
			}
			Label += ":";
			for (const auto& [Counter, Stage] : OfficeStages)
			{
				const double Fastest = Minima[Size].Stages.at(Stage);
				const double Before = Smallest.Stages.at(Stage);
				Label += std::string(" ") + Stage + " " + Fixed(1000.0 * Fastest, 0);
				if (Size > 0 && Before > 0.0)
				{
					Label += " (" + Fixed(Fastest / Before, 1) + ")";
				}
			}
		}
		// The largest size against the smallest, stage by stage; linear work grows as bays_ratio.
		const std::size_t Largest = OfficeSizes.size() - 1;
		const double BaysRatio = static_cast<double>(Offices[Largest]->NumBays()) / static_cast<double>(Offices.front()->NumBays());
		State.counters["growth_per_decade"] = std::pow(Minima[Largest].Run / Smallest.Run, 1.0 / std::log10(BaysRatio));
		for (const auto& [Counter, Stage] : OfficeStages)
		{
			const double Before = Smallest.Stages.at(Stage);
			if (Before > 0.0)
			{
				State.counters[Counter] = Minima[Largest].Stages.at(Stage) / Before;
			}
		}
		State.SetLabel(Label);
	}
	// The building's gravity hash alone, on the three offices in turn in every iteration: each
	// size's fastest and its ratio to the smallest. The iteration's time is the largest size's.
	void BM_OfficeGravityHash(benchmark::State& State)
	{
		std::vector<OfficeFloorBench::FOfficeBuilding*> Offices;
		for (const auto& [BaysX, BaysY] : OfficeSizes)
		{
			Offices.push_back(&OfficeFloorBench::GetOffice(BaysX, BaysY));
		}
		std::array<double, OfficeSizes.size()> Fastest{};
		bool bFirst = true;
		for (auto _ : State)
		{
			double Seconds = 0.0;
			for (std::size_t Size = 0; Size < OfficeSizes.size(); ++Size)
			{
				const auto Start = std::chrono::steady_clock::now();
				Offices[Size]->Building->UpdateGravityHash();
				Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
				Fastest[Size] = bFirst ? Seconds : std::min(Fastest[Size], Seconds);
			}
			State.SetIterationTime(Seconds);
			bFirst = false;
		}
		for (std::size_t Size = 0; Size < OfficeSizes.size(); ++Size)
		{
			const std::string Name = SizeName(OfficeSizes[Size]);
			State.counters["ms_" + Name] = 1000.0 * Fastest[Size];
			if (Size > 0)
			{
				State.counters["ratio_" + Name] = Fastest[Size] / Fastest.front();
			}
		}
	}
	BENCHMARK(BM_OfficeGravityHash)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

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

	BENCHMARK(BM_OfficeGravityRun)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
}
