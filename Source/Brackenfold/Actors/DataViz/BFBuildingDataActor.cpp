/*
 * Keeps a set of child actors in step with a building's list of levels. PostInitializeComponents
 * subscribes to data changes, binds the selection events and then spawns the first actors, so
 * BuildingData and PlacementData have to be set before it runs. Later changes to levels or
 * building end in UpdateLevelActors, which fills gaps and re-places what is there. LevelActors is
 * the shared state: spawning adds to it, while level removal and EndPlay take entries out before
 * destroying the actors.
 */
#include "Source/Brackenfold/Actors/DataViz/BFBuildingDataActor.h"

#include "Platform/Framework/World/World.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/DataViz/BFConfiguredActorClass.h"
#include "Source/Brackenfold/Actors/DataViz/BFLevelDataActor.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/Subscriptions/BFSubscriptionKeys.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

#include <vector>

namespace
{
	constexpr uint16 JoinedProject = 1;
	constexpr uint16 LeftProject = 4;
	// The change types are bits. 13 is 8 + 4 + 1, so it takes in both JoinedProject and
	// LeftProject; 96 is 64 + 32 and shares no bit with 13.
	constexpr uint16 BuildingChangeMask = 13;
	constexpr uint16 BuildingShapeMask = 96;
}

ABFBuildingDataActor::ABFBuildingDataActor()
{
	BuildingRoot = CreateDefaultSubobject<USceneComponent>("BuildingSceneRoot");
	SetRootComponent(BuildingRoot);
}

void ABFBuildingDataActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	UWorld* World = GetWorld();
	// Without a game world or a live building the actor stays inert: no subscriptions and no level
	// actors.
	if (World == nullptr || !World->IsGameWorld() || !BFDataUtils::IsValidAndNotDeleted(BuildingData.Get()))
	{
		return;
	}
	if (UBFDataObjectChangeBroker* Broker = BFWorldAccess::GetChangeBroker(this))
	{
		using namespace BFSubscriptionKeys;
		Broker->Subscribe(this, Make(__FILE__, BuildingActorLevelAdded))
			.WithDescendantFilter(BuildingData)
			.WithClassFilter<UBFLevelData>()
			.OnChangeTypes(JoinedProject)
			.SetCallback(&ThisClass::HandleLevelAdded)
			.Done();
		Broker->Subscribe(this, Make(__FILE__, BuildingActorLevelRemoved))
			.WithDescendantFilter(BuildingData)
			.WithClassFilter<UBFLevelData>()
			.OnChangeTypes(LeftProject)
			.SetCallback(&ThisClass::HandleLevelRemoved)
			.Done();
		// This subscription and the next watch the building object itself, not its descendants,
		// and share one handler. Their masks do not overlap, so a change carrying a single type
		// matches one of them at most.
		Broker->Subscribe(this, Make(__FILE__, BuildingActorBuildingChanged))
			.WithObjectFilter(BuildingData)
			.OnChangeTypes(BuildingChangeMask)
			.WithPriority(0)
			.SetCallback(&ThisClass::HandleBuildingChanged)
			.Done();
		Broker->Subscribe(this, Make(__FILE__, BuildingActorBuildingShape))
			.WithObjectFilter(BuildingData)
			.OnChangeTypes(BuildingShapeMask)
			.WithPriority(0)
			.SetCallback(&ThisClass::HandleBuildingChanged)
			.Done();
	}
	if (IsValid(PlacementData.Get()))
	{
		// Removing before adding leaves one binding per event even if this runs again for the same
		// placement.
		PlacementData->OnBuildingSelectionStateChanged.RemoveAll(this);
		PlacementData->OnBuildingSelectionStateChanged.AddUObject(this, &ThisClass::HandleBuildingSelectionStateChanged);
		PlacementData->OnLevelSelectionStateChanged.RemoveAll(this);
		PlacementData->OnLevelSelectionStateChanged.AddUObject(this, &ThisClass::HandleLevelSelectionStateChanged);
	}
	BuildingData->EnsureUnstashed();
	// The loop walks a copy of the list, so a change to the building's levels while an actor
	// spawns cannot invalidate the iteration.
	for (UBFLevelData* Level : std::vector<TObjectPtr<UBFLevelData>>(BuildingData->GetLevels()))
	{
		SpawnLevelActor(Level);
	}
	// A second pass, because RefreshLevelBelow should run once the other levels have had their
	// actors spawned too.
	UpdateLevelActors();
}

void ABFBuildingDataActor::EndPlay(EEndPlayReason Reason)
{
	Super::EndPlay(Reason);
	// Other end reasons leave the level actors and bindings as they are; the teardown here is for
	// an explicit destroy.
	if (Reason != EEndPlayReason::Destroyed)
	{
		return;
	}
	DestroyLevelActors();
	if (IsValid(PlacementData.Get()))
	{
		PlacementData->OnLevelSelectionStateChanged.RemoveAll(this);
		PlacementData->OnBuildingSelectionStateChanged.RemoveAll(this);
	}
}

void ABFBuildingDataActor::SpawnLevelActor(UBFLevelData* Level)
{
	// This check makes the call repeatable, which UpdateLevelActors relies on when it calls it for
	// levels that already have an actor.
	if (Level == nullptr || LevelActors.Contains(Level))
	{
		return;
	}
	UClass* Class = BFConfiguredActorClass::Find<ABFLevelDataActor>(this, &UBFGameInstance::LevelDataActorClass, "LevelDataActorClass");
	UWorld* World = GetWorld();
	if (Class == nullptr || World == nullptr || BuildingData == nullptr)
	{
		return;
	}
	// The elevation is meant relative to the building. Keeping the relative transform on
	// attachment turns an elevation of 300 under an unscaled building at height 50 into a world
	// height of 350.
	const FTransform Transform(FVector(0.0, 0.0, BuildingData->GetLevelElevation(FBFDataObjectKey(Level))));
	ABFLevelDataActor* Actor = World->SpawnActorDeferred<ABFLevelDataActor>(Class, Transform, this);
	if (Actor == nullptr)
	{
		return;
	}
	// The data goes in between the deferred spawn and FinishSpawning, because initialisation code
	// may read it, as this class's own PostInitializeComponents does.
	Actor->BuildingData = BuildingData;
	Actor->DesignOptionData = DesignOptionData;
	Actor->LevelData = Level;
	Actor->PlacementData = PlacementData;
	Actor->FocusableData = Level;
	if (Actor->GetRootComponent() != nullptr && GetRootComponent() != nullptr)
	{
		Actor->GetRootComponent()->AttachToComponent(GetRootComponent(), FAttachmentTransformRules::KeepRelativeTransform);
	}
	Actor->FinishSpawning(Transform);
	// Entered once spawning has finished, so FindLevelActor does not hand out an actor that is
	// still being set up.
	LevelActors.Add(Level, Actor);
}

void ABFBuildingDataActor::UpdateLevelActors()
{
	if (BuildingData == nullptr)
	{
		return;
	}
	// This ends a stash, which is why the removal and building handlers check IsBuildingStashed
	// before they call this method.
	BuildingData->EnsureUnstashed();
	for (UBFLevelData* Level : std::vector<TObjectPtr<UBFLevelData>>(BuildingData->GetLevels()))
	{
		SpawnLevelActor(Level);
		ABFLevelDataActor* Actor = FindLevelActor(Level);
		if (Actor == nullptr || Actor->GetRootComponent() == nullptr)
		{
			continue;
		}
		// Existing actors are moved as well as new ones, since one level coming or going can
		// change the elevation of others.
		Actor->GetRootComponent()->SetRelativeLocation(FVector(0.0, 0.0, BuildingData->GetLevelElevation(FBFDataObjectKey(Level))));
		Actor->RefreshLevelBelow();
	}
}

void ABFBuildingDataActor::HandleLevelAdded(UBFLevelData* Level)
{
	if (Level != nullptr)
	{
		SpawnLevelActor(Level);
		UpdateLevelActors();
	}
}

void ABFBuildingDataActor::HandleLevelRemoved(UBFLevelData* Level)
{
	if (Level == nullptr)
	{
		return;
	}
	if (ABFLevelDataActor* Actor = FindLevelActor(Level))
	{
		// Taken out of the map before the destroy, so a lookup made during the teardown no longer
		// finds the dying actor.
		LevelActors.Remove(Level);
		Actor->Destroy();
	}
	if (!IsBuildingStashed())
	{
		UpdateLevelActors();
	}
}

void ABFBuildingDataActor::HandleBuildingChanged(UBFBuildingData* /*Building*/)
{
	if (!IsBuildingStashed())
	{
		UpdateLevelActors();
	}
}

bool ABFBuildingDataActor::IsBuildingStashed() const { return BuildingData != nullptr && BuildingData->IsStashed(); }

void ABFBuildingDataActor::HandleBuildingSelectionStateChanged(UBFBuildingPlacementData* /*Placement*/, EBFSelectionState State)
{
	for (const auto& [Level, Actor] : LevelActors)
	{
		if (IsValid(Actor.Get()))
		{
			// The building's state goes to its level actors as a plain integer; entries whose
			// actor is no longer valid are passed over.
			Actor->SetBuildingSelectionState(static_cast<int32>(State));
		}
	}
}

void ABFBuildingDataActor::HandleLevelSelectionStateChanged(UBFBuildingPlacementData* /*Placement*/, UBFLevelData* Level, EBFSelectionState State)
{
	ABFLevelDataActor* Actor = FindLevelActor(Level);
	if (IsValid(Actor))
	{
		// Uses the same setter as the building-wide state, but for this one level. A level without
		// an actor is ignored.
		Actor->SetBuildingSelectionState(static_cast<int32>(State));
	}
}

void ABFBuildingDataActor::DestroyLevelActors()
{
	// The pointers are copied out and the map emptied first, so nothing a destroy sets off can
	// change the map while it is being walked.
	std::vector<ABFLevelDataActor*> Actors;
	for (const auto& [Level, Actor] : LevelActors)
	{
		Actors.push_back(Actor.Get());
	}
	LevelActors.Empty();
	for (ABFLevelDataActor* Actor : Actors)
	{
		if (IsValid(Actor) && !Actor->IsActorBeingDestroyed())
		{
			Actor->Destroy();
		}
	}
}

ABFLevelDataActor* ABFBuildingDataActor::FindLevelActor(const UBFLevelData* Level) const
{
	// The map's keys are non-const pointers, hence the cast; the level is only looked up, not
	// changed.
	const TObjectPtr<ABFLevelDataActor>* Found = LevelActors.Find(const_cast<UBFLevelData*>(Level));
	return Found != nullptr ? Found->Get() : nullptr;
}

IMPLEMENT_CLASS(ABFBuildingDataActor, "/Script/Brackenfold")
{
	Class.Property("BuildingRoot", &ThisClass::BuildingRoot, CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("BuildingData", &ThisClass::BuildingData);
	Class.Property("LevelActors", &ThisClass::LevelActors);
}
