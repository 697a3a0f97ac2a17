// FBFLocalhubGltfAssetGet: the page's "gltfAssetGet" message: one asset it was asked for, as a
// Base64 data URL.
#pragma once

#include "Platform/Core/Guid.h"

#include <string>

struct FBFLocalhubGltfAssetGet
{
	// "assetId".
	FGuid AssetId;
	// "encodedAsset": the asset file (an image, glTF text or GLB bytes) as a data URL.
	std::string EncodedAsset;
};
