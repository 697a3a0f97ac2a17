// Spatial queries against a brute-force scan of the same items, at 10^3, 10^4 and 10^5 items:
// microseconds per query of each, their ratio, and at the end the growth per decade of each.
// Also the mouse-move query chain at 10^5, GetOrAssignId with 55,533 live ids and welding.
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Mesh/BFShapeMeshBuilder.h"
#include "Source/Brackenfold/Utils/SelectionIds/BFSelectionIdRegistry.h"
#include "Source/Brackenfold/Utils/Spatial/BFQuadtreeNode.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCache.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheQuery.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace
{
	// Items keep one density: the square grows with their number.
	double SideFor(int64_t Count) { return 100.0 * std::sqrt(static_cast<double>(Count)); }

	std::vector<FBFSpatialCacheElement> RandomElements(int64_t Count, uint32 Seed)
	{
		std::mt19937 Random(Seed);
		// The side is 10,000 for 10^4 items, which is one item per 100 by 100 square on average. A
		// query of fixed size therefore meets about as many items at every count, and growth in
		// its time comes from the search itself.
		const double Side = SideFor(Count);
		std::uniform_real_distribution<double> Position(0.0, Side);
		// An end lies at most 60 units from its start on each axis, so it can fall outside the
		// square. The bounds in BM_QuadtreeQueryBox have to allow for this.
		std::uniform_real_distribution<double> Offset(-60.0, 60.0);
		std::vector<FBFSpatialCacheElement> Elements;
		Elements.reserve(Count);
		for (int64_t Index = 0; Index < Count; ++Index)
		{
			FBFSpatialCacheElement Element;
			const double X = Position(Random);
			const double Y = Position(Random);
			// The first component tells objects, start nodes and end nodes apart and the last
			// holds the index, so all ids are distinct and no two elements share a node.
			Element.ObjectId = FGuid(1, 0, 0, static_cast<uint32>(Index));
			Element.StartNodeId = FGuid(2, 0, 0, static_cast<uint32>(Index));
			Element.EndNodeId = FGuid(3, 0, 0, static_cast<uint32>(Index));
			Element.EndIndex = 1;
			Element.Start = FVector2f(static_cast<float>(X), static_cast<float>(Y));
			Element.End = FVector2f(static_cast<float>(X + Offset(Random)), static_cast<float>(Y + Offset(Random)));
			// Indices 0, 7, 14 and so on get 1 and the others 2, which makes 14,286 of 100,000
			// elements with a 1.
			Element.Attributes = (Index % 7 == 0) ? 1 : 2;
			Elements.push_back(Element);
		}
		return Elements;
	}

	// The fixed seed gives every benchmark the same 64 points at a given count. It differs from
	// the seeds used for the elements, so the points do not repeat their positions.
	std::vector<FVector2D> QueryPoints(int64_t Count)
	{
		std::mt19937 Random(99);
		std::uniform_real_distribution<double> Position(0.0, SideFor(Count));
		std::vector<FVector2D> Points(64);
		for (FVector2D& Point : Points)
		{
			Point = FVector2D(Position(Random), Position(Random));
		}
		return Points;
	}

	struct FTiming
	{
		double TreeMicros = 0.0;
		double BruteMicros = 0.0;
	};
	// Filled by Report while the benchmarks run and read by PrintGrowth afterwards. The inner map
	// is ordered by item count, which PrintGrowth relies on to find the smallest and largest size
	// at its two ends.
	std::map<std::string, std::map<int64_t, FTiming>> Timings;

	// Reads the clock only before and after the whole batch, so its cost is spread over the calls.
	// Func gets the call's number to choose its input and must keep its own result in use. Calls
	// must be above zero, as it is the divisor.
	template <typename FuncType> double MicrosPerCall(int32 Calls, FuncType&& Func)
	{
		const auto Start = std::chrono::steady_clock::now();
		for (int32 Call = 0; Call < Calls; ++Call)
		{
			Func(Call);
		}
		return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - Start).count() / Calls;
	}

	// Counters and table entry are overwritten on every iteration, so what remains is the last
	// iteration's measurement and not a mean. A brute_over_tree above 1 means the index is faster
	// than the scan.
	void Report(benchmark::State& State, const std::string& Name, double Tree, double Brute)
	{
		State.counters["us_per_query"] = Tree;
		State.counters["brute_us_per_query"] = Brute;
		State.counters["brute_over_tree"] = Brute / Tree;
		Timings[Name][State.range(0)] = FTiming{Tree, Brute};
	}

	FBFSpatialCacheQuery QueryOver(const std::vector<FBFSpatialCacheElement>& Elements)
	{
		return FBFSpatialCacheQuery::FromElements(FBFSpatialCacheQuery(), Elements);
	}

	// Each iteration times two batches with MicrosPerCall, one through the query and one over the
	// plain list. The time the library prints covers both batches together, so the per-query
	// figures are the counters set by Report.
	void BM_NearPointWithin(benchmark::State& State)
	{
		const auto Elements = RandomElements(State.range(0), 1);
		const FBFSpatialCacheQuery Query = QueryOver(Elements);
		const auto Points = QueryPoints(State.range(0));
		for (auto _ : State)
		{
			// 256 calls visit each of the 64 points four times. The scan below makes 16 calls, as
			// each walks the full list, and so sees only the first 16 points.
			const double Tree = MicrosPerCall(
				256, [&](int32 Call) { benchmark::DoNotOptimize(Query.NearPointWithin(Points[Call % 64], 50.0f, false).Num()); });
			const double Brute = MicrosPerCall(16, [&](int32 Call) {
				int32 Found = 0;
				const FVector2D& P = Points[Call % 64];
				for (const FBFSpatialCacheElement& Element : Elements)
				{
					Found += BFUtils2D::DistanceToSegment(P, Element.GetStart2D(), Element.GetEnd2D()) < 50.0f ? 1 : 0;
				}
				benchmark::DoNotOptimize(Found);
			});
			Report(State, "NearPointWithin", Tree, Brute);
		}
	}

	void BM_CrossingSegment(benchmark::State& State)
	{
		const auto Elements = RandomElements(State.range(0), 2);
		const FBFSpatialCacheQuery Query = QueryOver(Elements);
		const auto Points = QueryPoints(State.range(0));
		for (auto _ : State)
		{
			// The segment runs 200 by 80 units from the point, about 215 long, and the scan below
			// tests the same one with the same tolerance of 1.
			const double Tree = MicrosPerCall(256, [&](int32 Call) {
				const FVector2D& P = Points[Call % 64];
				benchmark::DoNotOptimize(Query.CrossingSegment(P, P + FVector2D(200.0, 80.0), 1.0f).Num());
			});
			const double Brute = MicrosPerCall(16, [&](int32 Call) {
				int32 Found = 0;
				const FVector2D& P = Points[Call % 64];
				for (const FBFSpatialCacheElement& Element : Elements)
				{
					Found += BFUtils2D::SegmentTouchesSegment(P, P + FVector2D(200.0, 80.0), Element.GetStart2D(), Element.GetEnd2D(), 1.0f)
						? 1
						: 0;
				}
				benchmark::DoNotOptimize(Found);
			});
			Report(State, "CrossingSegment", Tree, Brute);
		}
	}

	void BM_NearestToPoint(benchmark::State& State)
	{
		const auto Elements = RandomElements(State.range(0), 3);
		const FBFSpatialCacheQuery Query = QueryOver(Elements);
		const auto Points = QueryPoints(State.range(0));
		for (auto _ : State)
		{
			const double Tree =
				MicrosPerCall(256, [&](int32 Call) { benchmark::DoNotOptimize(Query.NearestToPoint(Points[Call % 64], 0, 10).Num()); });
			const double Brute = MicrosPerCall(16, [&](int32 Call) {
				// Starts above any distance that can occur, so the first element always replaces
				// it. The scan keeps only the smallest distance and not which element gave it.
				double Best = 1e300;
				const FVector2D& P = Points[Call % 64];
				for (const FBFSpatialCacheElement& Element : Elements)
				{
					// The explicit double lets min accept the distance even if it comes back as
					// another floating-point type.
					Best = std::min<double>(Best, BFUtils2D::DistanceToSegment(P, Element.GetStart2D(), Element.GetEnd2D()));
				}
				benchmark::DoNotOptimize(Best);
			});
			Report(State, "NearestToPoint", Tree, Brute);
		}
	}

	void BM_QuadtreeQueryBox(benchmark::State& State)
	{
		const int64_t Count = State.range(0);
		const auto Elements = RandomElements(Count, 4);
		const double Side = SideFor(Count);
		// Boxes reach at most 61 units past the square, 60 from the end's offset and 1 from the
		// padding, so the margin of 100 keeps them all within the root's bounds.
		FBFQuadtreeNode<int32, 4> Tree(FBox2D(FVector2D(-100.0, -100.0), FVector2D(Side + 100.0, Side + 100.0)), 100.0f);
		std::vector<FBox2D> Boxes;
		for (int32 Index = 0; Index < static_cast<int32>(Elements.size()); ++Index)
		{
			const FVector2D A = Elements[Index].GetStart2D();
			const FVector2D B = Elements[Index].GetEnd2D();
			// Min and Max per axis are needed because an end may lie left of or below its start.
			// The padding gives even a level or upright segment a box 2 units thick. Tree and scan
			// share these boxes, and the stored index is the position in Boxes.
			Boxes.emplace_back(FVector2D::Min(A, B) - FVector2D(1.0, 1.0), FVector2D::Max(A, B) + FVector2D(1.0, 1.0));
			Tree.Insert(Index, Boxes.back());
		}
		const auto Points = QueryPoints(Count);
		for (auto _ : State)
		{
			const double TreeMicros = MicrosPerCall(256, [&](int32 Call) {
				const FVector2D& P = Points[Call % 64];
				benchmark::DoNotOptimize(Tree.QueryBox(FBox2D(P - FVector2D(50.0, 50.0), P + FVector2D(50.0, 50.0))).size());
			});
			const double Brute = MicrosPerCall(16, [&](int32 Call) {
				const FVector2D& P = Points[Call % 64];
				const FBox2D Query(P - FVector2D(50.0, 50.0), P + FVector2D(50.0, 50.0));
				int32 Found = 0;
				for (const FBox2D& Box : Boxes)
				{
					// Two boxes overlap when they do so on both axes. Equality counts, so boxes
					// that only touch are found: X ranges 0 to 10 and 10 to 20 meet.
					Found += (Box.Max.X >= Query.Min.X && Query.Max.X >= Box.Min.X && Box.Max.Y >= Query.Min.Y && Query.Max.Y >= Box.Min.Y)
						? 1
						: 0;
				}
				benchmark::DoNotOptimize(Found);
			});
			Report(State, "QuadtreeQueryBox", TreeMicros, Brute);
		}
	}

	// The chain a tool runs on every mouse move, over 10^5 elements on one level.
	void BM_MouseMoveChain(benchmark::State& State)
	{
		const auto Elements = RandomElements(100000, 5);
		auto Graph = std::make_shared<FBFSpatialGraph>();
		// The tree is built once and shared by all the queries, so the loop does not pay for it.
		auto Tree = FBFSpatialCache::BuildElementTree(Elements);
		UBFProjectData* Project = NewObject<UBFProjectData>();
		const auto Points = QueryPoints(100000);
		int32 Call = 0;
		for (auto _ : State)
		{
			// The query object is made afresh in each iteration, so its construction is part of
			// the measured chain. Call runs on across iterations and moves to another point each
			// time.
			const FBFSpatialCacheQuery Query(Graph, nullptr, Tree);
			const FBFSpatialCacheResultSet Result = Query.AtPlacementElevation()
														.VisibleIn(~0ull)
														.ExcludeReadOnly()
														.NearPointWithin(Points[Call++ % 64], 50.0f, true)
														.Execute(Project, -1);
			benchmark::DoNotOptimize(Result.Num());
		}
	}

	void BM_GetOrAssignIdFull(benchmark::State& State)
	{
		UBFProjectData* Project = NewObject<UBFProjectData>();
		std::vector<UBFNodeData*> Nodes;
		// 340 nodes give 340 * 339 / 2 = 57,630 pairs, more than the 55,533 ids to be filled. With
		// 333 nodes there would be only 55,278 and the registry would not get full.
		for (int32 Index = 0; Index < 340; ++Index)
		{
			UBFNodeData* Node = NewObject<UBFNodeData>(Project);
			Node->RegisterAsNewObject();
			Nodes.push_back(Node);
		}
		FBFSelectionIdRegistry Registry;
		std::vector<FBFSelectionIdKey> Keys;
		// Each pair with A below B occurs once, so no key repeats. The inner test stops at the
		// limit in the middle of a row and the outer one ends the remaining rows.
		for (size_t A = 0; A < Nodes.size() && Registry.NumLiveIds() < FBFSelectionIdRegistry::MaxLiveIds; ++A)
		{
			for (size_t B = A + 1; B < Nodes.size() && Registry.NumLiveIds() < FBFSelectionIdRegistry::MaxLiveIds; ++B)
			{
				Keys.emplace_back(Nodes[0], Nodes[A], Nodes[B], nullptr);
				Registry.GetOrAssignId(Project, Keys.back());
			}
		}
		size_t Next = 0;
		if (State.range(0) == 0)
		{
			// Keys that have their ids.
			for (auto _ : State)
			{
				benchmark::DoNotOptimize(Registry.GetOrAssignId(Project, Keys[Next++ % Keys.size()]));
			}
		}
		else
		{
			// New keys while every id is live and none is stale: each asks the full sweep in vain.
			for (auto _ : State)
			{
				// The index runs from 1 to 339 and skips node 0. Every key assigned above has node
				// 0 in its first place, so none of these can match one.
				const FBFSelectionIdKey Key(Nodes[1 + Next++ % (Nodes.size() - 1)], nullptr, nullptr, nullptr);
				benchmark::DoNotOptimize(Registry.GetOrAssignId(Project, Key));
			}
		}
		// Read after the loop, so the output shows whether the registry was still full.
		State.counters["live_ids"] = Registry.NumLiveIds();
	}

	void BM_WeldCorners(benchmark::State& State)
	{
		std::mt19937 Random(6);
		std::uniform_real_distribution<double> Position(0.0, 1000.0);
		std::vector<FVector> Corners(10000);
		for (FVector& Corner : Corners)
		{
			Corner = FVector(Position(Random), Position(Random), 0.0);
		}
		for (auto _ : State)
		{
			// A new builder for each iteration, since one kept from the last round would already
			// hold all the corners and only lookups would be timed.
			FBFShapeMeshBuilder Builder;
			for (const FVector& Corner : Corners)
			{
				benchmark::DoNotOptimize(Builder.GetOrAddVertex(FBFMeshBuilderVertexRef::At(Corner)));
			}
		}
	}

	// The three sizes are what PrintGrowth compares. Three iterations suffice to be fixed here
	// because each already runs 272 queries.
	BENCHMARK(BM_NearPointWithin)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);
	BENCHMARK(BM_CrossingSegment)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);
	BENCHMARK(BM_NearestToPoint)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);
	BENCHMARK(BM_QuadtreeQueryBox)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);
	BENCHMARK(BM_MouseMoveChain)->Unit(benchmark::kMicrosecond);
	BENCHMARK(BM_GetOrAssignIdFull)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
	BENCHMARK(BM_WeldCorners)->Unit(benchmark::kMillisecond);

	void PrintGrowth()
	{
		std::printf("\n%-18s %10s %12s %12s %10s\n", "query", "items", "tree us", "brute us", "ratio");
		for (const auto& [Name, BySize] : Timings)
		{
			for (const auto& [Count, Timing] : BySize)
			{
				std::printf("%-18s %10lld %12.3f %12.3f %10.1f\n", Name.c_str(), static_cast<long long>(Count), Timing.TreeMicros,
					Timing.BruteMicros, Timing.BruteMicros / Timing.TreeMicros);
			}
			// A command line filter can leave a single size. Decades would then be 0 and the
			// exponent below a division by zero.
			if (BySize.size() >= 2)
			{
				const double Decades = std::log10(double(BySize.rbegin()->first) / double(BySize.begin()->first));
				// Spreads the total growth evenly over the decades: from 10^3 to 10^5 items there
				// are two, so a time that grows fourfold in all is printed as x2.00.
				const double TreeGrowth = std::pow(BySize.rbegin()->second.TreeMicros / BySize.begin()->second.TreeMicros, 1.0 / Decades);
				const double BruteGrowth =
					std::pow(BySize.rbegin()->second.BruteMicros / BySize.begin()->second.BruteMicros, 1.0 / Decades);
				std::printf("%-18s growth per decade: tree x%.2f, brute x%.2f\n", Name.c_str(), TreeGrowth, BruteGrowth);
			}
		}
	}
} // namespace

int main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	// Has to come after the run, since the benchmarks fill Timings. If none of the four that call
	// Report was selected, only the heading is printed.
	PrintGrowth();
	return 0;
}
