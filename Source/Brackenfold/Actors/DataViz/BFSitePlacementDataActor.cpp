/*
 * Spawns one site actor for a site placement and keeps it where the placement says. The spawn and
 * each later transform change take their position from GetSiteActorTransform, so both follow the
 * same rule. Whoever spawns this actor must set PlacementData before its components are
 * initialized, and the owner too, as the canvas position is worked out from it. When this actor is
 * destroyed it stops listening to the placement and destroys the site actor.
 */
#include "Source/Brackenfold/Actors/DataViz/BFSitePlacementDataActor.h"

#include "Platform/Framework/World/World.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/DataViz/BFCanvasPlacement.h"
#include "Source/Brackenfold/Actors/DataViz/BFConfiguredActorClass.h"
#include "Source/Brackenfold/Actors/DataViz/BFSiteDataActor.h"
#include "Source/Brackenfold/Data/BFSitePlacementData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

ABFSitePlacementDataActor::ABFSitePlacementDataActor()
{
	PlacementRoot = CreateDefaultSubobject<USceneComponent>("SitePlacementRoot");
	SetRootComponent(PlacementRoot);
}

void ABFSitePlacementDataActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// Outside a game world, or without live placement data, the actor stays an empty root: no
	// subscription and no site actor.
	if (GetWorld() == nullptr || !GetWorld()->IsGameWorld() || !BFDataUtils::IsValidAndNotDeleted(PlacementData.Get()))
	{
		return;
	}
	SiteTransformHandle = PlacementData->OnSiteTransformChanged.AddUObject(this, &ThisClass::HandleSiteTransformChanged);
	SpawnSiteDataActor();
}

void ABFSitePlacementDataActor::EndPlay(EEndPlayReason Reason)
{
	Super::EndPlay(Reason);
	if (Reason != EEndPlayReason::Destroyed)
	{
		return;
	}
	// The handle is still unset when initialization returned early, so there may be nothing to
	// remove.
	if (IsValid(PlacementData.Get()) && SiteTransformHandle.IsValid())
	{
		PlacementData->OnSiteTransformChanged.Remove(SiteTransformHandle);
		SiteTransformHandle.Reset();
	}
	// The site actor may have gone first or be on its way out, so it is destroyed only when
	// neither is the case.
	if (IsValid(SiteDataActor.Get()) && !SiteDataActor->IsActorBeingDestroyed())
	{
		SiteDataActor->Destroy();
	}
}

void ABFSitePlacementDataActor::SpawnSiteDataActor()
{
	UClass* Class = BFConfiguredActorClass::Find<ABFSiteDataActor>(this, &UBFGameInstance::SiteDataActorClass, "SiteDataActorClass");
	UWorld* World = GetWorld();
	if (Class == nullptr || World == nullptr || PlacementData == nullptr)
	{
		return;
	}
	const FTransform Transform = GetSiteActorTransform();
	// Deferred spawning leaves a gap before the site actor initializes its components. SiteData
	// and the owning keys must be filled in that gap, because the site actor reads SiteData during
	// initialization and gives up without it.
	ABFSiteDataActor* Site = World->SpawnActorDeferred<ABFSiteDataActor>(Class, Transform, this);
	if (Site == nullptr)
	{
		return;
	}
	SiteDataActor = Site;
	Site->SiteData = PlacementData->SiteData;
	Site->SetOwningDataKeys(DesignOptionData, nullptr, nullptr);
	// Takes the same transform as the deferred spawn, so the actor finishes where it was begun.
	Site->FinishSpawning(Transform);
}

void ABFSitePlacementDataActor::HandleSiteTransformChanged(UBFSitePlacementData* /*Placement*/)
{
	// A change can arrive while no site actor exists, for example when no class was found; it is
	// then ignored.
	if (IsValid(SiteDataActor.Get()) && !SiteDataActor->IsActorBeingDestroyed())
	{
		SiteDataActor->SetActorTransform(GetSiteActorTransform());
	}
}

FTransform ABFSitePlacementDataActor::GetSiteActorTransform() const
{
	const UBFTuneables* Tuneables = BFWorldAccess::GetTuneablesOfObject(this);
	const FVector Offset = Tuneables != nullptr ? Tuneables->SiteDataLocationOffset : FVector::ZeroVector;
	// Missing placement data counts as an identity transform and missing tuneables as a zero
	// offset, so a result is returned in either case.
	return BFCanvasPlacement::PlaceOnCanvas(GetOwner(), PlacementData != nullptr ? PlacementData->Transform : FTransform(), Offset);
}

IMPLEMENT_CLASS(ABFSitePlacementDataActor, "/Script/Brackenfold")
{
	Class.Property("PlacementRoot", &ThisClass::PlacementRoot, CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("DesignOptionData", &ThisClass::DesignOptionData);
	Class.Property("PlacementData", &ThisClass::PlacementData);
	Class.Property("SiteDataActor", &ThisClass::SiteDataActor);
}
