// The first id-buffer hover after an edit in the application's own tree: 10 buildings placed once
// on a design option, each of 20 levels on a key plan of their own with N open walls of three
// nodes, the first building's ground level in focus and the id buffer naming one of its walls. The edit is an action of its own (a node moved, or a wall added, in a level after level),
// so its key plan's notice makes the level report itself as in the application; only the trace
// after it is timed. first_trace_ms is the trace that gathers everything. No actors are spawned for
// the placements (the hover reads none), so an edit rebuilds no meshes.
#include "Platform/Framework/Engine/EngineClock.h"
#include "Platform/Framework/Engine/EngineLoop.h"
#include "Platform/Framework/Engine/Viewport.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/GC/GarbageCollection.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Platform/Framework/GameFramework/GameModeBase.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/DataViz/BFDesignCanvasActor.h"
#include "Source/Brackenfold/BFGameInstance.h"
#include "Source/Brackenfold/BFGameViewportClient.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Utils/SelectionIds/BFSelectionIdKey.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

class AHoverRealTreeGameMode : public AGameModeBase
{
	DECLARE_CLASS(AHoverRealTreeGameMode, AGameModeBase)

public:
	AHoverRealTreeGameMode() { PlayerControllerClass = ABFPlayerControllerV2::StaticClass(); }
};

IMPLEMENT_CLASS(AHoverRealTreeGameMode, "/Script/BrackenfoldBench")
{
}

namespace
{
constexpr int32 Buildings = 10;
constexpr int32 LevelsPerBuilding = 20;

class FRealTreeHoverScene
{
public:
	explicit FRealTreeHoverScene(int32 InWallsPerLevel)
		: WallsPerLevel(InWallsPerLevel)
	{
		FEngineLoopSettings Settings;
		Settings.GameInstanceClass = UBFGameInstance::StaticClass();
		Settings.GameModeClass = AHoverRealTreeGameMode::StaticClass();
		Settings.ViewportClientClass = UBFGameViewportClient::StaticClass();
		Settings.Clock = &Clock;
		Settings.bCollectGarbageEveryFrame = false;
		Loop.Init(Settings);
		Controller = Cast<ABFPlayerControllerV2>(Loop.GetWorld()->GetFirstPlayerController());
		UBFDataOwner* Owner = Controller->ProjectDataOwner;
		Project = Owner->CreateEmptyProjectData();
		Option = Project->AddDesignOption(nullptr);
		Owner->SetProjectData(Project, false, true);
		if (Owner->CurrentCanvasActor != nullptr)
		{
			Owner->CurrentCanvasActor->UnbindCanvasEvents();
		}
		{
			// One action in one broker batch: one snapshot refresh and one notice per key plan.
			const FBFEventContext Action("Building the hover scene");
			{
				FBFChangeBrokerBatchScope Batch(Owner->Broker);
				for (int32 BuildingIndex = 0; BuildingIndex < Buildings; ++BuildingIndex)
				{
					AddBuilding();
				}
			}
			Project->RestoreObjects();
		}
		UBFFocusManager* Focus = Controller->ToolsManager->FocusManager;
		Focus->ResetFocusForDefaultProject(Project);
		Focus->SetNewFocusChain(Project, {Option, FirstPlacement, Levels.front()});
		ProcessGameThreadTasks();

		UBFLevelData* Level = Levels.front();
		UBFPolyLineData* Wall = WallsOf(Level).back();
		NamedWall = Wall;
		const uint16 Id = Controller->ToolsManager->SelectionData->SelectionIdRegistry->GetOrAssignId(
			Project, FBFSelectionIdKey(Level, Wall->GetNodes()[0], Wall->GetNodes()[1], Wall));
		UBFGameViewportClient* Viewport = Cast<UBFGameViewportClient>(Loop.GetViewportClient());
		Viewport->GetGameViewport()->SetMousePosition(FIntPoint(640, 360));
		Viewport->SelectionIdReader.BindLambda([Id](FVector2D) { return static_cast<int32>(Id); });
		// Towards the middle of the wall's first segment, 150 above the level's floor.
		const FVector2D Start = Wall->GetNodes()[0]->GetNodeCoords();
		const float Elevation = Level->GetElevation();
		Context.RayOrigin = FVector(Start.X + 45.0, Start.Y - 1000.0, Elevation + 150.0);
		Context.RayDirection = FVector(0.0, 1.0, 0.0);
		Context.ViewportWidth = 2000.0f;
		Context.Point.WorldLocation = Context.RayOrigin + FVector(0.0, 1000.0, 0.0);
	}

	// The scene's objects go before the next row builds its own.
	~FRealTreeHoverScene()
	{
		Loop.Exit();
		CollectGarbage();
	}

	void Trace() { Controller->ToolsManager->SelectionData->UpdateHoverFromTrace(Project, Context, FBFAppSnapState()); }
	bool Hovers(FBFSelectionKey& OutKey) const
	{
		return Controller->ToolsManager->SelectionData->GetFirstHoveredKey(OutKey) && OutKey.MainObject.Get() == NamedWall;
	}

	// A wall of two segments, the Index-th along the row of the key plan's level.
	void AddWall(UBFKeyPlanData* KeyPlan, int32 Row, int32 Index)
	{
		const FVector2D Origin(Index * 100.0, Row * 100.0);
		KeyPlan->KeyplanItems.Add(UBFPolyLineData::CreatePolyLine(KeyPlan, UBFSpatialPolylineRole::StaticClass(), false,
			{Origin, Origin + FVector2D(90.0, 0.0), Origin + FVector2D(90.0, 50.0)}));
	}

	std::vector<UBFPolyLineData*> WallsOf(UBFLevelData* Level) const
	{
		std::vector<UBFPolyLineData*> Walls;
		for (const TObjectPtr<UBFBaseDataObject>& Item : Level->KeyPlan->KeyplanItems.GetAllItems())
		{
			if (UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Item.Get()); Polyline != nullptr && Polyline != Level->KeyPlan->GetBoundaryPolyline())
			{
				Walls.push_back(Polyline);
			}
		}
		return Walls;
	}

	int32 WallsPerLevel = 0;
	FBFScopedFeatureFlags FeatureFlags{std::string_view()};
	FTestEngineClock Clock{0.0};
	FEngineLoop Loop;
	ABFPlayerControllerV2* Controller = nullptr;
	UBFProjectData* Project = nullptr;
	UBFTopLevelDesignOptionData* Option = nullptr;
	std::vector<UBFLevelData*> Levels;
	const UBFPolyLineData* NamedWall = nullptr;
	UBFBuildingPlacementData* FirstPlacement = nullptr;
	FBFCursorContext Context;

private:
	void AddBuilding()
	{
		UBFBuildingData* Building = NewObject<UBFBuildingData>(Project);
		Project->RegisterCreatedObject(Building);
		Project->BuildingDesigns.emplace_back(Building);
		for (int32 LevelIndex = 0; LevelIndex < LevelsPerBuilding; ++LevelIndex)
		{
			UBFKeyPlanData* KeyPlan = UBFKeyPlanData::CreateKeyPlan(Project, Building, "Plan");
			Building->AddKeyPlan(KeyPlan);
			for (int32 Index = 0; Index < WallsPerLevel; ++Index)
			{
				AddWall(KeyPlan, static_cast<int32>(Levels.size()), Index);
			}
			Levels.push_back(Building->AddLevel("Level", KeyPlan));
		}
		UBFBuildingPlacementData* Placement = NewObject<UBFBuildingPlacementData>(Option->Canvas);
		Project->RegisterCreatedObject(Placement);
		Placement->BuildingDesign = Building;
		Option->Canvas->AddPlaceableData(Placement);
		FirstPlacement = FirstPlacement != nullptr ? FirstPlacement : Placement;
	}
};

void RunFirstHoversAfterEdits(benchmark::State& State, bool bAdd)
{
	const int32 WallsPerLevel = static_cast<int32>(State.range(0));
	FRealTreeHoverScene Scene(WallsPerLevel);
	const auto First = std::chrono::steady_clock::now();
	Scene.Trace();
	State.counters["first_trace_ms"] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - First).count();
	FBFSelectionKey Hovered;
	if (!Scene.Hovers(Hovered))
	{
		State.SkipWithError("the trace hovers no wall");
		return;
	}
	int32 Step = 0;
	double NextTraces = 0.0;
	for (auto _ : State)
	{
		UBFLevelData* Level = Scene.Levels[static_cast<std::size_t>((Step * 7) % (Buildings * LevelsPerBuilding))];
		{
			const FBFEventContext Action(bAdd ? "Adding a wall" : "Moving a node");
			if (bAdd)
			{
				Scene.AddWall(Level->KeyPlan, (Step * 7) % (Buildings * LevelsPerBuilding), WallsPerLevel + Step);
			}
			else
			{
				const std::vector<UBFPolyLineData*> Walls = Scene.WallsOf(Level);
				UBFNodeData* Node = Walls[static_cast<std::size_t>(Step % WallsPerLevel)]->GetNodes()[0];
				Node->SetNodeCoords(Node->GetNodeCoords() + FVector2D(1.0, 0.0));
			}
		}
		++Step;
		const auto Start = std::chrono::steady_clock::now();
		Scene.Trace();
		State.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count());
		if (!Scene.Hovers(Hovered))
		{
			State.SkipWithError("the trace after an edit hovers no wall");
			return;
		}
		const auto Next = std::chrono::steady_clock::now();
		Scene.Trace();
		NextTraces += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Next).count();
	}
	// The trace after that one, with nothing changed in between.
	State.counters["next_trace_ms"] = Step > 0 ? NextTraces / Step : 0.0;
	State.SetComplexityN(WallsPerLevel);
}

void BM_FirstHoverAfterANodeMovedInTheApplicationsTree(benchmark::State& State)
{
	RunFirstHoversAfterEdits(State, /*bAdd=*/false);
}
BENCHMARK(BM_FirstHoverAfterANodeMovedInTheApplicationsTree)->Arg(50)->Arg(500)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FirstHoverAfterAWallAddedInTheApplicationsTree(benchmark::State& State)
{
	RunFirstHoversAfterEdits(State, /*bAdd=*/true);
}
BENCHMARK(BM_FirstHoverAfterAWallAddedInTheApplicationsTree)->Arg(50)->Arg(500)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);
}
