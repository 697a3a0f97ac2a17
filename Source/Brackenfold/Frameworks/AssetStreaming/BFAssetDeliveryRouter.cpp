#include "Source/Brackenfold/Frameworks/AssetStreaming/BFAssetDeliveryRouter.h"

#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFImageAssetCache.h"
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFMeshAssetCache.h"
#include "Source/Brackenfold/Frameworks/Localhub/BFLocalhubGltfAssetGet.h"

EBFAssetDeliveryRoute FBFAssetDeliveryRouter::HandleAssetFulfillment(const UBFProjectData* Project,
	const FBFLocalhubGltfAssetGet& Message, UBFImageAssetCache* ImageCache, UBFMeshAssetCache* MeshCache)
{
	const EBFProjectAssetType* Type = Project != nullptr ? Project->ProjectAssetTypes.Find(Message.AssetId) : nullptr;
	if (Type == nullptr)
	{
		return EBFAssetDeliveryRoute::Ignored;
	}
	switch (*Type)
	{
	case EBFProjectAssetType::Image:
		if (ImageCache != nullptr)
		{
			ImageCache->CacheEncodedImage(Message.AssetId, Message.EncodedAsset);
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
