// The edge products stage for a plan of 500 and 2,000 edges (one beam per drawn segment), and the
// touching instances and level connector stages for one level of about 1,000 and 10,000
// instances (a grid of columns with beams between neighbours): ms per level, and the growth from
// the smaller to the larger.
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFBuildingEdgeProductsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFLevelConnectorProductsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFTouchingInstancesStage.h"
#include "tests/Source/Brackenfold/Structure/ConnectorFigures.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
	using namespace StructureTest;

	// Rows of edges 100 long, 40 to a row; each drawn as its own segment with a beam.
	void BuildEdgePlan(FEdgePlan& Plan, int32 NumEdges)
	{
		constexpr int32 PerRow = 40;
		for (int32 Edge = 0; Edge < NumEdges; ++Edge)
		{
			const uint32 Start = static_cast<uint32>(Edge * 2 + 1);
			const double X = 100.0 * (Edge % PerRow);
			const double Y = 100.0 * (Edge / PerRow);
			Plan.Node(Start, FVector2D(X, Y));
			Plan.Node(Start + 1, FVector2D(X + 100.0, Y));
			Plan.Edge(Start, Start + 1);
			Plan.Block().BeamPrecursorsBySegment.Add(Plan.Segment(Start, Start + 1, 50000, 5), Owned(Precursor(PrimaryBeam, 2, Edge), 50000));
		}
	}

	void BM_EdgeProducts(benchmark::State& State)
	{
		FEdgePlan Plan;
		BuildEdgePlan(Plan, static_cast<int32>(State.range(0)));
		for (auto _ : State)
		{
			State.PauseTiming();
			Plan.Block().ResetProductResults(FBox2D(FVector2D(-5000, -5000), FVector2D(10000, 10000)));
			Plan.Working().InstanceIdsByOwnerAndIndex.Reset();
			State.ResumeTiming();
			FBFBuildingEdgeProductsStage Stage(Plan.Data.get(), 0);
			Stage.Execute(nullptr);
		}
		State.counters["edges"] = static_cast<double>(State.range(0));
	}
	BENCHMARK(BM_EdgeProducts)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

	// A square grid of columns 100 apart with a beam to each right and upper neighbour, each beam
	// with a beam-to-column connector: about Instances instances on one level.
	void BuildConnectorLevel(FConnectorPlan& Plan, int32 Instances)
	{
		const int32 Side = static_cast<int32>(std::sqrt(Instances / 3.0)) + 1;
		Plan.Variant(1, 10.0f, 20.0f);
		Plan.Variant(2, 10.0f, 30.0f);
		Plan.Variant(5, 0.0f);
		Plan.Assembly(100, {Precursor(EBFStructuralRole::Column, 1)});
		Plan.Assembly(200, {Precursor(PrimaryBeam, 2), Precursor(BeamToColumnConnector, 5)});
		for (int32 Row = 0; Row < Side; ++Row)
		{
			for (int32 Column = 0; Column < Side; ++Column)
			{
				const FVector2D At(100.0 * Column, 100.0 * Row);
				Plan.Place({0}, Owned(Precursor(EBFStructuralRole::Column, 1, Row * Side + Column), 100), {At}, FVector(1, 0, 0));
				if (Column + 1 < Side)
				{
					Plan.Place({0}, Owned(Precursor(PrimaryBeam, 2, Row * Side + Column), 200), {At, At + FVector2D(100, 0)});
				}
				if (Row + 1 < Side)
				{
					Plan.Place({0}, Owned(Precursor(PrimaryBeam, 2, Row * Side + Column), 200), {At, At + FVector2D(0, 100)});
				}
			}
		}
	}

	void BM_TouchingInstances(benchmark::State& State)
	{
		FConnectorPlan Plan(1);
		BuildConnectorLevel(Plan, static_cast<int32>(State.range(0)));
		for (auto _ : State)
		{
			FBFTouchingInstancesStage Stage(Plan.Data.get());
			Stage.Execute(nullptr);
		}
		State.counters["instances"] = static_cast<double>(Plan.Block().ProductInstances.GetOrderedStructIds().size());
	}
	BENCHMARK(BM_TouchingInstances)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

	void BM_LevelConnectors(benchmark::State& State)
	{
		FConnectorPlan Plan(1);
		BuildConnectorLevel(Plan, static_cast<int32>(State.range(0)));
		FBFTouchingInstancesStage Touching(Plan.Data.get());
		Touching.Execute(nullptr);
		const FBFStructuralProductsWorkingData Template = Plan.Working();
		for (auto _ : State)
		{
			State.PauseTiming();
			Plan.Working() = Template;
			State.ResumeTiming();
			FBFLevelConnectorProductsStage Stage(Plan.Data.get());
			Stage.Execute(nullptr);
		}
		State.counters["instances"] = static_cast<double>(Template.FrameLevelData[0].ProductInstances.GetOrderedStructIds().size());
	}
	BENCHMARK(BM_LevelConnectors)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
}
