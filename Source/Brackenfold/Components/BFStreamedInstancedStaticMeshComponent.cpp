/*
 * Streams a mesh for a set of instances and dresses it when it arrives. RequestStreamedMesh sends
 * StreamedAssetGuid to the cache with OnStreamedMeshLoaded as the callback, so the GUID and
 * MeshAssetCache have to be set first. The setters store their value at once, while material and
 * drawn-on-top changes wait for bMeshLoaded; the callback then replays what was stored, so setters
 * and request may come in either order.
 */
#include "Source/Brackenfold/Components/BFStreamedInstancedStaticMeshComponent.h"

#include "Platform/Framework/Engine/MaterialInstanceDynamic.h"
#include "Platform/Framework/Engine/StaticMesh.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/BFGameInstance.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Data/BFglTFMaterialMappingData.h"
#include "Source/Brackenfold/Data/Structures/BFInstancedRenderStreamableAssetType.h"
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFMeshAssetCache.h"
#include "Source/Brackenfold/Utils/BFUberMaterialPermutation.h"

namespace
{
	// Instances whose shape the material moves, or that are drawn over everything, must never be
	// culled by the mesh's own box.
	constexpr double UnculledExtent = 9999999.0;

	const FName& QuadDistortionParameter()
	{
		// A function-local static is built on first use, so no name is made during static
		// initialization. The string has to match the material's parameter letter for letter.
		static const FName Name("EnableQuadDistortion_ExpensiveBranchShouldBePermutation");
		return Name;
	}

	const FName& TangentTextureScalingParameter()
	{
		static const FName Name("EnableProcederualTangentTextureScaling");
		return Name;
	}
}

UBFStreamedInstancedStaticMeshComponent::UBFStreamedInstancedStaticMeshComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = true;
}

UBFStreamedInstancedStaticMeshComponent::~UBFStreamedInstancedStaticMeshComponent() = default;

void UBFStreamedInstancedStaticMeshComponent::SetRenderFlags(const FBFInstancedRenderStreamableAssetType& Key)
{
	// The cast keeps just the base part of the key, the flags; whatever else the key carries is
	// not stored.
	RenderFlags = static_cast<const FBFBaseRenderType&>(Key);
	SetRenderOutline(RenderFlags.bOutlined != 0);
	if (bMeshLoaded && RenderFlags.bDrawOnTop)
	{
		ApplyDrawOnTopSettings();
	}
}

void UBFStreamedInstancedStaticMeshComponent::SetQuadDistortionEnabled(bool bEnabled)
{
	bQuadDistortionEnabled = bEnabled;
	if (bMeshLoaded)
	{
		ApplyMaterialSwitch(QuadDistortionParameter(), bEnabled);
	}
}

void UBFStreamedInstancedStaticMeshComponent::SetProceduralTangentTextureScalingEnabled(bool bEnabled)
{
	bProceduralTangentTextureScalingEnabled = bEnabled;
	if (bMeshLoaded)
	{
		ApplyMaterialSwitch(TangentTextureScalingParameter(), bEnabled);
	}
}

bool UBFStreamedInstancedStaticMeshComponent::RequestStreamedMesh(bool bForceReload)
{
	if (MeshAssetCache == nullptr)
	{
		return false;
	}
	FBFMeshRequestDelegate Callback;
	Callback.BindUObject(this, &ThisClass::OnStreamedMeshLoaded);
	return MeshAssetCache->RequestMesh(StreamedAssetGuid, std::move(Callback), bForceReload ? 1 : 0);
}

void UBFStreamedInstancedStaticMeshComponent::OnStreamedMeshLoaded(UStaticMesh* Mesh, const FGuid& AssetGuid)
{
	// The GUID may have been changed while a request was under way. Without this test a late
	// answer for the old GUID would replace the mesh now wanted.
	if (AssetGuid != StreamedAssetGuid)
	{
		return;
	}
	// The cache hands the same mesh to every requester, so its extended bounds stay as they are:
	// CalcBounds already keeps these groups from being culled.
	SetStaticMesh(Mesh);
	// Must be set before the calls below, because ApplyMaterialPermutation returns early without
	// it.
	bMeshLoaded = true;
	if (RenderFlags.bDrawOnTop)
	{
		ApplyDrawOnTopSettings();
	}
	// The permutation goes first because it replaces the materials in the slots. Switches written
	// before it would land on instances that are then swapped out.
	ApplyMaterialPermutation();
	ApplyMaterialSwitch(QuadDistortionParameter(), bQuadDistortionEnabled);
	ApplyMaterialSwitch(TangentTextureScalingParameter(), bProceduralTangentTextureScalingEnabled);
}

FBoxSphereBounds UBFStreamedInstancedStaticMeshComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	if (bIsProcedural || RenderFlags.bDrawOnTop || RenderFlags.bOutlined)
	{
		// The box is centred on the world origin and ignores LocalToWorld, so it is the same
		// wherever the component stands.
		return FBoxSphereBounds(FVector::ZeroVector, FVector(UnculledExtent, UnculledExtent, UnculledExtent), UnculledExtent);
	}
	return Super::CalcBounds(LocalToWorld);
}

void UBFStreamedInstancedStaticMeshComponent::ApplyDrawOnTopSettings()
{
	SetTranslucentSortPriority(-1);
	// Both callers test bDrawOnTop first, so this turns custom depth on; nothing here turns it off
	// again.
	SetRenderCustomDepth(RenderFlags.bDrawOnTop);
	SetCustomDepthStencilValue(255);
	SetCustomDepthStencilWriteMask(ERendererStencilMask::ERSM_255);
}

void UBFStreamedInstancedStaticMeshComponent::ApplyMaterialPermutation()
{
	// Each step of the lookup may be null and passes null on to the next, so a missing world, game
	// instance or data asset leaves the mesh with its own materials.
	const UWorld* World = GetWorld();
	const UBFGameInstance* GameInstance = World ? Cast<UBFGameInstance>(World->GetGameInstance()) : nullptr;
	const UBFTuneables* Tuneables = GameInstance ? GameInstance->TuneableDataAsset.Get() : nullptr;
	const UBFglTFMaterialMappingData* Mapping = Tuneables ? Tuneables->glTFMaterialMapping.Get() : nullptr;
	if (!bMeshLoaded || Mapping == nullptr)
	{
		return;
	}
	// Transparency is tested first: a group both transparent and drawn on top gets Translucent,
	// and DepthTestDisabled is left for opaque groups drawn on top.
	const EBFUberMaterialPermutationType Permutation = RenderFlags.bTransparent ? EBFUberMaterialPermutationType::Translucent
		: RenderFlags.bDrawOnTop                                                ? EBFUberMaterialPermutationType::DepthTestDisabled
																				: EBFUberMaterialPermutationType::Standard;
	// The loop runs over a copy of the list, so SetMaterial can change the slots without
	// disturbing it.
	const std::vector<UMaterialInterface*> Materials = GetMaterials();
	for (std::size_t Slot = 0; Slot < Materials.size(); ++Slot)
	{
		// A null result leaves the slot's present material in place.
		if (UMaterialInstanceDynamic* Replacement = BFUberMaterialPermutation::MakeInstance(Mapping, Materials[Slot], Permutation, this))
		{
			SetMaterial(static_cast<int32>(Slot), Replacement);
		}
	}
}

void UBFStreamedInstancedStaticMeshComponent::ApplyMaterialSwitch(const FName& Parameter, bool bEnabled)
{
	for (int32 Slot = 0; Slot < GetNumMaterials(); ++Slot)
	{
		// Scalar parameters can be set at run time on dynamic instances alone, so slots holding
		// another kind of material, or none, are passed over.
		if (UMaterialInstanceDynamic* Material = Cast<UMaterialInstanceDynamic>(GetMaterial(Slot)))
		{
			Material->SetScalarParameterValue(Parameter, bEnabled ? 1.0f : 0.0f);
		}
	}
}

IMPLEMENT_CLASS(UBFStreamedInstancedStaticMeshComponent, "/Script/Brackenfold")
{
	Class.Property("MeshAssetCache", &ThisClass::MeshAssetCache);
}
