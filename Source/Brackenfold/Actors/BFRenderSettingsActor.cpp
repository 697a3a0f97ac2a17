#include "Source/Brackenfold/Actors/BFRenderSettingsActor.h"

#include "Platform/Framework/Components/InstancedStaticMeshComponent.h"
#include "Platform/Framework/Components/StaticMeshComponent.h"
#include "Platform/Framework/Engine/MaterialInterface.h"
#include "Platform/Framework/GameFramework/StaticMeshActor.h"
#include "Platform/Object/Reflection/Registration.h"

namespace
{
UInstancedStaticMeshComponent* MakePointComponent(UInstancedStaticMeshComponent* Component, USceneComponent* Root)
{
	Component->SetupAttachment(Root);
	Component->SetNumCustomDataFloats(ABFRenderSettingsActor::NumPointCustomDataFloats);
	Component->bAlwaysCreatePhysicsState = false;
	return Component;
}
}

ABFRenderSettingsActor::ABFRenderSettingsActor()
{
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.TickGroup = TG_LastDemotable;

	USceneComponent* SceneRoot = CreateDefaultSubobject<USceneComponent>("SceneRoot");
	SceneRoot->SetMobility(EComponentMobility::Movable);
	SetRootComponent(SceneRoot);

	OccludedPointMeshComponent = MakePointComponent(CreateDefaultSubobject<UInstancedStaticMeshComponent>("PointComponent"), SceneRoot);
	ForegroundPointMeshComponent = MakePointComponent(CreateDefaultSubobject<UInstancedStaticMeshComponent>("ForegroundPointComponent"), SceneRoot);

	MainPlane = CreateDefaultSubobject<UStaticMeshComponent>("MainPlane");
	MainPlane->SetupAttachment(SceneRoot);
	MainPlane->bAlwaysCreatePhysicsState = false;
	MainPlane->SetRelativeLocation(FVector(0.0, 0.0, -40.0));
	MainPlane->SetRelativeScale3D(FVector(999999.0, 999999.0, 999999.0));
	MainPlane->bTreatAsBackgroundForOcclusion = true;
	MainPlane->bUseAsOccluder = false;
}

void ABFRenderSettingsActor::OnPlayerControllerEndPlay(AActor* Actor, EEndPlayReason EndPlayReason)
{
	(void)Actor;
	(void)EndPlayReason;
}

IMPLEMENT_CLASS(ABFRenderSettingsActor, "/Script/Brackenfold")
{
	constexpr uint64 Editable = CPF_Edit | CPF_BlueprintVisible | CPF_Protected;
	constexpr uint64 InstanceOnly = Editable | CPF_DisableEditOnTemplate;
	constexpr uint64 Instanced = InstanceOnly | CPF_InstancedReference | CPF_ExportObject;
	Class.Property("ForegroundPointMaterial", &ThisClass::ForegroundPointMaterial, Editable);
	Class.Property("OccludedPointMaterial", &ThisClass::OccludedPointMaterial, Editable);
	Class.Property("BackdropActor", &ThisClass::BackdropActor, InstanceOnly);
	Class.Property("OccludedPointMeshComponent", &ThisClass::OccludedPointMeshComponent, Instanced);
	Class.Property("ForegroundPointMeshComponent", &ThisClass::ForegroundPointMeshComponent, Instanced);
	Class.Property("MainPlane", &ThisClass::MainPlane, Instanced);
}
