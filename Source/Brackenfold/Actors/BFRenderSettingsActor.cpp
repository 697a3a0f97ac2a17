/*
 * Applies the style manager's display mode profile to the engine, the lights and the post-process
 * volume, and shows the points that others queue on the global line renderer. BeginPlay binds to
 * the controller, style manager and data owner and applies the starting state; after that the
 * handlers react to changes. Tick empties the renderer's two point lists into two instanced mesh
 * components, one for foreground and one for depth-tested points.
 */
#include "Source/Brackenfold/Actors/BFRenderSettingsActor.h"

#include "Platform/Framework/Components/DirectionalLightComponent.h"
#include "Platform/Framework/Components/InstancedStaticMeshComponent.h"
#include "Platform/Framework/Components/SkyLightComponent.h"
#include "Platform/Framework/Components/StaticMeshComponent.h"
#include "Platform/Framework/Engine/Engine.h"
#include "Platform/Framework/Engine/MaterialInterface.h"
#include "Platform/Framework/GameFramework/PlayerController.h"
#include "Platform/Framework/GameFramework/PostProcessVolume.h"
#include "Platform/Framework/GameFramework/StaticMeshActor.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/BFGameInstance.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/Structures/BFTheme.h"
#include "Source/Brackenfold/Frameworks/Style/BFStyleManager.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

#include <bit>
#include <utility>

namespace
{
UInstancedStaticMeshComponent* MakePointComponent(UInstancedStaticMeshComponent* Component, USceneComponent* Root)
{
	Component->SetupAttachment(Root);
	// Has to cover slots 0 to 2, which FillPointComponent writes for each instance.
	Component->SetNumCustomDataFloats(ABFRenderSettingsActor::NumPointCustomDataFloats);
	// The points are only drawn, so a physics state rebuilt every frame would be wasted work.
	Component->bAlwaysCreatePhysicsState = false;
	return Component;
}

// The world's first post-process volume that is not being destroyed; null when it has none.
APostProcessVolume* FindPostProcessVolume(const UWorld* World)
{
	TActorIterator<APostProcessVolume> It(World);
	return It ? *It : nullptr;
}
}

ABFRenderSettingsActor::ABFRenderSettingsActor()
{
	PrimaryActorTick.bCanEverTick = true;
	// A late tick group, so points queued by actors in earlier groups are shown in the same frame.
	PrimaryActorTick.TickGroup = TG_LastDemotable;

	USceneComponent* SceneRoot = CreateDefaultSubobject<USceneComponent>("SceneRoot");
	SceneRoot->SetMobility(EComponentMobility::Movable);
	SetRootComponent(SceneRoot);

	OccludedPointMeshComponent = MakePointComponent(CreateDefaultSubobject<UInstancedStaticMeshComponent>("PointComponent"), SceneRoot);
	ForegroundPointMeshComponent = MakePointComponent(CreateDefaultSubobject<UInstancedStaticMeshComponent>("ForegroundPointComponent"), SceneRoot);

	MainPlane = CreateDefaultSubobject<UStaticMeshComponent>("MainPlane");
	MainPlane->SetupAttachment(SceneRoot);
	MainPlane->bAlwaysCreatePhysicsState = false;
	// Lies 40 units below the actor's origin, so with the actor at height zero the plane does not
	// coincide with geometry drawn at that height.
	MainPlane->SetRelativeLocation(FVector(0.0, 0.0, -40.0));
	MainPlane->SetRelativeScale3D(FVector(999999.0, 999999.0, 999999.0));
	MainPlane->bTreatAsBackgroundForOcclusion = true;
	MainPlane->bUseAsOccluder = false;
}

void ABFRenderSettingsActor::OnConstruction(const FTransform& Transform)
{
	(void)Transform;
	// Set here and not in the constructor, because a derived constructor that makes the materials
	// runs only after this class's constructor has finished.
	OccludedPointMeshComponent->SetMaterial(0, OccludedPointMaterial);
	ForegroundPointMeshComponent->SetMaterial(0, ForegroundPointMaterial);
}

void ABFRenderSettingsActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// Called directly so that the materials are on the components before play begins.
	OnConstruction(GetActorTransform());
}

void ABFRenderSettingsActor::BeginPlay()
{
	Super::BeginPlay();
	UBFDataOwner* DataOwner = BFWorldAccess::GetDataOwnerOrNull(this);
	// Without a data owner nothing is bound and no profile is applied; Tick still shows points.
	if (DataOwner == nullptr)
	{
		return;
	}
	APlayerController* Controller = GetWorld()->GetFirstPlayerController();
	// Each binding is removed before it is added, so that a second BeginPlay does not leave a
	// handler bound twice.
	Controller->OnEndPlay.RemoveAll(this);
	Controller->OnEndPlay.AddUObject(this, &ABFRenderSettingsActor::OnPlayerControllerEndPlay);
	SetOwner(Controller);

	UBFStyleManager* StyleManager = DataOwner->StyleManager;
	StyleManager->OnModelDisplayModeChanged.RemoveAll(this);
	StyleManager->OnModelDisplayModeChanged.AddUObject(this, &ABFRenderSettingsActor::ApplyDisplayModeProfile);
	DataOwner->OnCameraModeChanged.RemoveAll(this);
	DataOwner->OnCameraModeChanged.AddUObject(this, &ABFRenderSettingsActor::HandleCameraModeChanged);
	StyleManager->OnDarkModeChanged.RemoveAll(this);
	StyleManager->OnDarkModeChanged.AddUObject(this, &ABFRenderSettingsActor::HandleDarkModeChanged);

	// The events report only later changes, so the present state is read and applied by hand. The
	// cached mode is the one at the start of play; ApplyDisplayModeProfile does not update it.
	CachedModelDisplayMode = StyleManager->GetModelDisplayMode();
	MarkDarkMode(StyleManager->IsDarkMode());
	ApplyDisplayModeProfile(StyleManager->GetModelDisplayMode());
}

void ABFRenderSettingsActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	const UBFGameInstance* GameInstance = Cast<UBFGameInstance>(GetWorld()->GetGameInstance());
	UBFLineBatchComponent* LineRenderer = GameInstance != nullptr ? GameInstance->GlobalLineRenderer.Get() : nullptr;
	if (LineRenderer == nullptr)
	{
		return;
	}
	// The exchange takes the queued points and leaves the renderer's list empty, so a point lasts
	// one frame and has to be queued again to stay visible. An empty list is still passed on,
	// which clears the points of the frame before.
	const std::vector<FBFBatchedPoint> Foreground = std::exchange(LineRenderer->ForegroundPoints, {});
	FillPointComponent(ForegroundPointMeshComponent, Foreground);
	const std::vector<FBFBatchedPoint> DepthTested = std::exchange(LineRenderer->DepthTestedPoints, {});
	FillPointComponent(OccludedPointMeshComponent, DepthTested);
}

void ABFRenderSettingsActor::OnPlayerControllerEndPlay(AActor* Actor, EEndPlayReason EndPlayReason)
{
	(void)Actor;
	(void)EndPlayReason;
	// Goes back to the mode play started with, whatever mode was chosen since. Console commands
	// act on the engine beyond this actor, so the starting profile's commands are run again.
	ApplyDisplayModeProfile(CachedModelDisplayMode);
}

void ABFRenderSettingsActor::ApplyDisplayModeProfile(EBFModelDisplayMode Mode)
{
	UWorld* World = GetWorld();
	const UBFStyleManager* StyleManager = GetStyleManager();
	if (World == nullptr || World->GetFirstPlayerController() == nullptr || StyleManager == nullptr)
	{
		return;
	}
	const FBFDisplayModeProfile* Profile = StyleManager->GetTheme().DisplayModeProfiles.Find(Mode);
	// A mode the theme has no profile for changes nothing, and the settings of the previous mode
	// stay in force.
	if (Profile == nullptr)
	{
		return;
	}
	// Without an engine only the console commands are skipped; the lights and the volume still get
	// their values.
	if (GEngine != nullptr)
	{
		for (const std::string& Command : Profile->ConsoleCommands)
		{
			GEngine->Exec(World, Command);
		}
	}
	// Looked up by class because this base creates no lights itself; a subclass may add them, and
	// a light that is absent is skipped.
	if (UDirectionalLightComponent* Sun = FindComponentByClass<UDirectionalLightComponent>())
	{
		Sun->SetIntensity(Profile->DirectionalLightIntensity);
		Sun->SetShadowAmount(Profile->DirectionalLightShadowAmount);
	}
	if (USkyLightComponent* Sky = FindComponentByClass<USkyLightComponent>())
	{
		Sky->SetIntensity(Profile->SkyLightIntensity);
	}
	if (APostProcessVolume* Volume = FindPostProcessVolume(World))
	{
		FPostProcessSettings& Settings = Volume->Settings;
		Settings.AmbientOcclusionIntensity = Profile->AOIntensity;
		Settings.AmbientOcclusionRadius = Profile->AORadius;
		Settings.AmbientOcclusionPower = Profile->AOPower;
		Settings.AmbientOcclusionBias = Profile->AOBias;
		Settings.VignetteIntensity = Profile->VignetteAmount;
	}
}

void ABFRenderSettingsActor::HandleCameraModeChanged(EBFCameraMode Mode)
{
	const UBFDataOwner* DataOwner = BFWorldAccess::GetDataOwnerOrNull(this);
	const UBFStyleManager* StyleManager = GetStyleManager();
	if (APostProcessVolume* Volume = FindPostProcessVolume(GetWorld()); Volume != nullptr && DataOwner != nullptr && StyleManager != nullptr)
	{
		const FBFTheme& Theme = StyleManager->GetTheme();
		// Parallel shows the perspective set.
		const bool bPlan = DataOwner->GetCameraMode() == EBFCameraMode::Plan;
		// The whole list is replaced, so blendables put on the volume by other code do not outlast
		// a camera mode change.
		Volume->Settings.WeightedBlendables = bPlan ? Theme.PlanViewPostProcessMaterials : Theme.PerspectiveViewPostProcessMaterials;
	}
	// Independent of the block above: the backdrop is updated even when there is no volume or
	// style manager.
	if (IsValid(BackdropActor) && !BackdropActor->IsActorBeingDestroyed() && BackdropActor->GetStaticMeshComponent() != nullptr)
	{
		// Here Parallel goes with Plan: both write 0 and only Perspective writes 1, unlike the
		// material choice above, where Parallel goes with Perspective.
		BackdropActor->GetStaticMeshComponent()->SetCustomPrimitiveDataFloat(0, Mode == EBFCameraMode::Perspective ? 1.0f : 0.0f);
	}
}

void ABFRenderSettingsActor::HandleDarkModeChanged(bool bDark) { MarkDarkMode(bDark); }

void ABFRenderSettingsActor::MarkDarkMode(bool bDark)
{
	// Slot 0 holds 0 for dark and 1 for light, slot 1 the moment of the change. Real time is used,
	// which neither pausing nor time dilation affects.
	MainPlane->SetCustomPrimitiveDataFloat(0, bDark ? 0.0f : 1.0f);
	MainPlane->SetCustomPrimitiveDataFloat(1, static_cast<float>(GetWorld()->GetRealTimeSeconds()));
}

void ABFRenderSettingsActor::FillPointComponent(UInstancedStaticMeshComponent* Component, const std::vector<FBFBatchedPoint>& Points)
{
	// The set is rebuilt from nothing on each call, so an instance index is good only within this
	// loop and must not be kept.
	Component->ClearInstances();
	for (const FBFBatchedPoint& Point : Points)
	{
		const FTransform Placement(FQuat::Identity, FVector(Point.X, Point.Y, Point.Z), FVector(1.0, 1.0, 1.0));
		// Points carry world coordinates; added in world space, they do not shift with the actor's
		// own transform.
		const int32 Index = Component->AddInstance(Placement, /*bWorldSpace=*/true);
		// The colour's bits pass unchanged, even where they spell a NaN.
		Component->SetCustomDataWord(Index, 0, Point.Color);
		// The size travels as custom data, as the placement keeps unit scale. A size of 5 is
		// stored as 0.005.
		Component->SetCustomDataValue(Index, 1, static_cast<float>(Point.Size) * 0.001f);
		Component->SetCustomDataValue(Index, 2, -100.0f);
	}
	// Marked once after all writes, and also for an empty list, so that cleared points disappear
	// from the screen.
	Component->MarkRenderStateDirty();
}

UBFStyleManager* ABFRenderSettingsActor::GetStyleManager() const
{
	const UBFDataOwner* DataOwner = BFWorldAccess::GetDataOwnerOrNull(this);
	// Null both without a data owner and while the owner has no style manager, so callers check
	// the result before use.
	return DataOwner != nullptr ? DataOwner->StyleManager.Get() : nullptr;
}

IMPLEMENT_CLASS(ABFRenderSettingsActor, "/Script/Brackenfold")
{
	constexpr uint64 Editable = CPF_Edit | CPF_BlueprintVisible | CPF_Protected;
	// Editable on placed instances but not on class defaults, since a backdrop is an actor of one
	// particular level.
	constexpr uint64 InstanceOnly = Editable | CPF_DisableEditOnTemplate;
	constexpr uint64 Instanced = InstanceOnly | CPF_InstancedReference | CPF_ExportObject;
	Class.Property("ForegroundPointMaterial", &ThisClass::ForegroundPointMaterial, Editable);
	Class.Property("OccludedPointMaterial", &ThisClass::OccludedPointMaterial, Editable);
	Class.Property("BackdropActor", &ThisClass::BackdropActor, InstanceOnly);
	Class.Property("OccludedPointMeshComponent", &ThisClass::OccludedPointMeshComponent, Instanced);
	Class.Property("ForegroundPointMeshComponent", &ThisClass::ForegroundPointMeshComponent, Instanced);
	Class.Property("MainPlane", &ThisClass::MainPlane, Instanced);
	Class.Property("CachedModelDisplayMode", &ThisClass::CachedModelDisplayMode, CPF_Protected);
}
