/*
 * Holds pending notices under one mutex until the matching take or flush hands them over and
 * empties their store. Repeated requests merge, since the stores are sets and one flag. The
 * gravity flush differs from the plain takes: it may decline and keep its set, and it works on the
 * buildings only after releasing the lock.
 */
#include "Source/Brackenfold/Frameworks/Localhub/BFLocalhubUpdateQueue.h"

#include "Platform/Core/Time/Timespan.h"
#include "Source/Brackenfold/BFConsoleVariables.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"

#include <utility>

FBFLocalhubUpdateQueue::FBFLocalhubUpdateQueue()
	: FBFLocalhubUpdateQueue([] { return FDateTime::UtcNow(); })
{
}

FBFLocalhubUpdateQueue::FBFLocalhubUpdateQueue(FClock InClock)
	: Clock(std::move(InClock))
{
}

FBFLocalhubUpdateQueue& FBFLocalhubUpdateQueue::Get()
{
	return BFInitializedSingleton<FBFLocalhubUpdateQueue>::Get();
}

void FBFLocalhubUpdateQueue::RequestAsset(const FGuid& AssetId, bool bReload)
{
	std::lock_guard Guard(Lock);
	AssetRequests.Add({AssetId, bReload});
}

void FBFLocalhubUpdateQueue::EnqueueGravityTakeDownGraphUpdate(FGravityUpdate Update)
{
	std::lock_guard Guard(Lock);
	GravityGraphUpdates.Add(std::move(Update));
}

void FBFLocalhubUpdateQueue::EnqueueGravitySolverInvalidation(UBFBuildingData* Building)
{
	const FDateTime Now = Clock();
	std::lock_guard Guard(Lock);
	GravitySolverInvalidations.Add(TWeakObjectPtr<UBFBuildingData>(Building));
	LastInvalidationTime = Now;
}

void FBFLocalhubUpdateQueue::RequestIoSuspensionRelease()
{
	std::lock_guard Guard(Lock);
	bIoSuspensionRelease = true;
}

FBFLocalhubUpdateQueue::FAssetRequestBatch FBFLocalhubUpdateQueue::TakeAssetRequests()
{
	TSet<FAssetRequest> Taken;
	{
		std::lock_guard Guard(Lock);
		Taken = std::exchange(AssetRequests, {});
	}
	FAssetRequestBatch Batch;
	for (const FAssetRequest& Request : Taken)
	{
		Batch.AssetIds.push_back(Request.AssetId);
		// One reload request turns reload on for the whole batch: {A, false} and {B, true} give A
		// and B with bReload true. An asset asked for both ways is listed twice.
		Batch.bReload = Batch.bReload || Request.bReload;
	}
	return Batch;
}

FBFLocalhubUpdateQueue::FGravityUpdateSet FBFLocalhubUpdateQueue::TakeGravityTakeDownGraphUpdates()
{
	std::lock_guard Guard(Lock);
	return std::exchange(GravityGraphUpdates, {});
}

TSet<FGuid> FBFLocalhubUpdateQueue::FlushGravitySolverInvalidation()
{
	std::vector<TWeakObjectPtr<UBFBuildingData>> Pending;
	{
		std::lock_guard Guard(Lock);
		const FTimespan Quiet = FTimespan::FromMilliseconds(CVarInactivityDebounceInterval.GetValueOnGameThread());
		// Each new invalidation restarts the wait. With an interval of 500 ms, a flush 300 ms
		// after the last one returns nothing and keeps the set; at 500 ms it goes on.
		if (Clock() - LastInvalidationTime < Quiet)
		{
			return {};
		}
		for (const TWeakObjectPtr<UBFBuildingData>& Building : GravitySolverInvalidations)
		{
			if (Building.IsValid())
			{
				Pending.push_back(Building);
			}
		}
		GravitySolverInvalidations.Empty();
	}
	TSet<FGuid> Result;
	// The lock is released by now: std::mutex is not recursive, so an enqueue reached from the
	// hash update would otherwise deadlock.
	for (const TWeakObjectPtr<UBFBuildingData>& Weak : Pending)
	{
		UBFBuildingData* Building = Weak.Get();
		if (!IsValid(Building))
		{
			BF_REPORT_FAILED_ASSERTION("FlushGravitySolverInvalidation: Dangling building found");
			continue;
		}
		Building->UpdateGravityHash();
		// A building whose hash still matches its last results is left out, and it is no longer
		// pending either.
		if (Building->CurrentGravityHash != Building->LastGravityResultsHash)
		{
			Result.Add(Building->GetObjectId());
		}
	}
	return Result;
}

bool FBFLocalhubUpdateQueue::TakeIoSuspensionRelease()
{
	std::lock_guard Guard(Lock);
	return std::exchange(bIoSuspensionRelease, false);
}
