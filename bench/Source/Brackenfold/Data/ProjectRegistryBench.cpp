// The project's registry under load: lookups by GUID, and unregistering objects one at a time
// outside a broker batch (each asks for a snapshot update, which rebuilds the registry signature)
// and inside one batch (one update at its end). Each prints the time per operation and the fitted
// growth over the project's size.
#include "Platform/Object/GC/GarbageCollection.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "bench/Support/PerOperation.h"

#include "bench/Support/GrowthPerDecade.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr int32 UnregisteredPerIteration = 200;

// A rooted data owner whose project holds NumObjects registered objects, kept alive by the root set.
class FRegistryBenchProject
{
public:
	explicit FRegistryBenchProject(int32 NumObjects)
	{
		Owner = NewObject<UBFDataOwner>();
		Owner->AddToRoot();
		Owner->InitializeComponent();
		Project = NewObject<UBFProjectData>(Owner);
		Owner->ProjectData = Project;
		FBFChangeBrokerBatchScope Batch(Owner->Broker);
		for (int32 Index = 0; Index < NumObjects; ++Index)
		{
			UBFNodeData* Object = NewObject<UBFNodeData>(Project);
			Object->AddToRoot();
			Project->RegisterCreatedObject(Object);
			Guids.push_back(Object->GetObjectId());
			Objects.push_back(Object);
		}
	}
	~FRegistryBenchProject()
	{
		for (UBFNodeData* Object : Objects)
		{
			Object->RemoveFromRoot();
		}
		Owner->RemoveFromRoot();
		CollectGarbage();
	}

	// Objects registered for one iteration of unregistering, in a batch of their own.
	std::vector<UBFNodeData*> RegisterExtra(int32 Count)
	{
		FBFChangeBrokerBatchScope Batch(Owner->Broker);
		std::vector<UBFNodeData*> Extra;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			UBFNodeData* Object = NewObject<UBFNodeData>(Project);
			Object->AddToRoot();
			Project->RegisterCreatedObject(Object);
			Extra.push_back(Object);
		}
		return Extra;
	}

	UBFDataOwner* Owner = nullptr;
	UBFProjectData* Project = nullptr;
	std::vector<FGuid> Guids;
	std::vector<UBFNodeData*> Objects;
};

void BM_FindObjectByGuid(benchmark::State& State)
{
	FBFScopedFeatureFlags Flags;
	FRegistryBenchProject Bench(static_cast<int32>(State.range(0)));
	std::size_t Next = 0;
	for (auto _ : State)
	{
		benchmark::DoNotOptimize(Bench.Project->FindObjectByGuid(Bench.Guids[Next]));
		Next = (Next + 7919) % Bench.Guids.size();
	}
	State.SetComplexityN(State.range(0));
	State.counters["per_lookup"] = PerOperation(State);
}
BENCHMARK(BM_FindObjectByGuid)->Arg(1000)->Arg(100000)->Complexity()->Unit(benchmark::kNanosecond);

void Unregister(benchmark::State& State, bool bInOneBatch)
{
	FBFScopedFeatureFlags Flags;
	FRegistryBenchProject Bench(static_cast<int32>(State.range(0)));
	for (auto _ : State)
	{
		State.PauseTiming();
		const std::vector<UBFNodeData*> Extra = Bench.RegisterExtra(UnregisteredPerIteration);
		State.ResumeTiming();
		{
			FBFChangeBrokerBatchScope Batch(bInOneBatch ? Bench.Owner->Broker.Get() : nullptr);
			for (UBFNodeData* Object : Extra)
			{
				Bench.Project->UnregisterCreatedObject(Object);
			}
		}
		State.PauseTiming();
		for (UBFNodeData* Object : Extra)
		{
			Object->RemoveFromRoot();
		}
		State.ResumeTiming();
	}
	State.SetComplexityN(State.range(0));
	State.counters["per_unregistration"] = PerOperation(State, UnregisteredPerIteration);
}

void BM_UnregisterOutsideABatch(benchmark::State& State)
{
	Unregister(State, /*bInOneBatch=*/false);
}
BENCHMARK(BM_UnregisterOutsideABatch)->Arg(1000)->Arg(100000)->Complexity()->Unit(benchmark::kMillisecond);

void BM_UnregisterInOneBatch(benchmark::State& State)
{
	Unregister(State, /*bInOneBatch=*/true);
}
BENCHMARK(BM_UnregisterInOneBatch)->Arg(1000)->Arg(100000)->Complexity()->Unit(benchmark::kMillisecond);
}

// The main of every benchmark of the data model: those that run at several sizes print their growth
// per decade after the runs.
int main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	FBenchGrowth::PrintGrowthPerDecade();
	return 0;
}
