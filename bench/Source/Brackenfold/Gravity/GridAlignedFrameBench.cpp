// The gravity graph's steps on grid-aligned frames whose column lines fall on every centre line of
// the level's quadtrees (2^k + 1 columns a side, the bounds the grid's own): 5 levels of 17 to 129
// columns a side, about 1.9 * 10^3 to 1.2 * 10^5 instances a level. For AddLevel, the nexus links,
// LinkFloors and LinkLevels: ms per run and, as x_<step>, the time over the same step's at the
// size before, brought to a tenfold of instances (about 10 is linear, 100 quadratic).
#include "tests/Source/Brackenfold/Gravity/GravityFrame.h"
#include "tests/Source/Brackenfold/Gravity/GravityGraphRun.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <map>
#include <string>
#include <utility>

using namespace BF::BuildingAnalysis;
using namespace GravityTest;

namespace
{
	using FClock = std::chrono::steady_clock;

	// By step: columns a side, instances a level and ms per run of the size run last.
	struct FMeasured
	{
		double Instances = 0.0;
		double Milliseconds = 0.0;
	};
	std::map<std::string, FMeasured> Previous;

	void BM_GridAlignedFrameSteps(benchmark::State& State)
	{
		const int32 Side = static_cast<int32>(State.range(0));
		std::vector<FTestLevel> Levels = BuildFrame(FFrameShape{5, Side, 600.0, 300.0});
		std::map<std::string, double> Totals;
		const auto Time = [&Totals](const char* Name, auto&& Work) {
			const FClock::time_point Start = FClock::now();
			Work();
			Totals[Name] += std::chrono::duration<double, std::milli>(FClock::now() - Start).count();
		};
		for (auto _ : State)
		{
			FConnectedInstanceGraph Graph;
			FBFPipelineErrorList Errors;
			SetUpErrorList(Errors);
			Time("add_level", [&] {
				for (std::size_t Level = 0; Level < Levels.size(); ++Level)
				{
					Graph.AddLevel(static_cast<int32>(Level), FGuid(), Levels[Level].Instances);
				}
			});
			Time("nexus_links", [&] { Graph.LinkNexusesOfAllLevels(Errors); });
			Time("link_floors", [&] {
				for (int32 Level = 0; Level < Graph.GetNumLevels(); ++Level)
				{
					Graph.LinkFloors(Level);
				}
			});
			Time("link_levels", [&] { Graph.LinkLevels(); });
		}
		const double Instances = static_cast<double>(Levels.front().Instances.size());
		State.counters["instances_per_level"] = Instances;
		for (const auto& [Step, Total] : Totals)
		{
			const double PerRun = Total / static_cast<double>(State.iterations());
			State.counters[Step] = PerRun;
			const auto Before = Previous.find(Step);
			if (Before != Previous.end() && Before->second.Milliseconds > 0.0 && Instances > Before->second.Instances)
			{
				const double Decades = std::log10(Instances / Before->second.Instances);
				State.counters["x_" + Step] = std::pow(PerRun / Before->second.Milliseconds, 1.0 / Decades);
			}
			Previous[Step] = FMeasured{Instances, PerRun};
		}
	}
}

BENCHMARK(BM_GridAlignedFrameSteps)->ArgName("side")->Arg(17)->Arg(33)->Arg(65)->Arg(129)->Unit(benchmark::kMillisecond)->Iterations(2);
