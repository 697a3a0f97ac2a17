// The product representations at scale: the style driver's tick over 50 000 product instances,
// idle and just after the selection changed (ms); rebuilding "Products" for 20 levels of 2500
// instances each (ms and entries per second); extruding a 500-point slab with 20 holes (µs).
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFCalculatedStructuralPlan.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFUpdateProductRepresentationsStage.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFDefaultProductRepresentationPusher.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFProductStyleDriver.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationManager.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"
#include "bench/Support/BenchGameWorld.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace
{
	// One building placed once, its levels full of columns of one variant.
	struct FProductsScene
	{
		FBenchGameWorld& World;
		UBFBuildingPlacementData* Placement = nullptr;
		UBFBuildingData* Building = nullptr;
		int32 NumInstances = 0;

		// Every call adds a new design option, building and variant to the process-wide project
		// and removes nothing, so a benchmark function that the library calls several times leaves
		// its earlier scenes in the project. With 20 levels of 2500 the constructor makes 50 000
		// instances, counted in NumInstances.
		FProductsScene(FBenchGameWorld& InWorld, int32 Levels, int32 PerLevel)
			: World(InWorld)
		{
			UBFProjectData* Project = World.Project;
			UBFTopLevelDesignOptionData* Option = Project->AddDesignOption(nullptr);
			Building = Make<UBFBuildingData>(Project);
			Project->BuildingDesigns.emplace_back(Building);
			FBFProductVariant Variant;
			// A new id for each scene keeps its variant from replacing the one an earlier scene
			// put into the shared pool.
			Variant.VariantId = FGuid::NewGuid();
			Variant.DisplayMaterial = EBFProductDisplayMaterial::Wood;
			Variant.Depth = Variant.Width = 20.0f;
			Variant.Length = 300.0f;
			Variant.AssetId = FGuid(1, 2, 3, 4);
			Project->Library->ProductPool.Variants.Add(Variant.VariantId, Variant);
			for (int32 LevelIndex = 0; LevelIndex < Levels; ++LevelIndex)
			{
				UBFLevelData* Level = Make<UBFLevelData>(Building);
				Level->OverriddenLevelHeight = 300.0f;
				Building->AddLevel(Level);
				// Each level gets a plan of its own before the inner loop, which adds the
				// instances straight to it.
				Level->CalculatedStructuralPlan = Make<UBFCalculatedStructuralPlan>(Level);
				for (int32 Index = 0; Index < PerLevel; ++Index)
				{
					FBFProductInstance Instance;
					Instance.InstanceId = FGuid::NewGuid();
					Instance.LevelId = Level->GetObjectId();
					Instance.VariantId = Variant.VariantId;
					Instance.Role = EBFStructuralRole::Column;
					Instance.ForwardVector = FVector(1, 0, 0);
					Instance.UpVector = FVector(0, 0, 1);
					// Columns stand in rows of 50, 600 apart both ways: index 137 on level 2 has
					// its foot at (37 * 600, 2 * 600, 600) = (22200, 1200, 600). Integer division
					// gives the row.
					const FVector Foot((Index % 50) * 600.0, (Index / 50) * 600.0, LevelIndex * 300.0);
					// The top is 300 above the foot, equal to the variant's length and the level
					// height, so a column ends where the one on the next level begins.
					Instance.PhysicalPositions = {Foot, Foot + FVector(0, 0, 300)};
					Level->CalculatedStructuralPlan->Instances.Add(Instance);
					++NumInstances;
				}
			}
			// The placement joins the canvas last, when the building already holds all its levels
			// and instances.
			Placement = Make<UBFBuildingPlacementData>(Option->Canvas);
			Placement->BuildingDesign = Building;
			Option->Canvas->AddPlaceableData(Placement);
		}

		// Creating an object and registering it with the project go together here. It needs only
		// World, so the constructor can call it while Building and Placement are still null.
		template <typename T> T* Make(UObject* Outer) const
		{
			T* Object = NewObject<T>(Outer);
			World.Project->RegisterCreatedObject(Object);
			return Object;
		}
	};

	FBenchGameWorld& GetWorld()
	{
		// Built on the first call and shared by all benchmarks. Holding it by a pointer that is
		// never deleted means no destructor runs for it at process exit.
		static FBenchGameWorld* const World = new FBenchGameWorld();
		return *World;
	}

	FBFRepresentationManager& Representations() { return *BFInitializedSingleton<FBFRepresentationManager>::Pin(); }

	UBFSelectionData& Selection() { return *GetWorld().Project->GetDataOwner()->GetSelectionData(); }

	void BM_StyleDriverIdle(benchmark::State& State)
	{
		FProductsScene Scene(GetWorld(), 20, 2500);
		// One update ahead of the loop does the first-time work, so the timed ones find nothing
		// changed since the update before.
		UpdateProductRepresentationStyles(*Scene.Placement, nullptr);
		for (auto _ : State)
		{
			UpdateProductRepresentationStyles(*Scene.Placement, nullptr);
		}
		State.counters["instances"] = Scene.NumInstances;
	}
	BENCHMARK(BM_StyleDriverIdle)->Unit(benchmark::kMillisecond);

	void BM_StyleDriverAfterSelectionChange(benchmark::State& State)
	{
		FProductsScene Scene(GetWorld(), 20, 2500);
		UpdateProductRepresentationStyles(*Scene.Placement, nullptr);
		// Counts up so that every pass selects a key not used before in this call; a repeated key
		// might not count as a change.
		uint32 Next = 0;
		int64_t Installs = 0;
		for (auto _ : State)
		{
			// Changing the selection and clearing the dirty mark are preparation and stay out of
			// the measured time.
			State.PauseTiming();
			Selection().AddSelectedProductObject(FBFProductInstanceKey{FGuid(++Next, 1, 1, 1), FGuid(1, 1, 1, 1)});
			// Cleared after the selection change and before the update, so that IsDirty below
			// reports on this update alone.
			Representations().ClearDirty();
			State.ResumeTiming();
			UpdateProductRepresentationStyles(*Scene.Placement, nullptr);
			Installs += Representations().IsDirty() ? 1 : 0;
		}
		// Averaged over the iterations: 1 means that every update left the manager dirty, 0.5
		// every second one.
		State.counters["installs_per_tick"] = benchmark::Counter(static_cast<double>(Installs), benchmark::Counter::kAvgIterations);
	}
	BENCHMARK(BM_StyleDriverAfterSelectionChange)->Unit(benchmark::kMillisecond);

	void BM_RebuildProductsRepresentation(benchmark::State& State)
	{
		FProductsScene Scene(GetWorld(), 20, 2500);
		FBFStructuralProductsPipelineData Data;
		// The stage is given the address of Data, which is declared first and therefore destroyed
		// after it.
		FBFUpdateProductRepresentationsStage Stage(&Data);
		// Found once outside the loop, so the time covers the rebuild and not the search for
		// placements.
		const std::vector<FBFProductRepresentationPlacement> Placements = FBFUpdateProductRepresentationsStage::FindPlacements(*Scene.Building);
		FBFDefaultProductRepresentationPusher Pusher;
		for (auto _ : State)
		{
			Pusher.RebuildProductsRepresentation(Stage, Placements);
		}
		// The library multiplies the value by the iterations and divides by the time: 50 000
		// entries at 10 ms a pass are reported as 5 million per second.
		State.counters["entries_per_s"] = benchmark::Counter(static_cast<double>(Scene.NumInstances), benchmark::Counter::kIsIterationInvariantRate);
	}
	BENCHMARK(BM_RebuildProductsRepresentation)->Unit(benchmark::kMillisecond);

	// A 500-point circle of radius 5000 with 20 square holes inside it.
	FBFPolygon2D MakeSlab()
	{
		// Starts with one empty ring for the circle; the holes are appended behind it.
		std::vector<std::vector<FVector2D>> Rings(1);
		for (int32 Index = 0; Index < 500; ++Index)
		{
			// Steps of 0.72 degrees. Index 500 would fall on the first point again, so the loop
			// stops at 499 and the ring does not repeat its start.
			const double Angle = 2.0 * std::numbers::pi * Index / 500.0;
			Rings[0].emplace_back(5000.0 * std::cos(Angle), 5000.0 * std::sin(Angle));
		}
		for (int32 Hole = 0; Hole < 20; ++Hole)
		{
			// Five columns by four rows: hole 7 has its corner at (0, -500). The corner farthest
			// from the centre is (2300, 1800), about 2920 away, well inside the radius of 5000.
			const double X = -2000.0 + (Hole % 5) * 1000.0;
			const double Y = -1500.0 + (Hole / 5) * 1000.0;
			Rings.push_back({FVector2D(X, Y), FVector2D(X + 300, Y), FVector2D(X + 300, Y + 300), FVector2D(X, Y + 300)});
		}
		return FBFPolygon2D(Rings);
	}

	void BM_AddExtrudedPolygon(benchmark::State& State)
	{
		// Called only for its effect: the shared world is constructed before the representation
		// manager is used.
		GetWorld();
		const FBFPolygon2D Slab = MakeSlab();
		const auto Handle = Representations().GetOrCreateRepresentation("Bench slab", {});
		std::size_t Quads = 0;
		for (auto _ : State)
		{
			// The update object lives for one pass, so its destruction is part of the measured
			// time, and its content has to be read before the pass ends.
			FBFRepresentationUpdate Update = Representations().BeginUpdate(Handle);
			Update.AddExtrudedPolygon(FGuid(1, 1, 1, 1), FPlane(0.0, 0.0, 1.0, 300.0), Slab, 15.0, std::nullopt, 0.0f);
			Quads = Update.GetContent().Entries.size();
			benchmark::DoNotOptimize(Quads);
		}
		State.counters["quads"] = static_cast<double>(Quads);
	}
	BENCHMARK(BM_AddExtrudedPolygon)->Unit(benchmark::kMicrosecond);
}

// The benchmarks run in the order of their registration unless asked otherwise, so the idle case
// comes before the one that adds to the shared selection.
BENCHMARK_MAIN();
