/*
 * Hashes an instance-group key by folding in the asset id, descriptor type, base flags and texture
 * flag, the same parts operator== compares, as a hashed container needs.
 */
#include "Source/Brackenfold/Data/Structures/BFInstancedRenderStreamableAssetType.h"

#include "Platform/Core/Hash/TypeHash.h"
#include "Platform/Object/Reflection/Registration.h"

uint32 GetTypeHash(const FBFInstancedRenderStreamableAssetType& Key)
{
	const uint32 Asset = HashCombineFast(GetTypeHash(Key.AssetGuid), Key.MeshDescriptorType);
	const uint32 WithFlags = HashCombineFast(GetTypeHash(static_cast<const FBFBaseRenderType&>(Key)), Asset);
	return HashCombineFast(WithFlags, Key.bOldProceduralTextureHack ? 1u : 0u);
}

IMPLEMENT_STRUCT(FBFInstancedRenderStreamableAssetType, "/Script/Brackenfold")
{
	Struct.Super<FBFBaseRenderType>();
}
