#include "Source/Brackenfold/Components/BFStreamedInstancedStaticMeshComponent.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFMeshAssetCache.h"

UBFStreamedInstancedStaticMeshComponent::UBFStreamedInstancedStaticMeshComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = true;
}

IMPLEMENT_CLASS(UBFStreamedInstancedStaticMeshComponent, "/Script/Brackenfold")
{
	Class.Property("MeshAssetCache", &ThisClass::MeshAssetCache);
}
