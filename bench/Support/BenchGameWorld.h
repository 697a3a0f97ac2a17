// For benchmarks: a game world with the application's controller, its data owner and a current
// project, and a line renderer on the game instance. The controller's data owner starts its
// services once per process, so a benchmark program makes one and keeps it to the end.
#pragma once

#include "Platform/Framework/World/World.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFGameInstance.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFLibraryData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

struct FBenchGameWorld
{
	FBFScopedFeatureFlags FeatureFlags;
	UBFGameInstance* GameInstance = NewObject<UBFGameInstance>();
	UWorld* World = nullptr;
	UBFProjectData* Project = nullptr;
	UBFLineBatchComponent* Renderer = nullptr;

	FBenchGameWorld()
	{
		GameInstance->AddToRoot();
		World = UWorld::CreateWorld(EWorldType::Game, GameInstance);
		World->AddToRoot();
		ABFPlayerControllerV2* Controller = World->SpawnActor<ABFPlayerControllerV2>();
		World->AddController(Controller);
		World->BeginPlay();
		UBFDataOwner* Owner = Controller->ProjectDataOwner;
		Project = NewObject<UBFProjectData>(Owner);
		Project->Library = NewObject<UBFLibraryData>(Project);
		Project->AppState = NewObject<UBFAppState>(Project);
		Owner->ProjectData = Project;
		Renderer = NewObject<UBFLineBatchComponent>(GameInstance);
		GameInstance->GlobalLineRenderer = Renderer;
	}
};
