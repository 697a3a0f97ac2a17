// The project-wide priority walks that run on load, save, paste and after creations: the
// duplicate check and the renumbering of every polyline, over 10^3, 10^4 and 10^5 polylines in
// key plans. Each reports the milliseconds of one walk at each size and the growth from one
// decade to the next (10 for linear work, about 13 for n log n).
#include "Platform/Object/GC/GarbageCollection.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace
{
constexpr int32 PolylinesPerKeyPlan = 1000;

// A project of the rooted data owner holding the polylines, two nodes each, spread over key
// plans, with shuffled unique priorities (so that the duplicate check walks them all). One data
// owner serves every size: its services are installed once per process.
UBFProjectData* MakeProject(UBFDataOwner* Owner, int32 NumPolylines)
{
	UBFProjectData* Project = NewObject<UBFProjectData>(Owner);
	Project->AppState = NewObject<UBFAppState>(Project);
	Owner->ProjectData = Project;
	std::vector<int32> Priorities(static_cast<size_t>(NumPolylines));
	for (int32 Index = 0; Index < NumPolylines; ++Index)
	{
		Priorities[static_cast<size_t>(Index)] = 2 * Index - NumPolylines;
	}
	std::shuffle(Priorities.begin(), Priorities.end(), std::mt19937(static_cast<uint32>(NumPolylines)));
	FBFChangeBrokerBatchScope Batch(Owner->Broker);
	UBFKeyPlanData* KeyPlan = nullptr;
	for (int32 Index = 0; Index < NumPolylines; ++Index)
	{
		if (Index % PolylinesPerKeyPlan == 0)
		{
			KeyPlan = NewObject<UBFKeyPlanData>(Project);
			Project->RegisterCreatedObject(KeyPlan);
		}
		UBFPolyLineData* Polyline = NewObject<UBFPolyLineData>(KeyPlan);
		Project->RegisterCreatedObject(Polyline);
		for (int32 Node = 0; Node < 2; ++Node)
		{
			UBFNodeData* Added = NewObject<UBFNodeData>(Polyline);
			Project->RegisterCreatedObject(Added);
			Polyline->AddNode(Added);
		}
		Polyline->SetPriority(Priorities[static_cast<size_t>(Index)]);
	}
	return Project;
}

double MillisecondsOf(const std::function<void()>& Walk, int32 Repeats)
{
	const auto Start = std::chrono::steady_clock::now();
	for (int32 Repeat = 0; Repeat < Repeats; ++Repeat)
	{
		Walk();
	}
	return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count() / Repeats;
}

struct FBenchProject
{
	UBFDataOwner* Owner = nullptr;
	UBFProjectData* Project = nullptr;
};

// One iteration times the walk at each size; the counters give the time per size and the growth.
void MeasureBySize(benchmark::State& State, const std::function<void(const FBenchProject&)>& Walk)
{
	FBFScopedFeatureFlags Flags;
	UBFDataOwner* Owner = NewObject<UBFDataOwner>();
	Owner->AddToRoot();
	Owner->InitializeComponent();
	const int32 Sizes[] = {1000, 10000, 100000};
	std::vector<UBFProjectData*> Projects;
	for (int32 Size : Sizes)
	{
		Projects.push_back(MakeProject(Owner, Size));
		Projects.back()->AddToRoot();
	}
	std::vector<double> Milliseconds(std::size(Sizes), 0.0);
	for (auto _ : State)
	{
		for (size_t Index = 0; Index < Projects.size(); ++Index)
		{
			Owner->ProjectData = Projects[Index];
			const FBenchProject Bench{Owner, Projects[Index]};
			Milliseconds[Index] = MillisecondsOf([&Walk, &Bench]() { Walk(Bench); }, Index == 2 ? 1 : 5);
		}
	}
	for (size_t Index = 0; Index < Projects.size(); ++Index)
	{
		State.counters["ms_n" + std::to_string(Sizes[Index])] = Milliseconds[Index];
		if (Index > 0)
		{
			State.counters["growth_to_n" + std::to_string(Sizes[Index])] = Milliseconds[Index] / Milliseconds[Index - 1];
		}
		Projects[Index]->RemoveFromRoot();
	}
	Owner->ProjectData = nullptr;
	Owner->RemoveFromRoot();
	CollectGarbage();
}

void BM_HasDuplicatePriorities(benchmark::State& State)
{
	MeasureBySize(State, [](const FBenchProject& Bench) { benchmark::DoNotOptimize(UBFPolyLineData::HasDuplicatePriorities(Bench.Project)); });
}
BENCHMARK(BM_HasDuplicatePriorities)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_ReassignAllPriorities(benchmark::State& State)
{
	MeasureBySize(State, [](const FBenchProject& Bench) {
		FBFChangeBrokerBatchScope Batch(Bench.Owner->Broker);
		UBFPolyLineData::ReassignAllPriorities(Bench.Project->AppState);
	});
}
BENCHMARK(BM_ReassignAllPriorities)->Iterations(3)->Unit(benchmark::kMillisecond);
}
