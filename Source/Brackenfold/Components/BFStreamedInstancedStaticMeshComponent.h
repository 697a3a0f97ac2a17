// UBFStreamedInstancedStaticMeshComponent: instanced meshes of a product model streamed from the
// page: the mesh arrives through the mesh asset cache.
#pragma once

#include "Platform/Framework/Components/InstancedStaticMeshComponent.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

class UBFMeshAssetCache;

class UBFStreamedInstancedStaticMeshComponent : public UInstancedStaticMeshComponent
{
	DECLARE_CLASS(UBFStreamedInstancedStaticMeshComponent, UInstancedStaticMeshComponent)

public:
	UBFStreamedInstancedStaticMeshComponent();

	TObjectPtr<UBFMeshAssetCache> MeshAssetCache;
};
