/*
 * Hands a delivered asset to the cache that fits its type, and has the image cache drop unused
 * textures after a garbage collection. The type is looked up in the project's own table by asset
 * id, not read from the message, and the returned route tells the caller which cache took the
 * asset.
 */
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFAssetDeliveryRouter.h"

#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFImageAssetCache.h"
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFMeshAssetCache.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubGltfAssetGet.h"

EBFAssetDeliveryRoute FBFAssetDeliveryRouter::HandleAssetFulfillment(const UBFProjectData* Project,
	const FBFLocalhubGltfAssetGet& Message, UBFImageAssetCache* ImageCache, UBFMeshAssetCache* MeshCache)
{
	// A message without an asset id is looked up under a default FGuid, and ends as Ignored unless
	// the project has an entry for that value.
	const FGuid AssetId = Message.AssetId != nullptr ? Message.AssetId->Id : FGuid();
	const EBFProjectAssetType* Type = Project != nullptr ? Project->ProjectAssetTypes.Find(AssetId) : nullptr;
	if (Type == nullptr)
	{
		return EBFAssetDeliveryRoute::Ignored;
	}
	switch (*Type)
	{
	case EBFProjectAssetType::Image:
		// A missing cache falls through to Ignored, so a route that names a cache means the asset
		// was really handed to it.
		if (ImageCache != nullptr)
		{
			ImageCache->CacheEncodedImage(AssetId, Message.EncodedAsset);
			return EBFAssetDeliveryRoute::ImageCache;
		}
		break;
	case EBFProjectAssetType::Mesh:
		if (MeshCache != nullptr)
		{
			MeshCache->FulfillMeshAssetRequest(Message);
			return EBFAssetDeliveryRoute::MeshCache;
		}
		break;
	default:
		break;
	}
	return EBFAssetDeliveryRoute::Ignored;
}

void FBFAssetDeliveryRouter::HandlePostGarbageCollect(const UBFProjectData* Project, UBFImageAssetCache* ImageCache)
{
	if (Project != nullptr && ImageCache != nullptr)
	{
		ImageCache->ClearUnusedTextures(Project);
	}
}
