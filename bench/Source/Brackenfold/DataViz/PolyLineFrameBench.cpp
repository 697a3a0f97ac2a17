// One frame of 5000 polyline render components of 20 segments each, drawn as the boundary is (the
// centre line and both offset lines, mitred) with a dashed line type: segment groups, offsets,
// dashes and the line renderer's queue (milliseconds per frame, and the lines queued per frame).
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/DataViz/BFBaseDataVizActor.h"
#include "Source/Brackenfold/Components/BFPolyLineRenderComponent.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "bench/Support/BenchGameWorld.h"

#include <benchmark/benchmark.h>

#include <vector>

// Shows one polyline as a group of both offset lines and the centre line, 10 units apart.
class AFrameBenchLineActor : public ABFBaseDataVizActor
{
	DECLARE_CLASS(AFrameBenchLineActor, ABFBaseDataVizActor)

public:
	UBFBaseDataObject* GetData() const override { return PolyLine; }
	UBFPolyLineData* GetPolyLineFromData() const override { return PolyLine; }
	std::vector<FBFSegmentGroup> GetSegmentsFromData() const override
	{
		FBFSegmentGroup Group = FBFSegmentGroup::CentreOfSpatialSegments(PolyLine);
		Group.Sides = BFSegmentSides::First | BFSegmentSides::Centre | BFSegmentSides::Second;
		for (FBFThickSegment& Segment : Group.Segments)
		{
			Segment.Thickness = 10.0f;
		}
		return {Group};
	}
	void HandleVisibilityStateChangedInternal(const FBFVisibilityState&, EBFFocusState, bool) override {}

	UBFPolyLineData* PolyLine = nullptr;
};

IMPLEMENT_CLASS(AFrameBenchLineActor, "/Script/BrackenfoldBench") {}

namespace
{
	constexpr int32 Components = 5000;
	constexpr int32 SegmentsPerPolyline = 20;

	// The benchmark's game world with one polyline render component per polyline.
	struct FFrameWorld : FBenchGameWorld
	{
		std::vector<UBFPolyLineRenderComponent*> LineComponents;

		FFrameWorld()
		{
			for (int32 Index = 0; Index < Components; ++Index)
			{
				LineComponents.push_back(MakeLineComponent(*Project, Index));
			}
		}

		// A zigzag of 20 segments, each polyline 50 units above the previous one; its actor is
		// never begun, so only the component's draw pass runs.
		UBFPolyLineRenderComponent* MakeLineComponent(UBFProjectData& InProject, int32 Index)
		{
			UBFPolyLineData* PolyLine = NewObject<UBFPolyLineData>(&InProject);
			const double Y = 50.0 * Index;
			for (int32 Node = 0; Node <= SegmentsPerPolyline; ++Node)
			{
				UBFNodeData* NodeData = NewObject<UBFNodeData>(PolyLine);
				NodeData->SetNodeCoords(FVector2D(100.0 * Node, Y + (Node % 2 == 0 ? 0.0 : 30.0)));
				PolyLine->AddNode(NodeData);
			}
			auto* Actor = World->SpawnActorDeferred<AFrameBenchLineActor>(nullptr, FTransform());
			Actor->PolyLine = PolyLine;
			auto* Component = NewObject<UBFPolyLineRenderComponent>(Actor);
			Component->SetPolyLine(PolyLine);
			Component->Settings.LineType = EBFLineType::Dashed;
			Component->bDefaultDrawPoints = false;
			Component->bDefaultDrawEdges = false;
			return Component;
		}
	};

	// Made once: the controller's data owner starts its services once per process.
	FFrameWorld& GetFrameWorld()
	{
		static FFrameWorld* const Made = new FFrameWorld();
		return *Made;
	}

	void BM_FrameOfPolyLineComponents(benchmark::State& State)
	{
		FFrameWorld& Frame = GetFrameWorld();
		size_t LinesPerFrame = 0;
		for (auto _ : State)
		{
			for (UBFPolyLineRenderComponent* Component : Frame.LineComponents)
			{
				Component->TickComponent(1.0f / 60.0f, LEVELTICK_All, nullptr);
			}
			LinesPerFrame = Frame.Renderer->TakeLines().size();
		}
		State.counters["lines"] = static_cast<double>(LinesPerFrame);
	}
	BENCHMARK(BM_FrameOfPolyLineComponents)->Unit(benchmark::kMillisecond);
}
