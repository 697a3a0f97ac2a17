// FBFLocalhubGltfAssetGet: the page's "gltfAssetGet" message: one asset it was asked for, as a
// Base64 data URL.
#pragma once

#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubNamedReference.h"

#include <memory>
#include <string>

struct FBFLocalhubGltfAssetGet
{
	BF_LOCALHUB_RECORD(FBFLocalhubGltfAssetGet)

	// "assetId": the asset delivered.
	std::shared_ptr<FBFLocalhubNamedReference> AssetId = std::make_shared<FBFLocalhubNamedReference>();
	// "encodedAsset": the asset file (an image, glTF text or GLB bytes) as a data URL, passed on
	// unchanged.
	std::string EncodedAsset;

	// A delivery of the asset with that id.
	static FBFLocalhubGltfAssetGet Of(const FGuid& Asset, std::string Encoded)
	{
		FBFLocalhubGltfAssetGet Message;
		Message.AssetId->Id = Asset;
		Message.EncodedAsset = std::move(Encoded);
		return Message;
	}
};
