#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFImageAssetCache.h"
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFMeshAssetCache.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

ABFPlayerControllerV2::ABFPlayerControllerV2()
{
	ProjectDataOwner = CreateDefaultSubobject<UBFDataOwner>("DataOwnerObject");
	ToolsManager = CreateDefaultSubobject<UBFToolsManagerComponent>("ToolsManagerComp");
	MeshAssetCache = CreateDefaultSubobject<UBFMeshAssetCache>("MeshAssetCache");
	ImageAssetCache = CreateDefaultSubobject<UBFImageAssetCache>("ImageAssetCache");
}

void ABFPlayerControllerV2::BeginPlay()
{
	if (FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::IoSuspense))
	{
		bIsInSuspense = true;
	}
	Super::BeginPlay();
}

void ABFPlayerControllerV2::PlayerTick(float DeltaTime)
{
	if (ProjectDataOwner != nullptr)
	{
		ProjectDataOwner->TickSharedStateDocument(bIsInSuspense);
	}
	Super::PlayerTick(DeltaTime);
}

IMPLEMENT_CLASS(ABFPlayerControllerV2, "/Script/Brackenfold")
{
	constexpr uint64 ReadOnly = CPF_BlueprintVisible | CPF_BlueprintReadOnly;
	Class.Property("ProjectDataOwner", &ThisClass::ProjectDataOwner, ReadOnly);
	Class.Property("ToolsManager", &ThisClass::ToolsManager, ReadOnly);
	Class.Property("MeshAssetCache", &ThisClass::MeshAssetCache, ReadOnly);
	Class.Property("ImageAssetCache", &ThisClass::ImageAssetCache, ReadOnly);
	Class.Property("bPerformMouseTraces", &ThisClass::bPerformMouseTraces, CPF_Edit | ReadOnly);
	Class.Property("bIsInSuspense", &ThisClass::bIsInSuspense, CPF_Edit | ReadOnly);
}
