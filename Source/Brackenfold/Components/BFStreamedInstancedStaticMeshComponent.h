// UBFStreamedInstancedStaticMeshComponent: the instances of one instance group of the
// representation manager actor, drawn with a product model that the mesh asset cache streams from
// the page. When the model arrives its dynamic materials are swapped for the uber-material
// permutation of the group's flags; flags and switches given earlier are applied then. Procedural,
// drawn-on-top and outlined groups report bounds that are never culled.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Core/String/Name.h"
#include "Platform/Framework/Components/InstancedStaticMeshComponent.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/Structures/BFBaseRenderType.h"

#include <vector>

class UBFMeshAssetCache;
class UStaticMesh;
struct FBFInstancedRenderStreamableAssetType;

class UBFStreamedInstancedStaticMeshComponent : public UInstancedStaticMeshComponent
{
	DECLARE_CLASS(UBFStreamedInstancedStaticMeshComponent, UInstancedStaticMeshComponent)

public:
	UBFStreamedInstancedStaticMeshComponent();
	~UBFStreamedInstancedStaticMeshComponent() override;

	// Copies the key's flags; once the mesh is there, applies the drawn-on-top settings.
	void SetRenderFlags(const FBFInstancedRenderStreamableAssetType& Key);
	void SetQuadDistortionEnabled(bool bEnabled);
	void SetProceduralTangentTextureScalingEnabled(bool bEnabled);

	// Asks the cache for StreamedAssetGuid, answered through OnStreamedMeshLoaded. False when
	// there is no cache or the cache refuses the request.
	bool RequestStreamedMesh(bool bForceReload);
	// The cache's answer; one for another GUID than the one last asked for is ignored.
	void OnStreamedMeshLoaded(UStaticMesh* Mesh, const FGuid& AssetGuid);

	// Brings the instances to exactly the given list: instances whose id stays are updated when
	// their matrix moved by more than 1e-4 in an element or their custom data changed in any bit,
	// new ids are appended, missing ones removed by swap; every change is recorded in the command
	// buffer. False, changing nothing, for arrays whose lengths disagree, and for an empty list on
	// a component without instances.
	bool UpdateInstancesById(const std::vector<int32>& Ids, const std::vector<FTransform>& Transforms,
		const std::vector<FTransform>& PreviousTransforms, int32 NumCustomFloats, const std::vector<uint32>& CustomFloats);

	FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;

	FGuid StreamedAssetGuid;
	bool bIsProcedural = false;
	bool bQuadDistortionEnabled = false;
	bool bProceduralTangentTextureScalingEnabled = false;
	FBFBaseRenderType RenderFlags;
	bool bMeshLoaded = false;
	TObjectPtr<UBFMeshAssetCache> MeshAssetCache;

private:
	void ApplyDrawOnTopSettings();
	void ApplyMaterialPermutation();
	void ApplyMaterialSwitch(const FName& Parameter, bool bEnabled);
};
