// The spaces stages on plans drawn for their size, from 10^2 to 10^5 segments: a grid of 3 m rooms
// as wall lines meeting at shared nodes, the corridor module repeated in a square grid, and lines
// that all cross each other (their crossings grow with the square of the lines, so this shape stops
// at 10^3). For each: the plan-change searches alone, a first spaces run, and a drag step (one
// node moved, the seeds frozen as during a tool's drag; the drag's first step apart, in
// first_step_ms, from seeds taken only then, and in settled_first_step_ms from the seeds the run
// before already searched against, as in the program). Every benchmark prints in x_decade its
// time over the time of the same benchmark one decade smaller: about 10 is linear, 100 quadratic.
// The coincident-node search over an office floor's frame-bay nodes follows, at 170, 1,728 and
// 17,000 bays.
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSpacesAnalysisData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFCalculateSpacesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFDiffSpacesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFInheritSpaceTypesStage.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "bench/Source/Brackenfold/Analysis/PlanShapes.h"
#include "bench/Source/Brackenfold/Analysis/SpacesStages.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>

using namespace KeyplanTopology;

namespace
{
	using FClock = std::chrono::steady_clock;

	using PlanShapes::EShape;
	using PlanShapes::MakeShape;

	// By benchmark name and size, ms per run: the smaller size runs first and gives the ratio.
	std::map<std::pair<std::string, int64>, double> Milliseconds;

	void Report(benchmark::State& State, const std::string& Name, double Total)
	{
		const double PerRun = Total / static_cast<double>(State.iterations());
		const int64 Size = State.range(1);
		Milliseconds[{Name, Size}] = PerRun;
		State.counters["ms_per_run"] = PerRun;
		const auto Smaller = Milliseconds.find({Name, Size / 10});
		if (Smaller != Milliseconds.end() && Smaller->second > 0.0)
		{
			State.counters["x_decade"] = PerRun / Smaller->second;
		}
	}

	double MillisecondsSince(FClock::time_point Start) { return std::chrono::duration<double, std::milli>(FClock::now() - Start).count(); }


	std::string NameOf(const char* Measure, EShape Shape) { return std::string(Measure) + "/" + std::to_string(static_cast<int>(Shape)); }

	// The coincident-node and crossing searches alone, as on a topology change.
	void BM_PlanSearchesAtScale(benchmark::State& State)
	{
		FBFScopedFeatureFlags Flags;
		const EShape Shape = static_cast<EShape>(State.range(0));
		uint32 Moved = 0;
		const FPlanDraft Draft = MakeShape(Shape, State.range(1), Moved);
		FBFSpacesAnalysisData Data;
		FPlanChangeStages Stages(Data);
		Stages.Run(Draft);
		double Total = 0.0;
		for (auto _ : State)
		{
			Data.bTopologyChanged = true;
			Data.GetCurrentInputSet().Intersections.clear();
			const FClock::time_point Start = FClock::now();
			Stages.Coincident.Execute(nullptr);
			Stages.Intersections.Execute(nullptr);
			Total += MillisecondsSince(Start);
		}
		State.counters["crossings"] = static_cast<double>(Data.GetCurrentInputSet().Intersections.size());
		Report(State, NameOf("searches", Shape), Total);
	}

	void BM_SpacesFirstRunAtScale(benchmark::State& State)
	{
		FBFScopedFeatureFlags Flags;
		const EShape Shape = static_cast<EShape>(State.range(0));
		uint32 Moved = 0;
		const FPlanDraft Draft = MakeShape(Shape, State.range(1), Moved);
		double Total = 0.0;
		std::size_t Spaces = 0;
		for (auto _ : State)
		{
			auto Data = std::make_unique<FBFSpacesAnalysisData>();
			BenchSpaces::FSpacesStages Run(*Data);
			const FClock::time_point Start = FClock::now();
			Run.Run(Draft);
			Total += MillisecondsSince(Start);
			Spaces = static_cast<std::size_t>(Data->CalculatedSpaces.Num());
		}
		State.counters["spaces"] = static_cast<double>(Spaces);
		Report(State, NameOf("first", Shape), Total);
	}

	void BM_SpacesDragStepAtScale(benchmark::State& State)
	{
		FBFScopedFeatureFlags Flags;
		const EShape Shape = static_cast<EShape>(State.range(0));
		uint32 Moved = 0;
		FPlanDraft Draft = MakeShape(Shape, State.range(1), Moved);
		FBFSpacesAnalysisData Data;
		BenchSpaces::FSpacesStages Run(Data);
		Run.Run(Draft);
		Run.FreezeSeeds();
		double Step = 10.0;
		// The drag's first step searches every space against the new seeds; the steps after it
		// search only what the moved node changed.
		const FClock::time_point First = FClock::now();
		Draft.Move(Moved, Step, 0);
		Step = -Step;
		Run.Run(Draft);
		State.counters["first_step_ms"] = MillisecondsSince(First);
		{
			// As in the program, where the runs before a tool starts take the plan's spaces as their
			// seeds: the seeds a drag freezes are those the last run searched against, so its first
			// step searches only the outlines the moved node changed.
			FPlanDraft Settled = MakeShape(Shape, State.range(1), Moved);
			FBFSpacesAnalysisData SettledData;
			BenchSpaces::FSpacesStages SettledRun(SettledData);
			SettledRun.Run(Settled);
			SettledRun.FreezeSeeds();
			SettledRun.Run(Settled);
			SettledRun.FreezeSeeds();
			const FClock::time_point SettledFirst = FClock::now();
			Settled.Move(Moved, 10.0, 0);
			SettledRun.Run(Settled);
			State.counters["settled_first_step_ms"] = MillisecondsSince(SettledFirst);
		}
		double Total = 0.0;
		for (auto _ : State)
		{
			Draft.Move(Moved, Step, 0);
			Step = -Step;
			const FClock::time_point Start = FClock::now();
			Run.Run(Draft);
			Total += MillisecondsSince(Start);
		}
		Report(State, NameOf("drag", Shape), Total);
	}

	// The nodes of an office floor's frame bays, 300 units square, each bay's four corners its own
	// nodes without segments (as the walls pipeline registers them): neighbouring bays' corners
	// coincide. The coincident-node search alone.
	void BM_FrameBayNodes(benchmark::State& State)
	{
		FBFScopedFeatureFlags Flags;
		const int32 Columns = static_cast<int32>(State.range(0));
		const int32 Rows = static_cast<int32>(State.range(1));
		FPlanDraft Draft;
		uint32 Number = 1;
		for (int32 Row = 0; Row < Rows; ++Row)
		{
			for (int32 Column = 0; Column < Columns; ++Column)
			{
				for (const auto& [DX, DY] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{1, 1}, std::pair{0, 1}})
				{
					Draft.Node(Number++, 300.0 * (Column + DX), 300.0 * (Row + DY));
				}
			}
		}
		FBFSpacesAnalysisData Data;
		FPlanChangeStages Stages(Data);
		Stages.Run(Draft);
		double Total = 0.0;
		for (auto _ : State)
		{
			Data.bTopologyChanged = true;
			const FClock::time_point Start = FClock::now();
			Stages.Coincident.Execute(nullptr);
			Total += MillisecondsSince(Start);
		}
		State.counters["groups"] = static_cast<double>(Data.CoincidentNodes.GetGroups().size());
		const double PerRun = Total / static_cast<double>(State.iterations());
		State.counters["ms_per_run"] = PerRun;
		// The bay counts grow about tenfold from one size to the next.
		const auto Here = Milliseconds.insert_or_assign({"bays", State.range(0) * State.range(1)}, PerRun).first;
		if (Here != Milliseconds.begin() && std::prev(Here)->first.first == "bays" && std::prev(Here)->second > 0.0)
		{
			State.counters["x_decade"] = PerRun / std::prev(Here)->second;
		}
	}

	void Sizes(benchmark::internal::Benchmark* Benchmark)
	{
		for (const EShape Shape : {EShape::Rooms, EShape::Corridors})
		{
			for (const int64 Size : {100, 1000, 10000, 100000})
			{
				Benchmark->Args({static_cast<int64>(Shape), Size});
			}
		}
		for (const int64 Size : {100, 1000})
		{
			Benchmark->Args({static_cast<int64>(EShape::CrossingLines), Size});
		}
	}
}

BENCHMARK(BM_FrameBayNodes)
	->Args({17, 10})
	->Args({54, 32})
	->Args({170, 100})
	->ArgNames({"columns", "rows"})
	->Unit(benchmark::kMillisecond)
	->Iterations(3);
BENCHMARK(BM_PlanSearchesAtScale)->Apply(Sizes)->ArgNames({"shape", "segments"})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SpacesFirstRunAtScale)->Apply(Sizes)->ArgNames({"shape", "segments"})->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_SpacesDragStepAtScale)->Apply(Sizes)->ArgNames({"shape", "segments"})->Unit(benchmark::kMillisecond)->Iterations(6);
