// The road of an edit under load: change reports against large projects, adding one object, a
// batched flush, and the end of a context with many deferred owners. Each prints the time per
// operation and the fitted growth.
#include "Platform/Core/Misc/ConsoleManager.h"
#include "Platform/Object/GC/GarbageCollection.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "bench/Support/PerOperation.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

class UBFBenchItem : public UBFBaseDataObject
{
	DECLARE_CLASS(UBFBenchItem, UBFBaseDataObject)
};

class UBFBenchProject : public UBFProjectData
{
	DECLARE_CLASS(UBFBenchProject, UBFProjectData)

public:
	std::vector<TObjectPtr<UBFBenchItem>> Items;
};

IMPLEMENT_CLASS(UBFBenchItem, "/Script/BrackenfoldBench")
{
}

IMPLEMENT_CLASS(UBFBenchProject, "/Script/BrackenfoldBench")
{
	Class.Property("Items", &ThisClass::Items);
}

namespace
{
constexpr uint16 Geometry = ToMask(EBFDataObjectChangeFlags::Geometry);

// A data owner with a project of NumItems registered items, indexed once.
class FBenchProject
{
public:
	explicit FBenchProject(int32 NumItems)
	{
		Owner = NewObject<UBFDataOwner>();
		Owner->AddToRoot();
		Owner->InitializeComponent();
		Project = NewObject<UBFBenchProject>(Owner);
		Owner->ProjectData = Project;
		FBFChangeBrokerBatchScope Batch(Owner->Broker);
		for (int32 Index = 0; Index < NumItems; ++Index)
		{
			AddItem();
		}
	}
	// The owner goes with its services, so the next benchmark's owner can install its own.
	~FBenchProject()
	{
		Owner->RemoveFromRoot();
		CollectGarbage();
	}

	UBFBenchItem* AddItem()
	{
		UBFBenchItem* Item = NewObject<UBFBenchItem>(Project);
		Project->Items.push_back(Item);
		Project->RegisterCreatedObject(Item);
		return Item;
	}

	UBFDataObjectChangeBroker* Broker() const { return Owner->Broker; }

	UBFDataOwner* Owner = nullptr;
	UBFBenchProject* Project = nullptr;
};

FGuid BenchKey(uint32 Number)
{
	return FGuid(0xBE4C0000u, 1u, 2u, Number);
}

void BM_UnbatchedPublishChange(benchmark::State& State)
{
	FBFScopedFeatureFlags Flags;
	FBenchProject Bench(static_cast<int32>(State.range(0)));
	UBFBenchItem* Watched = Bench.Project->Items[0];
	int64 Heard = 0;
	Bench.Broker()->Subscribe(Bench.Project, BenchKey(1)).WithObjectFilter(Watched).OnChangeTypes(Geometry).SetDeferToEventEnd(false).SetCallback([&Heard](UBFBaseDataObject*) { ++Heard; }).Done();
	Bench.Broker()->RequestSnapshotUpdate();
	for (auto _ : State)
	{
		Bench.Broker()->PublishChange(Watched, Geometry);
	}
	benchmark::DoNotOptimize(Heard);
	State.SetComplexityN(State.range(0));
	State.counters["per_report"] = PerOperation(State);
}
BENCHMARK(BM_UnbatchedPublishChange)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity()->Unit(benchmark::kMicrosecond);

void BM_AddOneObject(benchmark::State& State)
{
	FBFScopedFeatureFlags Flags;
	IConsoleVariable* InSequence = IConsoleManager::Get().FindConsoleVariable("bf.Debug.RunParallelForInSequence");
	const std::string Previous = InSequence->GetString();
	InSequence->Set(State.range(1) != 0 ? "1" : "0", ECVF_SetByConsole);
	FBenchProject Bench(static_cast<int32>(State.range(0)));
	for (uint32 Key = 0; Key < 16; ++Key)
	{
		Bench.Broker()->Subscribe(Bench.Project, BenchKey(Key)).WithFilter().WithClassFilter<UBFBenchItem>().OnChangeTypes(1 | 4 | 0x20).SetCallback([](UBFBaseDataObject*) {}).Done();
	}
	Bench.Broker()->RequestSnapshotUpdate();
	for (auto _ : State)
	{
		Bench.AddItem();
	}
	InSequence->Set(Previous, ECVF_SetByConsole);
	State.SetLabel(State.range(1) != 0 ? "sequential" : "parallel");
	State.counters["per_add"] = PerOperation(State);
}
BENCHMARK(BM_AddOneObject)->Args({20000, 0})->Args({20000, 1})->Unit(benchmark::kMillisecond);

void BM_FlushOfBatchedChanges(benchmark::State& State)
{
	FBFScopedFeatureFlags Flags;
	const int32 NumChanges = static_cast<int32>(State.range(0));
	FBenchProject Bench(NumChanges);
	int64 Heard = 0;
	Bench.Broker()->Subscribe(Bench.Project, BenchKey(1)).WithFilter().WithClassFilter<UBFBenchItem>().OnChangeTypes(Geometry).SetDeferToEventEnd(false).SetCallback([&Heard](UBFBaseDataObject*) { ++Heard; }).Done();
	Bench.Broker()->RequestSnapshotUpdate();
	for (auto _ : State)
	{
		FBFChangeBrokerBatchScope Batch(Bench.Broker());
		for (UBFBenchItem* Item : Bench.Project->Items)
		{
			Bench.Broker()->PublishChange(Item, Geometry);
		}
	}
	benchmark::DoNotOptimize(Heard);
	State.SetComplexityN(NumChanges);
	State.counters["per_change"] = PerOperation(State, NumChanges);
}
BENCHMARK(BM_FlushOfBatchedChanges)->Arg(1000)->Arg(10000)->Complexity()->Unit(benchmark::kMicrosecond);

void BM_FinishContextWithDeferredOwners(benchmark::State& State)
{
	const int32 NumOwners = static_cast<int32>(State.range(0));
	std::vector<int32> Owners(static_cast<std::size_t>(NumOwners));
	int64 Ran = 0;
	for (auto _ : State)
	{
		auto Context = std::make_unique<FBFEventContext>("Deferred owners");
		for (int32 Index = 0; Index < NumOwners; ++Index)
		{
			Context->DeferToEnd(&Owners[static_cast<std::size_t>(Index)], (Index % 3) * 50, [&Ran]() { ++Ran; });
		}
		Context.reset();
	}
	benchmark::DoNotOptimize(Ran);
	State.SetComplexityN(NumOwners);
	State.counters["per_owner"] = PerOperation(State, NumOwners);
}
BENCHMARK(BM_FinishContextWithDeferredOwners)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity()->Unit(benchmark::kMicrosecond);
}

BENCHMARK_MAIN();
