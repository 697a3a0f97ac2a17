/*
 * Answers a mesh request at once from the cache, or queues the asset for the page and files the
 * callback under its GUID.
 */
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFMeshAssetCacheSetting.h"

#include "Source/Brackenfold/Frameworks/AssetStreaming/BFMeshAssetCache.h"
#include "Source/Brackenfold/Frameworks/Localhub/BFLocalhubUpdateQueue.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

#include <utility>

bool FBFMeshAssetCacheSetting::RequestMesh(UBFMeshAssetCache& Cache, const FGuid& AssetId, FBFMeshRequestDelegate Callback, uint8 Mode)
{
	if (!AssetId.IsValid())
	{
		BF_REPORT_FAILED_ASSERTION("AssetStreaming: RequestMesh asset id is not valid. (%s)", AssetId.ToString().c_str());
		return false;
	}
	constexpr uint8 UseCache = 0;
	constexpr uint8 Reload = 1;
	if (Mode == UseCache)
	{
		// An entry is enough for a hit, even one holding null. The callback is not filed then, so
		// it hears no later delivery.
		if (const TObjectPtr<UStaticMesh>* Cached = Cache.FindCachedMesh(AssetId))
		{
			Callback.ExecuteIfBound(*Cached, AssetId);
			return true;
		}
	}
	// Mode 0 without an entry also gets here and, like mode 2, passes false; only mode 1 passes
	// true.
	FBFLocalhubUpdateQueue::Get().RequestAsset(AssetId, /*bReload=*/Mode == Reload);
	FBFPendingMeshRequest& Pending = Cache.FindOrAddPendingRequest(AssetId);
	if (Callback.IsBound())
	{
		Pending.Add(std::move(Callback));
	}
	return true;
}
