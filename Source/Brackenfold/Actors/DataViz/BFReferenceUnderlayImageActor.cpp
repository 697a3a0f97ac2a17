/*
 * Lays a reference image over a level as a textured plane. Post-initialisation builds the plane,
 * then applies texture and transform; later, a change of the image data runs the transform again,
 * and the cache's loaded event runs the texture step again. The visibility handler and the
 * transform both set the plane's visibility. They share bShownByState, and both hide the plane
 * when the pixel scale is not finite and positive. Ticking only adjusts the sort priority to the
 * camera's direction.
 */
#include "Source/Brackenfold/Actors/DataViz/BFReferenceUnderlayImageActor.h"

#include "Platform/Core/Math/Rotator.h"
#include "Platform/Framework/Camera/CameraComponent.h"
#include "Platform/Framework/Engine/Material.h"
#include "Platform/Framework/Engine/MaterialInstanceDynamic.h"
#include "Platform/Framework/Engine/StaticMesh.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Package.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFImageAssetCache.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

#include <cmath>
#include <limits>

namespace
{
	// The plane's material must expose a texture parameter of this name, or the image will not
	// appear.
	const FName TextureParameter("Texture");
	constexpr double MetresToWorldUnits = 100.0;

	// The plane spans Y and Z so that the image's height runs along Y and its width along Z before
	// the pitch and yaw of ApplyImageTransform lay it flat.
	UStaticMesh* MakeUnitPlane()
	{
		FStaticMeshData Data;
		// The plane is 100 units across, one metre at scale 1, so ApplyImageTransform can use
		// sizes in metres directly as scale.
		constexpr double Half = 50.0;
		Data.Positions = {FVector(0, -Half, -Half), FVector(0, Half, -Half), FVector(0, Half, Half), FVector(0, -Half, Half)};
		Data.Normals.assign(4, FVector(1, 0, 0));
		Data.UVs = {FVector2D(0, 1), FVector2D(1, 1), FVector2D(1, 0), FVector2D(0, 0)};
		Data.Indices = {0, 2, 1, 0, 3, 2};
		Data.Sections.push_back({0, 0, 2});
		Data.StaticMaterials.push_back({FName("Image")});
		UStaticMesh* Mesh = NewObject<UStaticMesh>(GetTransientPackage(), FName("UnderlayImagePlane"));
		Mesh->SetMeshData(std::move(Data));
		// The only lasting reference is a static pointer, which garbage collection does not see,
		// so the mesh is rooted to stay alive.
		Mesh->AddToRoot();
		return Mesh;
	}
}

UStaticMesh* ABFReferenceUnderlayImageActor::GetDefaultPlaneMesh()
{
	// Built on the first call and then shared by all actors that fall back to it, so it must not
	// be altered for one of them.
	static UStaticMesh* const Plane = MakeUnitPlane();
	return Plane;
}

UBFBaseDataObject* ABFReferenceUnderlayImageActor::GetData() const { return UnderlayImageData.Get(); }

void ABFReferenceUnderlayImageActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// With every focus state allowed, the layers decide alone until ShowOnlyWhileFocused narrows
	// this.
	VisibleFocusStates = static_cast<uint8>(EBFFocusState::All);
	if (UnderlayImageData != nullptr)
	{
		UnderlayImageData->OnChanged.RemoveAll(this);
		UnderlayImageData->OnChanged.AddUObject(this, &ThisClass::HandleImageDataChanged);
	}

	SitePlaneMesh = NewObject<UStaticMeshComponent>(this, FName("SitePlaneMesh"));
	const FAttachmentTransformRules SnapKeepingWorldScale{EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepWorld};
	SitePlaneMesh->AttachToComponent(GetRootComponent(), SnapKeepingWorldScale);
	SitePlaneMesh->bAlwaysCreatePhysicsState = false;
	const UBFTuneables* Tuneables = BFWorldAccess::GetTuneablesOfObject(this);
	// Mesh and material fall back separately, so a configured mesh can go with the default
	// material and the reverse.
	UStaticMesh* PlaneMesh = Tuneables != nullptr && Tuneables->SiteImageMesh != nullptr ? Tuneables->SiteImageMesh.Get() : GetDefaultPlaneMesh();
	SitePlaneMesh->SetStaticMesh(PlaneMesh);
	UMaterialInterface* PlaneMaterial =
		Tuneables != nullptr && Tuneables->SiteImageMaterial != nullptr ? Tuneables->SiteImageMaterial.Get() : UMaterial::GetDefaultMaterial();
	// An instance of its own lets this actor set its texture without changing the shared material.
	// ApplyImageTexture relies on slot 0 holding a dynamic instance.
	SitePlaneMesh->SetMaterial(0, UMaterialInstanceDynamic::Create(PlaneMaterial, this));
	SitePlaneMesh->RegisterComponent();

	if (UBFImageAssetCache* Cache = GetImageAssetCache())
	{
		// Bound before the texture is requested below, so a load that finishes early is not
		// missed.
		Cache->OnCachedImageLoaded.RemoveAll(this);
		Cache->OnCachedImageLoaded.AddUObject(this, &ThisClass::HandleImageAssetCached);
	}
	ApplyImageTexture();
	ApplyImageTransform(UnderlayImageData);
	SetActorTickEnabled(true);
}

void ABFReferenceUnderlayImageActor::EndPlay(EEndPlayReason Reason)
{
	Super::EndPlay(Reason);
	if (Reason != EEndPlayReason::Destroyed)
	{
		return;
	}
	// The cache is reached through the player controller, which may already be gone at this point.
	if (UBFImageAssetCache* Cache = GetImageAssetCache())
	{
		Cache->OnCachedImageLoaded.RemoveAll(this);
	}
}

void ABFReferenceUnderlayImageActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	if (SitePlaneMesh == nullptr)
	{
		return;
	}
	const UWorld* World = GetWorld();
	const APlayerController* Controller = World != nullptr ? World->GetFirstPlayerController() : nullptr;
	const ABFCameraPawn* Pawn = Controller != nullptr ? Cast<ABFCameraPawn>(Controller->GetPawn()) : nullptr;
	// Without such a pawn and camera the priority stays as last set.
	if (Pawn == nullptr || Pawn->CameraComponent == nullptr)
	{
		return;
	}
	const FVector Forward = Pawn->CameraComponent->GetForwardVector().GetSafeNormal();
	// The product is the upward part of the view direction: a camera pitched up 30 degrees gives
	// 0.5 and counts as looking up, a level one gives 0 and does not.
	const bool bLooksUp = FVector::DotProduct(Forward, FVector::UpVector) > 0.0;
	// From below, the highest priority draws the plane after other translucent surfaces, so they
	// do not cover it.
	SitePlaneMesh->SetTranslucentSortPriority(bLooksUp ? std::numeric_limits<int32>::max() : 0);
}

void ABFReferenceUnderlayImageActor::HandleVisibilityStateChangedInternal(
	const FBFVisibilityState& State, EBFFocusState /*FocusState*/, bool bShownInFocusState)
{
	// Kept in a field because ApplyImageTransform needs the decision later, when only the image
	// data has changed.
	bShownByState = bShownInFocusState && State.Layers.AnyVisible(GetVisibilityLayers());
	SetDataVizVisibility(bShownByState, /*bUpdateContent=*/true);
	if (SitePlaneMesh != nullptr)
	{
		SitePlaneMesh->SetVisibility(bShownByState && HasUsableScale(), /*bPropagateToChildren=*/true);
	}
}

std::vector<EBFVisibilityLayerName> ABFReferenceUnderlayImageActor::GetVisibilityLayers() const { return {VisibilityLayerName}; }

bool ABFReferenceUnderlayImageActor::HasUsableScale() const
{
	// Zero would make the metres per pixel infinite, and NaN or infinity would spoil the
	// transform.
	return UnderlayImageData != nullptr && std::isfinite(UnderlayImageData->PixelsPerMeter) && UnderlayImageData->PixelsPerMeter > 0.0;
}

void ABFReferenceUnderlayImageActor::ApplyImageTransform(UBFReferenceUnderlayImageData* ImageData)
{
	if (SitePlaneMesh == nullptr || ImageData == nullptr)
	{
		return;
	}
	const double PixelsPerMeter = ImageData->PixelsPerMeter;
	if (!std::isfinite(PixelsPerMeter) || PixelsPerMeter <= 0.0)
	{
		// Hidden rather than left at an outdated size; the next change with a usable scale shows
		// it again through the last line of this method.
		SitePlaneMesh->SetVisibility(false, /*bPropagateToChildren=*/true);
		return;
	}
	const double MetresPerPixel = 1.0 / PixelsPerMeter;
	// At 50 pixels per metre, an image 2000 wide and 1000 high gives the scale (1, 20, 40), which
	// makes the default plane 2000 by 4000 units.
	SitePlaneMesh->SetRelativeScale3D(FVector(1.0, ImageData->Height * MetresPerPixel, ImageData->Width * MetresPerPixel));

	FVector Offset = FVector::ZeroVector;
	if (const UBFTuneables* Tuneables = BFWorldAccess::GetTuneablesOfObject(this))
	{
		Offset = Tuneables->SiteDataLocationOffset;
	}
	UBFLevelData* Level = GetLevelData();
	UBFBuildingData* Building = Level != nullptr ? Level->GetOwningBuilding() : nullptr;
	if (Building != nullptr)
	{
		// Inside a building the offset is subtracted and the level's elevation added: offset (10,
		// 20, 5) at elevation 300 becomes (-10, -20, 295). Without a building the offset is used
		// as it is.
		Offset = FVector(-Offset.X, -Offset.Y, Building->GetLevelElevation(FBFDataObjectKey(Level)) - Offset.Z);
	}
	// Origin is in pixels, and its axes are swapped for the world. At 50 pixels per metre the
	// factor is 2, so origin (300, 100) adds 200 to X and 600 to Y.
	const double ToWorld = MetresToWorldUnits * MetresPerPixel;
	SitePlaneMesh->SetRelativeLocation(
		FVector(ImageData->Origin.Y * ToWorld + Offset.X, ImageData->Origin.X * ToWorld + Offset.Y, Offset.Z));
	// Pitch turns the plane's normal upright, so RotationAngle, applied as roll about that normal,
	// spins the image within the ground plane.
	SitePlaneMesh->SetRelativeRotation(FRotator(90.0, 90.0, ImageData->RotationAngle));
	SitePlaneMesh->SetVisibility(bShownByState, /*bPropagateToChildren=*/true);
}

void ABFReferenceUnderlayImageActor::ApplyImageTexture()
{
	UBFImageAssetCache* Cache = GetImageAssetCache();
	if (Cache == nullptr || UnderlayImageData == nullptr || SitePlaneMesh == nullptr)
	{
		return;
	}
	UTexture2D* Texture = Cache->GetOrRequestTexture(UnderlayImageData->ImageAsssetId);
	UMaterialInstanceDynamic* Material = Cast<UMaterialInstanceDynamic>(SitePlaneMesh->GetMaterial(0));
	// While no texture is available the material stays as it is; HandleImageAssetCached comes back
	// here once the image is cached.
	if (Texture != nullptr && Material != nullptr)
	{
		Material->SetTextureParameterValue(TextureParameter, Texture);
	}
}

void ABFReferenceUnderlayImageActor::HandleImageAssetCached(const FGuid& AssetId)
{
	// The cache announces other images too, and those are ignored.
	if (UnderlayImageData != nullptr && AssetId == UnderlayImageData->ImageAsssetId)
	{
		ApplyImageTexture();
	}
}

void ABFReferenceUnderlayImageActor::ShowOnlyWhileFocused()
{
	// Call this after PostInitializeComponents, which would set the focus states back to all. Both
	// fields must change before visibility is evaluated again below.
	VisibleFocusStates = static_cast<uint8>(EBFFocusState::ImmediatelyFocused);
	VisibilityLayerName = EBFVisibilityLayerName::ImageUnderlays;
	HandleVisibilityStateChanged();
}

void ABFReferenceUnderlayImageActor::HandleImageDataChanged(UBFBaseDataObject* Object)
{
	// An object of another type casts to null, which ApplyImageTransform ignores.
	ApplyImageTransform(Cast<UBFReferenceUnderlayImageData>(Object));
}

UBFImageAssetCache* ABFReferenceUnderlayImageActor::GetImageAssetCache() const
{
	const UWorld* World = GetWorld();
	// The result is null while there is no first player controller or it is of another class, so
	// callers must check it.
	const ABFPlayerControllerV2* Controller = World != nullptr ? Cast<ABFPlayerControllerV2>(World->GetFirstPlayerController()) : nullptr;
	return Controller != nullptr ? Controller->ImageAssetCache.Get() : nullptr;
}

IMPLEMENT_CLASS(ABFReferenceUnderlayImageActor, "/Script/Brackenfold")
{
	Class.Property("UnderlayImageData", &ThisClass::UnderlayImageData);
	Class.Property("SitePlaneMesh", &ThisClass::SitePlaneMesh, CPF_InstancedReference | CPF_ExportObject);
	Class.Property("VisibilityLayerName", &ThisClass::VisibilityLayerName);
}
