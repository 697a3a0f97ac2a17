// FBFLocalhubUpdateQueue: what native code has to tell the page's local hub, collected so that it
// leaves in batches when the hub controller flushes: asset requests of the asset caches, gravity
// take-down graph updates of the analysis stages, and buildings whose gravity results may be stale.
// Gravity stages enqueue from worker threads, so every set is guarded by one lock.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Time/DateTime.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class UBFBuildingData;
struct FBFLocalhubGravityTakeDownGraphUpdate;

class FBFLocalhubUpdateQueue
{
public:
	using FClock = std::function<FDateTime()>;
	using FGravityUpdate = std::shared_ptr<const FBFLocalhubGravityTakeDownGraphUpdate>;

	// The pair is the key: an asset may be asked for once without and once with reload.
	struct FAssetRequest
	{
		FGuid AssetId;
		bool bReload = false;

		friend bool operator==(const FAssetRequest&, const FAssetRequest&) = default;
		friend uint32 GetTypeHash(const FAssetRequest& Request)
		{
			return HashCombine(GetTypeHash(Request.AssetId), GetTypeHash(Request.bReload));
		}
	};

	struct FAssetRequestBatch
	{
		std::vector<FGuid> AssetIds;
		// True when any taken request asked for a reload.
		bool bReload = false;
	};

	// One entry per update record (the same record twice is one entry).
	struct FGravityUpdateKeyFuncs : DefaultKeyFuncs<FGravityUpdate>
	{
		static uint32 GetKeyHash(const FGravityUpdate& Key) { return GetTypeHash(Key.get()); }
	};
	using FGravityUpdateSet = TSet<FGravityUpdate, FGravityUpdateKeyFuncs>;

	// The clock stamps invalidations; the default is the wall clock in UTC.
	FBFLocalhubUpdateQueue();
	explicit FBFLocalhubUpdateQueue(FClock InClock);

	// The installed queue; stops the program before the data owner installed it.
	static FBFLocalhubUpdateQueue& Get();

	void RequestAsset(const FGuid& AssetId, bool bReload);
	void EnqueueGravityTakeDownGraphUpdate(FGravityUpdate Update);
	// Stamps the time: the flush waits until invalidations have been quiet for the debounce interval.
	void EnqueueGravitySolverInvalidation(UBFBuildingData* Building);
	void RequestIoSuspensionRelease();

	FAssetRequestBatch TakeAssetRequests();
	FGravityUpdateSet TakeGravityTakeDownGraphUpdates();
	// The ids of the pending buildings whose gravity hash moved, once the debounce interval
	// (bf.InactivityDebounceInterval) has passed since the last invalidation; before that nothing,
	// and the buildings stay pending. Game thread only: it updates the buildings' hashes.
	TSet<FGuid> FlushGravitySolverInvalidation();
	bool TakeIoSuspensionRelease();

private:
	FClock Clock;
	std::mutex Lock;
	TSet<FAssetRequest> AssetRequests;
	FGravityUpdateSet GravityGraphUpdates;
	TSet<TWeakObjectPtr<UBFBuildingData>> GravitySolverInvalidations;
	FDateTime LastInvalidationTime;
	bool bIoSuspensionRelease = false;
};
