#include "Source/Brackenfold/Actors/DataViz/BFAssetStructuralActor.h"

#include "Platform/Framework/World/World.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFMeshAssetCache.h"

ABFAssetStructuralActor::ABFAssetStructuralActor()
{
	AssetMeshComponent = CreateDefaultSubobject<UStaticMeshComponent>("MeshComponent");
	AssetMeshComponent->SetCollisionProfileName(FName("NoCollision"));
	AssetMeshComponent->SetMobility(EComponentMobility::Movable);
	AssetMeshComponent->SetGenerateOverlapEvents(false);
	AssetMeshComponent->bUseDefaultCollision = true;
	SetRootComponent(AssetMeshComponent);
}

void ABFAssetStructuralActor::StreamAsset()
{
	const UWorld* World = GetWorld();
	const ABFPlayerControllerV2* Controller = World != nullptr ? Cast<ABFPlayerControllerV2>(World->GetFirstPlayerController()) : nullptr;
	if (Controller == nullptr || Controller->MeshAssetCache == nullptr)
	{
		return;
	}
	FBFMeshRequestDelegate Callback;
	Callback.BindUObject(this, &ThisClass::HandleMeshStreamed);
	Controller->MeshAssetCache->RequestMesh(AssetGuidToStream, Callback, 0);
}

void ABFAssetStructuralActor::HandleMeshStreamed(UStaticMesh* Mesh, const FGuid& /*AssetId*/)
{
	if (AssetMeshComponent != nullptr)
	{
		AssetMeshComponent->SetStaticMesh(Mesh);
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
