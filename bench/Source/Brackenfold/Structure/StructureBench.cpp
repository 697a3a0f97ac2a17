// The structural products' first stage for a building of 30 levels on one key plan of 1,000 frame
// lines: the whole stage, its copy time per level, and how long one copy of the published frames
// results holds the frames pipeline's results lock (the frames publish stage waits on that lock);
// and the finalisation of one product instance.
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Enums/BFAssemblyType.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFNonStructuralWallsPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralFramesPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFExtractBuildingStructureStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFProductInstanceIdentity.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "bench/Support/BenchDataOwner.h"
#include "bench/Support/PerOperation.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace
{
	constexpr int32 NumLevels = 30;
	constexpr int32 NumPolylines = 1000;

	void RunOut()
	{
		do
		{
			WaitForBackgroundTasks();
		} while (ProcessGameThreadTasks() > 0 || HasPendingGameThreadTasks());
	}

	FBFStructuralProductPrecursor MakePrecursor(EBFStructuralRole Role, uint32 Number)
	{
		FBFStructuralProductPrecursor Precursor;
		Precursor.ProductId = FGuid(0xBE7C0000u, Number, 1u, 2u);
		Precursor.DefaultVariant = FGuid(0xBE7C0001u, Number, 1u, 2u);
		Precursor.Role = Role;
		return Precursor;
	}

	// A building of 30 levels on one key plan of 1,000 frame lines, whose frames and walls results
	// are published.
	class FBenchBuilding
	{
	public:
		FBenchBuilding()
			: Project(GetBenchDataOwner().Project)
		{
			Building = NewObject<UBFBuildingData>(Project);
			Project->BuildingDesigns.emplace_back(Building);
			Project->RegisterCreatedObject(Building);
			KeyPlan = UBFKeyPlanData::CreateKeyPlan(Project, Building, "Bench");
			Building->AddKeyPlan(KeyPlan);
			for (int32 Index = 0; Index < NumPolylines; ++Index)
			{
				const double X = 100.0 * (Index % 40);
				const double Y = 100.0 * (Index / 40);
				UBFPolyLineData* Line = UBFPolyLineData::CreatePolyLine(
					KeyPlan, UBFStructuralBayPolylineRole::StaticClass(), false, {FVector2D(X, Y), FVector2D(X + 60.0, Y)});
				FBFProductAssembly& Assembly = Cast<UBFStructuralBayPolylineRole>(Line->GetRoleComponent())->GetAssembly();
				Assembly.AssemblyType.Value = static_cast<uint32>(EBFAssemblyType::FrameAssembly);
				Assembly.Products = {MakePrecursor(EBFStructuralRole::Column, 1), MakePrecursor(EBFStructuralRole::PrimaryBeam, 2)};
				KeyPlan->KeyplanItems.Add(Line);
			}
			for (int32 Index = 0; Index < NumLevels; ++Index)
			{
				Building->AddLevel(UBFLevelData::CreateLevel(Project, Building, KeyPlan, "Level " + std::to_string(Index)));
			}
			RunOut();
			Frames = FBFStructuralFramesPipelineManager::Get().GetOrCreatePipeline(KeyPlan, /*bPrune=*/false);
			Frames->Run(Project);
			FBFNonStructuralWallsPipelineManager::Get().GetOrCreatePipeline(KeyPlan, /*bPrune=*/false)->Run(Project);
			RunOut();
		}

		~FBenchBuilding()
		{
			RunOut();
			Frames.reset();
		}

		FBFScopedFeatureFlags Flags;
		UBFProjectData* Project = nullptr;
		UBFBuildingData* Building = nullptr;
		UBFKeyPlanData* KeyPlan = nullptr;
		std::shared_ptr<FBFStructuralFramesPipeline> Frames;
	};

	// Built once for both benchmarks of the building: drawing 1,000 polylines one by one is slow.
	FBenchBuilding& GetBenchBuilding()
	{
		// Kept to the end of the process, past the benchmarks' own teardown.
		static FBenchBuilding* Bench = new FBenchBuilding();
		return *Bench;
	}

	void BM_ExtractBuildingStructure(benchmark::State& State)
	{
		FBenchBuilding& Bench = GetBenchBuilding();
		FBFStructuralProductsPipelineData Data;
		FBFExtractBuildingStructureStage Stage(&Data);
		for (auto _ : State)
		{
			Stage.bAborted = false;
			Stage.Execute(Bench.Building);
			benchmark::DoNotOptimize(Data.GetWorkingData());
		}
		State.counters["per_level"] = PerOperation(State, NumLevels);
		State.SetLabel(Stage.bAborted ? "aborted" : "30 levels, one key plan of 1000 frame lines");
	}
	BENCHMARK(BM_ExtractBuildingStructure)->Unit(benchmark::kMillisecond)->UseRealTime();

	// One copy of the published block: the whole copy is taken under the results lock.
	void BM_ResultsLockHeldPerCopy(benchmark::State& State)
	{
		FBenchBuilding& Bench = GetBenchBuilding();
		FBFKeyPlanDataBlock Copy;
		for (auto _ : State)
		{
			Bench.Frames->CopyPublishedResults(Copy);
			benchmark::DoNotOptimize(Copy.RunStamp);
		}
		State.SetLabel("nodes: " + std::to_string(Copy.InputSet.Graph.VertexIds.Num()));
	}
	BENCHMARK(BM_ResultsLockHeldPerCopy)->Unit(benchmark::kMicrosecond)->UseRealTime();

	void BM_FinalizeProductInstance(benchmark::State& State)
	{
		constexpr int32 NumInstances = 4096;
		FBFStructuralProductsPipelineData Data;
		Data.ResetWorkingData(1);
		Data.GetWorkingData()->LevelIds.push_back(FGuid(1u, 2u, 3u, 4u));
		FBFKeyPlanDataBlock& Block = Data.GetWorkingData()->FrameLevelData[0];
		FBFProductInstance Instance;
		Instance.OwnerId = FGuid(5u, 6u, 7u, 8u);
		Instance.ProductId = FGuid(9u, 10u, 11u, 12u);
		Instance.Role = EBFStructuralRole::PrimaryBeam;
		const FGuid DefaultVariant(13u, 14u, 15u, 16u);
		for (auto _ : State)
		{
			Block.SignatureCounts.Reset();
			for (int32 Index = 0; Index < NumInstances; ++Index)
			{
				Instance.PrecursorIndex = Index / 2;
				BF::BuildingAnalysis::FinalizeProductInstance(Instance, Block, Data, 0, DefaultVariant);
				benchmark::DoNotOptimize(Instance.InstanceId);
			}
		}
		State.counters["per_instance"] = PerOperation(State, NumInstances);
	}
	BENCHMARK(BM_FinalizeProductInstance)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_MAIN();
