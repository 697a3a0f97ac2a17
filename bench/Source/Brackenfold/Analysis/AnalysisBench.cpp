// The product instance pool's Add and Get per instance at 10^3, 10^4 and 10^5 instances, with the
// growth per decade printed first; and filling a key plan's node table of 5k and 20k nodes with
// the hashed look-up against a scan of the node set, with the ratio scan/hashed.
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstancePool.h"
#include "Source/Brackenfold/Utils/Analysis/BFKeyPlanNodeTable.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace
{
// Measures how two look-up structures scale: the product instance pool, by time per instance at
// growing sizes, and the key plan node table, by its own look-up against a linear scan. Test data
// is made before the clock starts. TimePoolAddGet serves both the registered benchmark and the
// growth table that main prints first, while TimeFill runs the same fill with whichever look-up it
// is given. The helpers read the clock themselves, and the benchmarks publish the results as
// counters.
std::vector<FBFProductInstance> MakeInstances(int64 Count)
{
	std::vector<FBFProductInstance> Instances(static_cast<std::size_t>(Count));
	for (FBFProductInstance& Instance : Instances)
	{
		Instance.InstanceId = FGuid::NewGuid();
	}
	return Instances;
}

// Nanoseconds per Add plus Get of one instance.
double TimePoolAddGet(const std::vector<FBFProductInstance>& Instances)
{
	const auto Start = std::chrono::steady_clock::now();
	// Starts empty on each call, so the pool's growth is timed. Its destruction is not, since the
	// elapsed time is computed before the pool goes out of scope.
	FBFProductInstancePool Pool;
	for (const FBFProductInstance& Instance : Instances)
	{
		Pool.Add(Instance);
	}
	// A separate loop, so that every Get searches the pool at its full size.
	for (const FBFProductInstance& Instance : Instances)
	{
		benchmark::DoNotOptimize(Pool.Get(Instance.InstanceId));
	}
	return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - Start).count() / static_cast<double>(Instances.size());
}

void BM_PoolAddGet(benchmark::State& State)
{
	const std::vector<FBFProductInstance> Instances = MakeInstances(State.range(0));
	for (auto _ : State)
	{
		// Overwritten on each iteration, so the counter shows the last one and not an average.
		State.counters["ns_per_instance"] = TimePoolAddGet(Instances);
	}
	State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_PoolAddGet)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

std::vector<UBFNodeData*> MakeNodes(int64 Count)
{
	UBFPolyLineData* Owner = NewObject<UBFPolyLineData>();
	Owner->AddToRoot();
	std::vector<UBFNodeData*> Nodes;
	for (int64 Index = 0; Index < Count; ++Index)
	{
		UBFNodeData* Node = NewObject<UBFNodeData>(Owner);
		// Lays the nodes on a grid 100 wide, which gives each its own place: index 250 lands at
		// (50, 2).
		Node->SetNodeCoords(FVector2D(static_cast<double>(Index % 100), static_cast<double>(Index / 100)));
		Nodes.push_back(Node);
	}
	return Nodes;
}

// Every node met twice, as the two ends of the segments meet it: once new, once stored.
template <typename LookupType>
double TimeFill(const std::vector<UBFNodeData*>& Nodes, LookupType Lookup)
{
	const auto Start = std::chrono::steady_clock::now();
	FBFKeyPlanNodeTable Table;
	// The first pass adds every node and the second finds every node. For the scan, each pass
	// costs about N * N / 2 comparisons, so 5000 nodes take about 25 million in all and 20000
	// about 400 million.
	for (int Pass = 0; Pass < 2; ++Pass)
	{
		for (UBFNodeData* Node : Nodes)
		{
			benchmark::DoNotOptimize(Lookup(Table, Node));
		}
	}
	return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
}

// The baseline for GetOrAddNodeId: it walks the stored ids and adds the node only when none
// matches.
FGuid ScanOrAdd(FBFKeyPlanNodeTable& Table, const UBFNodeData* Node)
{
	const FGuid Id = Node->GetObjectId();
	for (const FGuid& Stored : Table.Nodes)
	{
		if (Stored == Id)
		{
			return Stored;
		}
	}
	return Table.AddNode(Node);
}

void BM_NodeTableFill(benchmark::State& State)
{
	const std::vector<UBFNodeData*> Nodes = MakeNodes(State.range(0));
	for (auto _ : State)
	{
		// Each TimeFill call fills a new table, so the scan gains nothing from the hashed run
		// before it.
		const double Hashed = TimeFill(Nodes, [](FBFKeyPlanNodeTable& Table, const UBFNodeData* Node) { return Table.GetOrAddNodeId(Node); });
		const double Scan = TimeFill(Nodes, ScanOrAdd);
		State.counters["hashed_ms"] = Hashed;
		State.counters["scan_ms"] = Scan;
		State.counters["scan_over_hashed"] = Scan / Hashed;
	}
}
BENCHMARK(BM_NodeTableFill)->Arg(5000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

void PrintPoolGrowth()
{
	std::printf("Pool Add + Get per instance:\n");
	double Previous = 0.0;
	for (int64 Count : {1000, 10000, 100000})
	{
		// The instances are made while the argument is evaluated, before the timer inside the
		// function starts.
		const double Nanoseconds = TimePoolAddGet(MakeInstances(Count));
		if (Previous > 0.0)
		{
			// Each size is ten times the one before, so a cost per instance that does not depend
			// on size gives a growth near 1, and one proportional to size gives about 10.
			std::printf("  %7lld instances: %8.1f ns, growth per decade %.2f\n", static_cast<long long>(Count), Nanoseconds, Nanoseconds / Previous);
		}
		else
		{
			std::printf("  %7lld instances: %8.1f ns\n", static_cast<long long>(Count), Nanoseconds);
		}
		Previous = Nanoseconds;
	}
}
}

int main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	// Runs whatever benchmark filter was given, so the growth table is printed even when the pool
	// benchmark is not selected.
	PrintPoolGrowth();
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
