// The transform tools on a focused level: one moving step per mouse trace (MoveTo with 10^2, 10^3
// and 10^4 selected polylines of 20 nodes, RotateTo about the field's centre with 10^2, 10^3 and 10^4;
// every segment selected), and one marquee update per mouse move over 10^4 and 10^5 segments (the
// rectangle, the frustum query through the level's spatial cache and the exclusive selection of
// what it touches, counted as "selected"): milliseconds per trace (ms_per_trace), for the marquee
// its first move (first_move_ms) and each move after it (ms_per_move). The steps' growth per decade
// of polylines is printed after the runs. Part of the tools benchmark, whose main is the select tool's.
#include "Platform/Core/Math/ProjectionMatrices.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Tools/BFMarqueeSelectTool.h"
#include "Source/Brackenfold/Tools/BFTransformOperation.h"
#include "Source/Brackenfold/Utils/Cursor/BFCursorContext.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialUtils.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include "bench/Support/BenchFocusedLevel.h"
#include "bench/Support/GrowthPerDecade.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

namespace
{
	// A view straight down over the centre from high enough to see the whole field.
	FBFCursorContext ScreenCursor(const FVector2D& Centre, double Height, const FVector2D& Screen, const FVector2D& Ground)
	{
		FSceneViewProjectionData View;
		View.ViewOrigin = FVector(Centre.X, Centre.Y, Height);
		View.ViewRotationMatrix = FMatrix(FPlane(0, 1, 0, 0), FPlane(1, 0, 0, 0), FPlane(0, 0, -1, 0), FPlane(0, 0, 0, 1));
		View.ProjectionMatrix = FReversedZPerspectiveMatrix(0.7853981633974483, 800.0, 600.0, 10.0);
		FBFCursorContext Cursor(Screen, FPlane(0, 0, 1, 0), View.ViewOrigin, FVector(0, 0, -1), View, 90.0f, 800.0f, 600.0f);
		Cursor.Point = FBFPlanePoint(Ground, FPlane(0, 0, 1, 0));
		return Cursor;
	}

	// Open polylines of the given number of segments, 100 long each, in rows 200 apart.
	std::vector<UBFPolyLineData*> AddRows(FBenchFocusedLevel& Scene, int32 Lines, int32 SegmentsPerLine, int32 LinesPerRow = 20)
	{
		std::vector<UBFPolyLineData*> Added;
		for (int32 Index = 0; Index < Lines; ++Index)
		{
			const FVector2D Origin((SegmentsPerLine * 100.0 + 50.0) * (Index % LinesPerRow), 200.0 * (Index / LinesPerRow));
			std::vector<FVector2D> Points;
			for (int32 Node = 0; Node <= SegmentsPerLine; ++Node)
			{
				Points.push_back(Origin + FVector2D(100.0 * Node, (Node % 2) * 50.0));
			}
			UBFPolyLineData* Polyline = UBFPolyLineData::CreatePolyLine(Scene.KeyPlan, UBFSpatialPolylineRole::StaticClass(), false, Points);
			Scene.KeyPlan->KeyplanItems.Add(Polyline);
			Added.push_back(Polyline);
		}
		return Added;
	}

	template <typename CallType> double MillisPerCall(int32 Calls, CallType&& Call)
	{
		const auto Start = std::chrono::steady_clock::now();
		for (int32 Index = 0; Index < Calls; ++Index)
		{
			Call(Index);
		}
		return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count() / Calls;
	}

	// Every step moves every selected node: Step 0 moves, 1 rotates.
	void RunSteps(benchmark::State& State, int32 Step)
	{
		const FBFScopedFeatureFlags Flags("");
		FBenchFocusedLevel Scene;
		const std::vector<UBFPolyLineData*> Lines = AddRows(Scene, static_cast<int32>(State.range(0)), 19);
		Scene.Finish();
		std::vector<FBFSelectionKey> Keys;
		for (UBFPolyLineData* Polyline : Lines)
		{
			for (int32 Node = 0; Node + 1 < Polyline->NumNodes(); ++Node)
			{
				FBFSelectionKey Key = Scene.KeyOf(Polyline);
				Key.SubObject1 = Polyline->GetNodes()[static_cast<size_t>(Node)];
				Key.SubObject2 = Polyline->GetNodes()[static_cast<size_t>(Node + 1)];
				Key.SubObjIndex1 = Node;
				Key.SubObjIndex2 = Node + 1;
				Key.KeyType = EBFSelectionKeyType::LineSegment;
				Keys.push_back(Key);
			}
		}
		UBFToolsManagerComponent* Tools = Scene.Controller->ToolsManager;
		const FVector2D Centre(20000.0, 5000.0);
		const FBFCursorContext Origin = ScreenCursor(Centre, 60000.0, FVector2D(400, 300), Centre);
		FBFTransformOperation Operation(Origin.GetEffectivePoint(), Keys, Origin);
		// The rotate tool's reference arm points along +X from the origin.
		Operation.AnchorPoints.Add(2, FBFPlanePoint(Centre + FVector2D(1000.0, 0.0), FPlane(0, 0, 1, 0)));
		double MillisPerTrace = 0.0;
		for (auto _ : State)
		{
			MillisPerTrace = MillisPerCall(50, [&](int32 Move) {
				const FVector2D Ground = Step == 0 ? Centre + FVector2D(13.0 * (Move + 1), 7.0 * (Move + 1))
												   : Centre + 1000.0 * FVector2D(std::cos(0.01 * (Move + 1)), std::sin(0.01 * (Move + 1)));
				const FBFCursorContext Cursor = ScreenCursor(Centre, 60000.0, FVector2D(400, 300), Ground);
				// As the move and rotate tools' traces run it.
				if (Step == 0)
				{
					const FBFEventContext Event("Performing Move");
					Operation.MoveTo(Tools, Cursor, 1);
				}
				else
				{
					const FBFEventContext Event("Performing Rotate");
					Operation.RotateTo(Tools, Cursor, 1);
				}
			});
			State.counters["ms_per_trace"] = MillisPerTrace;
		}
		State.counters["nodes"] = static_cast<double>(Lines.size() * 20);
		FBenchGrowth::Record(Step == 0 ? "BM_TransformMoveToPerTrace" : "BM_TransformRotateToPerTrace", static_cast<double>(Lines.size()),
			MillisPerTrace / 1000.0);
	}

	void BM_TransformMoveToPerTrace(benchmark::State& State) { RunSteps(State, 0); }
	void BM_TransformRotateToPerTrace(benchmark::State& State) { RunSteps(State, 1); }

	void BM_MarqueeUpdatePerMove(benchmark::State& State)
	{
		const FBFScopedFeatureFlags Flags("");
		FBenchFocusedLevel Scene;
		constexpr int32 SegmentsPerLine = 10;
		constexpr int32 LinesPerRow = 45;
		const int32 Lines = static_cast<int32>(State.range(0)) / SegmentsPerLine;
		AddRows(Scene, Lines, SegmentsPerLine, LinesPerRow);
		Scene.Finish();
		UBFToolsManagerComponent* Tools = Scene.Controller->ToolsManager;
		// The field is 45 lines of 1 050 wide and rows 200 apart, at most 47 250 by 44 600; seen from
		// 40 000 up the view holds all of it, and its far bound (99 999 ahead) lies below the ground.
		const FVector2D Centre(0.5 * 1050.0 * LinesPerRow, 0.5 * 200.0 * (Lines / LinesPerRow));
		constexpr double Height = 40000.0;
		// The level's spatial cache is built as the pointer's first hover over the plan builds it;
		// that build is the edit's cost, not the marquee's.
		(void)BFSpatialUtils::MakeSpatialQueryContext(Scene.Level, /*bTopOfLevel=*/false, /*bRebuild=*/false);
		auto* Tool = Cast<UBFMarqueeSelectTool>(Tools->BeginUsingTool(UBFMarqueeSelectTool::StaticClass(), FText()));
		Tools->StartActiveTool(ScreenCursor(Centre, Height, FVector2D(600, 450), Centre));
		auto MoveTo = [&](int32 Move) {
			// Dragged to the left: what the rectangle touches.
			FBFCursorContext Cursor = ScreenCursor(Centre, Height, FVector2D(300.0 - 5.0 * Move, 200.0 - 3.0 * Move), Centre);
			const FBFEventContext Event("Marquee move");
			Tool->HandleMouseMoveTrace(Cursor, FBFAppSnapState());
		};
		for (auto _ : State)
		{
			// The first move selects most of what the gesture ends with at once.
			State.counters["first_move_ms"] = MillisPerCall(1, MoveTo);
			State.counters["ms_per_move"] = MillisPerCall(19, [&](int32 Move) { MoveTo(Move + 1); });
		}
		State.counters["selected"] = static_cast<double>(Tools->SelectionData->GetSelectedKeyCount());
		Tools->EndActiveTool();
	}

	BENCHMARK(BM_TransformMoveToPerTrace)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
	BENCHMARK(BM_TransformRotateToPerTrace)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
	BENCHMARK(BM_MarqueeUpdatePerMove)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
}
