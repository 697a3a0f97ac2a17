// The spatial cache's construction over a building at 10^3, 10^4 and 10^5 segments (milliseconds,
// and at the end the growth per decade), and the root-space transform of a polyline of a building
// of 20 levels with 500 polylines each (microseconds per call; snapping pays one per mouse move).
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCache.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace
{
	constexpr int32 SegmentsPerPolyline = 10;

	// A building whose levels each have their own key plan of open polylines side by side.
	struct FBenchBuilding
	{
		UBFProjectData* Project = NewObject<UBFProjectData>();
		UBFBuildingData* Building = NewObject<UBFBuildingData>(Project);
		UBFPolyLineData* LastPolyline = nullptr;

		FBenchBuilding(int32 NumLevels, int32 PolylinesPerLevel, int32 Segments)
		{
			// Rooting the project protects it from garbage collection until the destructor removes
			// it again.
			Project->AddToRoot();
			for (int32 LevelIndex = 0; LevelIndex < NumLevels; ++LevelIndex)
			{
				UBFKeyPlanData* KeyPlan = NewObject<UBFKeyPlanData>(Building);
				Building->AddKeyPlan(KeyPlan);
				UBFLevelData* Level = NewObject<UBFLevelData>(Building);
				Level->KeyPlan = KeyPlan;
				Building->AddLevel(Level);
				for (int32 PolylineIndex = 0; PolylineIndex < PolylinesPerLevel; ++PolylineIndex)
				{
					UBFPolyLineData* Polyline = NewObject<UBFPolyLineData>(KeyPlan);
					// Includes the upper bound because a polyline has one node more than it has
					// segments: 10 segments take 11 nodes, at X from 0 to 1000.
					for (int32 Node = 0; Node <= Segments; ++Node)
					{
						UBFNodeData* Point = NewObject<UBFNodeData>(Polyline);
						Point->SetNodeCoords(FVector2D(100.0 * Node, 100.0 * PolylineIndex));
						Polyline->AddNode(Point);
					}
					KeyPlan->KeyplanItems.Add(Polyline);
					// Ends as the last polyline of the last level, the one added last of all. It
					// stays null if either count is 0.
					LastPolyline = Polyline;
				}
			}
		}
		~FBenchBuilding() { Project->RemoveFromRoot(); }
	};

	// Average time of one rebuild by number of segments. The map's order lets PrintGrowth take the
	// smallest and largest size from its two ends.
	std::map<int64_t, double> MillisecondsBySegments;

	void BM_CacheConstruction(benchmark::State& State)
	{
		// The sizes have to be multiples of SegmentsPerPolyline, or the division drops the rest:
		// 100 000 segments make 10 000 polylines.
		const int32 Polylines = static_cast<int32>(State.range(0) / SegmentsPerPolyline);
		FBenchBuilding Bench(1, Polylines, SegmentsPerPolyline);
		double Total = 0.0;
		for (auto _ : State)
		{
			// A new cache in every pass, so no rebuild can profit from an earlier one. Its
			// constructor and destructor lie outside the manual clock but inside the library's own
			// time, so the "ms" counter is the figure for the rebuild alone.
			FBFSpatialCache Cache(Bench.Building);
			const auto Start = std::chrono::steady_clock::now();
			Cache.Rebuild();
			Total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
			benchmark::DoNotOptimize(Cache.Elements);
		}
		MillisecondsBySegments[State.range(0)] = Total / static_cast<double>(State.iterations());
		State.counters["ms"] = MillisecondsBySegments[State.range(0)];
	}

	void BM_RootSpaceTransform(benchmark::State& State)
	{
		// One segment per polyline keeps the 10 000 polylines cheap to build.
		FBenchBuilding Bench(20, 500, 1);
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(BFSpatialGraph::GetRootSpaceTransform(Bench.Building, Bench.LastPolyline));
		}
	}

	// Three fixed iterations bound the time spent on the largest size.
	BENCHMARK(BM_CacheConstruction)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);
	BENCHMARK(BM_RootSpaceTransform)->Unit(benchmark::kMicrosecond);

	void PrintGrowth()
	{
		// Growth needs two sizes; with fewer, the logarithm below would be 0 and the exponent
		// would divide by it.
		if (MillisecondsBySegments.size() < 2)
		{
			return;
		}
		const double Decades = std::log10(static_cast<double>(MillisecondsBySegments.rbegin()->first) / MillisecondsBySegments.begin()->first);
		// The root spreads the whole growth over the decades: from 2 ms at 1000 to 242 ms at 100
		// 000 is a factor of 121 over 2 decades, so 11 per decade. A cost linear in the segments
		// gives 10.
		const double Growth = std::pow(MillisecondsBySegments.rbegin()->second / MillisecondsBySegments.begin()->second, 1.0 / Decades);
		std::printf("cache construction growth per decade: x%.2f\n", Growth);
	}
} // namespace

int main(int argc, char** argv)
{
	// Lives until main returns, so one set of flags holds for all runs.
	FBFScopedFeatureFlags FeatureFlags;
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	PrintGrowth();
	return 0;
}
