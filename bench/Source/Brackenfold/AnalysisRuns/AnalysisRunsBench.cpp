// A building's gravity hash over its gravity-contributing segments at 10^3, 10^4 and 10^5 segments
// (ten to a polyline), beside the spatial query alone that it starts with: ms per call and the
// fitted growth. And integrating a run's 10^4 errors into the app state's list, which holds the
// 10^4 of the run before from the same source, and also (at 10^3 and 10^4) as many of another kind.
#include "Platform/Object/Casts.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Enums/BFAssemblyType.h"
#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineErrorList.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheQuery.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialUtils.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "bench/Support/BenchDataOwner.h"

#include <benchmark/benchmark.h>

#include <map>
#include <vector>

namespace
{
	constexpr int32 SegmentsPerPolyline = 10;

	UBFProjectData* GetProjectWithAppState()
	{
		UBFProjectData* Project = GetBenchDataOwner().Project;
		if (Project->AppState == nullptr)
		{
			Project->AppState = NewObject<UBFAppState>(Project);
			Project->RegisterCreatedObject(Project->AppState);
		}
		return Project;
	}

	void RunTasksUntilIdle()
	{
		do
		{
			WaitForBackgroundTasks();
		} while (ProcessGameThreadTasks() > 0 || HasPendingGameThreadTasks());
	}

	// A building of one level whose key plan holds open structural bay lines of a deck assembly,
	// each of ten segments zigzagging along its own row: such a bay feeds the gravity hash and no
	// analysis (a frame bay would feed the structural frames' analysis). The empty building is made
	// first, with the analysis its key plan's boundary starts; then the lines come in one action and
	// one broker batch (outside one, every new object would make the broker snapshot the whole
	// project).
	UBFBuildingData* MakeBuilding(int32 NumSegments)
	{
		UBFProjectData* Project = GetProjectWithAppState();
		UBFBuildingData* Building = nullptr;
		UBFKeyPlanData* KeyPlan = nullptr;
		{
			const FBFEventContext Action("Adding the benchmark building");
			Building = NewObject<UBFBuildingData>(Project);
			Project->BuildingDesigns.emplace_back(Building);
			Project->RegisterCreatedObject(Building);
			KeyPlan = UBFKeyPlanData::CreateKeyPlan(Project, Building, "Gravity lines");
			Building->AddKeyPlan(KeyPlan);
			Building->AddLevel(UBFLevelData::CreateLevel(Project, Building, KeyPlan, "Level"));
		}
		RunTasksUntilIdle();
		const FBFEventContext Action("Drawing the benchmark lines");
		const FBFChangeBrokerBatchScope Batch(GetBenchDataOwner().Owner->Broker);
		for (int32 Row = 0; Row < NumSegments / SegmentsPerPolyline; ++Row)
		{
			std::vector<FVector2D> Points;
			for (int32 Node = 0; Node <= SegmentsPerPolyline; ++Node)
			{
				Points.emplace_back(100.0 * Node, 20.0 * Row + (Node % 2 == 0 ? 0.0 : 10.0));
			}
			UBFPolyLineData* Line = UBFPolyLineData::CreatePolyLine(KeyPlan, UBFStructuralBayPolylineRole::StaticClass(), false, Points);
			Cast<UBFStructuralBayPolylineRole>(Line->GetRoleComponent())->GetAssembly().AssemblyType.Value = static_cast<uint32>(EBFAssemblyType::DeckAssembly);
			KeyPlan->KeyplanItems.Add(Line);
		}
		return Building;
	}

	// Made once per size; nothing it started is still running when the timing starts.
	UBFBuildingData* GetBuilding(int32 NumSegments)
	{
		// Feature flags at their defaults, kept to the end of the process.
		static FBFScopedFeatureFlags* const Flags = new FBFScopedFeatureFlags();
		(void)Flags;
		static std::map<int32, UBFBuildingData*> Made;
		UBFBuildingData*& Building = Made[NumSegments];
		if (Building == nullptr)
		{
			Building = MakeBuilding(NumSegments);
			RunTasksUntilIdle();
		}
		return Building;
	}

	FBFSpatialCacheResultSet QueryContributing(UBFBuildingData* Building)
	{
		const uint64 Feeds = static_cast<uint64>(EBFPolylineAttributes::ContributesToGravityHash);
		return BFSpatialUtils::MakeSpatialQueryContext(Building, /*bTopOfLevel=*/false, /*bRebuild=*/false).WithAttributes(Feeds).Execute(Building, -1);
	}

	void BM_UpdateGravityHash(benchmark::State& State)
	{
		UBFBuildingData* Building = GetBuilding(static_cast<int32>(State.range(0)));
		State.counters["records"] = static_cast<double>(QueryContributing(Building).Records.size());
		for (auto _ : State)
		{
			Building->UpdateGravityHash();
			benchmark::DoNotOptimize(Building->CurrentGravityHash);
		}
		State.SetComplexityN(State.range(0));
	}

	void BM_GravityHashQueryAlone(benchmark::State& State)
	{
		UBFBuildingData* Building = GetBuilding(static_cast<int32>(State.range(0)));
		QueryContributing(Building);
		for (auto _ : State)
		{
			FBFSpatialCacheResultSet Results = QueryContributing(Building);
			benchmark::DoNotOptimize(Results.Records.data());
		}
		State.SetComplexityN(State.range(0));
	}

	BENCHMARK(BM_UpdateGravityHash)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();
	BENCHMARK(BM_GravityHashQueryAlone)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

	// A run's errors: each about one product instance of its own, so every id differs.
	void FillRunErrors(FBFPipelineErrorList& Run, int32 NumErrors, uint32 Series = 0xE4404000u)
	{
		for (int32 Index = 0; Index < NumErrors; ++Index)
		{
			FBFProductInstance Instance;
			Instance.InstanceId = FGuid(Series, static_cast<uint32>(Index), 1u, 2u);
			Run.AddError(10).AddObject(Instance);
		}
	}

	// The app state's list holds the previous run's errors of the same source and kind.
	void BM_IntegrateErrors(benchmark::State& State)
	{
		const int32 NumErrors = static_cast<int32>(State.range(0));
		UBFBuildingData* Building = GetBuilding(1000);
		UBFProjectData* Project = GetProjectWithAppState();
		Project->AppState->ErrorList.Reset();
		FBFPipelineErrorList Run;
		Run.SetUp(/*InSourceKind=*/2, Building, Building);
		FillRunErrors(Run, NumErrors);
		Run.IntegrateErrors(Project, /*bForce=*/true);
		for (auto _ : State)
		{
			State.PauseTiming();
			GetBenchDataOwner().Owner->TakeOutgoingChanges();
			FillRunErrors(Run, NumErrors);
			State.ResumeTiming();
			Run.IntegrateErrors(Project, /*bForce=*/true);
		}
		State.counters["held"] = static_cast<double>(Project->AppState->ErrorList.GetErrorCount());
	}

	// The list holds the previous run's errors and, after them, as many of another kind from the
	// same source, which stay: the old ones go from between the list's start and the other kind's.
	void BM_IntegrateErrorsBesideAnotherKind(benchmark::State& State)
	{
		const int32 NumErrors = static_cast<int32>(State.range(0));
		UBFBuildingData* Building = GetBuilding(1000);
		UBFProjectData* Project = GetProjectWithAppState();
		FBFPipelineErrorList Run;
		Run.SetUp(/*InSourceKind=*/2, Building, Building);
		FBFPipelineErrorList OtherKind;
		OtherKind.SetUp(/*InSourceKind=*/3, Building, Building);
		for (auto _ : State)
		{
			State.PauseTiming();
			GetBenchDataOwner().Owner->TakeOutgoingChanges();
			Project->AppState->ErrorList.Reset();
			FillRunErrors(Run, NumErrors);
			Run.IntegrateErrors(Project, /*bForce=*/true);
			FillRunErrors(OtherKind, NumErrors, 0xE4405000u);
			OtherKind.IntegrateErrors(Project, /*bForce=*/true);
			FillRunErrors(Run, NumErrors);
			State.ResumeTiming();
			Run.IntegrateErrors(Project, /*bForce=*/true);
		}
		State.counters["held"] = static_cast<double>(Project->AppState->ErrorList.GetErrorCount());
		State.SetComplexityN(State.range(0));
	}

	BENCHMARK(BM_IntegrateErrors)->Arg(10000)->Unit(benchmark::kMillisecond);
	BENCHMARK(BM_IntegrateErrorsBesideAnotherKind)->RangeMultiplier(10)->Range(1000, 10000)->Unit(benchmark::kMillisecond)->Complexity();
}
BENCHMARK_MAIN();
