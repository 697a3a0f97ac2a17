/*
 * Sets up the render settings actor for a level. The constructor makes the two lights and the
 * point materials, BeginPlay sees that the world has a post-process volume and that a backdrop is
 * held, and PlaceIn keeps a second settings actor out of the world. The base class looks the
 * lights up by class and the volume by walking the world, so they have to exist before its
 * BeginPlay runs.
 */
#include "Source/Brackenfold/Actors/BFApplicationRenderSettingsActor.h"

#include "Platform/Framework/Components/DirectionalLightComponent.h"
#include "Platform/Framework/Components/SkyLightComponent.h"
#include "Platform/Framework/Engine/MaterialInterface.h"
#include "Platform/Framework/GameFramework/PostProcessVolume.h"
#include "Platform/Framework/GameFramework/StaticMeshActor.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFRepresentationManagerActor.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

ABFApplicationRenderSettingsActor::ABFApplicationRenderSettingsActor()
{
	Sun = CreateDefaultSubobject<UDirectionalLightComponent>("Sun");
	Sky = CreateDefaultSubobject<USkyLightComponent>("Sky");
	// The class default object goes without materials; an actual instance makes its own pair with
	// itself as outer.
	if (!HasAnyFlags(RF_ClassDefaultObject))
	{
		ForegroundPointMaterial = NewObject<UMaterialInterface>(this, "ForegroundPointMaterial");
		OccludedPointMaterial = NewObject<UMaterialInterface>(this, "OccludedPointMaterial");
	}
}

void ABFApplicationRenderSettingsActor::BeginPlay()
{
	UWorld* World = GetWorld();
	if (World != nullptr)
	{
		if (!TActorIterator<APostProcessVolume>(World))
		{
			World->SpawnActor<APostProcessVolume>();
		}
		if (!IsValid(BackdropActor))
		{
			BackdropActor = World->SpawnActor<AStaticMeshActor>();
		}
	}
	// Comes after the spawns because the base applies the first display mode profile here and
	// skips the post-process values when the world has no volume.
	Super::BeginPlay();
	// A representation manager actor made before this one: this one ticks after it. One made later
	// is ordered by the data owner that makes it.
	const UBFDataOwner* DataOwner = BFWorldAccess::GetDataOwnerOrNull(this);
	if (DataOwner != nullptr && IsValid(DataOwner->RepresentationManagerActor))
	{
		PrimaryActorTick.AddPrerequisite(DataOwner->RepresentationManagerActor, DataOwner->RepresentationManagerActor->PrimaryActorTick);
	}
}

ABFRenderSettingsActor* ABFApplicationRenderSettingsActor::PlaceIn(UWorld& World)
{
	// The iterator also matches derived classes, so a settings actor of another subclass is
	// returned too.
	if (TActorIterator<ABFRenderSettingsActor> Existing(&World); Existing)
	{
		return *Existing;
	}
	return World.SpawnActor<ABFApplicationRenderSettingsActor>();
}

IMPLEMENT_CLASS(ABFApplicationRenderSettingsActor, "/Script/Brackenfold")
{
	constexpr uint64 Visible = CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly;
	Class.Property("Sun", &ThisClass::Sun, Visible);
	Class.Property("Sky", &ThisClass::Sky, Visible);
}
