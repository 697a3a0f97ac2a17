// Tributary areas of square floors carried by 10^2 and 10^4 columns on a 600-unit grid, and by
// 10^2 walls: ComputeTributaryCells in parallel and in sequence (ms per call, us per support),
// and BuildTributaryPieces over the same cells (ms per call). Prints the growth from 10^2 to
// 10^4 supports and the parallel/sequential ratio.
#include "Platform/Core/Misc/ConsoleManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceGraph.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNode.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryCells.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryLevels.h"
#include "tests/Source/Brackenfold/Gravity/GravityTestSupport.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>

using namespace BF::BuildingAnalysis;

namespace
{
using FClock = std::chrono::steady_clock;
// The grid pitch exceeds the 400-unit wall length, so neighbouring walls in a row keep a 200-unit
// gap.
constexpr double Spacing = 600.0;

double MillisecondsSince(FClock::time_point Start)
{
	return std::chrono::duration<double, std::milli>(FClock::now() - Start).count();
}

// The setting is process-wide and outlives the call, so whoever turns it on must turn it off
// again. If the variable isn't registered, nothing changes and both modes run alike.
void SetSequential(bool bSequential)
{
	if (IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable("bf.Debug.RunParallelForInSequence"))
	{
		Variable->Set(bSequential ? "1" : "0", ECVF_SetByConsole);
	}
}

// A square floor with its supports on a grid: columns at the grid points, or walls of 400 units
// along X centred between them.
struct FFloor
{
	// The count is rounded to a whole grid: 100 gives 10 per side and 10000 gives 100, while 50
	// would give 7 per side and 49 supports.
	explicit FFloor(int64 Supports, bool bWalls)
	{
		const int32 PerSide = static_cast<int32>(std::llround(std::sqrt(static_cast<double>(Supports))));
		const double Side = PerSide * Spacing;
		// Corners run in order around the square, so elements 0 and 2 are opposite;
		// BM_BuildTributaryPieces relies on that to span the floor.
		Outline = {FVector2D(0, 0), FVector2D(Side, 0), FVector2D(Side, Side), FVector2D(0, Side)};
		for (int32 I = 0; I < PerSide; ++I)
		{
			for (int32 J = 0; J < PerSide; ++J)
			{
				// The half-step offset keeps supports off the outline: with 10 per side,
				// coordinates run from 300 to 5700 on a 6000-unit floor.
				const FVector2D At((I + 0.5) * Spacing, (J + 0.5) * Spacing);
				if (bWalls)
				{
					Walls.push_back({FGuid::NewGuid(), At - FVector2D(200, 0), At + FVector2D(200, 0)});
				}
				else
				{
					Columns.push_back({FGuid::NewGuid(), At});
				}
			}
		}
	}

	// One of the two lists is always empty, so the sum is the number of supports actually placed,
	// whichever kind was asked for.
	[[nodiscard]] double NumSupports() const { return static_cast<double>(Columns.size() + Walls.size()); }

	std::vector<FVector2D> Outline;
	std::vector<FTributaryPointItem> Columns;
	std::vector<FTributarySegmentItem> Walls;
};

// Key: (supports, walls, what); value: ms per call.
enum EMeasured
{
	CellsParallel,
	CellsSequential,
	Pieces,
};
// Filled by the benchmarks and read by main after they have run. The enum is unscoped so its
// values convert to the key's int.
std::map<std::tuple<int64, int64, int>, double> Milliseconds;

void BM_ComputeTributaryCells(benchmark::State& State)
{
	const FFloor Floor(State.range(0), State.range(1) != 0);
	const bool bSequential = State.range(2) != 0;
	SetSequential(bSequential);
	double Total = 0.0;
	for (auto _ : State)
	{
		// A fresh map for each iteration keeps earlier results out of the call; its construction
		// and destruction fall outside the timed span.
		FTributaryCellMap Cells;
		const FClock::time_point Start = FClock::now();
		ComputeTributaryCells(Floor.Columns, Floor.Walls, Floor.Outline, Cells);
		Total += MillisecondsSince(Start);
		benchmark::DoNotOptimize(Cells.Num());
	}
	// Restores parallel running for the benchmarks that follow in this process.
	SetSequential(false);
	const double PerCall = Total / static_cast<double>(State.iterations());
	Milliseconds[{State.range(0), State.range(1), bSequential ? CellsSequential : CellsParallel}] = PerCall;
	State.counters["ms_per_call"] = PerCall;
	// Milliseconds to microseconds, shared among the supports: 2 ms over 100 columns is 20 us
	// each.
	State.counters["us_per_support"] = 1000.0 * PerCall / Floor.NumSupports();
}

void BM_BuildTributaryPieces(benchmark::State& State)
{
	const FFloor Floor(State.range(0), State.range(1) != 0);
	FTributaryLevels Levels;
	Levels.LevelOutlines = {Floor.Outline};
	Levels.LevelHeights = {300.0f};
	Levels.Regions.resize(1);
	Levels.Cells.resize(1);
	// The cells are input here, so they are computed once, before any timing. Index 0 is the
	// single level throughout this setup.
	ComputeTributaryCells(Floor.Columns, Floor.Walls, Floor.Outline, Levels.Cells[0]);
	FTributaryDeckRecord Deck;
	Deck.Id = FGuid::NewGuid();
	Deck.Rings = {Floor.Outline};
	Deck.Assembly.AssemblyId = FGuid::NewGuid();
	Deck.Assembly.Products.emplace_back();
	Levels.Decks = {{Deck}};
	GravityTest::FTestLevel Level;
	// Opposite corners make the topping cover the whole floor, and its owner is the deck recorded
	// above.
	FBFProductInstance Topping = GravityTest::MakeTopping(Floor.Outline[0], Floor.Outline[2]);
	Topping.OwnerId = Deck.Id;
	Level.Add(Topping);
	FConnectedInstanceGraph Graph;
	Graph.AddLevel(0, FGuid(), Level.Instances);

	double Total = 0.0;
	for (auto _ : State)
	{
		for (const FConnectedInstanceNodeRef& Node : Graph.Nodes)
		{
			// Emptied before the clock starts, so pieces from an earlier iteration neither pile up
			// nor count towards the time.
			Node->TributaryPieces.clear();
		}
		const FClock::time_point Start = FClock::now();
		Levels.BuildTributaryPieces(0, Graph);
		Total += MillisecondsSince(Start);
	}
	const double PerCall = Total / static_cast<double>(State.iterations());
	Milliseconds[{State.range(0), State.range(1), Pieces}] = PerCall;
	State.counters["ms_per_call"] = PerCall;
	State.counters["us_per_support"] = 1000.0 * PerCall / Floor.NumSupports();
}
}

// Arguments: supports, walls instead of columns, in sequence.
BENCHMARK(BM_ComputeTributaryCells)->Args({100, 0, 0})->Args({100, 0, 1})->Args({10000, 0, 0})->Args({10000, 0, 1})->Args({100, 1, 0})->Args({100, 1, 1})
	->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BuildTributaryPieces)->Args({100, 0})->Args({10000, 0})->Args({100, 1})->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	// Zero stands for a measurement that is absent, for instance when a benchmark filter skipped
	// it; the checks below then drop the line instead of dividing by zero.
	const auto Get = [](int64 Supports, int64 Walls, int What) {
		const auto Found = Milliseconds.find({Supports, Walls, What});
		return Found != Milliseconds.end() ? Found->second : 0.0;
	};
	// Below 1.00 the parallel run was faster.
	for (const auto& [Supports, Walls] : {std::pair<int64, int64>{100, 0}, {10000, 0}, {100, 1}})
	{
		if (Get(Supports, Walls, CellsSequential) > 0.0)
		{
			std::printf("ComputeTributaryCells, %lld %s: parallel/sequential %.2f\n", static_cast<long long>(Supports), Walls != 0 ? "walls" : "columns",
				Get(Supports, Walls, CellsParallel) / Get(Supports, Walls, CellsSequential));
		}
	}
	for (const int What : {CellsParallel, CellsSequential, Pieces})
	{
		// Columns only, since walls are measured at a single size. A growth near 100 means linear
		// cost: 0.5 ms rising to 60 ms prints 120.0.
		if (Get(100, 0, What) > 0.0 && Get(10000, 0, What) > 0.0)
		{
			const char* Name = What == Pieces ? "BuildTributaryPieces" : What == CellsParallel ? "ComputeTributaryCells (parallel)" : "ComputeTributaryCells (sequential)";
			std::printf("%s: growth from 10^2 to 10^4 columns %.1f (x100 supports)\n", Name, Get(10000, 0, What) / Get(100, 0, What));
		}
	}
	return 0;
}
