// For the tools benchmarks: a game world with the application's player controller, whose data
// owner holds a new project of one design option with one building placed on its canvas, the
// building's one level ("Ground") on one key plan. The caller adds its polylines to the key plan
// (inside the open event context, in one broker batch), then Finish restores the project, puts
// the level in focus and starts the select tool.
#pragma once

#include "Platform/Framework/World/World.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFLibraryData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Tools/BFSelectTool.h"

#include <memory>

struct FBenchFocusedLevel
{
	FBenchFocusedLevel()
	{
		World->AddToRoot();
		Controller = World->SpawnActor<ABFPlayerControllerV2>();
		World->AddController(Controller);
		World->BeginPlay();
		UBFDataOwner* Owner = Controller->ProjectDataOwner;
		// One action, as a page edit would make it: the key plan's analysis is asked for once.
		Action = std::make_unique<FBFEventContext>("Building the benchmark level");
		Project = Owner->ProjectData = NewObject<UBFProjectData>(Owner);
		Project->Library = NewObject<UBFLibraryData>(Project);
		Project->AppState = NewObject<UBFAppState>(Project);
		Option = Project->AddDesignOption(nullptr);
		UBFBuildingData* Building = NewObject<UBFBuildingData>(Project);
		Project->RegisterCreatedObject(Building);
		Project->BuildingDesigns.emplace_back(Building);
		KeyPlan = UBFKeyPlanData::CreateKeyPlan(Project, Building, "Plan");
		Building->AddKeyPlan(KeyPlan);
		Level = Building->AddLevel("Ground", KeyPlan);
		Placement = NewObject<UBFBuildingPlacementData>(Option->Canvas);
		Project->RegisterCreatedObject(Placement);
		Placement->BuildingDesign = Building;
		Option->Canvas->AddPlaceableData(Placement);
		// The broker takes one snapshot for all the caller adds instead of one per object.
		Batch = std::make_unique<FBFChangeBrokerBatchScope>(Owner->Broker);
	}
	~FBenchFocusedLevel()
	{
		World->DestroyWorld();
		World->RemoveFromRoot();
	}

	UBFSelectTool* Finish()
	{
		Batch.reset();
		Project->RestoreObjects();
		Action.reset();
		UBFToolsManagerComponent* Tools = Controller->ToolsManager;
		Tools->FocusManager->ResetFocusForDefaultProject(Project);
		Tools->FocusManager->SetNewFocusChain(Project, {Option, Placement, Level});
		ProcessGameThreadTasks();
		UBFSelectTool* Tool = Cast<UBFSelectTool>(Tools->BeginUsingTool(UBFSelectTool::StaticClass(), FText()));
		Tools->StartActiveTool(FBFCursorContext());
		return Tool;
	}

	// A key of the polyline as a hover under the level makes it.
	FBFSelectionKey KeyOf(UBFPolyLineData* Polyline) const
	{
		FBFSelectionKey Key;
		Key.MainObject = Polyline;
		Key.KeyType = EBFSelectionKeyType::Object;
		Key.ParentHierarchy = {KeyPlan, Level, Placement, Option->Canvas};
		return Key;
	}

	UWorld* World = UWorld::CreateWorld(EWorldType::Game, nullptr);
	ABFPlayerControllerV2* Controller = nullptr;
	UBFProjectData* Project = nullptr;
	UBFTopLevelDesignOptionData* Option = nullptr;
	UBFKeyPlanData* KeyPlan = nullptr;
	UBFLevelData* Level = nullptr;
	UBFBuildingPlacementData* Placement = nullptr;

private:
	std::unique_ptr<FBFEventContext> Action;
	std::unique_ptr<FBFChangeBrokerBatchScope> Batch;
};
