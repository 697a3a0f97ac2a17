// The point edit tool's work on one mouse-move trace over a focused level of 10^4 and 10^5
// segments: the hover from the trace's snapping, the edit target's resolution and the insert
// preview with its two length measures. Along one segment the measures move; from segment to
// segment they are made anew, once with the change broker refreshing its snapshot in place (the
// default) and once with it walking the project on each refresh (bf.Snapshot.RefreshInPlace off).
// Microseconds per trace (us_per_trace); well under a millisecond is the aim.
#include "Platform/Core/Misc/ConsoleManager.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Tools/BFPointEditTool.h"
#include "Source/Brackenfold/Utils/Cursor/BFCursorContext.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include "bench/Support/BenchFocusedLevel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace
{
constexpr int32 SegmentsPerLine = 100;

// Lines of 100 segments of 100 units, 200 apart.
std::vector<UBFPolyLineData*> AddLines(FBenchFocusedLevel& Scene, int32 Segments)
{
	std::vector<UBFPolyLineData*> Lines;
	for (int32 Line = 0; Line < Segments / SegmentsPerLine; ++Line)
	{
		std::vector<FVector2D> Points;
		for (int32 Node = 0; Node <= SegmentsPerLine; ++Node)
		{
			Points.emplace_back(100.0 * Node, 200.0 * Line);
		}
		UBFPolyLineData* Polyline = UBFPolyLineData::CreatePolyLine(Scene.KeyPlan, UBFSpatialPolylineRole::StaticClass(), false, Points);
		Scene.KeyPlan->KeyplanItems.Add(Polyline);
		Lines.push_back(Polyline);
	}
	return Lines;
}

FBFSelectionKey SegmentOf(const FBenchFocusedLevel& Scene, UBFPolyLineData* Polyline, int32 Index)
{
	FBFSelectionKey Key = Scene.KeyOf(Polyline);
	Key.SubObject1 = Polyline->GetNodes()[static_cast<size_t>(Index)];
	Key.SubObject2 = Polyline->GetNodes()[static_cast<size_t>(Index + 1)];
	Key.SubObjIndex1 = Index;
	Key.SubObjIndex2 = Index + 1;
	Key.KeyType = EBFSelectionKeyType::LineSegment;
	return Key;
}

FBFCursorContext CursorAt(const FVector2D& Point)
{
	FBFCursorContext Cursor;
	Cursor.ScreenPosition = Point;
	Cursor.ViewportWidth = 1280.0f;
	Cursor.ViewportHeight = 720.0f;
	Cursor.RayOrigin = FVector(Point.X, Point.Y, 2000.0);
	Cursor.RayDirection = FVector(0, 0, -1);
	Cursor.Point = FBFPlanePoint(Point, FPlane(0, 0, 1, 0));
	return Cursor;
}

// The traces: the cursor moves along a segment of the middle line, stepping to the next segment
// every Steps traces.
void RunTraces(benchmark::State& State, int32 Steps, bool bRefreshInPlace = true)
{
	IConsoleVariable* InPlace = IConsoleManager::Get().FindConsoleVariable("bf.Snapshot.RefreshInPlace");
	if (InPlace == nullptr)
	{
		State.SkipWithError("bf.Snapshot.RefreshInPlace is not registered");
		return;
	}
	const bool bWasInPlace = InPlace->GetBool();
	InPlace->Set(bRefreshInPlace, ECVF_SetByConsole);
	const FBFScopedFeatureFlags Flags("");
	FBenchFocusedLevel Scene;
	const std::vector<UBFPolyLineData*> Lines = AddLines(Scene, static_cast<int32>(State.range(0)));
	Scene.Finish();
	UBFToolsManagerComponent* Tools = Scene.Controller->ToolsManager;
	// A new world's first half second counts as a camera zoom, in which traces are not followed.
	Tools->LastZoomTime = -1.0e9;
	auto* Tool = Cast<UBFPointEditTool>(Tools->BeginUsingTool(UBFPointEditTool::StaticClass(), FText()));
	Tools->StartActiveTool(FBFCursorContext());
	UBFPolyLineData* Middle = Lines[Lines.size() / 2];
	const int32 Traces = Steps == 1 ? 20 : 400;
	const auto TraceAt = [&](int32 Trace) {
		const int32 Segment = (Trace / Steps) % SegmentsPerLine;
		FBFSnappableLineSegment Snapped;
		Snapped.Key = SegmentOf(Scene, Middle, Segment);
		FBFAppSnapState Snap;
		Snap.Segments = {Snapped};
		FBFCursorContext Cursor = CursorAt(FVector2D(100.0 * Segment + 10.0 + (Trace % Steps) * 0.5, 200.0 * (Lines.size() / 2) + 1.0));
		Tool->HandleMouseMoveTrace(Cursor, Snap);
	};
	// The first trace makes the measures; along a segment the timed traces only move them.
	TraceAt(0);
	const UBFDataObjectChangeBroker::FRefreshCounts Before = Tool->GetChangeBroker()->GetRefreshCounts();
	for (auto _ : State)
	{
		const auto Start = std::chrono::steady_clock::now();
		for (int32 Trace = 1; Trace <= Traces; ++Trace)
		{
			TraceAt(Trace);
		}
		State.counters["us_per_trace"] = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - Start).count() / Traces;
	}
	const UBFDataObjectChangeBroker::FRefreshCounts& After = Tool->GetChangeBroker()->GetRefreshCounts();
	State.counters["walks"] = After.Walks - Before.Walks;
	State.counters["containers_from_items"] = After.ContainersFromItems - Before.ContainersFromItems;
	State.counters["containers_from_all"] = After.ContainersFromAllReferences - Before.ContainersFromAllReferences;
	State.counters["segments"] = static_cast<double>(Lines.size() * SegmentsPerLine);
	State.counters["measures"] = Tool->PrevLengthMeasureData != nullptr ? 2.0 : 0.0;
	InPlace->Set(bWasInPlace, ECVF_SetByConsole);
}

void BM_PointEditTraceAlongASegment(benchmark::State& State) { RunTraces(State, 1000000); }
void BM_PointEditTraceFromSegmentToSegment(benchmark::State& State) { RunTraces(State, 1); }
void BM_PointEditTraceFromSegmentToSegmentWalkingTheProject(benchmark::State& State) { RunTraces(State, 1, /*bRefreshInPlace=*/false); }

BENCHMARK(BM_PointEditTraceAlongASegment)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointEditTraceFromSegmentToSegment)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointEditTraceFromSegmentToSegmentWalkingTheProject)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
