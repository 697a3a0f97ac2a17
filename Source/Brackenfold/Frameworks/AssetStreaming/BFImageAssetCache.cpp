/*
 * Turns encoded images into textures and keeps them by asset id. CacheEncodedImage decodes and
 * decompresses on background threads, then goes back to the game thread, where StoreTexture makes
 * the texture, stores it and broadcasts its id. GetOrRequestTexture answers from the map, or
 * requests the asset and returns null for now. The methods here touch CachedTextures only while
 * holding Lock.
 */
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFImageAssetCache.h"

#include "Platform/Framework/Engine/ImageUtils.h"
#include "Platform/Object/ObjectHash.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Platform/Tasks/Async.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"
#include "Source/Brackenfold/Frameworks/Localhub/BFLocalhubUpdateQueue.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/BFUtilsDataUrl.h"

#include <utility>
#include <vector>

void UBFImageAssetCache::CacheEncodedImage(const FGuid& AssetId, std::string EncodedImage)
{
	// Weak, so that work in flight does not keep the cache alive. The pointer is resolved again on
	// the game thread before use, since the cache may be gone by then.
	const TWeakObjectPtr<UBFImageAssetCache> WeakThis(this);
	BFUtils::DecodeBase64DataUrlAsync(
		std::move(EncodedImage),
		[WeakThis, AssetId](std::optional<std::vector<uint8>> Bytes) {
			// A data URL that fails to decode is dropped without a report, unlike the failed
			// decompression below.
			if (!WeakThis.IsValid() || !Bytes)
			{
				return;
			}
			AsyncTask(ENamedThreads::AnyBackgroundThreadNormalTask, [WeakThis, AssetId, Bytes = std::move(*Bytes)] {
				FImage Image;
				if (!FImageUtils::DecompressImage(Bytes, Image))
				{
					BF_REPORT_UNEXPECTED_CODE_ENTRY();
					return;
				}
				// The lambda is mutable so that the captured image can be moved into StoreTexture;
				// in a const lambda the move would turn into a copy.
				AsyncTask(ENamedThreads::GameThread, [WeakThis, AssetId, Image = std::move(Image)]() mutable {
					if (UBFImageAssetCache* Cache = WeakThis.Get())
					{
						Cache->StoreTexture(AssetId, std::move(Image));
					}
				});
			});
		},
		ENamedThreads::AnyBackgroundThreadNormalTask);
}

void UBFImageAssetCache::StoreTexture(const FGuid& AssetId, FImage Image)
{
	// Made before the lock is taken, so that lookups do not wait for the texture's creation.
	UTexture2D* Texture = FImageUtils::CreateTexture2DFromImage(std::move(Image));
	std::lock_guard Guard(Lock);
	CachedTextures.Add(AssetId, Texture);
	OnCachedImageLoaded.Broadcast("UBFImageAssetCache::CacheEncodedImage::OnCachedImageLoaded", AssetId);
}

UTexture2D* UBFImageAssetCache::GetOrRequestTexture(const FGuid& AssetId)
{
	std::lock_guard Guard(Lock);
	if (const TObjectPtr<UTexture2D>* Texture = CachedTextures.Find(AssetId))
	{
		return *Texture;
	}
	FBFLocalhubUpdateQueue::Get().RequestAsset(AssetId, /*bReload=*/false);
	return nullptr;
}

// Keeps a texture only if an underlay found under the project names its id. With A, B and C cached
// and underlays using A and C, only B is removed.
void UBFImageAssetCache::ClearUnusedTextures(const UBFProjectData* Project)
{
	TSet<FGuid> Used;
	ForEachObjectWithOuter(Project, [&Used](UObject* Object) {
		if (const UBFReferenceUnderlayImageData* Underlay = Cast<UBFReferenceUnderlayImageData>(Object))
		{
			Used.Add(Underlay->ImageAsssetId);
		}
	});
	std::lock_guard Guard(Lock);
	// The ids are gathered first and removed afterwards, because removing entries would disturb
	// the loop over the map.
	std::vector<FGuid> Unused;
	for (const auto& [AssetId, Texture] : CachedTextures)
	{
		if (!Used.Contains(AssetId))
		{
			Unused.push_back(AssetId);
		}
	}
	for (const FGuid& AssetId : Unused)
	{
		CachedTextures.Remove(AssetId);
	}
}

IMPLEMENT_CLASS(UBFImageAssetCache, "/Script/Brackenfold")
{
	// Registering the map lets the collector see the cached textures as referenced; once an entry
	// is removed, the cache no longer holds its texture.
	Class.Property("CachedTextures", &ThisClass::CachedTextures, CPF_NativeAccessSpecifierPrivate);
}
