/*
 * Fills a design canvas with its selection plane, its grid and an actor for each placed building,
 * site and inference point, and takes them down again. Startup binds to the canvas data and spawns
 * what it already holds; added and removed events then keep PlacedActors in step. That map is the
 * shared record for spawning, removal, lookup and focus handling. Focus changes move the grid
 * directly and the selection plane by way of the canvas data. CanvasData must be set before
 * PostInitializeComponents, which binds and spawns only when it is live.
 */
#include "Source/Brackenfold/Actors/DataViz/BFDesignCanvasActor.h"

#include "Platform/Framework/World/World.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFSelectionPlane.h"
#include "Source/Brackenfold/Actors/DataViz/BFBuildingDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFBuildingPlacementDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFCanvasPlacement.h"
#include "Source/Brackenfold/Actors/DataViz/BFConfiguredActorClass.h"
#include "Source/Brackenfold/Actors/DataViz/BFGridActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFInferencePointActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFLevelDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFSitePlacementDataActor.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFInferencePoint.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFSitePlacementData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Data/Structures/BFTheme.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

#include <vector>

namespace
{
	bool IsLive(const UObject* Object) { return BFDataUtils::IsValidAndNotDeleted(Object); }

	void DestroyIfLive(AActor* Actor)
	{
		// An actor already being destroyed is left alone, so teardown may reach the same actor
		// twice.
		if (IsValid(Actor) && !Actor->IsActorBeingDestroyed())
		{
			Actor->Destroy();
		}
	}

	// A null actor or one without a root counts as standing at the origin, the same fallback
	// PlaceOnCanvas uses.
	FVector GetRootLocationOf(const AActor* Actor)
	{
		const USceneComponent* Root = Actor != nullptr ? Actor->GetRootComponent() : nullptr;
		return Root != nullptr ? Root->GetComponentLocation() : FVector::ZeroVector;
	}
}

ABFDesignCanvasActor::ABFDesignCanvasActor()
{
	// Ticking is required because the tool overlays are drawn anew each frame in Tick.
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.bStartWithTickEnabled = true;
	// This bare component gives the canvas its location: placements are offset from it, and
	// building and site actors are attached to it.
	SceneComponent = CreateDefaultSubobject<USceneComponent>("SceneComponentRoot");
	SetRootComponent(SceneComponent);
}

void ABFDesignCanvasActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (GetWorld() == nullptr || !GetWorld()->IsGameWorld())
	{
		return;
	}
	if (IsLive(CanvasData.Get()))
	{
		// Binding comes before spawning, so an object added while content spawns is still heard.
		// If the loops meet it again, the lookup in SpawnPlacedActor returns its existing actor.
		BindCanvasEvents();
		SpawnCanvasContent();
	}
	if (UBFFocusManager* FocusManager = BFWorldAccess::GetFocusManager(this))
	{
		FocusManager->OnFocusChanged.RemoveAll(this);
		FocusManager->OnFocusChanged.AddUObject(this, &ThisClass::HandleFocusChanged);
	}
	// Run once by hand, after the content exists, because focus may have been set before the
	// binding and the grid has to start at the right height.
	HandleFocusChanged();
}

void ABFDesignCanvasActor::EndPlay(EEndPlayReason Reason)
{
	Super::EndPlay(Reason);
	// Only an explicit destroy cleans up here. For other reasons, such as the world closing, the
	// bindings and spawned actors are left as they are.
	if (Reason != EEndPlayReason::Destroyed)
	{
		return;
	}
	UnbindCanvasEvents();
	DestroyCanvasContent();
	if (UBFFocusManager* FocusManager = BFWorldAccess::GetFocusManagerOrNull(this))
	{
		FocusManager->OnFocusChanged.RemoveAll(this);
	}
}

void ABFDesignCanvasActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	const UBFToolsManagerComponent* ToolsManager = BFWorldAccess::GetToolsManagerOrNull(this);
	UBFLineBatchComponent* Renderer = UBFLineBatchComponent::GetGlobal(this);
	const FBFTheme* Theme = BFWorldAccess::GetTheme(this);
	// A frame without a tools manager, line renderer or theme draws no overlays.
	if (ToolsManager != nullptr && Renderer != nullptr && Theme != nullptr)
	{
		ToolsManager->Overlays.DrawOverlays(Renderer, GetWorld()->GetFirstPlayerController(), *Theme);
	}
}

void ABFDesignCanvasActor::BindCanvasEvents()
{
	if (IsLive(CanvasData.Get()))
	{
		// This also drops the grid settings binding, which the block below adds again.
		UnbindCanvasEvents();
		CanvasData->OnPlaceableDataAdded.AddUObject(this, &ThisClass::HandlePlaceableDataAdded);
		CanvasData->OnPlaceableDataRemoved.AddUObject(this, &ThisClass::HandlePlaceableDataRemoved);
		CanvasData->OnSelectionPlaneZChanged.AddUObject(this, &ThisClass::HandleSelectionPlaneZChanged);
	}
	if (UBFDataOwner* Owner = BFWorldAccess::GetDataOwner(this))
	{
		Owner->OnGridSettingsChanged.RemoveAll(this);
		Owner->OnGridSettingsChanged.AddUObject(this, &ThisClass::HandleGridSettingsChanged);
	}
}

void ABFDesignCanvasActor::UnbindCanvasEvents()
{
	// Tests IsValid rather than IsLive on purpose of reach: canvas data that is marked deleted but
	// still a valid object can hold bindings to this actor, and those must go too.
	if (IsValid(CanvasData.Get()))
	{
		CanvasData->OnPlaceableDataAdded.RemoveAll(this);
		CanvasData->OnPlaceableDataRemoved.RemoveAll(this);
		CanvasData->OnSelectionPlaneZChanged.RemoveAll(this);
	}
	if (UBFDataOwner* Owner = BFWorldAccess::GetDataOwnerOrNull(this))
	{
		Owner->OnGridSettingsChanged.RemoveAll(this);
	}
}

void ABFDesignCanvasActor::SpawnCanvasContent()
{
	UWorld* World = GetWorld();
	if (!IsLive(CanvasData.Get()) || World == nullptr)
	{
		return;
	}
	const FVector Root = GetRootLocation();
	// X and Y come from the canvas root, Z from the data. A root at (100, 200, 0) with a plane Z
	// of 300 puts both the plane and the grid at (100, 200, 300).
	const FTransform Transform(FVector(Root.X, Root.Y, CanvasData->CanvasSelectionPlaneZ));

	// An unusable class leaves SelectionPlane unset, and the rest of the content still spawns.
	if (UClass* PlaneClass = BFConfiguredActorClass::Find<ABFSelectionPlane>(this, &UBFGameInstance::SelectionPlaneClass, "SelectionPlaneClass"))
	{
		FActorSpawnParameters Parameters;
		Parameters.Owner = this;
		SelectionPlane = Cast<ABFSelectionPlane>(World->SpawnActor(PlaneClass, &Transform, Parameters));
	}

	// Spawning is deferred so that the settings are copied and the lines built before the grid
	// actor finishes spawning.
	GridActor = World->SpawnActorDeferred<ABFGridActor>(ABFGridActor::StaticClass(), Transform);
	if (GridActor != nullptr)
	{
		if (const UBFDataOwner* Owner = BFWorldAccess::GetDataOwner(this))
		{
			const FBFGridSnapSettings Settings = Owner->GetGridSnapSettings();
			// These three values are copied one by one, here and in HandleGridSettingsChanged. A
			// further setting that should reach the grid has to be added in both places.
			GridActor->GridSnapSettings.GridLineSpacing = Settings.GridLineSpacing;
			GridActor->GridSnapSettings.GridExtent = Settings.GridExtent;
			GridActor->GridSnapSettings.GridMajorInterval = Settings.GridMajorInterval;
		}
		GridActor->BuildGridLines();
		GridActor->FinishSpawning(Transform);
	}

	// Objects already in the canvas data were added before this actor was listening, so they are
	// walked here instead of arriving through the added event.
	for (UBFBuildingPlacementData* Placement : CanvasData->GetPlaceableDataOfType<UBFBuildingPlacementData>())
	{
		SpawnBuildingPlacementActor(Placement);
	}
	for (UBFSitePlacementData* Placement : CanvasData->GetPlaceableDataOfType<UBFSitePlacementData>())
	{
		SpawnSitePlacementActor(Placement);
	}
	for (UBFInferencePoint* Point : CanvasData->GetPlaceableDataOfType<UBFInferencePoint>())
	{
		SpawnInferencePointActor(Point);
	}
}

void ABFDesignCanvasActor::DestroyCanvasContent()
{
	DestroyIfLive(SelectionPlane.Get());
	SelectionPlane = nullptr;
	DestroyIfLive(GridActor.Get());
	GridActor = nullptr;
	// The actors are copied out and the map emptied before anything is destroyed. Destroying can
	// run other code, and a change to the map in the middle of a loop over it would invalidate the
	// iteration.
	std::vector<AActor*> Placed;
	for (const auto& [Object, Actor] : PlacedActors)
	{
		Placed.push_back(Actor.Get());
	}
	PlacedActors.Empty();
	for (AActor* Actor : Placed)
	{
		DestroyIfLive(Actor);
	}
}

// Gives an object at most one actor: a second call returns the first actor. Prepare runs between
// the deferred spawn and FinishSpawning, which is the time to hand over data that the actor reads
// while its components initialise.
template <typename ActorType>
ActorType* ABFDesignCanvasActor::SpawnPlacedActor(UBFBaseDataObject* Object, UClass* Class, const FTransform& Transform,
	const std::function<void(ActorType*)>& Prepare, bool bAttach)
{
	// The lookup precedes the null checks, so callers may pass a null class for an object that is
	// already placed. The cast gives null if the recorded actor is of another type.
	if (const TObjectPtr<AActor>* Found = PlacedActors.Find(Object))
	{
		return Cast<ActorType>(Found->Get());
	}
	UWorld* World = GetWorld();
	if (Object == nullptr || Class == nullptr || World == nullptr)
	{
		return nullptr;
	}
	ActorType* Actor = World->SpawnActorDeferred<ActorType>(Class, Transform, this);
	if (Actor == nullptr)
	{
		return nullptr;
	}
	Prepare(Actor);
	Actor->FinishSpawning(Transform);
	if (bAttach && Actor->GetRootComponent() != nullptr && GetRootComponent() != nullptr)
	{
		// Transform is already in world space, so attaching must keep it. With the root at X 100
		// and a placement at X 20 the actor stands at 120; reading that as relative to the root
		// would move it to 220.
		Actor->GetRootComponent()->AttachToComponent(GetRootComponent(), FAttachmentTransformRules::KeepWorldTransform);
	}
	// Recorded once spawning has succeeded, so a failed attempt leaves no entry and a later call
	// can try again.
	PlacedActors.Add(Object, Actor);
	return Actor;
}

ABFBuildingPlacementDataActor* ABFDesignCanvasActor::SpawnBuildingPlacementActor(UBFBuildingPlacementData* Placement)
{
	// The configured class is looked up only for an object without an actor. Otherwise an unusable
	// slot would be reported although nothing needs spawning.
	UClass* Class = PlacedActors.Contains(Placement) ? nullptr
		: BFConfiguredActorClass::Find<ABFBuildingPlacementDataActor>(
			  this, &UBFGameInstance::BuildingPlacementDataActorClass, "BuildingPlacementDataActorClass");
	// A null placement gets an identity transform merely to get past this line; SpawnPlacedActor
	// then turns it away.
	const FTransform Transform = Placement != nullptr ? BFCanvasPlacement::PlaceOnCanvas(this, Placement->GetTransform()) : FTransform();
	return SpawnPlacedActor<ABFBuildingPlacementDataActor>(Placement, Class, Transform,
		[this, Placement](ABFBuildingPlacementDataActor* Actor) {
			Actor->PlacementData = Placement;
			Actor->DesignOptionData = DesignOptionData;
		},
		/*bAttach=*/true);
}

ABFSitePlacementDataActor* ABFDesignCanvasActor::SpawnSitePlacementActor(UBFSitePlacementData* Placement)
{
	UClass* Class = PlacedActors.Contains(Placement) ? nullptr
		: BFConfiguredActorClass::Find<ABFSitePlacementDataActor>(
			  this, &UBFGameInstance::SitePlacementDataActorClass, "SitePlacementDataActorClass");
	const UBFTuneables* Tuneables = BFWorldAccess::GetTuneablesOfObject(this);
	// Sites are shifted by a tuneable offset that buildings don't get; without tuneables the shift
	// is zero.
	const FVector Offset = Tuneables != nullptr ? Tuneables->SiteDataLocationOffset : FVector::ZeroVector;
	const FTransform Transform = Placement != nullptr ? BFCanvasPlacement::PlaceOnCanvas(this, Placement->Transform, Offset) : FTransform();
	return SpawnPlacedActor<ABFSitePlacementDataActor>(Placement, Class, Transform,
		[this, Placement](ABFSitePlacementDataActor* Actor) {
			Actor->PlacementData = Placement;
			Actor->DesignOptionData = DesignOptionData;
		},
		/*bAttach=*/true);
}

ABFInferencePointActor* ABFDesignCanvasActor::SpawnInferencePointActor(UBFInferencePoint* Point)
{
	UClass* Class = PlacedActors.Contains(Point)
		? nullptr
		: BFConfiguredActorClass::Find<ABFInferencePointActor>(this, &UBFGameInstance::InferencePointActorClass, "InferencePointActorClass");
	// Inference points are spawned at the identity transform and stay unattached, so moving the
	// canvas root does not carry them along.
	ABFInferencePointActor* Actor = SpawnPlacedActor<ABFInferencePointActor>(Point, Class, FTransform(),
		[Point](ABFInferencePointActor* Spawned) { Spawned->InferencePoint = Point; },
		/*bAttach=*/false);
	// Class is null when the point already had an actor, so this moves only a newly spawned one.
	// The point's translation is used as a world location, without adding the canvas root.
	if (Actor != nullptr && Class != nullptr)
	{
		Actor->SetActorLocation(Point->Transform.GetTranslation());
	}
	return Actor;
}

void ABFDesignCanvasActor::HandlePlaceableDataAdded(TScriptInterface<IBFPlaceableData> Placeable)
{
	UObject* Object = Placeable.GetObject();
	// A placeable of another type matches none of the casts and gets no actor.
	if (UBFBuildingPlacementData* Building = Cast<UBFBuildingPlacementData>(Object))
	{
		SpawnBuildingPlacementActor(Building);
	}
	else if (UBFInferencePoint* Point = Cast<UBFInferencePoint>(Object))
	{
		SpawnInferencePointActor(Point);
	}
	else if (UBFSitePlacementData* Site = Cast<UBFSitePlacementData>(Object))
	{
		SpawnSitePlacementActor(Site);
	}
}

void ABFDesignCanvasActor::HandlePlaceableDataRemoved(TScriptInterface<IBFPlaceableData> Placeable)
{
	UBFBaseDataObject* Object = Cast<UBFBaseDataObject>(Placeable.GetObject());
	if (const TObjectPtr<AActor>* Found = PlacedActors.Find(Object))
	{
		// The pointer is read before Remove, which invalidates Found. The entry goes before the
		// actor does, so a lookup made during destruction no longer finds it.
		AActor* Actor = Found->Get();
		PlacedActors.Remove(Object);
		DestroyIfLive(Actor);
	}
}

// Second half of a focus move: FollowFocusTo writes the height into the canvas data, and the plane
// is moved here when the data announces a change.
void ABFDesignCanvasActor::HandleSelectionPlaneZChanged()
{
	if (SelectionPlane != nullptr && CanvasData != nullptr)
	{
		const FVector Root = GetRootLocation();
		SelectionPlane->SetActorLocation(FVector(Root.X, Root.Y, CanvasData->CanvasSelectionPlaneZ));
	}
}

void ABFDesignCanvasActor::HandleGridSettingsChanged(const FBFGridSnapSettings& Settings)
{
	if (GridActor == nullptr)
	{
		return;
	}
	GridActor->GridSnapSettings.GridLineSpacing = Settings.GridLineSpacing;
	GridActor->GridSnapSettings.GridExtent = Settings.GridExtent;
	GridActor->GridSnapSettings.GridMajorInterval = Settings.GridMajorInterval;
	// The lines are rebuilt from the copied values, so this has to follow the assignments.
	GridActor->BuildGridLines();
}

void ABFDesignCanvasActor::HandleFocusChanged()
{
	// The canvas's own project is preferred; the world's project is the fallback when the canvas
	// has no data or no project.
	UBFProjectData* Project = CanvasData != nullptr ? CanvasData->GetProjectData(/*bThroughDataOwner=*/false) : nullptr;
	if (Project == nullptr)
	{
		Project = BFWorldAccess::GetProjectData(this);
	}
	UBFFocusManager* FocusManager = BFWorldAccess::GetFocusManagerOrNull(this);
	if (Project == nullptr || FocusManager == nullptr)
	{
		return;
	}
	const UBFBaseDataObject* Tip = FocusManager->GetFocusChain(Project).GetTipObject(Project);
	// With nothing focused, or a design option or building placement focused, the grid and plane
	// return to the canvas root's height.
	if (Tip == nullptr || Tip->IsA<UBFTopLevelDesignOptionData>() || Tip->IsA<UBFBuildingPlacementData>())
	{
		FollowFocusTo(GetRootLocation());
		return;
	}
	const UBFLevelData* Level = Cast<UBFLevelData>(Tip);
	// Focus on another kind of object leaves the grid and plane where they last were.
	if (Level == nullptr)
	{
		return;
	}
	// Level actors are held by building actors, so the search goes from each placement actor to
	// its building and then to that building's levels. The first match wins, and if no actor
	// exists for the level, nothing moves.
	for (const auto& [Object, Actor] : PlacedActors)
	{
		const ABFBuildingPlacementDataActor* PlacementActor = Cast<ABFBuildingPlacementDataActor>(Actor.Get());
		const ABFBuildingDataActor* Building = PlacementActor != nullptr ? PlacementActor->BuildingDataActor.Get() : nullptr;
		const TObjectPtr<ABFLevelDataActor>* LevelActor =
			Building != nullptr ? Building->LevelActors.Find(const_cast<UBFLevelData*>(Level)) : nullptr;
		if (LevelActor != nullptr && LevelActor->Get() != nullptr)
		{
			FollowFocusTo(GetRootLocationOf(LevelActor->Get()));
			return;
		}
	}
}

// The grid takes the whole location, the plane only its Z. For a level actor at (500, 0, 300) the
// grid moves there, while the data receives 300 and the plane keeps the canvas root's X and Y.
void ABFDesignCanvasActor::FollowFocusTo(const FVector& Location)
{
	if (CanvasData != nullptr)
	{
		CanvasData->SetSelectionPlaneZ(static_cast<float>(Location.Z));
	}
	if (GridActor != nullptr)
	{
		GridActor->SetActorLocation(Location);
	}
}

AActor* ABFDesignCanvasActor::FindPlacedActor(const UBFBaseDataObject* Object) const
{
	// The cast away from const only satisfies the map's key type; the object is not modified. An
	// object that was not placed gives null.
	const TObjectPtr<AActor>* Found = PlacedActors.Find(const_cast<UBFBaseDataObject*>(Object));
	return Found != nullptr ? Found->Get() : nullptr;
}

FVector ABFDesignCanvasActor::GetRootLocation() const { return GetRootLocationOf(this); }

IMPLEMENT_CLASS(ABFDesignCanvasActor, "/Script/Brackenfold")
{
	Class.Property("SceneComponent", &ThisClass::SceneComponent, CPF_Edit | CPF_EditConst | CPF_BlueprintVisible);
	Class.Property("PlaneXYScale", &ThisClass::PlaneXYScale, CPF_Edit | CPF_DisableEditOnInstance | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("PlaneThickness", &ThisClass::PlaneThickness, CPF_Edit | CPF_DisableEditOnInstance | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	// CanvasData and DesignOptionData are exposed on spawn, which fits their use: the canvas is
	// read during component initialisation and the option is passed on to the building and site
	// actors.
	Class.Property("CanvasData", &ThisClass::CanvasData, CPF_ExposeOnSpawn);
	Class.Property("DesignOptionData", &ThisClass::DesignOptionData, CPF_ExposeOnSpawn);
	Class.Property("SelectionPlane", &ThisClass::SelectionPlane);
	Class.Property("GridActor", &ThisClass::GridActor);
	Class.Property("PlacedActors", &ThisClass::PlacedActors, CPF_Protected);
}
