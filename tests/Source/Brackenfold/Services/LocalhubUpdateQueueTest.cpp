/*
 * Checks a queue that collects several kinds of updates until they are taken: gravity
 * invalidations, asset requests, graph updates and the release of a suspension. Time comes from a
 * function passed to the queue, so tests step the clock instead of waiting. Taking empties what
 * was collected, which tests confirm by taking twice.
 */
#include "Platform/Core/Time/Timespan.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Frameworks/Localhub/BFLocalhubUpdateQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{
// A queue on a clock the test moves by hand.
struct FLocalhubUpdateQueueTest : testing::Test
{
	FDateTime Now = FDateTime(2026, 1, 1);
	// The clock lambda reads Now through this, so Now is declared first and has a value before the
	// queue is built.
	FBFLocalhubUpdateQueue Queue{[this] { return Now; }};

	void Advance(double Milliseconds) { Now += FTimespan::FromMilliseconds(Milliseconds); }

	// A building is reported when its two hashes differ, so 1 and 2 make one that is due and 5 and
	// 5 one that is not.
	static UBFBuildingData* MakeBuilding(int32 LastHash, int32 CurrentHash)
	{
		UBFBuildingData* Building = NewObject<UBFBuildingData>();
		Building->LastGravityResultsHash = LastHash;
		Building->CurrentGravityHash = CurrentHash;
		return Building;
	}
};

TEST_F(FLocalhubUpdateQueueTest, InvalidationsAreSentOnceTheyHaveBeenQuietForTheInterval)
{
	UBFBuildingData* Building = MakeBuilding(1, 2);
	for (int32 Step = 0; Step < 10; ++Step)
	{
		Queue.EnqueueGravitySolverInvalidation(Building);
		Advance(9);
	}
	// The last of the ten calls comes at 81 ms and the loop ends at 90. Adding 41 gives 131,
	// exactly 50 after that call; the next step makes it 100.
	Advance(50 - 9);
	EXPECT_EQ(Queue.FlushGravitySolverInvalidation().Num(), 0) << "50 ms after the last: still pending";

	Advance(50);
	const TSet<FGuid> Flushed = Queue.FlushGravitySolverInvalidation();
	ASSERT_EQ(Flushed.Num(), 1);
	EXPECT_TRUE(Flushed.Contains(Building->GetObjectId()));
	EXPECT_EQ(Queue.FlushGravitySolverInvalidation().Num(), 0) << "the set was emptied";
}

TEST_F(FLocalhubUpdateQueueTest, BuildingsWithAnUnchangedGravityHashOrGoneAreNotReported)
{
	UBFBuildingData* Unchanged = MakeBuilding(5, 5);
	UBFBuildingData* Gone = MakeBuilding(1, 2);
	Queue.EnqueueGravitySolverInvalidation(Unchanged);
	Queue.EnqueueGravitySolverInvalidation(Gone);
	// Marked after it was enqueued, so the queue has to notice at the flush.
	Gone->MarkAsGarbage();
	Advance(100);
	EXPECT_EQ(Queue.FlushGravitySolverInvalidation().Num(), 0);
}

TEST_F(FLocalhubUpdateQueueTest, OneAssetWithAndWithoutReloadIsTakenTwiceWithReload)
{
	const FGuid Asset = FGuid::NewGuid();
	// Three requests leave two entries: the id is kept once per reload flag, and the repeated true
	// is dropped. The batch has one reload flag for all its ids.
	Queue.RequestAsset(Asset, false);
	Queue.RequestAsset(Asset, true);
	Queue.RequestAsset(Asset, true);

	const FBFLocalhubUpdateQueue::FAssetRequestBatch Batch = Queue.TakeAssetRequests();
	EXPECT_EQ(Batch.AssetIds, (std::vector<FGuid>{Asset, Asset}));
	EXPECT_TRUE(Batch.bReload);
	EXPECT_TRUE(Queue.TakeAssetRequests().AssetIds.empty());
}

TEST_F(FLocalhubUpdateQueueTest, GravityUpdatesAndTheSuspensionReleaseAreTakenOnce)
{
	Queue.EnqueueGravityTakeDownGraphUpdate(nullptr);
	EXPECT_EQ(Queue.TakeGravityTakeDownGraphUpdates().Num(), 1);
	EXPECT_EQ(Queue.TakeGravityTakeDownGraphUpdates().Num(), 0);

	EXPECT_FALSE(Queue.TakeIoSuspensionRelease());
	Queue.RequestIoSuspensionRelease();
	EXPECT_TRUE(Queue.TakeIoSuspensionRelease());
	EXPECT_FALSE(Queue.TakeIoSuspensionRelease());
}

TEST_F(FLocalhubUpdateQueueTest, WorkersMayEnqueueAtTheSameTime)
{
	constexpr int32 Count = 2000;
	// All ids differ and are made before the workers start, so an entry lost in a race shows up as
	// a smaller count.
	std::vector<FGuid> Assets(Count);
	for (FGuid& Asset : Assets)
	{
		Asset = FGuid::NewGuid();
	}
	ParallelFor(Count, [this, &Assets](int32 Index) {
		Queue.RequestAsset(Assets[Index], Index % 2 == 0);
		Queue.EnqueueGravitySolverInvalidation(nullptr);
	});
	EXPECT_EQ(Queue.TakeAssetRequests().AssetIds.size(), static_cast<std::size_t>(Count));
}
}
