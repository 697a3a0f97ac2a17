// Replacing the driver selection by a marquee's keys: each call selects N keys of which half were
// selected before, so half the entries are others that leave. Prints the time per call and the
// fitted growth over N, and its growth per decade at the end.
#include "Platform/Object/GC/GarbageCollection.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "bench/Support/GrowthPerDecade.h"
#include "bench/Support/PerOperation.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace
{
void BM_SetObjectsSelected(benchmark::State& State)
{
	FBFScopedFeatureFlags Flags;
	const int32 NumKeys = static_cast<int32>(State.range(0));
	UBFDataOwner* Owner = NewObject<UBFDataOwner>();
	Owner->AddToRoot();
	Owner->InitializeComponent();
	UBFSelectionData* Selection = NewObject<UBFSelectionData>(Owner);
	Selection->AddToRoot();
	UBFBaseDataObject* Container = NewObject<UBFBaseDataObject>(Owner);
	std::vector<FBFSelectionKey> Keys;
	for (int32 Index = 0; Index < NumKeys * 3 / 2; ++Index)
	{
		FBFSelectionKey Key;
		Key.MainObject = NewObject<UBFBaseDataObject>(Container);
		Key.ParentHierarchy = {Container, Owner};
		Keys.push_back(Key);
	}
	// Two marquees that share half their keys.
	const std::vector<FBFSelectionKey> First(Keys.begin(), Keys.begin() + NumKeys);
	const std::vector<FBFSelectionKey> Second(Keys.begin() + NumKeys / 2, Keys.end());
	bool bFirst = true;
	const auto Start = std::chrono::steady_clock::now();
	for (auto _ : State)
	{
		Selection->SetObjectsSelected(bFirst ? First : Second);
		bFirst = !bFirst;
	}
	const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
	FBenchGrowth::Record("BM_SetObjectsSelected", static_cast<double>(NumKeys), Seconds / static_cast<double>(State.iterations()));
	State.SetComplexityN(NumKeys);
	State.counters["per_call"] = PerOperation(State);
	Selection->RemoveFromRoot();
	Owner->UninitializeComponent();
	Owner->RemoveFromRoot();
	CollectGarbage();
}
BENCHMARK(BM_SetObjectsSelected)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity()->Unit(benchmark::kMicrosecond);
}
