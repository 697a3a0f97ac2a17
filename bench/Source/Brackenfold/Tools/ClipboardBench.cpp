// The selection clipboard on a focused level of 1000 open polylines of 20 nodes, all selected:
// one copy (collection, schema objects, the JSON text on the system clipboard) and one paste back
// into the level (reading and checking the text, new identities, the undo snapshot, creation,
// joining of the new lines, the move to the cursor and the new selection):
// milliseconds each (ms_per_call). Each paste adds 1000 lines, so later pastes work on a larger
// project. The text's read alone is timed apart (ms_per_call, text_MB). Part of the tools
// benchmark, whose main is the select tool's.
#include "Platform/Framework/Desktop/InProcessClipboard.h"
#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFClipboardText.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "bench/Support/BenchFocusedLevel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace
{
	constexpr int32 Lines = 1000;
	constexpr int32 NodesPerLine = 20;

	struct FClipboardScene : FBenchFocusedLevel
	{
		UBFSelectTool* Tool = nullptr;
		FInProcessClipboard SystemClipboard;
		TScopedDesktopService<IClipboard> ClipboardScope{SystemClipboard};

		FClipboardScene()
		{
			std::vector<FBFSelectionKey> Keys;
			for (int32 Index = 0; Index < Lines; ++Index)
			{
				std::vector<FVector2D> Points;
				for (int32 Node = 0; Node < NodesPerLine; ++Node)
				{
					Points.emplace_back(100.0 * Node, 50.0 * Index);
				}
				UBFPolyLineData* Polyline = UBFPolyLineData::CreatePolyLine(KeyPlan, UBFSpatialPolylineRole::StaticClass(), false, Points);
				KeyPlan->KeyplanItems.Add(Polyline);
				Keys.push_back(KeyOf(Polyline));
			}
			Tool = Finish();
			// The analysis of the level ends before anything is measured.
			do
			{
				WaitForBackgroundTasks();
			} while (ProcessGameThreadTasks() > 0);
			Tool->LastCursorContext.Point = FBFPlanePoint(FVector2D(5000.0, 5000.0), FPlane(0, 0, 1, 0));
			Controller->ToolsManager->SelectionData->SetObjectsSelected(Keys);
		}
	};

	template <typename CallType> double MillisOf(CallType&& Call)
	{
		const auto Start = std::chrono::steady_clock::now();
		Call();
		return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
	}

	void BM_ClipboardCopy(benchmark::State& State)
	{
		const FBFScopedFeatureFlags Flags("");
		FClipboardScene Scene;
		for (auto _ : State)
		{
			State.counters["ms_per_call"] = MillisOf([&Scene] { Scene.Tool->CopySelection(); });
		}
		State.counters["text_MB"] = static_cast<double>(FPlatformClipboard::Paste().size()) / 1e6;
	}

	void BM_ClipboardPaste(benchmark::State& State)
	{
		const FBFScopedFeatureFlags Flags("");
		FClipboardScene Scene;
		Scene.Tool->CopySelection();
		for (auto _ : State)
		{
			State.counters["ms_per_call"] = MillisOf([&Scene] { Scene.Tool->PasteAndTranslate(Scene.Project); });
		}
		State.counters["selected"] = static_cast<double>(Scene.Controller->ToolsManager->SelectionData->GetSelectedKeyCount());
	}

	// Reading the copy's text alone (parse, schema objects, checks), as a paste starts with it.
	void BM_ClipboardTextRead(benchmark::State& State)
	{
		const FBFScopedFeatureFlags Flags("");
		FClipboardScene Scene;
		Scene.Tool->CopySelection();
		const std::string Text = FPlatformClipboard::Paste();
		for (auto _ : State)
		{
			FBFClipboardContent Content;
			std::string Refusal;
			State.counters["ms_per_call"] = MillisOf([&] { benchmark::DoNotOptimize(BFClipboardText::Read(Text, Content, Refusal)); });
		}
		State.counters["text_MB"] = static_cast<double>(Text.size()) / 1e6;
	}

	BENCHMARK(BM_ClipboardCopy)->Iterations(3)->Unit(benchmark::kMillisecond);
	BENCHMARK(BM_ClipboardTextRead)->Iterations(10)->Unit(benchmark::kMillisecond);
	BENCHMARK(BM_ClipboardPaste)->Iterations(3)->Unit(benchmark::kMillisecond);
}

