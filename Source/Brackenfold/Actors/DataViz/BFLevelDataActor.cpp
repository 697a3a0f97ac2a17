/*
 * Keeps a set of child actors in step with the key plan of one level. PostInitializeComponents
 * binds the level, focus, broker and mesh cache events and does the first spawn; later events add
 * or remove a single child, or run HandleLevelChanged, which prunes and then spawns again.
 * Spawning first looks for an existing map entry or live actor, so repeated runs only fill gaps.
 * SpawnChild builds the children deferred, with their data set before they finish spawning. A
 * space that leaves the plan is handled in two steps: its actor is flagged at once and destroyed
 * through DestroyRemovedSpaceActors, normally when the shared space mesh cache has no work left.
 */
#include "Source/Brackenfold/Actors/DataViz/BFLevelDataActor.h"

#include "Platform/Framework/World/World.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/DataViz/BFBoundaryDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFCalculatedDeckActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFCalculatedStructuralPlanActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFCosmeticRoofActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFDeckPartitionPolylineActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFDeckRegionDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFPolyLineActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFReferenceUnderlayImageActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFSpaceDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFStructuralPolyLineActor.h"
#include "Source/Brackenfold/BFGameInstance.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckBoundaryPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckPartitionPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshCaches.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/Subscriptions/BFSubscriptionKeys.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

#include <algorithm>
#include <string>

namespace
{
	constexpr uint16 KeyPlanUpdatedFromDocument = 512;
	constexpr uint16 ObjectJoined = 1;
	constexpr uint16 ObjectLeft = 4;

	// An actor whose destruction has begun counts as absent, so the Ensure methods may already
	// spawn its replacement while the old pointer is still set.
	bool IsLive(const AActor* Actor) { return IsValid(Actor) && !Actor->IsActorBeingDestroyed(); }

	// Without tuneables the pushback is 0, which puts space actors exactly on the level's root and
	// deck regions exactly at the level height.
	double GetZFightingPushback(const UObject* Object)
	{
		const UBFTuneables* Tuneables = BFWorldAccess::GetTuneablesOfObject(Object);
		return Tuneables != nullptr ? Tuneables->ZFightingPushback : 0.0;
	}

	void DestroyIfLive(AActor* Actor)
	{
		if (IsLive(Actor))
		{
			Actor->Destroy();
		}
	}

	// Copies the pointers and empties the map before the first Destroy, so anything that runs
	// during destruction and looks into the map finds no dying actor, and the loop does not depend
	// on a map that could change under it.
	template <typename TMapType> void DestroyAll(TMapType& Map)
	{
		std::vector<AActor*> Actors;
		for (const auto& [Key, Actor] : Map)
		{
			Actors.push_back(Actor.Get());
		}
		Map.Empty();
		for (AActor* Actor : Actors)
		{
			DestroyIfLive(Actor);
		}
	}

	// Destroys and removes the entries whose key is not among the current objects.
	template <typename TMapType, typename TObject> void DestroyMissing(TMapType& Map, const std::vector<TObject*>& Current)
	{
		// Keys are collected first because removing entries during the range loop would disturb
		// the iteration. With entries A, B and C and current objects A and C, only B lands in
		// Gone. An empty current list clears the whole map.
		std::vector<TObject*> Gone;
		for (const auto& [Key, Actor] : Map)
		{
			if (std::find(Current.begin(), Current.end(), Key.Get()) == Current.end())
			{
				Gone.push_back(Key.Get());
			}
		}
		for (TObject* Key : Gone)
		{
			// The actor has to be read before Remove, as the map entry is the only place it is
			// found by key.
			AActor* Actor = Map.FindRef(Key).Get();
			Map.Remove(Key);
			DestroyIfLive(Actor);
		}
	}

	// Tells whether the key was in the map, not whether an actor was destroyed: an entry with a
	// null or already dying actor is removed and still gives true. HandlePolylineRemoved relies on
	// this result.
	template <typename TMapType, typename TKey> bool DestroyEntry(TMapType& Map, TKey* Key)
	{
		if (!Map.Contains(Key))
		{
			return false;
		}
		AActor* Actor = Map.FindRef(Key).Get();
		Map.Remove(Key);
		DestroyIfLive(Actor);
		return true;
	}

	// The map's key type points to non-const objects, so the const is cast away for the lookup
	// alone; the key object is not changed. A missing key and an entry with a null actor both give
	// null.
	template <typename TValue, typename TMapType, typename TKey> TValue* FindIn(const TMapType& Map, const TKey* Key)
	{
		const auto* Found = Map.Find(const_cast<TKey*>(Key));
		return Found != nullptr ? Found->Get() : nullptr;
	}

	// A null key plan gives an empty list rather than an error. PruneChildActors counts on that:
	// an empty list makes DestroyMissing clear the matching map.
	template <typename TRole> std::vector<UBFPolyLineData*> PolylinesOfRole(const UBFKeyPlanData* KeyPlan)
	{
		std::vector<UBFPolyLineData*> PolyLines;
		if (KeyPlan == nullptr)
		{
			return PolyLines;
		}
		for (const TObjectPtr<UBFBaseDataObject>& Item : KeyPlan->KeyplanItems.GetByClassPair(UBFPolyLineData::StaticClass(), TRole::StaticClass()))
		{
			if (UBFPolyLineData* PolyLine = Cast<UBFPolyLineData>(Item.Get()))
			{
				PolyLines.push_back(PolyLine);
			}
		}
		return PolyLines;
	}

	// Both roles share the map DeckPartitionLineActors, so spawning and pruning must use this same
	// joined list; pruning against the partitions alone would destroy the boundary lines' actors.
	// A polyline found under both roles appears twice, and the second one is ignored by the map
	// check on spawning.
	std::vector<UBFPolyLineData*> DeckPartitionAndBoundaryPolylines(const UBFKeyPlanData* KeyPlan)
	{
		std::vector<UBFPolyLineData*> PolyLines = PolylinesOfRole<UBFDeckPartitionPolylineRole>(KeyPlan);
		const std::vector<UBFPolyLineData*> Boundaries = PolylinesOfRole<UBFDeckBoundaryPolylineRole>(KeyPlan);
		PolyLines.insert(PolyLines.end(), Boundaries.begin(), Boundaries.end());
		return PolyLines;
	}

	// Gives the caller its own list, so the spawn loops do not iterate over the key plan's array
	// while actors are being created. Null entries are kept; the spawn methods skip them.
	template <typename T> std::vector<T*> Raw(const std::vector<TObjectPtr<T>>& Objects)
	{
		std::vector<T*> Result;
		for (const TObjectPtr<T>& Object : Objects)
		{
			Result.push_back(Object.Get());
		}
		return Result;
	}

	// One fixed GUID per subscription of the level actor.
	const FGuid KeyPlanUpdatedKey(0x4B9E21C7u, 0x1F6D3A85u, 0xD27C5E90u, 0x00000001u);
	const FGuid SpaceRemovedKey(0x4B9E21C7u, 0x1F6D3A85u, 0xD27C5E90u, 0x00000002u);
	const FGuid DeckRegionAddedKey(0x4B9E21C7u, 0x1F6D3A85u, 0xD27C5E90u, 0x00000003u);
	const FGuid DeckRegionRemovedKey(0x4B9E21C7u, 0x1F6D3A85u, 0xD27C5E90u, 0x00000004u);
	const FGuid PolylineRemovedKey(0x4B9E21C7u, 0x1F6D3A85u, 0xD27C5E90u, 0x00000005u);
}

ABFLevelDataActor::ABFLevelDataActor()
{
	// Ticking is on from the start because Tick is what finally removes flagged space actors when
	// no mesh cache event arrives.
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.bStartWithTickEnabled = true;
	// Children attach to this component, and PlaceAtOffset takes its transform as the base for
	// their heights.
	RootSceneComp = CreateDefaultSubobject<USceneComponent>("RootComp");
	SetRootComponent(RootSceneComp);
}

TObjectPtr<ABFReferenceUnderlayImageActor>* ABFLevelDataActor::GetImageUnderlayActorPointer() { return &KeyplanUnderlayImageActor; }

// The result points into the key plan object itself, so it must be fetched again after the level
// has switched to another key plan.
TObjectPtr<UBFReferenceUnderlayImageData>* ABFLevelDataActor::GetImageData()
{
	UBFKeyPlanData* KeyPlan = LevelData != nullptr ? LevelData->KeyPlan.Get() : nullptr;
	return KeyPlan != nullptr ? &KeyPlan->UnderlayImageData : nullptr;
}

void ABFLevelDataActor::SetFocusableOnImageActor(ABFReferenceUnderlayImageActor* ImageActor)
{
	if (ImageActor != nullptr)
	{
		ImageActor->SetOwningDataKeys(DesignOptionData, PlacementData, LevelData);
	}
}

// The calculated deck actor is left out because SpawnChildActors makes it visible whatever the
// level's state. The roof is among the children and does follow calls made here. No null check is
// needed, since GetChildActors returns live actors only.
void ABFLevelDataActor::SetActorHiddenInGame(bool bNewHidden)
{
	Super::SetActorHiddenInGame(bNewHidden);
	for (AActor* Child : GetChildActors())
	{
		if (Child != CalculatedDeckActor.Get())
		{
			Child->SetActorHiddenInGame(bNewHidden);
		}
	}
}

std::vector<AActor*> ABFLevelDataActor::GetChildActors() const
{
	std::vector<AActor*> Children;
	const auto AddMap = [&Children](const auto& Map) {
		for (const auto& [Key, Actor] : Map)
		{
			if (IsLive(Actor.Get()))
			{
				Children.push_back(Actor.Get());
			}
		}
	};
	AddMap(KeyPolylineActors);
	// Flagged space actors are still in the map and so still count as children until they are
	// destroyed.
	AddMap(SpaceActors);
	AddMap(StructuralBayActors);
	AddMap(DeckPartitionLineActors);
	AddMap(DeckRegionActors);
	for (AActor* Single : {static_cast<AActor*>(BoundaryActor.Get()), static_cast<AActor*>(RoofActor.Get()),
			 static_cast<AActor*>(StructuralPlanActor.Get()), static_cast<AActor*>(KeyplanUnderlayImageActor.Get()),
			 static_cast<AActor*>(CalculatedDeckActor.Get())})
	{
		if (IsLive(Single))
		{
			Children.push_back(Single);
		}
	}
	return Children;
}

void ABFLevelDataActor::EndPlay(EEndPlayReason Reason)
{
	Super::EndPlay(Reason);
	// Only an explicit destruction takes the children along; for other reasons, such as the world
	// ending, they are left alone here.
	if (Reason == EEndPlayReason::Destroyed)
	{
		DestroyChildActors();
	}
}

void ABFLevelDataActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	// The flag is tested first, so the shared cache is not asked on ordinary frames.
	// DestroyRemovedSpaceActors clears the flag, which ends the polling.
	if (bHasFlaggedSpaces && !BFMeshCacheUtils::GetSpaceMeshCache().HasPendingWork())
	{
		DestroyRemovedSpaceActors();
	}
}

void ABFLevelDataActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// Both data members must be set before this runs. Without either one nothing is bound or
	// spawned, and the method does not try again later.
	if (!IsValid(BuildingData) || !IsValid(LevelData))
	{
		return;
	}
	RebindLevelBelow();
	// Removing this actor's old binding first keeps a second run from binding the handler twice;
	// the focus and mesh cache events below follow the same pattern.
	LevelData->OnLevelChanged.RemoveAll(this);
	LevelData->OnLevelChanged.AddUObject(this, &ThisClass::HandleLevelChanged);
	// Remembered so that HandleLevelChanged can tell a swapped key plan from an edited one. If it
	// stayed null, the first change event would look like a swap and rebuild all children.
	CurrentKeyPlan = LevelData->KeyPlan;
	SpawnChildActors();
	EnsureImageUnderlayActor();
	if (UBFFocusManager* FocusManager = BFWorldAccess::GetFocusManager(this))
	{
		FocusManager->OnFocusChanged.RemoveAll(this);
		FocusManager->OnFocusChanged.AddUObject(this, &ThisClass::HandleFocusChanged);
		// The event reports later changes only, so the present focus is applied by hand. This
		// comes after the first spawn so that hiding reaches the children already made.
		HandleFocusChanged();
	}
	RefreshLevelBelow();
	EnsureRoofActor();
	SubscribeToChanges();
	FBFSpaceMeshCache& SpaceCache = BFMeshCacheUtils::GetSpaceMeshCache();
	SpaceCache.OnMeshesIntegrated.RemoveAll(this);
	SpaceCache.OnMeshesIntegrated.AddUObject(this, &ThisClass::DestroyRemovedSpaceActors);
}

void ABFLevelDataActor::SubscribeToChanges()
{
	UBFDataObjectChangeBroker* Broker = BFWorldAccess::GetChangeBroker(this);
	// Without a broker the actor still follows the level's own OnLevelChanged event, but gets none
	// of the single-object updates below.
	if (Broker == nullptr)
	{
		return;
	}
	using BFSubscriptionKeys::Make;
	// This filter covers the whole building while the others cover just this level, so updates for
	// other levels' key plans arrive too; HandleKeyPlanUpdated sorts them out.
	Broker->Subscribe(this, Make(__FILE__, KeyPlanUpdatedKey))
		.WithDescendantFilter(BuildingData)
		.WithClassFilter<UBFKeyPlanData>()
		.OnChangeTypes(KeyPlanUpdatedFromDocument)
		.SetCallback(&ThisClass::HandleKeyPlanUpdated)
		.Done();
	Broker->Subscribe(this, Make(__FILE__, SpaceRemovedKey))
		.WithDescendantFilter(LevelData)
		.WithClassFilter<UBFSpaceData>()
		.OnChangeTypes(ObjectLeft)
		.SetCallback(&ThisClass::HandleSpaceRemoved)
		.Done();
	// Deck regions are the only objects with a subscription for joining. New spaces and polylines
	// get their actors when SpawnChildActors runs again, for example from HandleLevelChanged.
	Broker->Subscribe(this, Make(__FILE__, DeckRegionAddedKey))
		.WithDescendantFilter(LevelData)
		.WithClassFilter<UBFDeckRegion>()
		.OnChangeTypes(ObjectJoined)
		.SetCallback(&ThisClass::HandleDeckRegionAdded)
		.Done();
	Broker->Subscribe(this, Make(__FILE__, DeckRegionRemovedKey))
		.WithDescendantFilter(LevelData)
		.WithClassFilter<UBFDeckRegion>()
		.OnChangeTypes(ObjectLeft)
		.SetCallback(&ThisClass::HandleDeckRegionRemoved)
		.Done();
	Broker->Subscribe(this, Make(__FILE__, PolylineRemovedKey))
		.WithDescendantFilter(LevelData)
		.WithClassFilter<UBFPolyLineData>()
		.OnChangeTypes(ObjectLeft)
		.SetCallback(&ThisClass::HandlePolylineRemoved)
		.Done();
}

// Runs at start and again after each level change. Objects that already have an actor are skipped,
// so it never replaces a child; pruning has to remove outdated ones first.
void ABFLevelDataActor::SpawnChildActors()
{
	// Without its level the actor shows nothing of its own.
	if (LevelData == nullptr)
	{
		Super::SpawnChildActors();
		return;
	}
	UBFKeyPlanData* KeyPlan = LevelData->KeyPlan.Get();
	if (KeyPlan != nullptr)
	{
		for (UBFSpaceData* Space : Raw(KeyPlan->Spaces))
		{
			SpawnSpaceActor(Space);
		}
		for (UBFDeckRegion* DeckRegion : Raw(KeyPlan->DeckRegions))
		{
			SpawnDeckRegionActor(DeckRegion);
		}
		for (UBFPolyLineData* PolyLine : PolylinesOfRole<UBFSpatialPolylineRole>(KeyPlan))
		{
			SpawnKeyPolylineActor(PolyLine);
		}
		if (!IsLive(BoundaryActor))
		{
			EnsureBoundaryActor(KeyPlan->GetBoundaryPolyline());
		}
		if (!IsLive(CalculatedDeckActor))
		{
			// The class is given directly instead of through ResolveChildClass, so this child also
			// appears in a world without the application's game instance.
			CalculatedDeckActor = SpawnChild<ABFCalculatedDeckActor>(
				ABFCalculatedDeckActor::StaticClass(), [this](ABFCalculatedDeckActor* Deck) { Deck->LevelData = LevelData; });
			if (CalculatedDeckActor != nullptr)
			{
				// Shown even when the level is hidden, in line with SetActorHiddenInGame, which
				// skips this actor.
				CalculatedDeckActor->SetActorHiddenInGame(false);
			}
		}
		for (UBFPolyLineData* PolyLine : PolylinesOfRole<UBFStructuralBayPolylineRole>(KeyPlan))
		{
			SpawnStructuralBayActor(PolyLine);
		}
		for (UBFPolyLineData* PolyLine : DeckPartitionAndBoundaryPolylines(KeyPlan))
		{
			SpawnDeckPartitionLineActor(PolyLine);
		}
	}
	Super::SpawnChildActors();
	// Outside the key plan check, so a level without a key plan still gets its structural plan
	// actor.
	EnsureStructuralPlanActor();
}

void ABFLevelDataActor::PruneChildActors()
{
	// Without a key plan every list below is empty: polyline and deck region actors are destroyed
	// and every space actor is flagged.
	UBFKeyPlanData* KeyPlan = LevelData != nullptr ? LevelData->KeyPlan.Get() : nullptr;
	DestroyMissing(KeyPolylineActors, PolylinesOfRole<UBFSpatialPolylineRole>(KeyPlan));
	DestroyMissing(StructuralBayActors, PolylinesOfRole<UBFStructuralBayPolylineRole>(KeyPlan));
	DestroyMissing(DeckPartitionLineActors, DeckPartitionAndBoundaryPolylines(KeyPlan));
	const std::vector<UBFSpaceData*> Spaces = KeyPlan != nullptr ? Raw(KeyPlan->Spaces) : std::vector<UBFSpaceData*>{};
	bool bFlagged = false;
	for (const auto& [Space, Actor] : SpaceActors)
	{
		// Space actors are only flagged here, unlike the other kinds, because the space cache may
		// still have work pending. Entries with a null actor are passed over;
		// DestroyRemovedSpaceActors drops them.
		if (std::find(Spaces.begin(), Spaces.end(), Space.Get()) == Spaces.end() && Actor != nullptr)
		{
			Actor->bPendingDestroy = true;
			bFlagged = true;
		}
	}
	if (bFlagged)
	{
		ScheduleRemovedSpaceActors();
	}
	DestroyMissing(DeckRegionActors, KeyPlan != nullptr ? Raw(KeyPlan->DeckRegions) : std::vector<UBFDeckRegion*>{});
	Super::PruneChildActors();
}

// Takes down space actors at once, without waiting for the mesh cache. A flag left in
// bHasFlaggedSpaces does no harm: the next DestroyRemovedSpaceActors finds no entries and resets
// it. The single pointers are set to null so that the getters do not hand out dying actors.
void ABFLevelDataActor::DestroyChildActors()
{
	DestroyAll(SpaceActors);
	DestroyAll(DeckRegionActors);
	DestroyAll(KeyPolylineActors);
	DestroyIfLive(BoundaryActor);
	BoundaryActor = nullptr;
	DestroyIfLive(CalculatedDeckActor);
	CalculatedDeckActor = nullptr;
	DestroyIfLive(RoofActor);
	RoofActor = nullptr;
	DestroyAll(StructuralBayActors);
	DestroyAll(DeckPartitionLineActors);
	DestroyIfLive(StructuralPlanActor);
	StructuralPlanActor = nullptr;
	DestroyImageUnderlayActor();
}

void ABFLevelDataActor::HandleLevelChanged(UBFLevelData* /*Level*/)
{
	if (LevelData == nullptr)
	{
		return;
	}
	// Children hold data of the old key plan, so a swap rebuilds all of them instead of pruning.
	// The comparison must come before CurrentKeyPlan is updated below, or a swap would never be
	// seen.
	if (LevelData->KeyPlan != CurrentKeyPlan)
	{
		DestroyChildActors();
		BindToFocusableData();
	}
	CurrentKeyPlan = LevelData->KeyPlan;
	PruneChildActors();
	SpawnChildActors();
	EnsureImageUnderlayActor();
	EnsureRoofActor();
}

void ABFLevelDataActor::HandleFocusChanged()
{
	UBFFocusManager* FocusManager = BFWorldAccess::GetFocusManager(this);
	UBFProjectData* Project = LevelData != nullptr ? LevelData->GetProjectData(/*bThroughDataOwner=*/false) : nullptr;
	// Without a focus manager or project the visibility stays as it was, rather than falling back
	// to shown.
	if (FocusManager == nullptr || Project == nullptr)
	{
		return;
	}
	const EBFLevelFocusRelation Relation = UBFBuildingPlacementData::GetLevelFocusRelation(LevelData, FocusManager->GetFocusChain(Project), Project);
	SetActorHiddenInGame(Relation == EBFLevelFocusRelation::DirectlyAboveFocused || Relation == EBFLevelFocusRelation::AboveFocused);
}

void ABFLevelDataActor::RebindLevelBelow()
{
	// A stashed building has no levels to look through; asking for them would undo the stash.
	if (BuildingData != nullptr && BuildingData->IsStashed())
	{
		// The binding to the earlier level below is kept in this case.
		return;
	}
	UBFLevelData* Below = BuildingData != nullptr && LevelData != nullptr ? BuildingData->GetLevelBelow(LevelData) : nullptr;
	// An unchanged level keeps its binding, so this method can be called as often as needed.
	// Without a building or level, Below is null and the old binding is released.
	if (Below == LevelBelow.Get())
	{
		return;
	}
	// Binding and release use the same event, so a stale level below never refreshes the roof.
	if (LevelBelow != nullptr)
	{
		LevelBelow->OnChanged.RemoveAll(this);
	}
	LevelBelow = Below;
	if (LevelBelow != nullptr)
	{
		// The lambda is tied to this actor: it is not called once the actor is gone, and
		// RemoveAll(this) above finds it. It only creates a missing roof; a live one is left as it
		// is.
		LevelBelow->OnChanged.AddWeakLambda(this, [this](UBFBaseDataObject*) { EnsureRoofActor(); });
	}
}

void ABFLevelDataActor::RefreshLevelBelow()
{
	RebindLevelBelow();
	EnsureRoofActor();
	// Deck regions sit at the top of the level. A height of 300 and a pushback of 0.5 give 300.5
	// above the root, while spaces lie at -0.5. SpawnDeckRegionActor computes the same sum, so the
	// two must be changed together.
	const double Offset = (LevelData != nullptr ? LevelData->GetLevelHeight() : 0.0) + GetZFightingPushback(this);
	for (const auto& [DeckRegion, Actor] : DeckRegionActors)
	{
		PlaceAtOffset(Actor.Get(), Offset);
	}
}

void ABFLevelDataActor::SetBuildingSelectionState(int32 State)
{
	if (State == SelectionState)
	{
		return;
	}
	// Stored even when neither child exists yet; the boundary and roof actors read it when they
	// are spawned later.
	SelectionState = State;
	if (IsLive(BoundaryActor))
	{
		BoundaryActor->SetSelectionState(State);
	}
	if (IsLive(RoofActor))
	{
		RoofActor->SetSelectionState(State);
	}
}

UClass* ABFLevelDataActor::ResolveChildClass(UClass* Configured, UClass* Expected, std::string_view SlotName)
{
	// A world without the application's game instance configures no classes: no children, no report.
	const UWorld* World = GetWorld();
	// A null result makes SpawnChild return null, so the slot stays empty and the next spawn run
	// tries again.
	if (World == nullptr || Cast<UBFGameInstance>(World->GetGameInstance()) == nullptr)
	{
		return nullptr;
	}
	if (Configured != nullptr && Configured->IsChildOf(Expected))
	{
		return Configured;
	}
	const std::string Slot(SlotName);
	// The spawn methods ask once per object, so without this list a key plan with 20 spaces and no
	// space class would report 20 times instead of once.
	if (std::find(ReportedClassSlots.begin(), ReportedClassSlots.end(), Slot) == ReportedClassSlots.end())
	{
		ReportedClassSlots.push_back(Slot);
		BF_REPORT_FAILED_ASSERTION("The game instance's %s is not set or not of the expected class", Slot.c_str());
	}
	return nullptr;
}

namespace
{
	// Null without a world or with another kind of game instance. Callers then pass a null class,
	// which ResolveChildClass turns into no child without a report, as it makes the same check
	// first.
	UBFGameInstance* GetGameInstance(const AActor* Actor)
	{
		const UWorld* World = Actor->GetWorld();
		return World != nullptr ? Cast<UBFGameInstance>(World->GetGameInstance()) : nullptr;
	}
}

template <typename T, typename FPrepare> T* ABFLevelDataActor::SpawnChild(UClass* Class, FPrepare&& Prepare)
{
	UWorld* World = GetWorld();
	if (Class == nullptr || World == nullptr)
	{
		return nullptr;
	}
	T* Child = World->SpawnActorDeferred<T>(Class, FTransform(), this);
	if (Child == nullptr)
	{
		return nullptr;
	}
	// Data and owning keys must be set before FinishSpawning, because the child's
	// PostInitializeComponents runs there and may need them; this actor's own one gives up when
	// its data is missing.
	Prepare(Child);
	Child->SetOwningDataKeys(DesignOptionData, PlacementData, LevelData);
	if (USceneComponent* ChildRoot = Child->GetRootComponent(); ChildRoot != nullptr && GetRootComponent() != nullptr)
	{
		// Location and rotation snap to the level's root, while the child keeps its own world
		// scale.
		const FAttachmentTransformRules SnapKeepingWorldScale{EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepWorld};
		ChildRoot->AttachToComponent(GetRootComponent(), SnapKeepingWorldScale);
	}
	Child->FinishSpawning(FTransform(), /*bIsDefaultTransform=*/true);
	return Child;
}

void ABFLevelDataActor::PlaceAtOffset(AActor* Child, double ZOffset) const
{
	if (!IsLive(Child))
	{
		return;
	}
	// Starts from the root's transform, not the child's, so repeated calls do not add up: placing
	// twice at 300 still gives 300. The offset is added to the finished translation and so runs
	// along world Z, whatever the root's rotation.
	FTransform Transform = GetRootComponent() != nullptr ? GetRootComponent()->GetComponentTransform() : FTransform();
	Transform.AddToTranslation(FVector(0.0, 0.0, ZOffset));
	Child->SetActorTransform(Transform);
}

void ABFLevelDataActor::SpawnSpaceActor(UBFSpaceData* Space)
{
	// A flagged space actor is still in the map, so no second actor is made for its space.
	if (Space == nullptr || SpaceActors.Contains(Space))
	{
		return;
	}
	const UBFGameInstance* GameInstance = GetGameInstance(this);
	UClass* Class = ResolveChildClass(GameInstance != nullptr ? GameInstance->SpaceDataActorClass.Get() : nullptr,
		ABFSpaceDataActor::StaticClass(), "SpaceDataActorClass");
	ABFSpaceDataActor* Child = SpawnChild<ABFSpaceDataActor>(Class, [Space](ABFSpaceDataActor* Actor) { Actor->SpaceData = Space; });
	if (Child == nullptr)
	{
		return;
	}
	// The negative pushback puts spaces slightly below the level's plane, so they do not share a
	// depth with what is drawn on it.
	PlaceAtOffset(Child, -GetZFightingPushback(this));
	SpaceActors.Add(Space, Child);
	// New children take over the level's present state, since SetActorHiddenInGame reaches only
	// those that exist when it is called.
	Child->SetActorHiddenInGame(IsHidden());
}

void ABFLevelDataActor::SpawnDeckRegionActor(UBFDeckRegion* DeckRegion)
{
	if (DeckRegion == nullptr || DeckRegionActors.Contains(DeckRegion))
	{
		return;
	}
	// The class is fixed here, so deck regions do not depend on the game instance's settings.
	ABFDeckRegionDataActor* Child = SpawnChild<ABFDeckRegionDataActor>(
		ABFDeckRegionDataActor::StaticClass(), [DeckRegion](ABFDeckRegionDataActor* Actor) { Actor->DeckRegion = DeckRegion; });
	if (Child == nullptr)
	{
		return;
	}
	PlaceAtOffset(Child, (LevelData != nullptr ? LevelData->GetLevelHeight() : 0.0) + GetZFightingPushback(this));
	DeckRegionActors.Add(DeckRegion, Child);
	Child->SetActorHiddenInGame(IsHidden());
}

template <typename T>
void ABFLevelDataActor::SpawnPolylineChild(
	TMap<TObjectPtr<UBFPolyLineData>, TObjectPtr<T>>& Map, UBFPolyLineData* PolyLine, UClass* Configured, std::string_view SlotName, bool bIsKeyPolyline)
{
	// Checked before the class is resolved, so a polyline that is already shown costs one lookup
	// and cannot cause a report.
	if (PolyLine == nullptr || Map.Contains(PolyLine))
	{
		return;
	}
	// T comes from the map passed in, which also makes it the expected class: a configured class
	// that does not derive from the map's actor type is refused.
	T* Child = SpawnChild<T>(ResolveChildClass(Configured, T::StaticClass(), SlotName), [PolyLine, bIsKeyPolyline](T* Actor) {
		Actor->PolyLineData = PolyLine;
		Actor->bIsKeyPolyline = bIsKeyPolyline;
	});
	// A failed spawn leaves no map entry, so the polyline is tried again on the next run. No
	// offset is applied; the child stays where the attachment put it, at the level's root.
	if (Child != nullptr)
	{
		Map.Add(PolyLine, Child);
		Child->SetActorHiddenInGame(IsHidden());
	}
}

// This wrapper and the next two differ in their map, their class slot and the key polyline flag,
// which is true here alone. The slot name serves the report in ResolveChildClass.
void ABFLevelDataActor::SpawnKeyPolylineActor(UBFPolyLineData* PolyLine)
{
	const UBFGameInstance* GameInstance = GetGameInstance(this);
	SpawnPolylineChild(KeyPolylineActors, PolyLine, GameInstance != nullptr ? GameInstance->PolyLineActorClass.Get() : nullptr,
		"PolyLineActorClass", /*bIsKeyPolyline=*/true);
}

void ABFLevelDataActor::SpawnStructuralBayActor(UBFPolyLineData* PolyLine)
{
	const UBFGameInstance* GameInstance = GetGameInstance(this);
	SpawnPolylineChild(StructuralBayActors, PolyLine, GameInstance != nullptr ? GameInstance->StructuralPolyLineActorClass.Get() : nullptr,
		"StructuralPolyLineActorClass", /*bIsKeyPolyline=*/false);
}

void ABFLevelDataActor::SpawnDeckPartitionLineActor(UBFPolyLineData* PolyLine)
{
	const UBFGameInstance* GameInstance = GetGameInstance(this);
	SpawnPolylineChild(DeckPartitionLineActors, PolyLine,
		GameInstance != nullptr ? GameInstance->DeckPartitionPolylineActorClass.Get() : nullptr, "DeckPartitionPolylineActorClass",
		/*bIsKeyPolyline=*/false);
}

void ABFLevelDataActor::EnsureBoundaryActor(UBFPolyLineData* BoundaryPolyline)
{
	if (IsLive(BoundaryActor))
	{
		return;
	}
	const UBFGameInstance* GameInstance = GetGameInstance(this);
	UClass* Class = ResolveChildClass(GameInstance != nullptr ? GameInstance->BoundaryDataActorClass.Get() : nullptr,
		ABFBoundaryDataActor::StaticClass(), "BoundaryDataActorClass");
	// The polyline is handed over at spawn only. After a key plan swap the new one arrives because
	// DestroyChildActors has cleared the old actor.
	BoundaryActor = SpawnChild<ABFBoundaryDataActor>(
		Class, [BoundaryPolyline](ABFBoundaryDataActor* Actor) { Actor->BoundaryPolyline = BoundaryPolyline; });
	if (BoundaryActor != nullptr)
	{
		BoundaryActor->SetActorHiddenInGame(IsHidden());
		// A state set before this actor existed must be passed on now: SetBuildingSelectionState
		// ignores an unchanged value and would not send it again.
		BoundaryActor->SetSelectionState(SelectionState);
	}
}

void ABFLevelDataActor::EnsureRoofActor()
{
	if (IsLive(RoofActor))
	{
		return;
	}
	// The roof takes the selection state before it is attached, and is not hidden with the level.
	RoofActor = SpawnChild<ABFCosmeticRoofActor>(ABFCosmeticRoofActor::StaticClass(), [this](ABFCosmeticRoofActor* Actor) {
		Actor->BuildingData = BuildingData;
		Actor->SetSelectionState(SelectionState);
	});
}

void ABFLevelDataActor::EnsureStructuralPlanActor()
{
	if (IsLive(StructuralPlanActor))
	{
		return;
	}
	const UBFGameInstance* GameInstance = GetGameInstance(this);
	UClass* Class = ResolveChildClass(GameInstance != nullptr ? GameInstance->CalculatedStructuralActorClass.Get() : nullptr,
		ABFCalculatedStructuralPlanActor::StaticClass(), "CalculatedStructuralActorClass");
	StructuralPlanActor = SpawnChild<ABFCalculatedStructuralPlanActor>(
		Class, [this](ABFCalculatedStructuralPlanActor* Actor) { Actor->LevelData = LevelData; });
	if (StructuralPlanActor != nullptr)
	{
		StructuralPlanActor->SetActorHiddenInGame(IsHidden());
	}
}

void ABFLevelDataActor::HandleKeyPlanUpdated(UBFKeyPlanData* KeyPlan)
{
	// The subscription covers the whole building, so without this comparison another level's key
	// plan could put its image on this level.
	if (KeyPlan == nullptr || LevelData == nullptr || KeyPlan != LevelData->KeyPlan.Get())
	{
		return;
	}
	// Runs for every matching update, with or without new image data; the spawn below follows only
	// when the key plan has some.
	HandleImageDataRemoved();
	if (KeyPlan->UnderlayImageData != nullptr)
	{
		SpawnImageUnderlayActor(KeyPlan->UnderlayImageData);
	}
}

void ABFLevelDataActor::HandleSpaceRemoved(UBFSpaceData* Space)
{
	ABFSpaceDataActor* Actor = FindSpaceActor(Space);
	if (Actor == nullptr)
	{
		return;
	}
	// Only flagged, as in PruneChildActors. Both may flag the same actor, which changes nothing.
	Actor->bPendingDestroy = true;
	ScheduleRemovedSpaceActors();
}

void ABFLevelDataActor::HandleDeckRegionAdded(UBFDeckRegion* DeckRegion) { SpawnDeckRegionActor(DeckRegion); }

void ABFLevelDataActor::HandleDeckRegionRemoved(UBFDeckRegion* DeckRegion) { DestroyEntry(DeckRegionActors, DeckRegion); }

void ABFLevelDataActor::HandlePolylineRemoved(UBFPolyLineData* PolyLine)
{
	// A hit among the key polylines ends the search. The other two maps are both tried, since
	// neither result is checked.
	if (DestroyEntry(KeyPolylineActors, PolyLine))
	{
		return;
	}
	DestroyEntry(StructuralBayActors, PolyLine);
	DestroyEntry(DeckPartitionLineActors, PolyLine);
}

void ABFLevelDataActor::ScheduleRemovedSpaceActors()
{
	// Set before the attempt below, so that Tick takes over if the cache turns out to be busy when
	// the lambda runs.
	bHasFlaggedSpaces = true;
	// The weak pointer matters because the deferred call may run after this actor has gone. If
	// three spaces leave within one context, the first call that finds the cache idle destroys all
	// three actors, and any later one finds nothing left to do.
	const auto DestroyWhenCacheIsIdle = [Weak = TWeakObjectPtr<ABFLevelDataActor>(this)]() {
		ABFLevelDataActor* Self = Weak.Get();
		if (Self != nullptr && !BFMeshCacheUtils::GetSpaceMeshCache().HasPendingWork())
		{
			Self->DestroyRemovedSpaceActors();
		}
	};
	if (FBFEventContext* Context = FBFEventContext::GetThreadContext())
	{
		Context->DeferToEnd(&SpaceActors, BFDeferPriority::DeletionAndMeshes, DestroyWhenCacheIsIdle);
	}
	else
	{
		DestroyWhenCacheIsIdle();
	}
}

// Reached from Tick, from the scheduled lambda and from the cache's OnMeshesIntegrated. The first
// two check for pending work beforehand; the event calls it directly.
void ABFLevelDataActor::DestroyRemovedSpaceActors()
{
	// Gathered first because DestroyEntry removes from the map that is being iterated. Entries
	// whose actor is null are cleared along with the flagged ones.
	std::vector<UBFSpaceData*> Flagged;
	for (const auto& [Space, Actor] : SpaceActors)
	{
		if (Actor == nullptr || Actor->bPendingDestroy)
		{
			Flagged.push_back(Space.Get());
		}
	}
	for (UBFSpaceData* Space : Flagged)
	{
		DestroyEntry(SpaceActors, Space);
	}
	if (!Flagged.empty())
	{
		SpaceActors.Shrink();
	}
	// Reset even when nothing was found, otherwise Tick would keep asking the cache every frame.
	bHasFlaggedSpaces = false;
}

// May return an actor that is already flagged for removal; callers that care have to look at
// bPendingDestroy.
ABFSpaceDataActor* ABFLevelDataActor::FindSpaceActor(const UBFSpaceData* Space) const { return FindIn<ABFSpaceDataActor>(SpaceActors, Space); }

ABFDeckRegionDataActor* ABFLevelDataActor::FindDeckRegionActor(const UBFDeckRegion* DeckRegion) const
{
	return FindIn<ABFDeckRegionDataActor>(DeckRegionActors, DeckRegion);
}

ABFPolyLineActor* ABFLevelDataActor::FindKeyPolylineActor(const UBFPolyLineData* PolyLine) const
{
	return FindIn<ABFPolyLineActor>(KeyPolylineActors, PolyLine);
}

ABFStructuralPolyLineActor* ABFLevelDataActor::FindStructuralBayActor(const UBFPolyLineData* PolyLine) const
{
	return FindIn<ABFStructuralPolyLineActor>(StructuralBayActors, PolyLine);
}

ABFDeckPartitionPolylineActor* ABFLevelDataActor::FindDeckPartitionLineActor(const UBFPolyLineData* PolyLine) const
{
	return FindIn<ABFDeckPartitionPolylineActor>(DeckPartitionLineActors, PolyLine);
}

// Lists the members that hold objects. A new object pointer or actor map needs its own line here,
// or the reflection system does not know of it.
IMPLEMENT_CLASS(ABFLevelDataActor, "/Script/Brackenfold")
{
	Class.Interface<IBFHasUnderlayImage>();
	Class.Property("RootSceneComp", &ThisClass::RootSceneComp, CPF_InstancedReference | CPF_ExportObject);
	Class.Property("CurrentKeyPlan", &ThisClass::CurrentKeyPlan);
	Class.Property("BuildingData", &ThisClass::BuildingData);
	Class.Property("KeyPolylineActors", &ThisClass::KeyPolylineActors, CPF_Protected);
	Class.Property("StructuralBayActors", &ThisClass::StructuralBayActors, CPF_Protected);
	Class.Property("DeckPartitionLineActors", &ThisClass::DeckPartitionLineActors, CPF_Protected);
	Class.Property("SpaceActors", &ThisClass::SpaceActors, CPF_Protected);
	Class.Property("DeckRegionActors", &ThisClass::DeckRegionActors, CPF_Protected);
	Class.Property("BoundaryActor", &ThisClass::BoundaryActor, CPF_Protected);
	Class.Property("CalculatedDeckActor", &ThisClass::CalculatedDeckActor, CPF_Protected);
	Class.Property("RoofActor", &ThisClass::RoofActor, CPF_Protected);
	Class.Property("StructuralPlanActor", &ThisClass::StructuralPlanActor, CPF_Protected);
	Class.Property("LevelBelow", &ThisClass::LevelBelow, CPF_Protected);
	Class.Property("KeyplanUnderlayImageActor", &ThisClass::KeyplanUnderlayImageActor, CPF_Protected);
}
