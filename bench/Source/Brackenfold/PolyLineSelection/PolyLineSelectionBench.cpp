// One frame of DrawPolyLine for 2000 polylines of 20 nodes (lines, nodes and edges), with no
// selected key and with 1000 selected segment keys in the driver selection: the difference is
// what the selection look-ups of the frame cost (milliseconds per frame).
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/DataViz/BFBaseDataVizActor.h"
#include "Source/Brackenfold/Components/BFPolyLineRenderComponent.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "bench/Support/BenchGameWorld.h"

#include <benchmark/benchmark.h>

#include <vector>

// Shows one polyline as its centre line.
class ASelectionBenchLineActor : public ABFBaseDataVizActor
{
	DECLARE_CLASS(ASelectionBenchLineActor, ABFBaseDataVizActor)

public:
	UBFBaseDataObject* GetData() const override { return PolyLine; }
	UBFPolyLineData* GetPolyLineFromData() const override { return PolyLine; }
	std::vector<FBFSegmentGroup> GetSegmentsFromData() const override { return {FBFSegmentGroup::CentreOfSpatialSegments(PolyLine)}; }
	// Visibility changes are ignored, so nothing but the explicit DrawPolyLine calls is exercised
	// through this actor.
	void HandleVisibilityStateChangedInternal(const FBFVisibilityState&, EBFFocusState, bool) override {}

	// Set by MakeLine straight after the spawn; until then the getters above return null.
	UBFPolyLineData* PolyLine = nullptr;
};

IMPLEMENT_CLASS(ASelectionBenchLineActor, "/Script/BrackenfoldBench") {}

namespace
{
	constexpr int32 Polylines = 2000;
	constexpr int32 NodesPerPolyline = 20;
	constexpr int32 SelectedKeys = 1000;

	struct FSelectionWorld : FBenchGameWorld
	{
		std::vector<UBFPolyLineData*> Lines;
		std::vector<UBFPolyLineRenderComponent*> LineComponents;
		std::vector<FBFSelectionKey> Keys;

		// The lines are made first, since the keys point at their nodes. World and Project come
		// from the base, which is constructed before this body runs.
		FSelectionWorld()
		{
			for (int32 Index = 0; Index < Polylines; ++Index)
			{
				MakeLine(Index);
			}
			// Every other polyline has its first segment selected.
			for (int32 Index = 0; Index < SelectedKeys; ++Index)
			{
				UBFPolyLineData* Line = Lines[static_cast<size_t>(Index) * 2];
				FBFSelectionKey Key;
				Key.MainObject = Line;
				// The segment is named by its two end nodes, in the order they have in the
				// polyline.
				Key.SubObject1 = Line->GetNodes()[0].Get();
				Key.SubObject2 = Line->GetNodes()[1].Get();
				Key.KeyType = EBFSelectionKeyType::LineSegment;
				Keys.push_back(Key);
			}
		}

		void MakeLine(int32 Index)
		{
			UBFPolyLineData* PolyLine = NewObject<UBFPolyLineData>(Project);
			const double Y = 50.0 * Index;
			for (int32 Node = 0; Node < NodesPerPolyline; ++Node)
			{
				UBFNodeData* NodeData = NewObject<UBFNodeData>(PolyLine);
				NodeData->SetNodeCoords(FVector2D(100.0 * Node, Y + (Node % 2 == 0 ? 0.0 : 30.0)));
				PolyLine->AddNode(NodeData);
			}
			auto* Actor = World->SpawnActorDeferred<ASelectionBenchLineActor>(nullptr, FTransform());
			Actor->PolyLine = PolyLine;
			auto* Component = NewObject<UBFPolyLineRenderComponent>(Actor);
			Component->SetPolyLine(PolyLine);
			Component->EdgeHeight = 300.0f;
			Lines.push_back(PolyLine);
			LineComponents.push_back(Component);
		}

		UBFSelectionData* Selection() const
		{
			// Needs the first player controller to be an ABFPlayerControllerV2, as the cast result
			// is used directly.
			return Cast<ABFPlayerControllerV2>(World->GetFirstPlayerController())->ProjectDataOwner->GetSelectionData();
		}
	};

	FSelectionWorld& GetSelectionWorld()
	{
		// Built on first use and kept for the life of the process. Both runs share it, and the
		// call comes before the timed loop, so setup is not measured.
		static FSelectionWorld* const Made = new FSelectionWorld();
		return *Made;
	}

	void BM_DrawPolyLineFrame(benchmark::State& State)
	{
		FSelectionWorld& Frame = GetSelectionWorld();
		UBFSelectionData* Selection = Frame.Selection();
		// The shared world still holds the selection of the previous run, so the run without keys
		// would not be a baseline unless it is cleared.
		Selection->ClearDriverSelection();
		if (State.range(0) > 0)
		{
			// The argument only switches the selection on; the number of keys is that of
			// Frame.Keys.
			Selection->AddSelectedDriverObjects(Frame.Keys);
		}
		size_t LinesPerFrame = 0;
		for (auto _ : State)
		{
			for (UBFPolyLineRenderComponent* Component : Frame.LineComponents)
			{
				Component->DrawPolyLine();
			}
			// Takes the lines and empties the point lists so that output does not pile up from
			// frame to frame. This happens inside the timed loop and counts towards the frame.
			LinesPerFrame = Frame.Renderer->TakeLines().size();
			Frame.Renderer->DepthTestedPoints.clear();
			Frame.Renderer->ForegroundPoints.clear();
		}
		State.counters["lines"] = static_cast<double>(LinesPerFrame);
		// Read back from the selection itself, so it shows what the selection holds and not what
		// was asked for.
		State.counters["selected"] = static_cast<double>(Selection->GetDriverStates().Num());
	}
	BENCHMARK(BM_DrawPolyLineFrame)->Arg(0)->Arg(SelectedKeys)->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
