// FBFMeshAssetCacheSetting: how a mesh request is answered: from the cache, or by queuing the asset
// for the page and keeping the callback until the asset arrives.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFPendingMeshRequest.h"

class UBFMeshAssetCache;

struct FBFMeshAssetCacheSetting
{
	static bool RequestMesh(UBFMeshAssetCache& Cache, const FGuid& AssetId, FBFMeshRequestDelegate Callback, uint8 Mode);
};
