// The snapping of one mouse move (EvaluateSnapping and SetAppSnapState) over a focused level of
// 100, 1000 and 10000 polylines, 1000 scripted moves each, on the data-object path and on the
// selection refactor's spatial-cache path, and the whole trace through the tools manager with the
// select tool active: microseconds per move (median and 99th percentile), the growth per decade of
// polylines, and the refactor path's share spent in GetRootSpaceTransform. The scene is built as
// one action in one broker batch.
#include "Platform/Core/Math/ProjectionMatrices.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFLibraryData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Tools/BFSelectTool.h"
#include "Source/Brackenfold/Utils/Cursor/BFCursorContext.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Moves per benchmark iteration, and the divisor for the average time of GetRootSpaceTransform.
constexpr int32 Moves = 1000;
// Polylines of three segments, 50 wide, in rows 100 apart.
constexpr int32 PolylinesPerRow = 50;

struct FSnappingScene
{
	UWorld* World = UWorld::CreateWorld(EWorldType::Game, nullptr);
	ABFPlayerControllerV2* Controller = nullptr;
	UBFProjectData* Project = nullptr;
	UBFTopLevelDesignOptionData* Option = nullptr;
	UBFLevelData* Level = nullptr;

	explicit FSnappingScene(int32 Polylines)
	{
		// Keeps the world from being garbage collected for as long as the scene lives; the
		// destructor takes it off the root again.
		World->AddToRoot();
		Controller = World->SpawnActor<ABFPlayerControllerV2>();
		World->AddController(Controller);
		World->BeginPlay();
		UBFDataOwner* Owner = Controller->ProjectDataOwner;
		// One action in one broker batch, as a page edit would make it: one refresh of the broker's
		// snapshot and one key-plan notice for the whole scene instead of one per polyline.
		auto Action = std::make_unique<FBFEventContext>("Building the snapping scene");
		// The scopes are held by pointers so that they can be closed at chosen points below, and
		// not only at the end of the constructor.
		auto Batch = std::make_unique<FBFChangeBrokerBatchScope>(Owner->Broker);
		// Project has to be set before the first call of Register, which reaches the project
		// through this member.
		Project = Owner->ProjectData = NewObject<UBFProjectData>(Owner);
		Project->Library = NewObject<UBFLibraryData>(Project);
		Project->AppState = NewObject<UBFAppState>(Project);
		Option = Project->AddDesignOption(nullptr);
		UBFBuildingData* Building = Register(NewObject<UBFBuildingData>(Project));
		Project->BuildingDesigns.emplace_back(Building);
		UBFKeyPlanData* KeyPlan = UBFKeyPlanData::CreateKeyPlan(Project, Building, "Plan");
		Building->AddKeyPlan(KeyPlan);
		Level = Building->AddLevel("Ground", KeyPlan);
		UBFBuildingPlacementData* Placement = Register(NewObject<UBFBuildingPlacementData>(Option->Canvas));
		Placement->BuildingDesign = Building;
		Option->Canvas->AddPlaceableData(Placement);
		for (int32 Index = 0; Index < Polylines; ++Index)
		{
			// Index 237 lies in column 37 of row 4, at (3700, 400). 10 000 polylines fill 200
			// rows, so a larger scene grows in Y while its rows stay equally dense.
			const FVector2D Origin(100.0 * (Index % PolylinesPerRow), 100.0 * (Index / PolylinesPerRow));
			// Four points without a closing segment: each polyline is a square of side 50 that is
			// open on its left.
			KeyPlan->KeyplanItems.Add(UBFPolyLineData::CreatePolyLine(KeyPlan, UBFSpatialPolylineRole::StaticClass(), false,
				{Origin, Origin + FVector2D(50, 0), Origin + FVector2D(50, 50), Origin + FVector2D(0, 50)}));
		}
		// The batch ends before RestoreObjects and the action after it, so the restore still
		// belongs to the action but no longer to the batch.
		Batch.reset();
		Project->RestoreObjects();
		Action.reset();
		UBFFocusManager* Focus = Tools()->FocusManager;
		Focus->ResetFocusForDefaultProject(Project);
		// The chain leads from the design option through the placement to the level. It is set
		// after the reset, which would otherwise replace it.
		Focus->SetNewFocusChain(Project, {Option, Placement, Level});
		// Runs the tasks queued by the building and the focus change now, so that they don't wait
		// into the measured moves.
		ProcessGameThreadTasks();
	}
	~FSnappingScene()
	{
		// The world is destroyed while still rooted and only then released to the garbage
		// collector.
		World->DestroyWorld();
		World->RemoveFromRoot();
	}

	template <typename T> T* Register(T* Object)
	{
		Project->RegisterCreatedObject(Object);
		return Object;
	}

	UBFToolsManagerComponent* Tools() const { return Controller->ToolsManager; }

	// The cursor over a point of the scripted path, the camera 1000 above it.
	static FBFCursorContext CursorAt(const FVector2D& Point)
	{
		FSceneViewProjectionData View;
		// The camera stands straight above the point and looks down, and the cursor is at (400,
		// 300), the middle of the 800 by 600 view, so the cursor ray meets the ground exactly at
		// Point.
		View.ViewOrigin = FVector(Point.X, Point.Y, 1000.0);
		View.ViewRotationMatrix = FMatrix(FPlane(0, 1, 0, 0), FPlane(1, 0, 0, 0), FPlane(0, 0, -1, 0), FPlane(0, 0, 0, 1));
		// The first argument is a quarter of pi, half of the 90 degrees passed to the cursor
		// context below. From 1000 above the ground the view is 2000 wide, or 2.5 units per pixel;
		// the two angles and the view size have to be changed together.
		View.ProjectionMatrix = FReversedZPerspectiveMatrix(0.7853981633974483, 800.0, 600.0, 10.0);
		return FBFCursorContext(FVector2D(400, 300), FPlane(0, 0, 1, 0), View.ViewOrigin, FVector(0, 0, -1), View, 90.0f, 800.0f, 600.0f);
	}

	// A path across the polylines that passes nodes, segments and empty ground.
	static FVector2D PathPoint(int32 Move) { return FVector2D(1.7 * Move, 23.0 + 0.9 * Move); }
};

struct FMoveTimes
{
	double Median = 0.0;
	double P99 = 0.0;
	double Mean = 0.0;
};

// Takes a copy because it sorts, which leaves the caller's times in the order of the moves. Micros
// must not be empty: the median is read without a check.
FMoveTimes Summarise(std::vector<double> Micros)
{
	std::sort(Micros.begin(), Micros.end());
	FMoveTimes Times;
	// For 1000 times this is index 500, the upper of the two middle values; the 99th percentile is
	// index 990, with ten values from there up.
	Times.Median = Micros[Micros.size() / 2];
	Times.P99 = Micros[std::min(Micros.size() - 1, Micros.size() * 99 / 100)];
	for (const double Value : Micros)
	{
		Times.Mean += Value / static_cast<double>(Micros.size());
	}
	return Times;
}

// Keyed by path, true for the refactor, and number of polylines. The benchmarks fill these three
// maps and main compares their entries after all runs.
std::map<std::pair<bool, int64_t>, FMoveTimes> Results;
std::map<int64_t, FMoveTimes> HoverResults;
std::map<int64_t, double> RootTransformMicros;

void RunMoves(benchmark::State& State, bool bRefactor)
{
	// Declared before the scene, so the flags are in force while the scene is built, used and
	// destroyed.
	FBFScopedFeatureFlags Flags(bRefactor ? "-enablefeatures=SelectionRefactor" : "");
	FSnappingScene Scene(static_cast<int32>(State.range(0)));
	std::vector<double> Micros;
	for (auto _ : State)
	{
		// Only the moves of the last iteration reach the summary.
		Micros.clear();
		for (int32 Move = 0; Move < Moves; ++Move)
		{
			// The cursor is made before the clock starts. Move 999 is at about (1698, 922): 1000
			// polylines reach up to Y = 1950 and contain the whole path, while 100 reach only 150,
			// which the path passes after move 141.
			FBFCursorContext Cursor = FSnappingScene::CursorAt(FSnappingScene::PathPoint(Move));
			const auto Start = std::chrono::steady_clock::now();
			Scene.Tools()->SetAppSnapState(Cursor.EvaluateSnapping(*Scene.Tools()));
			// The clock is read before the value is pushed, so growth of the vector does not enter
			// the time.
			Micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - Start).count());
		}
	}
	const FMoveTimes Times = Summarise(Micros);
	Results[{bRefactor, State.range(0)}] = Times;
	State.counters["median_us"] = Times.Median;
	State.counters["p99_us"] = Times.P99;
	if (bRefactor)
	{
		// The refactor path builds a spatial graph of the root for every move.
		IBFHasSpatialData* Root = Cast<IBFHasSpatialData>(Scene.Option);
		// Measured on its own after the loop, so it adds nothing to the times of the moves.
		const auto Start = std::chrono::steady_clock::now();
		for (int32 Move = 0; Move < Moves; ++Move)
		{
			benchmark::DoNotOptimize(BFSpatialGraph::GetRootSpaceTransform(Root, Scene.Level));
		}
		RootTransformMicros[State.range(0)] = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - Start).count() / Moves;
		// An estimate from two separate measurements: a call of 30 us against a mean move of 120
		// us gives 0.25. The mean is used, not the median, because the call's time is an average
		// too.
		State.counters["root_transform_share"] = RootTransformMicros[State.range(0)] / Times.Mean;
	}
}

// The whole trace as the viewport hands it to the tools manager, the select tool active: its
// snapping and the tool's hover.
void BM_HoverThroughToolsManager(benchmark::State& State)
{
	FBFScopedFeatureFlags Flags("");
	FSnappingScene Scene(static_cast<int32>(State.range(0)));
	UBFToolsManagerComponent* Tools = Scene.Tools();
	// The tool has to be chosen and started before the first trace, and both steps stay outside
	// the measured time.
	Tools->BeginUsingTool(UBFSelectTool::StaticClass(), FText());
	Tools->StartActiveTool(FBFCursorContext());
	std::vector<double> Micros;
	for (auto _ : State)
	{
		Micros.clear();
		for (int32 Move = 0; Move < Moves; ++Move)
		{
			FBFCursorContext Cursor = FSnappingScene::CursorAt(FSnappingScene::PathPoint(Move));
			const auto Start = std::chrono::steady_clock::now();
			// One call covers the snapping and the hover, so these times include work that
			// RunMoves leaves out.
			Tools->HandleMouseTraceMove(Cursor);
			Micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - Start).count());
		}
	}
	const FMoveTimes Times = Summarise(Micros);
	HoverResults[State.range(0)] = Times;
	State.counters["median_us"] = Times.Median;
	State.counters["p99_us"] = Times.P99;
}

void BM_SnapMoveObjects(benchmark::State& State) { RunMoves(State, /*bRefactor=*/false); }
void BM_SnapMoveRefactor(benchmark::State& State) { RunMoves(State, /*bRefactor=*/true); }

// One iteration already holds 1000 moves. The fixed count also spares the library's trial runs,
// each of which would build the scene again.
BENCHMARK(BM_SnapMoveObjects)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnapMoveRefactor)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HoverThroughToolsManager)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	for (const bool bRefactor : {false, true})
	{
		const char* Path = bRefactor ? "refactor" : "objects";
		// Compares neighbouring sizes: 100 with 1000, then 1000 with 10 000. The bound stops
		// before 10 000, which has no larger partner.
		for (int64_t Polylines = 100; Polylines < 10000; Polylines *= 10)
		{
			const auto Small = Results.find({bRefactor, Polylines});
			const auto Large = Results.find({bRefactor, Polylines * 10});
			// A size left out by a command-line filter has no entry, and its pairs are skipped.
			if (Small == Results.end() || Large == Results.end())
			{
				continue;
			}
			// The factor compares medians: 20 us growing to 30 us prints x1.50 for ten times the
			// polylines.
			std::printf("%s path: median %.1f us -> %.1f us per move (x%.2f from %lld to %lld polylines), p99 %.1f us -> %.1f us\n",
				Path, Small->second.Median, Large->second.Median, Large->second.Median / Small->second.Median,
				static_cast<long long>(Polylines), static_cast<long long>(Polylines * 10), Small->second.P99, Large->second.P99);
		}
	}
	for (int64_t Polylines = 100; Polylines < 10000; Polylines *= 10)
	{
		const auto Small = HoverResults.find(Polylines);
		const auto Large = HoverResults.find(Polylines * 10);
		// The hover has a single path, so its results are keyed by size alone; a pair is printed
		// only if both sizes ran.
		if (Small != HoverResults.end() && Large != HoverResults.end())
		{
			std::printf("hover through the tools manager: median %.1f us -> %.1f us per trace (x%.2f from %lld to %lld polylines), p99 %.1f us -> %.1f us\n",
				Small->second.Median, Large->second.Median, Large->second.Median / Small->second.Median, static_cast<long long>(Polylines),
				static_cast<long long>(Polylines * 10), Small->second.P99, Large->second.P99);
		}
	}
	for (const auto& [Polylines, Micros] : RootTransformMicros)
	{
		// RootTransformMicros is filled only by the refactor path, so the matching entry is looked
		// up under true.
		const auto Refactor = Results.find({true, Polylines});
		if (Refactor != Results.end())
		{
			std::printf("refactor path at %lld polylines: GetRootSpaceTransform %.1f us of %.1f us per move (%.0f%%)\n", static_cast<long long>(Polylines),
				Micros, Refactor->second.Mean, 100.0 * Micros / Refactor->second.Mean);
		}
	}
	return 0;
}
