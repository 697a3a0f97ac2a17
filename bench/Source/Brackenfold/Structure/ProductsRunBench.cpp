// The whole structural products run of a 10-level building on one key plan drawn as the corridor
// module in a grid (corridor walls of two continuous layers, three partitions, two frame bays of
// columns, beams, purlins and their connectors), at about 100 and 1,000 polylines: ms for a first
// run (no previous instances) and for a rerun that changes nothing, with the five slowest stages
// of the run in the label; the per-polyline counter gives the growth per decade. And the merge of
// one level alone at 10,000 instances: everything new, and nothing changed.
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFCalculatedStructuralPlan.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFLibraryData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Enums/BFAssemblyType.h"
#include "Source/Brackenfold/Enums/BFFramingType.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFNonStructuralWallsPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralFramesPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralProductsPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFMergeProductInstancesStage.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "bench/Support/BenchDataOwner.h"
#include "tests/Source/Brackenfold/Structure/ProductsDataFigures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{
	constexpr int32 NumLevels = 10;
	constexpr int32 PolylinesPerModule = 7;
	constexpr double ModuleWidth = 2200.0;
	constexpr double ModuleDepth = 1400.0;

	using FClock = std::chrono::steady_clock;

	void RunOut()
	{
		do
		{
			WaitForBackgroundTasks();
		} while (ProcessGameThreadTasks() > 0 || HasPendingGameThreadTasks());
	}

	FGuid ProductId(uint32 Number) { return FGuid(0xBE7C0100u, Number, 3u, 4u); }
	FGuid VariantId(uint32 Number) { return FGuid(0xBE7C0101u, Number, 3u, 4u); }

	FBFStructuralProductPrecursor MakePrecursor(EBFStructuralRole Role, uint32 Number, EBFFramingType Framing = EBFFramingType::Undefined)
	{
		FBFStructuralProductPrecursor Precursor;
		Precursor.ProductId = ProductId(Number);
		Precursor.DefaultVariant = VariantId(Number);
		Precursor.Role = Role;
		Precursor.FramingType = Framing;
		return Precursor;
	}

	// The time of each stage of the products run, from one stage's start to the next one's.
	class FStageClock
	{
	public:
		FStageClock()
		{
			FBFPipelineStage::SetRunHook([this](const FBFPipelineStage& Stage, bool) { Enter(Stage); });
		}
		~FStageClock() { FBFPipelineStage::SetRunHook({}); }

		void Start() { Last.reset(); }
		void Stop() { Enter(nullptr); }

		// The five slowest stages over everything timed, in ms per run.
		std::string Slowest(int64 Runs) const
		{
			std::vector<std::pair<double, std::string>> Sorted;
			for (const auto& [Name, Seconds] : Totals)
			{
				Sorted.emplace_back(Seconds, Name);
			}
			std::sort(Sorted.rbegin(), Sorted.rend());
			std::string Text;
			for (std::size_t Index = 0; Index < Sorted.size() && Index < 5; ++Index)
			{
				Text += (Index > 0 ? ", " : "") + Sorted[Index].second + " "
					+ std::to_string(static_cast<int64>(std::lround(1000.0 * Sorted[Index].first / static_cast<double>(Runs)))) + " ms";
			}
			return Text;
		}

	private:
		void Enter(const FBFPipelineStage& Stage) { Enter(&Stage); }
		void Enter(const FBFPipelineStage* Stage)
		{
			const FClock::time_point Now = FClock::now();
			if (Last.has_value())
			{
				Totals[LastName] += std::chrono::duration<double>(Now - *Last).count();
			}
			if (Stage == nullptr)
			{
				Last.reset();
				return;
			}
			Last = Now;
			LastName = NameOf(*Stage);
		}

		static std::string NameOf(const FBFPipelineStage& Stage)
		{
			std::string Name = typeid(Stage).name();
			Name.erase(0, Name.find_first_not_of("0123456789"));
			if (Name.starts_with("FBF"))
			{
				Name.erase(0, 3);
			}
			return Name;
		}

		std::optional<FClock::time_point> Last;
		std::string LastName;
		std::map<std::string, double> Totals;
	};

	// The process's project, with the products and variants the corridor modules name.
	class FBenchProject
	{
	public:
		FBenchProject()
			: Project(GetBenchDataOwner().Project)
		{
			Project->Library = NewObject<UBFLibraryData>(Project);
			for (uint32 Number = 1; Number <= 12; ++Number)
			{
				FBFProductVariant Variant;
				Variant.VariantId = VariantId(Number);
				Variant.ProductId = ProductId(Number);
				Variant.Thickness = 10.0f;
				Variant.Width = 10.0f;
				Variant.Depth = 20.0f;
				Project->Library->ProductPool.Products.Add(ProductId(Number), FBFProduct());
				Project->Library->ProductPool.Variants.Add(VariantId(Number), Variant);
			}
		}

		FBFScopedFeatureFlags Flags;
		UBFProjectData* Project = nullptr;
	};

	FBenchProject& GetBenchProject()
	{
		// Kept to the end of the process, past the benchmarks' own teardown.
		static FBenchProject* Bench = new FBenchProject();
		return *Bench;
	}

	// Ten levels on one key plan of corridor modules in a grid, with published frames and walls.
	class FCorridorGridBuilding
	{
	public:
		explicit FCorridorGridBuilding(int32 NumPolylines)
			: Project(GetBenchProject().Project)
		{
			Building = NewObject<UBFBuildingData>(Project);
			Project->BuildingDesigns.emplace_back(Building);
			Project->RegisterCreatedObject(Building);
			KeyPlan = UBFKeyPlanData::CreateKeyPlan(Project, Building, "Corridor grid");
			Building->AddKeyPlan(KeyPlan);

			const int32 NumModules = (NumPolylines + PolylinesPerModule - 1) / PolylinesPerModule;
			const int32 PerRow = static_cast<int32>(std::ceil(std::sqrt(static_cast<double>(NumModules))));
			for (int32 Module = 0; Module < NumModules; ++Module)
			{
				AddModule(FVector2D(ModuleWidth * (Module % PerRow), ModuleDepth * (Module / PerRow)));
			}
			for (int32 Index = 0; Index < NumLevels; ++Index)
			{
				UBFLevelData* Level = UBFLevelData::CreateLevel(Project, Building, KeyPlan, "Level " + std::to_string(Index));
				Building->AddLevel(Level);
				Level->SetOverriddenLevelHeight(300.0f);
			}
			RunOut();
			FBFStructuralFramesPipelineManager::Get().GetOrCreatePipeline(KeyPlan, /*bPrune=*/false)->Run(Project);
			FBFNonStructuralWallsPipelineManager::Get().GetOrCreatePipeline(KeyPlan, /*bPrune=*/false)->Run(Project);
			RunOut();
			Products = FBFStructuralProductsPipelineManager::Get().GetOrCreatePipeline(Building, /*bPrune=*/false);
		}

		void Run()
		{
			Products->Run(Project);
			RunOut();
		}

		// As after a load of a project that was never run: no level holds instances.
		void ForgetInstances()
		{
			for (UBFLevelData* Level : Building->GetLevels())
			{
				Level->CalculatedStructuralPlan = nullptr;
			}
		}

		int64 InstanceCount() const
		{
			int64 Count = 0;
			for (UBFLevelData* Level : Building->GetLevels())
			{
				Count += Level->CalculatedStructuralPlan != nullptr
					? static_cast<int64>(Level->CalculatedStructuralPlan->Instances.GetOrderedStructIds().size())
					: 0;
			}
			return Count;
		}

		UBFProjectData* Project = nullptr;
		UBFBuildingData* Building = nullptr;
		UBFKeyPlanData* KeyPlan = nullptr;
		std::shared_ptr<FBFStructuralProductsPipeline> Products;

	private:
		UBFPolyLineData* AddLine(UClass* Role, bool bClosed, const FVector2D& At, std::vector<FVector2D> Points)
		{
			for (FVector2D& Point : Points)
			{
				Point += At;
			}
			UBFPolyLineData* Line = UBFPolyLineData::CreatePolyLine(KeyPlan, Role, bClosed, Points);
			KeyPlan->KeyplanItems.Add(Line);
			return Line;
		}

		static FBFProductAssembly& AssemblyOf(UBFPolyLineData* Line)
		{
			return Cast<UBFStructuralBayPolylineRole>(Line->GetRoleComponent())->GetAssembly();
		}

		// The corridor module of the structural corridor tests, its corner at At.
		void AddModule(const FVector2D& At)
		{
			for (const double Y : {500.0, 700.0})
			{
				UBFPolyLineData* Wall = AddLine(UBFStructuralBayPolylineRole::StaticClass(), false, At, {{0, Y}, {2000, Y}});
				Wall->SetPriority(7);
				FBFProductAssembly& Assembly = AssemblyOf(Wall);
				Assembly.AssemblyType.Value = static_cast<uint32>(EBFAssemblyType::WallAssembly);
				Assembly.bIsGravityStructure = true;
				Assembly.bIsProgramPartition = true;
				Assembly.FramingType = EBFFramingType::Continuous;
				const FBFStructuralProductPrecursor Layer = MakePrecursor(EBFStructuralRole::StructuralWall, 1, EBFFramingType::Continuous);
				Assembly.Products = {Layer, Layer, MakePrecursor(EBFStructuralRole::WallToFoundationConnector, 10),
					MakePrecursor(EBFStructuralRole::WallToWallConnector, 11)};
			}
			for (const auto& [From, To] : {std::pair(FVector2D(1000, 0), FVector2D(1000, 500)), std::pair(FVector2D(700, 700), FVector2D(700, 1200)),
					 std::pair(FVector2D(1400, 700), FVector2D(1400, 1200))})
			{
				UBFPolyLineData* Partition = AddLine(UBFStructuralBayPolylineRole::StaticClass(), false, At, {From, To});
				FBFProductAssembly& Assembly = AssemblyOf(Partition);
				Assembly.AssemblyType.Value = static_cast<uint32>(EBFAssemblyType::WallAssembly);
				Assembly.bIsProgramPartition = true;
				Assembly.Products = {MakePrecursor(EBFStructuralRole::Wall, 12, EBFFramingType::Platform)};
			}
			for (const double Y : {0.0, 700.0})
			{
				UBFPolyLineData* Bay =
					AddLine(UBFStructuralBayPolylineRole::StaticClass(), true, At, {{0, Y}, {2000, Y}, {2000, Y + 500}, {0, Y + 500}});
				Bay->SetPriority(5);
				FBFProductAssembly& Assembly = AssemblyOf(Bay);
				Assembly.AssemblyType.Value = static_cast<uint32>(EBFAssemblyType::FrameAssembly);
				Assembly.bIsGravityStructure = true;
				Assembly.Products = {MakePrecursor(EBFStructuralRole::Column, 2), MakePrecursor(EBFStructuralRole::PrimaryBeam, 3),
					MakePrecursor(EBFStructuralRole::SecondaryBeam, 4), MakePrecursor(EBFStructuralRole::BeamToColumnConnector, 5),
					MakePrecursor(EBFStructuralRole::BeamToBeamConnector, 6), MakePrecursor(EBFStructuralRole::BeamToWallConnector, 7),
					MakePrecursor(EBFStructuralRole::ColumnToColumnConnector, 8),
					MakePrecursor(EBFStructuralRole::ColumnToFoundationConnector, 9)};
				Assembly.NumPurlins = Y == 0.0 ? 3 : 0;
			}
		}
	};

	// Built once per size for both runs: drawing the grid polyline by polyline is slow.
	FCorridorGridBuilding& GetBuilding(int32 NumPolylines)
	{
		// Kept to the end of the process, past the benchmarks' own teardown.
		static std::map<int32, FCorridorGridBuilding*> Buildings;
		FCorridorGridBuilding*& Building = Buildings[NumPolylines];
		if (Building == nullptr)
		{
			Building = new FCorridorGridBuilding(NumPolylines);
		}
		return *Building;
	}

	benchmark::Counter PerPolyline(benchmark::State& State)
	{
		return benchmark::Counter(static_cast<double>(State.iterations()) * static_cast<double>(State.range(0)),
			benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
	}

	void RunProducts(benchmark::State& State, bool bFirstRun)
	{
		FCorridorGridBuilding& Building = GetBuilding(static_cast<int32>(State.range(0)));
		Building.Run();
		FStageClock Stages;
		for (auto _ : State)
		{
			if (bFirstRun)
			{
				State.PauseTiming();
				Building.ForgetInstances();
				State.ResumeTiming();
			}
			Stages.Start();
			Building.Run();
			Stages.Stop();
		}
		State.counters["instances"] = static_cast<double>(Building.InstanceCount());
		State.counters["per_polyline"] = PerPolyline(State);
		State.SetLabel(Stages.Slowest(static_cast<int64>(State.iterations())));
	}

	void BM_ProductsFirstRun(benchmark::State& State) { RunProducts(State, /*bFirstRun=*/true); }
	void BM_ProductsNoChangeRerun(benchmark::State& State) { RunProducts(State, /*bFirstRun=*/false); }
	BENCHMARK(BM_ProductsFirstRun)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
	BENCHMARK(BM_ProductsNoChangeRerun)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

	// One level of columns in a row: every instance new (range 0) or every one unchanged (1).
	void BM_MergeLevel(benchmark::State& State)
	{
		constexpr int32 NumInstances = 10000;
		const bool bUnchanged = State.range(0) == 1;
		GetBenchProject();
		std::unique_ptr<FBFStructuralProductsPipelineData> Data = StructureTest::MakeProductsData(1);
		FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();
		Working.PreviousInstancePools.resize(1);
		for (int32 Index = 0; Index < NumInstances; ++Index)
		{
			FBFProductInstance Instance = StructureTest::Described(7, 1, EBFStructuralRole::Column, Index);
			Instance.InstanceId = FGuid(0xBE7C0200u, static_cast<uint32>(Index), 5u, 6u);
			Instance.SetLogicalPositions({FVector(10.0 * Index, 0, 0), FVector(10.0 * Index, 0, 300)});
			Instance.PhysicalPositions = Instance.GetLogicalPositions();
			Working.FrameLevelData[0].ProductInstances.Add(Instance);
			if (bUnchanged)
			{
				Working.PreviousInstancePools[0].Add(Instance);
			}
		}
		FBFMergeProductInstancesStage Stage(Data.get());
		for (auto _ : State)
		{
			Stage.Execute(nullptr);
			benchmark::DoNotOptimize(Working.LevelProductUpdates[0].ChangedInstanceIds.data());
		}
		State.SetLabel(bUnchanged ? "10,000 unchanged" : "10,000 new");
		State.counters["changed"] = static_cast<double>(Working.LevelProductUpdates[0].ChangedInstanceIds.size());
	}
	BENCHMARK(BM_MergeLevel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}
