// The shared fixture of the data-model tests: a headless game world with the application's player
// controller, whose data owner holds an empty project (library and app state included) with the
// owner's change broker and history; a test clock that the world's frames follow; dialogs and
// assertion reports recorded; feature flags at their defaults unless a test picks others.
#pragma once

#include "Platform/Framework/Desktop/DesktopService.h"
#include "Platform/Framework/Desktop/RecordingMessageDialogHandler.h"
#include "Platform/Framework/Engine/EngineClock.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFLibraryData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "tests/Support/RecordedReports.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FBFModelTestFixture : public ::testing::Test
{
protected:
	// A test that needs the game instance's tuning data (themes, tuneables) passes its game instance.
	explicit FBFModelTestFixture(UGameInstance* GameInstance = nullptr)
	{
		FeatureFlags.emplace();
		TestWorld = UWorld::CreateWorld(EWorldType::Game, GameInstance);
		TestWorld->AddToRoot();
		PlayerController = TestWorld->SpawnActor<ABFPlayerControllerV2>();
		TestWorld->AddController(PlayerController);
		TestWorld->BeginPlay();
		UBFDataOwner* DataOwner = Owner();
		DataOwner->ProjectData = NewObject<UBFProjectData>(DataOwner);
		DataOwner->ProjectData->Library = NewObject<UBFLibraryData>(DataOwner->ProjectData);
		DataOwner->ProjectData->AppState = NewObject<UBFAppState>(DataOwner->ProjectData);
	}

	~FBFModelTestFixture() override
	{
		// Work a test started on the workers finishes first, with what it hands back to the game
		// thread, so no queued task outlives the test.
		do
		{
			WaitForBackgroundTasks();
		} while (ProcessGameThreadTasks() > 0);
		TestWorld->DestroyWorld();
		TestWorld->RemoveFromRoot();
	}

	// Replaces the feature flags for the rest of the test, from a command line such as
	// "-enablefeatures=DebugDanglingPointersSlow -disablefeatures=DebugDanglingPointersFast".
	void UseFeatureFlags(std::string_view CommandLine)
	{
		FeatureFlags.reset();
		FeatureFlags.emplace(CommandLine);
	}

	UWorld* World() const { return TestWorld; }
	ABFPlayerControllerV2* Controller() const { return PlayerController; }
	UBFDataOwner* Owner() const { return PlayerController->ProjectDataOwner; }
	UBFProjectData* Project() const { return Owner()->ProjectData; }
	UBFDataObjectChangeBroker* Broker() const { return Owner()->Broker; }

	// One frame of the world after the clock moved on; the game-thread tasks run first.
	void Tick(double Seconds = 1.0 / 30.0)
	{
		Clock.Advance(Seconds);
		ProcessGameThreadTasks();
		TestWorld->Tick(LEVELTICK_All, static_cast<float>(Seconds));
	}

	// An object of the class under the outer, registered in the project.
	template <typename T>
	T* MakeRegistered(UObject* Outer, EObjectFlags Flags = RF_NoFlags)
	{
		T* Object = NewObject<T>(Outer, NAME_None, Flags);
		Project()->RegisterCreatedObject(Object);
		return Object;
	}

	// A polyline built by hand under the outer: its role (none for a null class) and its nodes, all
	// registered.
	UBFPolyLineData* MakePolyline(UObject* Outer, UClass* RoleClass, int32 NumNodes, EObjectFlags Flags = RF_NoFlags)
	{
		UBFPolyLineData* Polyline = MakeRegistered<UBFPolyLineData>(Outer, Flags);
		if (RoleClass != nullptr)
		{
			UBFPolylineRole* Role = NewObject<UBFPolylineRole>(Polyline, RoleClass);
			Project()->RegisterCreatedObject(Role);
			Polyline->SetRoleComponent(Role);
		}
		for (int32 Index = 0; Index < NumNodes; ++Index)
		{
			Polyline->AddNode(MakeRegistered<UBFNodeData>(Polyline));
		}
		return Polyline;
	}

	// The assertion reports sent so far, and forgets them.
	std::vector<std::string> TakeReports() { return Reports.Take(); }

	FTestEngineClock Clock{0.0};
	FRecordingMessageDialogHandler Dialogs;
	FBFRecordedReports Reports;

private:
	std::optional<FBFScopedFeatureFlags> FeatureFlags;
	TScopedDesktopService<IMessageDialogHandler> DialogsScope{Dialogs};
	UWorld* TestWorld = nullptr;
	ABFPlayerControllerV2* PlayerController = nullptr;
};
