// UBFImageAssetCache: the textures of the page's images, one per image asset. Images arrive as
// Base64 data URLs; decoding and decompression run on workers, texture creation and every use of
// the map on the game thread. Textures nobody's underlay uses any more are dropped on request.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Guid.h"
#include "Platform/Framework/Engine/Image.h"
#include "Platform/Framework/Engine/Texture2D.h"
#include "Platform/Object/Object.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"

#include <mutex>
#include <string>

class UBFProjectData;

class UBFImageAssetCache : public UObject
{
	DECLARE_CLASS(UBFImageAssetCache, UObject)

public:
	// Returns at once; the texture is stored, and OnCachedImageLoaded told, on a later pass of the
	// game thread. Bad Base64 is dropped silently, bytes that are no image (or too big a one) are
	// reported and dropped.
	void CacheEncodedImage(const FGuid& AssetId, std::string EncodedImage);
	// The cached texture; otherwise null after asking the page for the asset.
	UTexture2D* GetOrRequestTexture(const FGuid& AssetId);
	// Drops the textures that no underlay image of the project refers to.
	void ClearUnusedTextures(const UBFProjectData* Project);

	TBFNamedEvent<const FGuid&> OnCachedImageLoaded;

private:
	void StoreTexture(const FGuid& AssetId, FImage Image);

	// Listeners of the broadcast, made under the lock, call GetOrRequestTexture on the same thread.
	std::recursive_mutex Lock;
	TMap<FGuid, TObjectPtr<UTexture2D>> CachedTextures;
};
