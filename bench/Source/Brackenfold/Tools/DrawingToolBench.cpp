// The drawing tools on a focused level: one mouse-move trace of the polyline draw tool while a
// polyline of 10 and 10^3 nodes is being drawn (hover update, preview, length and angle widgets,
// preview overlay), and one RebuildOutline of the spine tool over 10^2 and 10^4 spine nodes:
// microseconds per call (us_per_call).
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Tools/BFDrawable.h"
#include "Source/Brackenfold/Tools/BFPolyLineDrawTool.h"
#include "Source/Brackenfold/Tools/BFSpineDrawingTool.h"
#include "Source/Brackenfold/Utils/Cursor/BFCursorContext.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include "bench/Support/BenchFocusedLevel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

namespace
{
	FBFCursorContext DrawingCursorAt(const FVector2D& Point)
	{
		FBFCursorContext Cursor;
		Cursor.ScreenPosition = FVector2D(400, 300);
		Cursor.Point = FBFPlanePoint(Point, FPlane(0, 0, 1, 0));
		return Cursor;
	}

	template <typename ToolType> ToolType* StartDrawingTool(FBenchFocusedLevel& Scene)
	{
		Scene.Finish();
		UBFToolsManagerComponent* Tools = Scene.Controller->ToolsManager;
		// A new world's first half second counts as a camera zoom, in which traces are not followed.
		Tools->LastZoomTime = -1.0e9;
		auto* Tool = Cast<ToolType>(Tools->BeginUsingTool(ToolType::StaticClass(), FText()));
		Tools->StartActiveTool(FBFCursorContext());
		return Tool;
	}

	template <typename CallType> double MicrosPerDrawingCall(int32 Calls, CallType&& Call)
	{
		const auto Start = std::chrono::steady_clock::now();
		for (int32 Index = 0; Index < Calls; ++Index)
		{
			Call(Index);
		}
		return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - Start).count() / Calls;
	}

	// A zigzag of committed nodes, 100 apart.
	FVector2D ZigzagPoint(int32 Index) { return FVector2D(100.0 * Index, (Index % 2) * 100.0); }

	void BM_PolylineDrawToolTrace(benchmark::State& State)
	{
		const FBFScopedFeatureFlags Flags("");
		FBenchFocusedLevel Scene;
		UBFPolyLineDrawTool* Tool = StartDrawingTool<UBFPolyLineDrawTool>(Scene);
		Tool->RequestNewDrawable.AddLambda([&Scene, Tool](FBFCursorContext) {
			UBFPolyLineData* Drawn = UBFPolyLineData::CreatePolyLine(Scene.KeyPlan, UBFGuidePolylineRole::StaticClass(), false, {});
			Scene.KeyPlan->KeyplanItems.Add(Drawn);
			Tool->BeginDrawing(Tool->GetFocusedPlaceable(), Drawn->CreateDrawable());
		});
		const int32 Nodes = static_cast<int32>(State.range(0));
		for (int32 Index = 0; Index < Nodes; ++Index)
		{
			FBFCursorContext Cursor = DrawingCursorAt(ZigzagPoint(Index));
			Tool->HandleMouseMoveTrace(Cursor, FBFAppSnapState());
			Tool->HandleClick();
		}
		const FVector2D Last = ZigzagPoint(Nodes - 1);
		for (auto _ : State)
		{
			State.counters["us_per_call"] = MicrosPerDrawingCall(200, [Tool, &Last](int32 Move) {
				FBFCursorContext Cursor = DrawingCursorAt(Last + FVector2D(300.0 + 1.7 * Move, 40.0 + 0.9 * Move));
				Tool->HandleMouseMoveTrace(Cursor, FBFAppSnapState());
			});
		}
		// A trace that was not followed would time nothing.
		if (Tool->CurrentNode == nullptr || Tool->CurrentNode->GetNodeCoords().X <= Last.X + 300.0)
		{
			State.SkipWithError("the preview did not follow the traces");
		}
		State.counters["nodes"] = static_cast<double>(Tool->NumDrawableNodes());
	}

	void BM_SpineRebuildOutline(benchmark::State& State)
	{
		const FBFScopedFeatureFlags Flags("");
		FBenchFocusedLevel Scene;
		UBFSpineDrawingTool* Tool = StartDrawingTool<UBFSpineDrawingTool>(Scene);
		Tool->HalfWidth = 100.0f;
		Tool->Drawable = Tool->MakeDrawable();
		// A gentle meander: no corner near folding.
		const int32 Nodes = static_cast<int32>(State.range(0));
		for (int32 Index = 0; Index < Nodes; ++Index)
		{
			Tool->Drawable->AddNode(FVector2D(1000.0 * Index, 300.0 * std::sin(0.3 * Index)));
		}
		for (auto _ : State)
		{
			State.counters["us_per_call"] = MicrosPerDrawingCall(50, [Tool](int32) { Tool->RebuildOutline(); });
		}
		State.counters["outline_points"] = static_cast<double>(Tool->OutlinePoints.size());
	}

	BENCHMARK(BM_PolylineDrawToolTrace)->Arg(10)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);
	BENCHMARK(BM_SpineRebuildOutline)->Arg(100)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
}
