// The simplified plan's node merge at 10^3 and 10^4 nodes, with the look-up of the first near
// representative through the grid against the scan of every representative (ratio scan/grid and
// the growth per decade of both); and the face tree's insertion of 10^3 nested and 10^3 disjoint
// squares.
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSpacesAnalysisData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Keyplan/BFFaceTreeNode.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFHalfEdgeGraph.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

namespace
{
// Nodes scattered over a square where about one in four lies within a unit of an earlier one.
TMap<FGuid, FVector2D> MakeNodePositions(int32 Count)
{
	// The fixed seed repeats the same points on every run of a build, so timings stay comparable.
	std::mt19937 Random(11);
	// The side grows with the square root of Count, which holds the area per node at 2.56: about
	// 50.6 for 1000 nodes, 160 for 10000. Crowding is the same at both sizes, so growth in the
	// timings comes from the number of nodes.
	const double Side = 1.6 * std::sqrt(static_cast<double>(Count));
	std::uniform_real_distribution<double> Coordinate(0.0, Side);
	TMap<FGuid, FVector2D> Positions;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Positions.Add(FGuid(0xBE, static_cast<uint32>(Index), 0, 0), FVector2D(Coordinate(Random), Coordinate(Random)));
	}
	return Positions;
}

// Runs Function once and divides by Count, so Function itself has to work through Count items.
template <typename FunctionType>
double NanosecondsPer(int32 Count, FunctionType&& Function)
{
	const auto Start = std::chrono::steady_clock::now();
	Function();
	return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - Start).count() / Count;
}

struct FMergeTimes
{
	double MergeNs = 0;
	double GridNs = 0;
	double ScanNs = 0;
};

// The merge comes first because both look-ups search the representatives it leaves in Plan; before
// it they would search an empty plan. Both are queried with the same points, so their times
// compare directly.
FMergeTimes TimeMerge(int32 Count)
{
	const TMap<FGuid, FVector2D> Positions = MakeNodePositions(Count);
	FBFSimplifiedPlan Plan;
	FMergeTimes Times;
	Times.MergeNs = NanosecondsPer(Count, [&] {
		for (const auto& [Id, Point] : Positions)
		{
			Plan.MergeNode(Id, Positions);
		}
	});
	Times.GridNs = NanosecondsPer(Count, [&] {
		for (const auto& [Id, Point] : Positions)
		{
			benchmark::DoNotOptimize(Plan.FindRepresentative(Point));
		}
	});
	Times.ScanNs = NanosecondsPer(Count, [&] {
		for (const auto& [Id, Point] : Positions)
		{
			benchmark::DoNotOptimize(Plan.FindRepresentativeByScan(Point));
		}
	});
	return Times;
}

void BM_MergeNode(benchmark::State& State)
{
	const int32 Count = static_cast<int32>(State.range(0));
	FMergeTimes Times;
	for (auto _ : State)
	{
		Times = TimeMerge(Count);
	}
	State.counters["merge_ns_per_node"] = Times.MergeNs;
	State.counters["grid_ns_per_lookup"] = Times.GridNs;
	State.counters["scan_ns_per_lookup"] = Times.ScanNs;
	// Above 1 the grid is the faster of the two.
	State.counters["ratio_scan_to_grid"] = Times.ScanNs / Times.GridNs;
}
BENCHMARK(BM_MergeNode)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MergeNodeGrowth(benchmark::State& State)
{
	FMergeTimes Small;
	FMergeTimes Large;
	for (auto _ : State)
	{
		Small = TimeMerge(1000);
		Large = TimeMerge(10000);
	}
	// The times are already per node, so a cost that does not depend on the node count gives about
	// 1, and one proportional to it about 10.
	State.counters["merge_growth_per_decade"] = Large.MergeNs / Small.MergeNs;
	State.counters["grid_growth_per_decade"] = Large.GridNs / Small.GridNs;
	State.counters["scan_growth_per_decade"] = Large.ScanNs / Small.ScanNs;
}
BENCHMARK(BM_MergeNodeGrowth)->Unit(benchmark::kMillisecond)->Iterations(1);

// Squares of side 10 added to the data's plan graph: nested ones shrink around one centre, disjoint
// ones stand in a row.
std::vector<FBFLoopComponent> MakeSquares(FBFKeyplanAnalysisData& Data, int32 Count, bool bNested)
{
	FBFPlanarGraph& Graph = Data.GetCurrentInputSet().Graph;
	std::vector<FBFLoopComponent> Faces;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		// Nested with Count 1000: square 0 spans 0 to 2001, square 1 spans 1 to 2000, square 999
		// spans 999 to 1002, each strictly inside the one before. Disjoint squares have side 10
		// and a gap of 10, and step along the diagonal, as Min serves both axes.
		const double Min = bNested ? Index : 20.0 * Index;
		const double Size = bNested ? 2.0 * (Count - Index) + 1.0 : 10.0;
		const FVector2D Corners[4] = {{Min, Min}, {Min + Size, Min}, {Min + Size, Min + Size}, {Min, Min + Size}};
		std::vector<FGuid> Ids;
		for (uint32 Corner = 0; Corner < 4; ++Corner)
		{
			// Square index and corner number make each id unique. The vertices have to be in the
			// graph before LinkFaceEdges below asks for their points.
			Ids.emplace_back(static_cast<uint32>(Index), Corner, 0xF, 0);
			Graph.VertexIds.Add(Ids.back());
			Graph.AddVertex(Ids.back(), Corners[Corner]);
		}
		FBFHalfEdgeGraph HalfEdges;
		FBFLoopComponent& Face = Faces.emplace_back();
		for (std::size_t Corner = 0; Corner < 4; ++Corner)
		{
			// The modulo closes the loop: corner 3 connects back to corner 0.
			Face.Outer.Key.HalfEdges.emplace_back(FBFPlanEdge(Ids[Corner], Ids[(Corner + 1) % 4]), 1);
		}
		HalfEdges.LinkFaceEdges(Face.Outer, [&Graph](const FGuid& Tail) { return Graph.GetPoint(Tail); });
		// Copied after the linking, the only step here that gives the outer loop access to the
		// points.
		Face.Bounds = Face.Outer.Bounds;
	}
	return Faces;
}

void BM_InsertFace(benchmark::State& State)
{
	const bool bNested = State.range(0) != 0;
	constexpr int32 Count = 1000;
	FBFSpacesAnalysisData Data;
	const std::vector<FBFLoopComponent> Faces = MakeSquares(Data, Count, bNested);
	double Ns = 0;
	for (auto _ : State)
	{
		// Each iteration starts from an empty tree; otherwise the same faces would be inserted on
		// top of those from the last one. The clearing lies outside the span that Ns measures.
		Data.ComponentTree->Children.clear();
		Ns = NanosecondsPer(Count, [&] {
			for (const FBFLoopComponent& Face : Faces)
			{
				BFKeyplanUtils::InsertFace(Data, Face);
			}
		});
	}
	// The label spells out Count and has to change with it.
	State.SetLabel(bNested ? "1000 nested" : "1000 disjoint");
	State.counters["ns_per_face"] = Ns;
}
BENCHMARK(BM_InsertFace)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
