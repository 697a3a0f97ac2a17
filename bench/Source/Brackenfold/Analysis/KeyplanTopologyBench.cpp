// The key-plan stages of the spaces list up to the regions, on grids of corridor modules (seven
// polylines each: an outline, two corridor walls, three partitions and a shaft): a first run, a run
// after a shaft moved, and an unchanged rerun, each in ms per run; and the coincident-node and
// crossing searches apart. The times are per run (ms); the two plan sizes give the growth per
// decade. The spaces and deck-regions stages after the regions follow (calculated spaces, their
// inherited types and the diff; deck regions matched to their seeds): a first run, a drag step with
// frozen seeds (one node moved) and an unchanged rerun. The game-thread integration stages are not
// timed here: they need the data objects of a project.
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFDeckRegionsAnalysisData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSpacesAnalysisData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFCalculateDeckRegionsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFCalculateSpacesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFDiffSpacesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFInheritSpaceTypesStage.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "bench/Source/Brackenfold/Analysis/PlanShapes.h"
#include "bench/Source/Brackenfold/Analysis/SpacesStages.h"
#include "tests/Source/Brackenfold/Analysis/KeyplanTopologySupport.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

using namespace KeyplanTopology;

namespace
{
	// About Polylines polylines: the corridor module (seven polylines, thirteen segments) repeated in
	// a square grid, modules apart.
	FPlanDraft CorridorGrid(int32 Polylines)
	{
		uint32 MovedNode = 0;
		return PlanShapes::CorridorGrid(13 * static_cast<int64>(Polylines / 7), MovedNode);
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

namespace
{

	struct FDeckStages
	{
		explicit FDeckStages(FBFDeckRegionsAnalysisData& InData) : Data(InData), Faces(InData), Calculate(&InData) {}

		void Run(const FPlanDraft& Draft)
		{
			Faces.Run(Draft);
			Calculate.Execute(nullptr);
		}

		// The regions just computed become the seeds, as the seed stage makes them.
		void TakeSeeds()
		{
			Data.DeckRegionSeeds.clear();
			uint32 Number = 0;
			for (const auto& [Id, Records] : Data.CalculatedDeckRegions)
			{
				for (FBFCalculatedDeckRegion Record : Records)
				{
					Record.Id = FGuid(0xDEC, ++Number, 0, 0);
					Data.DeckRegionSeeds.push_back(std::move(Record));
				}
			}
		}

		FBFDeckRegionsAnalysisData& Data;
		FFaceStages Faces;
		FBFCalculateDeckRegionsStage Calculate;
	};

	// A shaft corner of the first module moves back and forth: the plan keeps its topology.
	void MoveOneNode(FPlanDraft& Draft, double& Step)
	{
		Draft.Move(115, Step, 0);
		Step = -Step;
	}

	void BM_SpaceStagesFirstRun(benchmark::State& State)
	{
		FBFScopedFeatureFlags Flags;
		const FPlanDraft Draft = CorridorGrid(static_cast<int32>(State.range(0)));
		for (auto _ : State)
		{
			auto Data = std::make_unique<FBFSpacesAnalysisData>();
			BenchSpaces::FSpacesStages Stages(*Data);
			Stages.Run(Draft);
			benchmark::DoNotOptimize(Data->SpacesToCreate.size());
		}
	}

	void BM_SpaceStagesDragWithFrozenSeeds(benchmark::State& State)
	{
		FBFScopedFeatureFlags Flags;
		FPlanDraft Draft = CorridorGrid(static_cast<int32>(State.range(0)));
		FBFSpacesAnalysisData Data;
		BenchSpaces::FSpacesStages Stages(Data);
		Stages.Run(Draft);
		Stages.FreezeSeeds();
		double Step = 10.0;
		for (auto _ : State)
		{
			MoveOneNode(Draft, Step);
			Stages.Run(Draft);
		}
		State.counters["spaces"] = static_cast<double>(Data.CalculatedSpaces.Num());
	}

	void BM_SpaceStagesUnchangedRerun(benchmark::State& State)
	{
		FBFScopedFeatureFlags Flags;
		const FPlanDraft Draft = CorridorGrid(static_cast<int32>(State.range(0)));
		FBFSpacesAnalysisData Data;
		BenchSpaces::FSpacesStages Stages(Data);
		Stages.Run(Draft);
		Stages.FreezeSeeds();
		for (auto _ : State)
		{
			Stages.Run(Draft);
		}
	}

	void BM_DeckStagesFirstRun(benchmark::State& State)
	{
		FBFScopedFeatureFlags Flags;
		const FPlanDraft Draft = CorridorGrid(static_cast<int32>(State.range(0)));
		for (auto _ : State)
		{
			auto Data = std::make_unique<FBFDeckRegionsAnalysisData>();
			FDeckStages Stages(*Data);
			Stages.Run(Draft);
			benchmark::DoNotOptimize(Data->CalculatedDeckRegions.Num());
		}
	}

	void BM_DeckStagesDragWithFrozenSeeds(benchmark::State& State)
	{
		FBFScopedFeatureFlags Flags;
		FPlanDraft Draft = CorridorGrid(static_cast<int32>(State.range(0)));
		FBFDeckRegionsAnalysisData Data;
		FDeckStages Stages(Data);
		Stages.Run(Draft);
		Stages.TakeSeeds();
		double Step = 10.0;
		for (auto _ : State)
		{
			MoveOneNode(Draft, Step);
			Stages.Run(Draft);
		}
	}

	void BM_DeckStagesUnchangedRerun(benchmark::State& State)
	{
		FBFScopedFeatureFlags Flags;
		const FPlanDraft Draft = CorridorGrid(static_cast<int32>(State.range(0)));
		FBFDeckRegionsAnalysisData Data;
		FDeckStages Stages(Data);
		Stages.Run(Draft);
		Stages.TakeSeeds();
		for (auto _ : State)
		{
			Stages.Run(Draft);
		}
	}
}

BENCHMARK(BM_SpaceStagesFirstRun)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpaceStagesDragWithFrozenSeeds)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpaceStagesUnchangedRerun)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeckStagesFirstRun)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeckStagesDragWithFrozenSeeds)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeckStagesUnchangedRerun)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpacesFirstRun)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpacesShaftMoved)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpacesUnchangedRerun)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanSearches)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
