// The road of an edit under load: change reports against large projects, adding one object (to a
// plain list, and a polyline to a key plan of the application's project outside any batch), a
// batched flush, and the end of a context with many deferred owners. Each prints the time per
// operation and the fitted growth; those run at several sizes print their growth per decade last.
#include "Platform/Core/Misc/ConsoleManager.h"
#include "Platform/Object/GC/GarbageCollection.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "bench/Support/BenchFocusedLevel.h"
#include "bench/Support/GrowthPerDecade.h"
#include "bench/Support/PerOperation.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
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

// Seconds since Start, for each iteration of the loop just run.
double SecondsPerIteration(const benchmark::State& State, std::chrono::steady_clock::time_point Start)
{
	const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
	return State.iterations() > 0 ? Seconds / static_cast<double>(State.iterations()) : 0.0;
}

// A closed square of four nodes, the Index-th of a grid.
std::vector<FVector2D> Square(int32 Index)
{
	const FVector2D Origin(200.0 * (Index % 300), 200.0 * (Index / 300));
	return {Origin, Origin + FVector2D(100.0, 0.0), Origin + FVector2D(100.0, 100.0), Origin + FVector2D(0.0, 100.0)};
}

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
	const auto Start = std::chrono::steady_clock::now();
	for (auto _ : State)
	{
		Bench.Broker()->PublishChange(Watched, Geometry);
	}
	FBenchGrowth::Record("BM_UnbatchedPublishChange", static_cast<double>(State.range(0)), SecondsPerIteration(State, Start));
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
	const auto Start = std::chrono::steady_clock::now();
	for (auto _ : State)
	{
		Bench.AddItem();
	}
	FBenchGrowth::Record(std::string("BM_AddOneObject ") + (State.range(1) != 0 ? "sequential" : "parallel"),
		static_cast<double>(State.range(0)), SecondsPerIteration(State, Start));
	InSequence->Set(Previous, ECVF_SetByConsole);
	State.SetLabel(State.range(1) != 0 ? "sequential" : "parallel");
	State.counters["per_add"] = PerOperation(State);
}
BENCHMARK(BM_AddOneObject)->Args({2000, 0})->Args({20000, 0})->Args({20000, 1})->Unit(benchmark::kMillisecond);

// One closed polyline of four nodes added to a key plan of N others, as a drawing tool makes it:
// in one action, outside any broker batch. Each polyline is 6 objects (itself, its role, its nodes)
// and its space.
void BM_NewPolylineOutsideABatch(benchmark::State& State)
{
	const FBFScopedFeatureFlags Flags("");
	const int32 NumPolylines = static_cast<int32>(State.range(0));
	FBenchFocusedLevel Scene;
	for (int32 Index = 0; Index < NumPolylines; ++Index)
	{
		UBFPolyLineData* Polyline =
			UBFPolyLineData::CreatePolyLine(Scene.KeyPlan, UBFSpatialPolylineRole::StaticClass(), true, Square(Index));
		Scene.KeyPlan->KeyplanItems.Add(Polyline);
	}
	Scene.Finish();
	int32 Next = NumPolylines;
	// The first polyline after the build binds the level's items whole and fills the caches the
	// polylines after it reuse: timed on its own.
	const auto First = std::chrono::steady_clock::now();
	{
		const FBFEventContext Action("Drawing a polyline");
		UBFPolyLineData* Polyline =
			UBFPolyLineData::CreatePolyLine(Scene.KeyPlan, UBFSpatialPolylineRole::StaticClass(), true, Square(Next++));
		Scene.KeyPlan->KeyplanItems.Add(Polyline);
	}
	State.counters["first_polyline_ms"] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - First).count();
	const auto Start = std::chrono::steady_clock::now();
	for (auto _ : State)
	{
		const FBFEventContext Action("Drawing a polyline");
		UBFPolyLineData* Polyline =
			UBFPolyLineData::CreatePolyLine(Scene.KeyPlan, UBFSpatialPolylineRole::StaticClass(), true, Square(Next++));
		Scene.KeyPlan->KeyplanItems.Add(Polyline);
	}
	FBenchGrowth::Record("BM_NewPolylineOutsideABatch", static_cast<double>(NumPolylines), SecondsPerIteration(State, Start));
	// The analysis hands its results back through the game thread's queue, which the program's loop
	// pumps each frame: drained after the timing, so the new polylines' spaces are counted.
	do
	{
		WaitForBackgroundTasks();
	} while (ProcessGameThreadTasks() > 0);
	State.counters["objects"] = static_cast<double>(Scene.Project->GetChangeBroker()->GetSnapshot().Num());
	// None when the key plan's analysis did not fit in memory: the polylines then change no spaces.
	State.counters["spaces"] = static_cast<double>(Scene.KeyPlan->Spaces.size());
	State.counters["per_polyline"] = PerOperation(State);
}
BENCHMARK(BM_NewPolylineOutsideABatch)->Arg(1000)->Arg(10000)->Arg(30000)->Arg(100000)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_FlushOfBatchedChanges(benchmark::State& State)
{
	FBFScopedFeatureFlags Flags;
	const int32 NumChanges = static_cast<int32>(State.range(0));
	FBenchProject Bench(NumChanges);
	int64 Heard = 0;
	Bench.Broker()->Subscribe(Bench.Project, BenchKey(1)).WithFilter().WithClassFilter<UBFBenchItem>().OnChangeTypes(Geometry).SetDeferToEventEnd(false).SetCallback([&Heard](UBFBaseDataObject*) { ++Heard; }).Done();
	Bench.Broker()->RequestSnapshotUpdate();
	const auto Start = std::chrono::steady_clock::now();
	for (auto _ : State)
	{
		FBFChangeBrokerBatchScope Batch(Bench.Broker());
		for (UBFBenchItem* Item : Bench.Project->Items)
		{
			Bench.Broker()->PublishChange(Item, Geometry);
		}
	}
	FBenchGrowth::Record("BM_FlushOfBatchedChanges", static_cast<double>(NumChanges), SecondsPerIteration(State, Start));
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
	const auto Start = std::chrono::steady_clock::now();
	for (auto _ : State)
	{
		auto Context = std::make_unique<FBFEventContext>("Deferred owners");
		for (int32 Index = 0; Index < NumOwners; ++Index)
		{
			Context->DeferToEnd(&Owners[static_cast<std::size_t>(Index)], (Index % 3) * 50, [&Ran]() { ++Ran; });
		}
		Context.reset();
	}
	FBenchGrowth::Record("BM_FinishContextWithDeferredOwners", static_cast<double>(NumOwners), SecondsPerIteration(State, Start));
	benchmark::DoNotOptimize(Ran);
	State.SetComplexityN(NumOwners);
	State.counters["per_owner"] = PerOperation(State, NumOwners);
}
BENCHMARK(BM_FinishContextWithDeferredOwners)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity()->Unit(benchmark::kMicrosecond);
}

int main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	FBenchGrowth::PrintGrowthPerDecade();
	return 0;
}
