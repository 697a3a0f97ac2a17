// The container actors' hot paths: building the canvas grid and queuing one frame of it at extents
// 50, 500 and 5000 (milliseconds; the lines grow with the extent), and re-placing the level actors
// of a building of 100 levels (milliseconds per UpdateLevelActors).
#include "Source/Brackenfold/Actors/DataViz/BFBuildingDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFGridActor.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Platform/Tasks/GameThread.h"
#include "bench/Support/BenchGameWorld.h"

#include <benchmark/benchmark.h>

namespace
{
	// The benchmark's name below spells this number out, so a change here needs a new name there.
	constexpr int32 Levels = 100;

	// Built on the first call and shared by all the benchmarks here, so objects that one adds to
	// the project are still there for the next. The pointer is never deleted, so the world isn't
	// torn down during static destruction at exit.
	FBenchGameWorld& GetWorld()
	{
		static FBenchGameWorld* const Made = new FBenchGameWorld();
		return *Made;
	}

	// Spawning is deferred so that the extent is in place before FinishSpawning completes the
	// actor. The caller destroys the grid when its timing ends.
	ABFGridActor* SpawnGrid(int32 Extent)
	{
		ABFGridActor* Grid = GetWorld().World->SpawnActorDeferred<ABFGridActor>(nullptr, FTransform());
		Grid->GridSnapSettings.GridExtent = Extent;
		Grid->FinishSpawning(FTransform());
		return Grid;
	}

	void BM_BuildGridLines(benchmark::State& State)
	{
		ABFGridActor* Grid = SpawnGrid(static_cast<int32>(State.range(0)));
		for (auto _ : State)
		{
			// The same actor rebuilds its lines on every pass, so spawning stays outside the
			// timing.
			Grid->BuildGridLines();
			benchmark::DoNotOptimize(Grid->GetGridLines().data());
		}
		State.counters["lines"] = static_cast<double>(Grid->GetGridLines().size());
		Grid->Destroy();
	}
	BENCHMARK(BM_BuildGridLines)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

	void BM_DrawGridFrame(benchmark::State& State)
	{
		ABFGridActor* Grid = SpawnGrid(static_cast<int32>(State.range(0)));
		UBFLineBatchComponent* Renderer = GetWorld().Renderer;
		size_t Queued = 0;
		for (auto _ : State)
		{
			Grid->DrawGrid();
			// Taking the lines is timed together with the drawing. Queued is overwritten on each
			// pass, so the counter shows the last frame's lines and not a sum over the frames.
			Queued = Renderer->TakeLines().size();
		}
		State.counters["lines"] = static_cast<double>(Queued);
		Grid->Destroy();
	}
	BENCHMARK(BM_DrawGridFrame)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

	// Setup runs again whenever the library calls this function anew to settle the iteration
	// count. Each call adds its own building, option and placement to the shared project, and only
	// the actor is destroyed at the end.
	void BM_UpdateLevelActorsOfAHundredLevels(benchmark::State& State)
	{
		FBenchGameWorld& Container = GetWorld();
		UBFBuildingData* Building = NewObject<UBFBuildingData>(Container.Project);
		Container.Project->RegisterCreatedObject(Building);
		Container.Project->BuildingDesigns.emplace_back(Building);
		for (int32 Index = 0; Index < Levels; ++Index)
		{
			UBFLevelData* Level = NewObject<UBFLevelData>(Building);
			Container.Project->RegisterCreatedObject(Level);
			// Heights run from 300 at index 0 to 399 at index 99, so no two levels share one.
			Level->OverriddenLevelHeight = 300.0f + static_cast<float>(Index);
			Building->AddLevel(Level);
		}
		// Placed on a design option in focus, as the canvas places it: its level actors' children
		// look their focus up through it.
		UBFTopLevelDesignOptionData* Option = Container.Project->AddDesignOption(nullptr);
		UBFBuildingPlacementData* Placement = NewObject<UBFBuildingPlacementData>(Option->Canvas);
		Container.Project->RegisterCreatedObject(Placement);
		Placement->BuildingDesign = Building;
		Option->Canvas->AddPlaceableData(Placement);
		auto* Controller = Cast<ABFPlayerControllerV2>(Container.World->GetFirstPlayerController());
		Controller->ToolsManager->FocusManager->ResetFocusForDefaultProject(Container.Project);
		Controller->ToolsManager->FocusManager->SetNewFocusChain(Container.Project, {Option, Placement});
		// Runs game thread tasks left pending by the setup before the actor exists, which keeps
		// them out of the timed loop.
		ProcessGameThreadTasks();
		ABFBuildingDataActor* Actor = Container.World->SpawnActorDeferred<ABFBuildingDataActor>(nullptr, FTransform());
		Actor->BuildingData = Building;
		Actor->PlacementData = Placement;
		Actor->DesignOptionData = Option;
		// The same placement that ends the focus chain set above.
		Actor->FocusableData = Placement;
		Actor->FinishSpawning(FTransform());
		for (auto _ : State)
		{
			// Nothing in the data changes between passes, so each one updates the actors for the
			// same levels and heights.
			Actor->UpdateLevelActors();
		}
		State.counters["level actors"] = static_cast<double>(Actor->LevelActors.Num());
		Actor->Destroy();
	}
	BENCHMARK(BM_UpdateLevelActorsOfAHundredLevels)->Unit(benchmark::kMillisecond);
}
BENCHMARK_MAIN();
