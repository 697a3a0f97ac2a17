// The stamp tool on a focused level whose key plan holds a field of N closed frames (10^3 and
// 10^4): one mouse-move trace across the field (nearest like-kind and other-kind edges, the corner
// searches, the placed footprint, its placement test and the preview's nodes) in milliseconds per
// move (ms_per_move); and an array drag that fills 10 x 10 cells in 20 moves (ms_per_move, the
// copies made).
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFBoundaryPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Tools/BFStampTool.h"
#include "Source/Brackenfold/Utils/Cursor/BFCursorContext.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include "bench/Support/BenchFocusedLevel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

namespace
{
	constexpr double FrameSize = 400.0;
	constexpr double FrameSpacing = 600.0;

	std::vector<FVector2D> Rectangle(double X0, double Y0, double X1, double Y1) { return {{X0, Y0}, {X1, Y0}, {X1, Y1}, {X0, Y1}}; }

	UBFPolyLineData* AddPolyline(UBFKeyPlanData* KeyPlan, const std::vector<FVector2D>& Points, const UClass* Role)
	{
		UBFPolyLineData* Polyline = UBFPolyLineData::CreatePolyLine(KeyPlan, Role, true, Points);
		KeyPlan->KeyplanItems.Add(Polyline);
		return Polyline;
	}

	// The scene with a square field of frames, FrameSpacing apart, and the stamp tool started with
	// the frame stamp's kind and a stand-in owner that makes and removes frames.
	struct FStampScene
	{
		explicit FStampScene(int32 Frames)
		{
			const int32 Side = static_cast<int32>(std::ceil(std::sqrt(static_cast<double>(Frames))));
			Extent = FrameSpacing * (Side + 2);
			UBFKeyPlanData* KeyPlan = Scene.KeyPlan;
			KeyPlan->KeyplanItems.Remove(KeyPlan->GetBoundaryPolyline());
			AddPolyline(KeyPlan, Rectangle(-Extent, -Extent, Extent, Extent), UBFBoundaryPolylineRole::StaticClass());
			for (int32 Index = 0; Index < Frames; ++Index)
			{
				const double X = FrameSpacing * (Index % Side);
				const double Y = FrameSpacing * (Index / Side);
				AddPolyline(KeyPlan, Rectangle(X, Y, X + FrameSize, Y + FrameSize), UBFStructuralBayPolylineRole::StaticClass());
			}
			Scene.Finish();
			UBFToolsManagerComponent* Tools = Scene.Controller->ToolsManager;
			// A new world's first half second counts as a camera zoom, in which traces are not followed.
			Tools->LastZoomTime = -1.0e9;
			Tool = Cast<UBFStampTool>(Tools->BeginUsingTool(UBFStampTool::StaticClass(), FText()));
			Tool->GetStampPointsFunc.BindLambda([] { return Rectangle(0, 0, 150, 100); });
			Tool->GetCollisionAttributesFunc.BindLambda([] { return EBFPolylineAttributes::CollisionFrameStampTool; });
			Tool->CreateStampFunc.BindLambda([](const std::vector<FVector2D>& Points, UBFKeyPlanData* Plan) {
				return AddPolyline(Plan, Points, UBFStructuralBayPolylineRole::StaticClass());
			});
			Tool->RemoveStampFunc.BindLambda([KeyPlan](UBFPolyLineData* Polyline) {
				Polyline->MarkForDeletion();
				KeyPlan->KeyplanItems.Remove(Polyline);
			});
			Tools->StartActiveTool(FBFCursorContext());
		}

		void Move(const FVector2D& Point) const
		{
			FBFCursorContext Cursor;
			Cursor.ScreenPosition = FVector2D(400, 300);
			Cursor.Point = FBFPlanePoint(Point, FPlane(0, 0, 1, 0));
			Tool->HandleMouseMoveTrace(Cursor, FBFAppSnapState());
		}

		FBenchFocusedLevel Scene;
		UBFStampTool* Tool = nullptr;
		double Extent = 0.0;
	};

	void BM_UpdateStamp(benchmark::State& State)
	{
		const FBFScopedFeatureFlags Flags("");
		const FStampScene Stamp(static_cast<int32>(State.range(0)));
		constexpr int32 Moves = 200;
		for (auto _ : State)
		{
			const auto Start = std::chrono::steady_clock::now();
			for (int32 Move = 0; Move < Moves; ++Move)
			{
				// In the gaps between the frames and over them: edges, corners, valid and invalid places.
				Stamp.Move(FVector2D(FrameSpacing * 3 + 7.3 * Move, FrameSpacing * 3 + 450.0 + 0.9 * Move));
			}
			State.counters["ms_per_move"] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count() / Moves;
		}
	}

	void BM_StampArrayDrag(benchmark::State& State)
	{
		const FBFScopedFeatureFlags Flags("");
		const FStampScene Stamp(1000);
		// Far from the field: nothing stands in the way of the copies.
		const FVector2D Origin(-Stamp.Extent * 0.5, -Stamp.Extent * 0.5);
		constexpr int32 Moves = 20;
		for (auto _ : State)
		{
			Stamp.Move(Origin);
			Stamp.Tool->BeginDrag();
			Stamp.Move(Origin + FVector2D(1, 1));
			const auto Start = std::chrono::steady_clock::now();
			for (int32 Move = 1; Move <= Moves; ++Move)
			{
				// Out to 10 x 10 cells of 150 x 100.
				Stamp.Move(Origin + FVector2D(1.0 + 1350.0 * Move / Moves, 1.0 + 900.0 * Move / Moves));
			}
			State.counters["ms_per_move"] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count() / Moves;
			State.counters["copies"] = Stamp.Tool->ArrayCells.Num();
			Stamp.Tool->EndDrag();
		}
	}
} // namespace

BENCHMARK(BM_UpdateStamp)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StampArrayDrag)->Iterations(1)->Unit(benchmark::kMillisecond);
