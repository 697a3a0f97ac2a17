// The key-plan stages of the spaces list up to the regions, on grids of corridor modules (seven
// polylines each: an outline, two corridor walls, three partitions and a shaft): a first run, a run
// after a shaft moved, and an unchanged rerun, each in ms per run; and the coincident-node and
// crossing searches apart. The times are per run (ms); the two plan sizes give the growth per
// decade.
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSpacesAnalysisData.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "tests/Source/Brackenfold/Analysis/KeyplanTopologySupport.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

using namespace KeyplanTopology;

namespace
{
	// About Polylines polylines: the corridor module repeated in a square grid, modules apart.
	FPlanDraft CorridorGrid(int32 Polylines)
	{
		const int32 Modules = std::max(1, Polylines / 7);
		const int32 Columns = static_cast<int32>(std::ceil(std::sqrt(static_cast<double>(Modules))));
		FPlanDraft Draft;
		for (int32 Module = 0; Module < Modules; ++Module)
		{
			const double X = 2500.0 * (Module % Columns);
			const double Y = 1500.0 * (Module / Columns);
			const uint32 Base = 100u * static_cast<uint32>(Module + 1);
			auto Node = [&](uint32 Number, double PX, double PY) { Draft.Node(Base + Number, X + PX, Y + PY); };
			Node(1, 0, 0), Node(2, 2000, 0), Node(3, 2000, 1200), Node(4, 0, 1200);
			Draft.Chain({Base + 1, Base + 2, Base + 3, Base + 4}, true, Base + 90);
			Node(5, 0, 500), Node(6, 2000, 500), Node(7, 0, 700), Node(8, 2000, 700);
			Draft.Segment(Base + 5, Base + 6, Base + 91).Segment(Base + 7, Base + 8, Base + 92);
			Node(9, 1000, 0), Node(10, 1000, 500), Node(11, 700, 700), Node(12, 700, 1200), Node(13, 1400, 700), Node(14, 1400, 1200);
			Draft.Segment(Base + 9, Base + 10, Base + 93).Segment(Base + 11, Base + 12, Base + 94).Segment(Base + 13, Base + 14, Base + 95);
			Node(15, 300, 150), Node(16, 500, 150), Node(17, 500, 350), Node(18, 300, 350);
			Draft.Chain({Base + 15, Base + 16, Base + 17, Base + 18}, true, Base + 96);
		}
		return Draft;
	}

	void BM_SpacesFirstRun(benchmark::State& State)
	{
		FBFScopedFeatureFlags Flags;
		const FPlanDraft Draft = CorridorGrid(static_cast<int32>(State.range(0)));
		for (auto _ : State)
		{
			auto Data = std::make_unique<FBFSpacesAnalysisData>();
			FFaceStages Stages(*Data);
			Stages.Run(Draft);
			benchmark::DoNotOptimize(Data->Regions.size());
		}
	}

	void BM_SpacesShaftMoved(benchmark::State& State)
	{
		FBFScopedFeatureFlags Flags;
		FPlanDraft Draft = CorridorGrid(static_cast<int32>(State.range(0)));
		FBFSpacesAnalysisData Data;
		FFaceStages Stages(Data);
		Stages.Run(Draft);
		double Step = 50.0;
		for (auto _ : State)
		{
			for (uint32 Node = 115; Node <= 118; ++Node)
			{
				Draft.Move(Node, Step, 0);
			}
			Step = -Step;
			Stages.Run(Draft);
		}
	}

	void BM_SpacesUnchangedRerun(benchmark::State& State)
	{
		FBFScopedFeatureFlags Flags;
		const FPlanDraft Draft = CorridorGrid(static_cast<int32>(State.range(0)));
		FBFSpacesAnalysisData Data;
		FFaceStages Stages(Data);
		Stages.Run(Draft);
		for (auto _ : State)
		{
			Stages.Run(Draft);
		}
	}

	// The coincident-node and crossing searches alone, as on a topology change.
	void BM_PlanSearches(benchmark::State& State)
	{
		FBFScopedFeatureFlags Flags;
		const FPlanDraft Draft = CorridorGrid(static_cast<int32>(State.range(0)));
		FBFSpacesAnalysisData Data;
		FPlanChangeStages Stages(Data);
		Stages.Run(Draft);
		for (auto _ : State)
		{
			Data.bTopologyChanged = true;
			Data.GetCurrentInputSet().Intersections.clear();
			Stages.Coincident.Execute(nullptr);
			Stages.Intersections.Execute(nullptr);
		}
	}
}

BENCHMARK(BM_SpacesFirstRun)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpacesShaftMoved)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpacesUnchangedRerun)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanSearches)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
