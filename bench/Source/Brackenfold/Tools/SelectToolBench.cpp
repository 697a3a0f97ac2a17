// The select tool on a focused level of 10^4 and 10^5 segments: the work of one mouse-move trace
// (hover update and inference hover, the button up) and of one UpdateLengthWidgets after a
// release over a selected segment between two parallel rows: microseconds per call, over 200
// calls on one scene (us_per_call).
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Tools/BFSelectTool.h"
#include "Source/Brackenfold/Utils/Cursor/BFCursorContext.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include "bench/Support/BenchFocusedLevel.h"
#include "bench/Support/GrowthPerDecade.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace
{
	// Open polylines of ten segments, 100 long each, in rows 200 apart.
	constexpr int32 SegmentsPerLine = 10;
	constexpr double RowSpacing = 200.0;

	struct FSelectScene : FBenchFocusedLevel
	{
		UBFSelectTool* Tool = nullptr;
		FBFSelectionKey Selected;

		explicit FSelectScene(int32 Segments)
		{
			const int32 Lines = Segments / SegmentsPerLine;
			const int32 LinesPerRow = 10;
			UBFPolyLineData* First = nullptr;
			for (int32 Index = 0; Index < Lines; ++Index)
			{
				const FVector2D Origin(
					SegmentsPerLine * 100.0 * (Index % LinesPerRow) + 50.0 * (Index % LinesPerRow), RowSpacing * (Index / LinesPerRow));
				std::vector<FVector2D> Points;
				for (int32 Node = 0; Node <= SegmentsPerLine; ++Node)
				{
					Points.push_back(Origin + FVector2D(100.0 * Node, 0.0));
				}
				UBFPolyLineData* Polyline = UBFPolyLineData::CreatePolyLine(KeyPlan, UBFSpatialPolylineRole::StaticClass(), false, Points);
				KeyPlan->KeyplanItems.Add(Polyline);
				// A line in the middle rows, with parallel rows above and below.
				if (Index == Lines / 2)
				{
					First = Polyline;
				}
			}
			Tool = Finish();
			Selected = KeyOf(First);
			Selected.SubObject1 = First->GetNodes()[2];
			Selected.SubObject2 = First->GetNodes()[3];
			Selected.SubObjIndex1 = 2;
			Selected.SubObjIndex2 = 3;
			Selected.KeyType = EBFSelectionKeyType::LineSegment;
		}

		FBFCursorContext CursorAt(const FVector2D& Point) const
		{
			FBFCursorContext Cursor;
			Cursor.ScreenPosition = FVector2D(400, 300);
			Cursor.Point = FBFPlanePoint(Point, FPlane(0, 0, 1, 0));
			return Cursor;
		}
	};

	// Microseconds per call, over a fixed number of calls on the one scene.
	template <typename CallType> double MicrosPerCall(int32 Calls, CallType&& Call)
	{
		const auto Start = std::chrono::steady_clock::now();
		for (int32 Index = 0; Index < Calls; ++Index)
		{
			Call(Index);
		}
		return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - Start).count() / Calls;
	}

	constexpr int32 Calls = 200;

	void BM_SelectToolTrace(benchmark::State& State)
	{
		const FBFScopedFeatureFlags Flags("");
		FSelectScene Scene(static_cast<int32>(State.range(0)));
		for (auto _ : State)
		{
			State.counters["us_per_call"] = MicrosPerCall(Calls, [&Scene](int32 Move) {
				FBFCursorContext Cursor = Scene.CursorAt(FVector2D(1.7 * Move, 23.0 + 0.9 * Move));
				Scene.Tool->HandleMouseMoveTrace(Cursor, FBFAppSnapState());
			});
		}
	}

	void BM_SelectToolUpdateLengthWidgets(benchmark::State& State)
	{
		const FBFScopedFeatureFlags Flags("");
		FSelectScene Scene(static_cast<int32>(State.range(0)));
		Scene.Controller->ToolsManager->SelectionData->SetObjectsSelected({Scene.Selected});
		const FVector2D Over = Cast<UBFNodeData>(Scene.Selected.SubObject1.Get())->GetNodeCoords();
		Scene.Tool->LastCursorContext = Scene.CursorAt(Over + FVector2D(50.0, 20.0));
		for (auto _ : State)
		{
			State.counters["us_per_call"] = MicrosPerCall(Calls, [&Scene](int32) { Scene.Tool->UpdateLengthWidgets(); });
		}
		State.counters["widgets"] = static_cast<double>(Scene.Tool->GetLengthWidgets().size());
	}

	BENCHMARK(BM_SelectToolTrace)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
	BENCHMARK(BM_SelectToolUpdateLengthWidgets)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	FBenchGrowth::PrintGrowthPerDecade();
	return 0;
}
