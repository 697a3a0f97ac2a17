// A data owner on an actor of a world of its own, initialised (so its shared services are
// installed, the visibility manager and local hub queue among them), with a current project that holds one site and whose objects are registered, and
// feature flags from the given command line. Ticking the world's timers runs next-tick requests.
#pragma once

#include "Platform/Framework/World/World.h"
#include "Platform/Object/GC/GarbageCollection.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Frameworks/Localhub/BFLocalhubUpdateQueue.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include <gtest/gtest.h>

#include <string_view>

// A canvas that takes placements directly, as the canvas operations would.
class UProjectOwnerTestCanvas : public UBFDesignCanvas
{
	DECLARE_CLASS(UProjectOwnerTestCanvas, UBFDesignCanvas)

public:
	void Place(UObject* Placeable) { PlacedObjects.emplace_back(Placeable); }
	void Unplace(UObject* Placeable)
	{
		std::erase_if(PlacedObjects, [Placeable](const TScriptInterface<IBFPlaceableData>& Item) { return Item.GetObject() == Placeable; });
	}
};

// A key plan that holds polylines directly, as its item list would.
class UProjectOwnerTestKeyPlan : public UBFKeyPlanData
{
	DECLARE_CLASS(UProjectOwnerTestKeyPlan, UBFKeyPlanData)

public:
	std::vector<TObjectPtr<UBFPolyLineData>> Polylines;
};

class ProjectOwnerFixture : public ::testing::Test
{
protected:
	explicit ProjectOwnerFixture(std::string_view CommandLine = {})
		: Flags(CommandLine)
	{
		World = UWorld::CreateWorld(EWorldType::Game, nullptr);
		World->AddToRoot();
		AActor* Actor = World->SpawnActor<AActor>();
		Owner = NewObject<UBFDataOwner>(Actor, "DataOwnerObject");
		Owner->InitializeComponent();
		VisibilityManager = BFInitializedSingleton<FBFVisibilityManager>::Pin();
		UpdateQueue = BFInitializedSingleton<FBFLocalhubUpdateQueue>::Pin();
		Project = NewObject<UBFProjectData>(Owner);
		Owner->ProjectData = Project;
		Site = NewObject<UBFSiteData>(Project);
		Project->SitesData.emplace_back(Site);
		Site->RegisterAsNewObject();
		Owner->Broker->RequestSnapshotUpdate();
	}

	~ProjectOwnerFixture() override
	{
		// A pipeline run a test started finishes on the workers, with what it hands back to the
		// game thread, so no queued task outlives the test.
		do
		{
			WaitForBackgroundTasks();
		} while (ProcessGameThreadTasks() > 0);
		Owner->UninitializeComponent();
		World->DestroyWorld();
		World->RemoveFromRoot();
		CollectGarbage();
	}

	UBFTopLevelDesignOptionData* AddOption()
	{
		UBFTopLevelDesignOptionData* Option = NewObject<UBFTopLevelDesignOptionData>(Project);
		Option->Canvas = NewObject<UProjectOwnerTestCanvas>(Option);
		Project->DesignOptions.emplace_back(Option);
		Option->RegisterAsNewObject();
		Option->Canvas->RegisterAsNewObject();
		Owner->Broker->RequestSnapshotUpdate();
		return Option;
	}

	UBFBuildingData* AddBuilding()
	{
		UBFBuildingData* Building = NewObject<UBFBuildingData>(Project);
		Project->BuildingDesigns.emplace_back(Building);
		Building->RegisterAsNewObject();
		Owner->Broker->RequestSnapshotUpdate();
		return Building;
	}

	UBFBuildingPlacementData* Place(UBFTopLevelDesignOptionData* Option, UBFBuildingData* Building)
	{
		UBFBuildingPlacementData* Placement = NewObject<UBFBuildingPlacementData>(Option->Canvas);
		Placement->BuildingDesign = Building;
		CanvasOf(Option)->Place(Placement);
		Placement->RegisterAsNewObject();
		Owner->Broker->RequestSnapshotUpdate();
		return Placement;
	}

	// A polyline of the role class in the outer, with no nodes.
	template <typename TRole>
	static UBFPolyLineData* MakePolyline(UObject* Outer, EObjectFlags Flags = RF_NoFlags)
	{
		UBFPolyLineData* Polyline = NewObject<UBFPolyLineData>(Outer, NAME_None, Flags);
		Polyline->SetRoleComponent(NewObject<TRole>(Polyline));
		return Polyline;
	}

	UProjectOwnerTestKeyPlan* AddKeyPlan(UBFBuildingData* Building)
	{
		UProjectOwnerTestKeyPlan* KeyPlan = NewObject<UProjectOwnerTestKeyPlan>(Building);
		Building->AddKeyPlan(KeyPlan);
		KeyPlan->RegisterAsNewObject();
		Owner->Broker->RequestSnapshotUpdate();
		return KeyPlan;
	}

	static UProjectOwnerTestCanvas* CanvasOf(UBFTopLevelDesignOptionData* Option) { return Cast<UProjectOwnerTestCanvas>(Option->Canvas.Get()); }

	void NextTick() { World->GetTimerManager().Tick(0.016f); }

	FBFScopedFeatureFlags Flags;
	UWorld* World = nullptr;
	UBFDataOwner* Owner = nullptr;
	UBFProjectData* Project = nullptr;
	UBFSiteData* Site = nullptr;
	std::shared_ptr<FBFVisibilityManager> VisibilityManager;
	std::shared_ptr<FBFLocalhubUpdateQueue> UpdateQueue;
};
