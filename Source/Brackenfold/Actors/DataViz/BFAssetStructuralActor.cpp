/*
 * Shows one streamed mesh under one visibility layer. Ticks retry the set-up until the project
 * data is there; it then stores the owning design option, binds to visibility and style changes
 * and requests the mesh. The cache answers through a callback that fills the mesh component, while
 * visibility broadcasts reach this class through the base's handler and decide visibility and
 * materials.
 */
#include "Source/Brackenfold/Actors/DataViz/BFAssetStructuralActor.h"

#include "Platform/Framework/Engine/MaterialInstanceDynamic.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFMeshAssetCache.h"
#include "Source/Brackenfold/Utils/BFUberMaterialPermutation.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

ABFAssetStructuralActor::ABFAssetStructuralActor()
{
	PrimaryActorTick.bCanEverTick = true;
	AssetMeshComponent = CreateDefaultSubobject<UStaticMeshComponent>("MeshComponent");
	AssetMeshComponent->SetCollisionProfileName(FName("NoCollision"));
	// A static component would refuse a new mesh at run time, and the mesh arrives only after
	// streaming.
	AssetMeshComponent->SetMobility(EComponentMobility::Movable);
	AssetMeshComponent->SetGenerateOverlapEvents(false);
	AssetMeshComponent->bUseDefaultCollision = true;
	// Takes over as root from the scene component that the base constructor created.
	SetRootComponent(AssetMeshComponent);
}

void ABFAssetStructuralActor::BeginPlay()
{
	// The direct base's version would evaluate visibility at once, while the design option key is
	// still unset, and GetProjectFocusables would report a failed assertion.
	ADynamicMeshBaseActor::BeginPlay();
}

void ABFAssetStructuralActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	if (!bSetUpDone)
	{
		TrySetUp();
	}
}

bool ABFAssetStructuralActor::TrySetUp()
{
	UBFDataOwner* Owner = BFWorldAccess::GetDataOwnerOrNull(this);
	if (Owner == nullptr || Owner->ProjectData == nullptr || Owner->GetToolsManager() == nullptr)
	{
		return false;
	}
	const std::vector<TObjectPtr<UBFTopLevelDesignOptionData>>& Options = Owner->ProjectData->GetDesignOptions();
	// Only the design option is given, so it is the deepest focusable and its focus state is the
	// one evaluated for this actor.
	SetOwningDataKeys(Options.empty() ? nullptr : Options.front().Get(), nullptr, nullptr);
	BindToVisibilityAndStyle();
	// An undo or redo replaces what the bindings hang on.
	if (Owner->ProjectHistory != nullptr)
	{
		// Added once, since bSetUpDone stops further set-ups. Calling BindToVisibilityAndStyle
		// repeatedly does not stack bindings, because it removes the old ones first.
		Owner->ProjectHistory->OnProjectHistoryChanged.AddWeakLambda(this, [this] { BindToVisibilityAndStyle(); });
	}
	bSetUpDone = true;
	if (AssetGuidToStream.IsValid())
	{
		StreamAsset();
	}
	return true;
}

void ABFAssetStructuralActor::StreamAsset()
{
	UBFMeshAssetCache* Cache = BFWorldAccess::GetMeshAssetCache(this);
	if (Cache == nullptr)
	{
		return;
	}
	FBFMeshRequestDelegate Callback;
	// The binding holds the actor weakly, so a pending request does not keep it alive.
	Callback.BindUObject(this, &ThisClass::HandleMeshStreamed);
	Cache->RequestMesh(AssetGuidToStream, Callback, 0);
}

void ABFAssetStructuralActor::HandleMeshStreamed(UStaticMesh* Mesh, const FGuid& /*AssetId*/)
{
	// The cache hands the same mesh to everyone who asked: it is used as it is, never renamed.
	if (Mesh != nullptr && AssetMeshComponent != nullptr)
	{
		AssetMeshComponent->SetStaticMesh(Mesh);
	}
}

void ABFAssetStructuralActor::HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState, bool)
{
	const FBFVisibilityLayer* Found = State.Layers.GetLayer(VisibilityLayer);
	// A layer missing from the state falls back to a default-constructed one, whose values then
	// decide.
	const FBFVisibilityLayer Layer = Found ? *Found : FBFVisibilityLayer();
	AssetMeshComponent->SetVisibility(Layer.bVisible, /*bPropagateToChildren=*/true);
	if (!Layer.bVisible)
	{
		// A hidden mesh keeps its materials as they are; they are brought up to date by the next
		// change that finds the layer visible.
		return;
	}
	const UBFTuneables* Tuneables = BFWorldAccess::GetTuneablesOfObject(this);
	const UBFglTFMaterialMappingData* Mapping = Tuneables ? Tuneables->glTFMaterialMapping.Get() : nullptr;
	const bool bOnTop = Layer.ShouldDrawOnTop();
	const EBFUberMaterialPermutationType Permutation = bOnTop ? EBFUberMaterialPermutationType::DepthTestDisabled : EBFUberMaterialPermutationType::Standard;
	for (int32 Slot = 0; Slot < AssetMeshComponent->GetNumMaterials(); ++Slot)
	{
		UMaterialInterface* Material = AssetMeshComponent->GetMaterial(Slot);
		if (!BFUberMaterialPermutation::HasVariations(Mapping, Material))
		{
			// Slots without variations keep their material and do not reach the custom depth
			// settings below.
			continue;
		}
		if (UMaterialInstanceDynamic* Replacement = BFUberMaterialPermutation::MakeInstance(Mapping, Material, Permutation, AssetMeshComponent))
		{
			AssetMeshComponent->SetMaterial(Slot, Replacement);
		}
		// These three settings belong to the whole component, not to the slot; repeating them for
		// each mapped slot sets the same values again.
		AssetMeshComponent->SetRenderCustomDepth(bOnTop);
		AssetMeshComponent->SetCustomDepthStencilValue(255);
		AssetMeshComponent->SetCustomDepthStencilWriteMask(ERendererStencilMask::ERSM_255);
	}
}

IMPLEMENT_CLASS(ABFAssetStructuralActor, "/Script/Brackenfold")
{
	constexpr uint64 Editable = CPF_Edit | CPF_BlueprintVisible | CPF_Protected;
	Class.Property("AssetGuidToStream", &ThisClass::AssetGuidToStream, Editable);
	Class.Property("VisibilityLayer", &ThisClass::VisibilityLayer, Editable);
	Class.Property("AssetMeshComponent", &ThisClass::AssetMeshComponent,
		CPF_Edit | CPF_DisableEditOnInstance | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_Transient | CPF_DuplicateTransient | CPF_Protected);
	Class.Function("StreamAsset", &ThisClass::StreamAsset, {}, FUNC_BlueprintCallable);
}
