// The partition tool on a focused level whose key plan holds a long host wall and N short walls
// standing on it (10^3 and 10^4): one mouse-move trace along the host (host search, the cast to
// the next wall, the obstacle widgets, the preview's two nodes), in milliseconds per move
// (ms_per_move).
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFBoundaryPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Tools/BFPartitionTool.h"
#include "Source/Brackenfold/Utils/Cursor/BFCursorContext.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include "bench/Support/BenchFocusedLevel.h"
#include "bench/Support/StageClock.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{
	constexpr double WallSpacing = 100.0;

	UBFPolyLineData* AddWall(FBenchFocusedLevel& Scene, const std::vector<FVector2D>& Points, const UClass* Role, bool bClosed)
	{
		UBFPolyLineData* Wall = UBFPolyLineData::CreatePolyLine(Scene.KeyPlan, Role, bClosed, Points);
		Scene.KeyPlan->KeyplanItems.Add(Wall);
		return Wall;
	}

	void BM_PartitionToolMove(benchmark::State& State)
	{
		const FBFScopedFeatureFlags Flags("");
		FBenchFocusedLevel Scene;
		const int32 Walls = static_cast<int32>(State.range(0));
		const double Width = WallSpacing * (Walls + 1);
		Scene.KeyPlan->KeyplanItems.Remove(Scene.KeyPlan->GetBoundaryPolyline());
		AddWall(Scene, {{0, 0}, {Width, 0}, {Width, 1000}, {0, 1000}}, UBFBoundaryPolylineRole::StaticClass(), true);
		AddWall(Scene, {{0, 500}, {Width, 500}}, UBFStructuralBayPolylineRole::StaticClass(), false);
		for (int32 Index = 1; Index <= Walls; ++Index)
		{
			AddWall(Scene, {{WallSpacing * Index, 0}, {WallSpacing * Index, 500}}, UBFStructuralBayPolylineRole::StaticClass(), false);
		}
		Scene.Finish();
		UBFToolsManagerComponent* Tools = Scene.Controller->ToolsManager;
		// A new world's first half second counts as a camera zoom, in which traces are not followed.
		Tools->LastZoomTime = -1.0e9;
		auto* Tool = Cast<UBFPartitionTool>(Tools->BeginUsingTool(UBFPartitionTool::StaticClass(), FText()));
		Tool->PolylineRoleClass = UBFStructuralBayPolylineRole::StaticClass();
		Tool->CollisionAttributes = EBFPolylineAttributes::CollisionWallPartitionTool;
		Tools->StartActiveTool(FBFCursorContext());
		constexpr int32 Moves = 200;
		FStageClock Stages;
		for (auto _ : State)
		{
			Stages.Start();
			const auto Start = std::chrono::steady_clock::now();
			for (int32 Move = 0; Move < Moves; ++Move)
			{
				FBFCursorContext Cursor;
				Cursor.ScreenPosition = FVector2D(400, 300);
				Cursor.Point = FBFPlanePoint(FVector2D(Width * 0.5 + 3.7 * Move, 470.0), FPlane(0, 0, 1, 0));
				Tool->HandleMouseMoveTrace(Cursor, FBFAppSnapState());
			}
			State.counters["ms_per_move"] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count() / Moves;
			Stages.Stop();
			State.SetLabel(Stages.Slowest(Moves, 3));
		}
	}
} // namespace

BENCHMARK(BM_PartitionToolMove)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
