// The undo history on a focused level of N open polylines of 20 nodes. A move: the mouse-down that
// records the step (a key-plan step after an earlier one, as every move after the first), the move
// of one polyline, and the undo that walks it back, then the analysis it set off (the game-thread
// tasks). A property change: the step the property panel records for the one polyline it changes
// (here its closed flag) and the undo of it. Milliseconds per step, undo and analysis; growth per
// decade last.
#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/Data/BFHistoryStep.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Tools/BFMoveTool.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "bench/Support/BenchFocusedLevel.h"
#include "bench/Support/GrowthPerDecade.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace
{
	std::vector<UBFPolyLineData*> AddOpenLines(FBenchFocusedLevel& Scene, int32 Lines)
	{
		std::vector<UBFPolyLineData*> Added;
		for (int32 Index = 0; Index < Lines; ++Index)
		{
			const FVector2D Origin(1950.0 * (Index % 20), 200.0 * (Index / 20));
			std::vector<FVector2D> Points;
			for (int32 Node = 0; Node < 20; ++Node)
			{
				Points.push_back(Origin + FVector2D(100.0 * Node, (Node % 2) * 50.0));
			}
			UBFPolyLineData* Polyline =
				UBFPolyLineData::CreatePolyLine(Scene.KeyPlan, UBFSpatialPolylineRole::StaticClass(), false, Points);
			Scene.KeyPlan->KeyplanItems.Add(Polyline);
			Added.push_back(Polyline);
		}
		return Added;
	}

	template <typename CallType> double Millis(CallType&& Call)
	{
		const auto Start = std::chrono::steady_clock::now();
		Call();
		return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
	}

	// Records a step and makes its change once (so the images of the level's polylines exist, as in a
	// session), then times each iteration's step, its undo and the analysis they set off.
	template <typename FRecord, typename FChange>
	void MeasureStepAndUndo(benchmark::State& State, const std::string& Name, const std::string& StepName, int32 NumPolylines,
		UBFDataOwner& Owner, FRecord&& Record, FChange&& Change)
	{
		auto Undo = [&] {
			const FBFEventContext Event("History Action");
			BFHistoryStep::Undo(Owner);
		};
		Record();
		Change();
		double RecordMs = 0.0;
		double UndoMs = 0.0;
		double AnalysisMs = 0.0;
		for (auto _ : State)
		{
			RecordMs += Millis(Record);
			Change();
			UndoMs += Millis(Undo);
			AnalysisMs += Millis([] { ProcessGameThreadTasks(); });
		}
		const double Iterations = static_cast<double>(State.iterations());
		State.counters[StepName + "_ms"] = RecordMs / Iterations;
		State.counters["undo_ms"] = UndoMs / Iterations;
		State.counters["analysis_ms"] = AnalysisMs / Iterations;
		FBenchGrowth::Record(Name + " " + StepName, NumPolylines, RecordMs / Iterations / 1000.0);
		FBenchGrowth::Record(Name + " undo", NumPolylines, UndoMs / Iterations / 1000.0);
		FBenchGrowth::Record(Name + " analysis", NumPolylines, AnalysisMs / Iterations / 1000.0);
	}

	void BM_UndoOfAMove(benchmark::State& State)
	{
		const FBFScopedFeatureFlags Flags("");
		const int32 NumPolylines = static_cast<int32>(State.range(0));
		FBenchFocusedLevel Scene;
		const std::vector<UBFPolyLineData*> Lines = AddOpenLines(Scene, NumPolylines);
		Scene.Finish();
		UBFDataOwner* Owner = Scene.Controller->ProjectDataOwner;
		UBFProjectHistoryData* History = Owner->ProjectHistory;
		int32 Step = 0;
		auto MouseDown = [&] {
			const FBFEventContext Event("Move mouse down");
			History->SaveStateBeforeModification(
				"Moving 1 selected objects", UBFMoveTool::StaticClass(), Scene.Project, Scene.KeyPlan, /*bClearRedo=*/true);
		};
		auto Move = [&] {
			{
				const FBFEventContext Event("Performing Move");
				Lines[static_cast<size_t>(Step++ % NumPolylines)]->OffsetObjectPosition(FVector(25.0, 10.0, 0.0));
			}
			ProcessGameThreadTasks();
		};
		// The first move's step copies every polyline; every later one shares the unchanged ones.
		MeasureStepAndUndo(State, "BM_UndoOfAMove", "mouse_down", NumPolylines, *Owner, MouseDown, Move);
	}
	BENCHMARK(BM_UndoOfAMove)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(5)->Unit(benchmark::kMillisecond);

	void BM_UndoOfAPropertyChange(benchmark::State& State)
	{
		const FBFScopedFeatureFlags Flags("");
		const int32 NumPolylines = static_cast<int32>(State.range(0));
		FBenchFocusedLevel Scene;
		const std::vector<UBFPolyLineData*> Lines = AddOpenLines(Scene, NumPolylines);
		Scene.Finish();
		UBFDataOwner* Owner = Scene.Controller->ProjectDataOwner;
		UBFProjectHistoryData* History = Owner->ProjectHistory;
		int32 Step = 0;
		UBFPolyLineData* Changed = nullptr;
		auto Record = [&] {
			const FBFEventContext Event("PropertyUpdate");
			Changed = Lines[static_cast<size_t>(Step++ % NumPolylines)];
			History->SaveStateBeforeChanging("Set Closed", nullptr, Scene.Project, {Changed});
		};
		auto Change = [&] {
			{
				const FBFEventContext Event("PropertyUpdate");
				Changed->SetClosed(!Changed->IsClosed());
			}
			ProcessGameThreadTasks();
		};
		MeasureStepAndUndo(State, "BM_UndoOfAPropertyChange", "step", NumPolylines, *Owner, Record, Change);
	}
	BENCHMARK(BM_UndoOfAPropertyChange)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(5)->Unit(benchmark::kMillisecond);
}
