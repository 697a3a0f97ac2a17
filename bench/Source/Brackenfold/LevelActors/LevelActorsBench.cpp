// The level actors' hot paths: spawning the level actors of 20 levels, each on its own key plan
// of 200 wall polylines and 50 typed spaces, as the building actor spawns them inside one action
// (milliseconds per spawn of all 20 with their children up to the action's end, and actors per
// second; the meshes they request are delivered outside the timing); and one frame of the calculated deck and structural
// plan actors of a focused level in plan view over 5000 products (milliseconds per frame, and the
// lines queued per frame).
#include "Platform/Object/Reflection/Registration.h"
#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/Actors/DataViz/BFCalculatedDeckActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFCalculatedStructuralPlanActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFLevelDataActor.h"
#include "Source/Brackenfold/Components/BFCameraControlComponent.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFCalculatedStructuralPlan.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Data/BFVisibilityStateOwner.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Enums/BFCameraMode.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "bench/Support/BenchGameWorld.h"
#include "tests/Source/Brackenfold/Support/SmallProject.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

// Tuneables whose light theme the benchmark styles.
class UBenchLevelTuneables : public UBFTuneables
{
	DECLARE_CLASS(UBenchLevelTuneables, UBFTuneables)

public:
	FBFTheme& Light() { return LightMode; }
};

IMPLEMENT_CLASS(UBenchLevelTuneables, "/Script/BrackenfoldBench") {}

namespace
{
	constexpr int32 Levels = 20;
	constexpr int32 PolylinesPerLevel = 200;
	constexpr int32 SpacesPerLevel = 50;
	constexpr int32 Products = 5000;
	const FGuid ColumnVariant(0xbe4c0001u, 1u, 0u, 0u);
	const FGuid BeamVariant(0xbe4c0001u, 2u, 0u, 0u);
	const FGuid ToppingVariant(0xbe4c0001u, 3u, 0u, 0u);

	// The benchmark's project: one design option placing one building of 20 levels, each on its own
	// key plan; the first level focused, seen from above in plan view, with a calculated structural
	// plan of 5000 products.
	struct FLevelsWorld : FBenchGameWorld
	{
		UBFTopLevelDesignOptionData* Option = nullptr;
		UBFBuildingData* Building = nullptr;
		UBFBuildingPlacementData* Placement = nullptr;
		std::vector<UBFLevelData*> LevelList;
		ABFLevelDataActor* FramedLevel = nullptr;

		FLevelsWorld()
		{
			UBenchLevelTuneables* Tuneables = NewObject<UBenchLevelTuneables>(GameInstance);
			GameInstance->TuneableDataAsset = Tuneables;
			StyleStructuralRoles(Tuneables->Light());
			ShowEveryLayer();
			auto* Controller = Cast<ABFPlayerControllerV2>(World->GetFirstPlayerController());
			{
				// One action, and one snapshot of the broker for everything made instead of one per object.
				FBFEventContext Action("Building the benchmark's levels");
				FBFChangeBrokerBatchScope Batch(Controller->ProjectDataOwner->Broker);
				BuildProject();
			}
			Project->AppState->VisibilityStateOwner = NewObject<UBFVisibilityStateOwner>(Project->AppState);
			Project->AppState->VisibilityStateOwner->BindDataEvents(Project);
			UBFFocusManager* Focus = Controller->ToolsManager->FocusManager;
			Focus->ResetFocusForDefaultProject(Project);
			Focus->SetNewFocusChain(Project, {Option, Placement, LevelList.front()});
			ABFCameraPawn* Pawn = World->SpawnActor<ABFCameraPawn>();
			Controller->Possess(Pawn);
			Pawn->SetActorLocation(FVector(0.0, 0.0, 100000.0));
			Pawn->ControlComponent->SetCameraMode(EBFCameraMode::Plan);
			ProcessGameThreadTasks();
			FramedLevel = SpawnLevelActor(LevelList.front());
			DeliverMeshes();
		}

		static void StyleStructuralRoles(FBFTheme& Theme)
		{
			FBFLineActorSettings Style;
			Style.LineSize = 2.0f;
			for (const EBFStructuralRole Role : {EBFStructuralRole::StructuralTopping, EBFStructuralRole::PrimaryBeam, EBFStructuralRole::Column,
					 EBFStructuralRole::Wall})
			{
				Theme.StructuralRoleToLine.Add(Role, Style);
			}
		}

		static void ShowEveryLayer()
		{
			std::vector<EBFVisibilityLayerName> Layers;
			for (int32 Layer = 0; Layer < static_cast<int32>(EBFVisibilityLayerName::Count); ++Layer)
			{
				Layers.push_back(static_cast<EBFVisibilityLayerName>(Layer));
			}
			FBFVisibilityManager::SetLayerFlags(Layers, /*bVisible=*/true, /*bEditable=*/std::nullopt);
		}

		// A 20 × 10 grid of walls 100 apart over a 2000 × 1000 boundary; 50 rooms of 200 × 200 along it.
		void BuildProject()
		{
			Option = Project->AddDesignOption(nullptr);
			Building = FBFSmallProject::Register<UBFBuildingData>(Project, Project);
			Project->BuildingDesigns.emplace_back(Building);
			UBFSpaceTypeData* Office = FBFSmallProject::AddSpaceType(Project, "Office", FLinearColor(0.8f, 0.1f, 0.1f, 1.0f));
			for (int32 Index = 0; Index < Levels; ++Index)
			{
				UBFKeyPlanData* KeyPlan = FBFSmallProject::Register<UBFKeyPlanData>(Project, Building);
				KeyPlan->Name = "Plan " + std::to_string(Index);
				Building->AddKeyPlan(KeyPlan);
				FBFSmallProject::AddPolyline(Project, KeyPlan, UBFBoundaryPolylineRole::StaticClass(), /*bClosed=*/true,
					{{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}});
				for (int32 Line = 0; Line < PolylinesPerLevel; ++Line)
				{
					const double X = 100.0 * (Line % 20);
					const double Y = 100.0 * (Line / 20);
					FBFSmallProject::AddPolyline(
						Project, KeyPlan, UBFSpatialPolylineRole::StaticClass(), /*bClosed=*/false, {{X, Y}, {X + 90.0, Y}});
				}
				for (int32 Space = 0; Space < SpacesPerLevel; ++Space)
				{
					const double X = 200.0 * (Space % 10);
					const double Y = 200.0 * (Space / 10);
					FBFSmallProject::AddSpace(Project, KeyPlan, Office, {{X, Y}, {X + 200, Y}, {X + 200, Y + 200}, {X, Y + 200}});
				}
				UBFLevelData* Level = FBFSmallProject::Register<UBFLevelData>(Project, Building);
				Level->LevelName = "Level " + std::to_string(Index + 1);
				Level->KeyPlan = KeyPlan;
				Level->OverriddenLevelHeight = 300.0f;
				Building->AddLevel(Level);
				LevelList.push_back(Level);
			}
			Placement = FBFSmallProject::Register<UBFBuildingPlacementData>(Project, Option->Canvas);
			Placement->BuildingDesign = Building;
			Option->Canvas->AddPlaceableData(Placement);
		}

		// A quarter each of columns, primary beams, secondary beams and toppings, on a grid.
		void AddProducts(UBFLevelData* Level)
		{
			FBFProductVariant Column;
			Column.Width = 30.0f;
			Column.Depth = 30.0f;
			FBFProductVariant Beam;
			Beam.Width = 20.0f;
			FBFProductVariant Topping;
			Topping.Thickness = 15.0f;
			Project->Library->ProductPool.Variants.Add(ColumnVariant, Column);
			Project->Library->ProductPool.Variants.Add(BeamVariant, Beam);
			Project->Library->ProductPool.Variants.Add(ToppingVariant, Topping);
			UBFCalculatedStructuralPlan* Plan = NewObject<UBFCalculatedStructuralPlan>(Level);
			Level->CalculatedStructuralPlan = Plan;
			for (int32 Index = 0; Index < Products; ++Index)
			{
				const double X = 100.0 * (Index % 50);
				const double Y = 100.0 * (Index / 50);
				FBFProductInstance Instance;
				Instance.InstanceId = FGuid::NewGuid();
				switch (Index % 4)
				{
				case 0:
					Instance.Role = EBFStructuralRole::Column;
					Instance.VariantId = ColumnVariant;
					Instance.UpVector = FVector(1.0, 0.0, 0.0);
					Instance.PhysicalPositions = {FVector(X, Y, 0.0), FVector(X, Y, 300.0)};
					break;
				case 1:
				case 2:
					Instance.Role = Index % 4 == 1 ? EBFStructuralRole::PrimaryBeam : EBFStructuralRole::SecondaryBeam;
					Instance.VariantId = BeamVariant;
					Instance.PhysicalPositions = {FVector(X, Y, 300.0), FVector(X + 100.0, Y, 300.0)};
					break;
				default:
					Instance.Role = EBFStructuralRole::StructuralTopping;
					Instance.VariantId = ToppingVariant;
					Instance.PhysicalPositions = {FVector(X, Y, 300.0)};
					Instance.SetLogicalPositions({FVector(X, Y, 0), FVector(X + 100, Y, 0), FVector(X + 100, Y + 100, 0), FVector(X, Y + 100, 0)});
					Instance.bTopOfStack = true;
					break;
				}
				Plan->Instances.Add(Instance);
			}
		}

		// As the building actor spawns it.
		ABFLevelDataActor* SpawnLevelActor(UBFLevelData* Level)
		{
			const FTransform At(FVector(0.0, 0.0, Building->GetLevelElevation(FBFDataObjectKey(Level))));
			ABFLevelDataActor* Actor = World->SpawnActorDeferred<ABFLevelDataActor>(nullptr, At);
			Actor->BuildingData = Building;
			Actor->DesignOptionData = Option;
			Actor->LevelData = Level;
			Actor->PlacementData = Placement;
			Actor->FocusableData = Level;
			Actor->FinishSpawning(At);
			return Actor;
		}

		// Until the mesh requests made so far are delivered.
		static void DeliverMeshes()
		{
			for (int32 Round = 0; Round < 1000; ++Round)
			{
				WaitForBackgroundTasks();
				if (ProcessGameThreadTasks() == 0)
				{
					return;
				}
			}
		}
	};

	FLevelsWorld& GetWorld()
	{
		static FLevelsWorld* const Made = new FLevelsWorld();
		return *Made;
	}

	void BM_SpawnLevelActorsOfTwentyLevels(benchmark::State& State)
	{
		FLevelsWorld& Levels = GetWorld();
		size_t Actors = 0;
		for (auto _ : State)
		{
			std::vector<ABFLevelDataActor*> Spawned;
			auto Action = std::make_unique<FBFEventContext>("Spawning the benchmark's level actors");
			for (UBFLevelData* Level : Levels.LevelList)
			{
				Spawned.push_back(Levels.SpawnLevelActor(Level));
			}
			// The action's end sends the mesh requests off.
			Action.reset();
			State.PauseTiming();
			Actors = Spawned.size();
			for (const ABFLevelDataActor* Actor : Spawned)
			{
				Actors += Actor->GetChildActors().size();
			}
			FLevelsWorld::DeliverMeshes();
			for (ABFLevelDataActor* Actor : Spawned)
			{
				Actor->Destroy();
			}
			FLevelsWorld::DeliverMeshes();
			State.ResumeTiming();
		}
		State.counters["actors"] = static_cast<double>(Actors);
		State.counters["actors/s"] = benchmark::Counter(static_cast<double>(Actors) * static_cast<double>(State.iterations()), benchmark::Counter::kIsRate);
	}
	BENCHMARK(BM_SpawnLevelActorsOfTwentyLevels)->Unit(benchmark::kMillisecond)->UseRealTime();

	void BM_DeckAndStructuralPlanFrameOverFiveThousandProducts(benchmark::State& State)
	{
		FLevelsWorld& Levels = GetWorld();
		// After the other benchmarks' work is done, so nothing replaces the plan meanwhile.
		FLevelsWorld::DeliverMeshes();
		Levels.AddProducts(Levels.LevelList.front());
		ABFCalculatedDeckActor* Deck = Levels.FramedLevel->GetCalculatedDeckActor();
		ABFCalculatedStructuralPlanActor* StructuralPlan = Levels.FramedLevel->GetStructuralPlanActor();
		// The focused level in plan view: every topping's top outline.
		Deck->bDrawTopOutlines = true;
		Deck->bDrawBottomOutlines = false;
		Deck->bDrawAllToppings = true;
		size_t Queued = 0;
		for (auto _ : State)
		{
			Deck->Tick(1.0f / 60.0f);
			StructuralPlan->Tick(1.0f / 60.0f);
			Queued = Levels.Renderer->TakeLines().size();
		}
		State.counters["lines"] = static_cast<double>(Queued);
	}
	BENCHMARK(BM_DeckAndStructuralPlanFrameOverFiveThousandProducts)->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
