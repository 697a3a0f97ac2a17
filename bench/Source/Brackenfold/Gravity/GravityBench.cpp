// The gravity graph over generated frame buildings of 5 and 20 levels with about 500 and 2,000
// instances per level: AddLevel, the per-level nexus part in parallel and in sequence, LinkFloors
// and LinkLevels (ms each, and their growth); and the connection index's AddInstance and
// CollectPassingInstances over about 10^3 and 10^4 instances of one level (us per instance).
#include "Platform/Core/Misc/ConsoleManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFInstanceConnectionIndex.h"
#include "tests/Source/Brackenfold/Gravity/GravityFrame.h"
#include "tests/Source/Brackenfold/Gravity/GravityGraphRun.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <tuple>

using namespace BF::BuildingAnalysis;
using namespace GravityTest;

namespace
{
using FClock = std::chrono::steady_clock;

// The clock is steady, so a change of the system time during a run cannot bend a measurement.
double MillisecondsSince(FClock::time_point Start)
{
	return std::chrono::duration<double, std::milli>(FClock::now() - Start).count();
}

// Columns per side of a frame level of about the given number of instances (n^2 columns,
// 2n(n-1) beams, twice as many connectors, one floor).
int32 ColumnsPerSideFor(int64 Instances)
{
	// The loop tests the next size up, n = N + 1, whose count is n^2 columns + 6n(n-1) beams and
	// connectors + 1 floor, and stops before the target is passed. For 500, n = 8 gives 401 and n
	// = 9 gives 514, so N stays 8; for 2,000 the result is 17, with 1,922. A target too small for
	// three columns a side still gives 2.
	int32 N = 2;
	while (static_cast<int64>(N + 1) * (N + 1) + 6LL * (N + 1) * N + 1 <= Instances)
	{
		++N;
	}
	return N;
}

// Sets a console variable that holds for the whole process, not for one graph, so whoever turns it
// on must turn it off again. If no variable of that name is found, the call changes nothing.
void SetSequential(bool bSequential)
{
	if (IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable("bf.Debug.RunParallelForInSequence"))
	{
		Variable->Set(bSequential ? "1" : "0", ECVF_SetByConsole);
	}
}

// Reads the first two benchmark arguments: the levels, then the instances wanted per level, which
// ColumnsPerSideFor turns into columns a side.
std::vector<FTestLevel> MakeBuilding(benchmark::State& State)
{
	return BuildFrame(FFrameShape{static_cast<int32>(State.range(0)), ColumnsPerSideFor(State.range(1)), 600.0, 300.0});
}

// Levels go in from 0 upwards under their position in the vector, which lets the LinkFloors loop
// address them by 0 to GetNumLevels() - 1.
void AddLevels(FConnectedInstanceGraph& Graph, std::vector<FTestLevel>& Levels)
{
	for (size_t Level = 0; Level < Levels.size(); ++Level)
	{
		Graph.AddLevel(static_cast<int32>(Level), FGuid(), Levels[Level].Instances);
	}
}

// Key: (levels, instances per level, what); value: ms per run.
std::map<std::tuple<int64, int64, int>, double> Milliseconds;
// An unscoped enum, so its values convert to the int in the map's key and to the int parameter of
// main's lookup.
enum EMeasured
{
	AddLevelStep,
	NexusesParallel,
	NexusesSequential,
	LinkFloorsStep,
	LinkLevelsStep,
};

// Only the AddLevels call is inside the function's own clock. The time the benchmark library
// reports also takes in building and destroying the graph, so ms_per_run is the figure to compare.
void BM_AddLevel(benchmark::State& State)
{
	std::vector<FTestLevel> Levels = MakeBuilding(State);
	double Total = 0.0;
	for (auto _ : State)
	{
		FConnectedInstanceGraph Graph;
		const FClock::time_point Start = FClock::now();
		AddLevels(Graph, Levels);
		Total += MillisecondsSince(Start);
		benchmark::DoNotOptimize(Graph.Nodes.data());
	}
	const double PerRun = Total / static_cast<double>(State.iterations());
	// The key holds the requested arguments, not the built counts, so main finds the entry under
	// 500 although the level has fewer instances.
	Milliseconds[{State.range(0), State.range(1), AddLevelStep}] = PerRun;
	State.counters["ms_per_run"] = PerRun;
}

void BM_NexusLinks(benchmark::State& State)
{
	std::vector<FTestLevel> Levels = MakeBuilding(State);
	const bool bSequential = State.range(2) != 0;
	SetSequential(bSequential);
	double Total = 0.0;
	for (auto _ : State)
	{
		// A fresh graph each time, so no iteration starts with the links of the one before;
		// filling it stays outside the clock.
		FConnectedInstanceGraph Graph;
		AddLevels(Graph, Levels);
		FBFPipelineErrorList Errors;
		SetUpErrorList(Errors);
		const FClock::time_point Start = FClock::now();
		Graph.LinkNexusesOfAllLevels(Errors);
		Total += MillisecondsSince(Start);
	}
	// Back to parallel, or the benchmarks that run after a sequential case would be measured in
	// sequence too.
	SetSequential(false);
	const double PerRun = Total / static_cast<double>(State.iterations());
	Milliseconds[{State.range(0), State.range(1), bSequential ? NexusesSequential : NexusesParallel}] = PerRun;
	State.counters["ms_per_run"] = PerRun;
}

void BM_LinkFloorsAndLevels(benchmark::State& State)
{
	std::vector<FTestLevel> Levels = MakeBuilding(State);
	double Floors = 0.0;
	double LevelLinks = 0.0;
	for (auto _ : State)
	{
		FConnectedInstanceGraph Graph;
		AddLevels(Graph, Levels);
		FBFPipelineErrorList Errors;
		SetUpErrorList(Errors);
		// LinkFloors and LinkLevels are timed on a graph that already has its nexus links, so this
		// step is done before the clock starts.
		Graph.LinkNexusesOfAllLevels(Errors);
		FClock::time_point Start = FClock::now();
		for (int32 Level = 0; Level < Graph.GetNumLevels(); ++Level)
		{
			Graph.LinkFloors(Level);
		}
		Floors += MillisecondsSince(Start);
		// The same variable is restarted, so the time of LinkFloors does not enter that of
		// LinkLevels.
		Start = FClock::now();
		Graph.LinkLevels();
		LevelLinks += MillisecondsSince(Start);
	}
	const double Runs = static_cast<double>(State.iterations());
	Milliseconds[{State.range(0), State.range(1), LinkFloorsStep}] = Floors / Runs;
	Milliseconds[{State.range(0), State.range(1), LinkLevelsStep}] = LevelLinks / Runs;
	State.counters["link_floors_ms"] = Floors / Runs;
	State.counters["link_levels_ms"] = LevelLinks / Runs;
}

void BM_ConnectionIndex(benchmark::State& State)
{
	FTestLevel Level;
	const FFrameShape Shape{1, ColumnsPerSideFor(State.range(0)), 600.0, 300.0};
	BuildFrameLevel(Level, 0, Shape);
	const double Extent = (Shape.ColumnsPerSide - 1) * Shape.Spacing;
	// The frame is taken to start at the origin: n columns span n - 1 spacings, and the margin of
	// 10 on each side keeps the outermost column centres off the edge of the index's bounds.
	const FBox2D Bounds(FVector2D(-10.0, -10.0), FVector2D(Extent + 10.0, Extent + 10.0));
	double Total = 0.0;
	for (auto _ : State)
	{
		const FClock::time_point Start = FClock::now();
		// The index is constructed inside the clock, so its set-up cost is part of the time per
		// instance.
		FBFInstanceConnectionIndex Index(Bounds);
		for (FBFProductInstance* Instance : Level.Instances)
		{
			Index.AddInstance(*Instance);
		}
		// Runs once, after all instances are in, so that it sees the complete level.
		Index.CollectPassingInstances();
		Total += MillisecondsSince(Start);
		benchmark::DoNotOptimize(Index.PointNodes.data());
	}
	State.counters["instances"] = static_cast<double>(Level.Instances.size());
	// Divides by the instances really built, not by the argument. For example, 6 ms in total over
	// 3 iterations of 1,000 instances gives 1000 * 6 / 3 / 1000 = 2 us.
	State.counters["us_per_instance"] = 1000.0 * Total / static_cast<double>(State.iterations()) / static_cast<double>(Level.Instances.size());
}

// The pairs must stay equal to the products of arguments registered below, since main looks the
// results up by them; a pair that was not run prints nothing.
const std::vector<std::vector<int64>> Buildings = {{5, 500}, {5, 2000}, {20, 500}, {20, 2000}};
}

BENCHMARK(BM_AddLevel)->ArgsProduct({{5, 20}, {500, 2000}})->Unit(benchmark::kMillisecond)->Iterations(3);
// The third argument picks the mode, 0 for parallel and 1 for sequential, which makes eight cases.
BENCHMARK(BM_NexusLinks)->ArgsProduct({{5, 20}, {500, 2000}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LinkFloorsAndLevels)->ArgsProduct({{5, 20}, {500, 2000}})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ConnectionIndex)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The benchmarks fill the Milliseconds map as they run, so the ratios between them can be printed
// only after RunSpecifiedBenchmarks returns.
int main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	// Gives 0 for a case that did not run, for example one left out by a benchmark filter; the
	// checks for more than 0 below then skip the line and avoid a division by zero.
	const auto Get = [](int64 Levels, int64 Instances, int What) {
		const auto Found = Milliseconds.find({Levels, Instances, What});
		return Found != Milliseconds.end() ? Found->second : 0.0;
	};
	for (const std::vector<int64>& Building : Buildings)
	{
		const double Sequential = Get(Building[0], Building[1], NexusesSequential);
		if (Sequential > 0.0)
		{
			// Below 1 means that parallel was faster: 10 ms against 40 ms prints 0.25.
			std::printf("%lld levels x %lld: per-level part parallel/sequential %.2f\n", static_cast<long long>(Building[0]),
				static_cast<long long>(Building[1]), Get(Building[0], Building[1], NexusesParallel) / Sequential);
		}
	}
	for (const int What : {LinkFloorsStep, LinkLevelsStep})
	{
		const char* Name = What == LinkFloorsStep ? "LinkFloors" : "LinkLevels";
		for (const int64 Levels : {5, 20})
		{
			// The built levels grow from 401 to 1,922 instances by the count in ColumnsPerSideFor,
			// so work linear in instances shows about 4.8 here, not 4.
			if (Get(Levels, 500, What) > 0.0 && Get(Levels, 2000, What) > 0.0)
			{
				std::printf("%s, %lld levels: growth from 500 to 2,000 instances per level %.1f\n", Name, static_cast<long long>(Levels),
					Get(Levels, 2000, What) / Get(Levels, 500, What));
			}
		}
		for (const int64 Instances : {500, 2000})
		{
			if (Get(5, Instances, What) > 0.0 && Get(20, Instances, What) > 0.0)
			{
				std::printf("%s, %lld per level: growth from 5 to 20 levels %.1f\n", Name, static_cast<long long>(Instances),
					Get(20, Instances, What) / Get(5, Instances, What));
			}
		}
	}
	return 0;
}
