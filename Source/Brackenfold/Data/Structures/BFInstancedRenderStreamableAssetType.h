// FBFInstancedRenderStreamableAssetType: the key of one instance group of the representation
// manager actor: the material style flags, the streamed mesh, whether the instances are plain (0)
// or procedural (1), and whether their material keeps the old procedural texture scaling.
#pragma once

#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Data/Structures/BFBaseRenderType.h"

struct FBFInstancedRenderStreamableAssetType : public FBFBaseRenderType
{
	DECLARE_STRUCT(FBFInstancedRenderStreamableAssetType)

	FGuid AssetGuid;
	uint8 MeshDescriptorType = 0;
	bool bOldProceduralTextureHack = false;

	friend bool operator==(const FBFInstancedRenderStreamableAssetType& A, const FBFInstancedRenderStreamableAssetType& B)
	{
		return static_cast<const FBFBaseRenderType&>(A) == B && A.AssetGuid == B.AssetGuid && A.MeshDescriptorType == B.MeshDescriptorType &&
			   A.bOldProceduralTextureHack == B.bOldProceduralTextureHack;
	}
	friend uint32 GetTypeHash(const FBFInstancedRenderStreamableAssetType& Key);
};
