/*
 * Checks that ParallelFor visits each index once and returns only when the whole loop is done,
 * whatever the batch size, mode or calling thread. A run-time switch forces loops to run in
 * sequence, and the tests compare both settings. Where loops run in parallel, bodies write to a
 * slot of their own or to atomics, so that the results need no lock. The later tests nest loops
 * and start them from within tasks.
 */
#include "Platform/Tasks/ParallelFor.h"

#include "Platform/Tasks/GameThread.h"
#include "TaskTestHelpers.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace
{
using FParallelForTest = FTaskTest;

// Every index exactly once, whatever the mode.
std::vector<int32> CountVisits(int32 Num, EParallelForFlags Flags)
{
	// The counters are atomic so that a second visit from another thread is counted and not lost.
	// A negative Num gives no counters.
	std::vector<std::atomic<int32>> Visits(static_cast<size_t>(std::max(Num, 0)));
	ParallelFor(Num, [&](int32 Index) { Visits[static_cast<size_t>(Index)].fetch_add(1); }, Flags);
	std::vector<int32> Result;
	for (const std::atomic<int32>& Count : Visits)
	{
		Result.push_back(Count.load());
	}
	return Result;
}
}

TEST_F(FParallelForTest, ParallelAndSequentialVisitEveryIndexOnce)
{
	for (const int32 Num : {0, 1, 2, 7, 1000, 100000})
	{
		const std::vector<int32> Once(static_cast<size_t>(Num), 1);
		EXPECT_EQ(CountVisits(Num, EParallelForFlags::None), Once) << Num;
		EXPECT_EQ(CountVisits(Num, EParallelForFlags::ForceSingleThread), Once) << Num;
		SetTaskSwitch("bf.Debug.RunParallelForInSequence", true);
		EXPECT_EQ(CountVisits(Num, EParallelForFlags::None), Once) << Num;
		SetTaskSwitch("bf.Debug.RunParallelForInSequence", false);
	}
	EXPECT_EQ(CountVisits(-3, EParallelForFlags::None), std::vector<int32>());
}

TEST_F(FParallelForTest, SumsAgreeBetweenModesAndBatchSizes)
{
	constexpr int32 Num = 50000;
	// Runs the given loop over a body that squares each index into its own slot, then adds the
	// slots up on the caller. The values are 64-bit because 49999 squared, about 2.5 billion, does
	// not fit in int32.
	auto Sum = [&](auto&& Run) {
		std::vector<int64> Slots(Num);
		Run([&](int32 Index) { Slots[static_cast<size_t>(Index)] = static_cast<int64>(Index) * Index; });
		int64 Total = 0;
		for (const int64 Value : Slots)
		{
			Total += Value;
		}
		return Total;
	};
	const int64 Expected = Sum([&](auto&& Body) {
		for (int32 Index = 0; Index < Num; ++Index)
		{
			Body(Index);
		}
	});
	EXPECT_EQ(Sum([&](auto&& Body) { ParallelFor(Num, Body); }), Expected);
	EXPECT_EQ(Sum([&](auto&& Body) { ParallelFor(Num, Body, true); }), Expected);
	// The sizes cover zero, single indices, a usual batch and one twice as large as the whole
	// loop.
	for (const int32 Batch : {0, 1, 64, Num * 2})
	{
		EXPECT_EQ(Sum([&](auto&& Body) { ParallelFor("ParallelFor Task", Num, Batch, Body); }), Expected) << Batch;
	}
	SetTaskSwitch("bf.Debug.RunParallelForInSequence", true);
	EXPECT_EQ(Sum([&](auto&& Body) { ParallelFor("ParallelFor Task", Num, 1, Body); }), Expected);
}

TEST_F(FParallelForTest, InSequenceRunsInIndexOrderOnTheCaller)
{
	SetTaskSwitch("bf.Debug.RunParallelForInSequence", true);
	std::vector<int32> Order;
	bool bAllOnCaller = true;
	const std::thread::id Caller = std::this_thread::get_id();
	ParallelFor("ParallelFor Task", 200, 1, [&](int32 Index) {
		// Pushing without a lock works only because the loop runs in sequence on this thread.
		Order.push_back(Index);
		bAllOnCaller = bAllOnCaller && std::this_thread::get_id() == Caller;
	});
	ASSERT_EQ(Order.size(), 200u);
	for (int32 Index = 0; Index < 200; ++Index)
	{
		EXPECT_EQ(Order[static_cast<size_t>(Index)], Index);
	}
	EXPECT_TRUE(bAllOnCaller);
}

TEST_F(FParallelForTest, InSequenceIsReadAtEveryCall)
{
	auto RunsOnCallerOnly = [] {
		const std::thread::id Caller = std::this_thread::get_id();
		std::atomic<bool> bElsewhere = false;
		ParallelFor(64, [&](int32) {
			bElsewhere = bElsewhere || std::this_thread::get_id() != Caller;
			// The pause keeps the caller from finishing all 64 indices before a worker has joined
			// in.
			std::this_thread::sleep_for(std::chrono::milliseconds(1));
		});
		return !bElsewhere;
	};
	SetTaskSwitch("bf.Debug.RunParallelForInSequence", true);
	EXPECT_TRUE(RunsOnCallerOnly());
	SetTaskSwitch("bf.Debug.RunParallelForInSequence", false);
	// With a single hardware thread the caller may well run everything itself, so nothing is
	// expected there.
	if (std::thread::hardware_concurrency() > 1)
	{
		EXPECT_FALSE(RunsOnCallerOnly());
	}
}

TEST_F(FParallelForTest, NestedLoopsFinish)
{
	constexpr int32 Outer = 16;
	constexpr int32 Inner = 2000;
	for (const bool bInSequence : {false, true})
	{
		SetTaskSwitch("bf.Debug.RunParallelForInSequence", bInSequence);
		std::vector<int64> Sums(Outer);
		ParallelFor("ParallelFor Task", Outer, 1, [&](int32 Level) {
			std::vector<int64> Items(Inner);
			ParallelFor("ParallelFor Task", Inner, 1, [&](int32 Item) {
				std::vector<int32> Deepest(4);
				ParallelFor(4, [&](int32 Leaf) { Deepest[static_cast<size_t>(Leaf)] = 1; });
				// Both leaves are 1 once the innermost loop has finished, so the term adds 0 and
				// the item keeps its index. A loop that returned early would lower the sum.
				Items[static_cast<size_t>(Item)] = Item + Deepest[0] + Deepest[3] - 2;
			});
			for (const int64 Item : Items)
			{
				Sums[static_cast<size_t>(Level)] += Item;
			}
		});
		for (int32 Level = 0; Level < Outer; ++Level)
		{
			// The sum of 0 to 1999 is 2000 * 1999 / 2 = 1999000.
			EXPECT_EQ(Sums[static_cast<size_t>(Level)], static_cast<int64>(Inner) * (Inner - 1) / 2) << bInSequence;
		}
	}
}

TEST_F(FParallelForTest, InsideWorkerAndGameThreadTasks)
{
	std::atomic<int64> WorkerSum = 0;
	for (int32 Task = 0; Task < 8; ++Task)
	{
		AsyncTask(ENamedThreads::AnyBackgroundThreadNormalTask, [&] {
			// The eight tasks share one sum, so it is atomic; each adds 0 to 999, which is 499500.
			ParallelFor(1000, [&](int32 Index) { WorkerSum += Index; });
		});
	}
	int64 GameSum = 0;
	std::vector<int32> Slots(1000);
	AsyncTask(ENamedThreads::GameThread, [&] {
		ParallelFor(1000, [&](int32 Index) { Slots[static_cast<size_t>(Index)] = Index; });
		for (const int32 Value : Slots)
		{
			// A plain integer is enough, as the slots are added up after the loop by the one
			// pumping thread.
			GameSum += Value;
		}
	});
	WaitForBackgroundTasks();
	EXPECT_EQ(ProcessGameThreadTasks(), 1);
	EXPECT_EQ(WorkerSum.load(), 8 * 499500);
	EXPECT_EQ(GameSum, 499500);
}

TEST_F(FParallelForTest, WaitingThreadTakesNoOtherOuterIndex)
{
	// A thread waiting for an inner loop must not start another index of the outer loop (or any
	// other task): that body would run on top of the waiting one and see its thread-local state
	// (the current event context) and the locks it holds.
	thread_local bool bInsideOuterBody = false;
	std::atomic<int32> Nested = 0;
	for (int32 Round = 0; Round < 3; ++Round)
	{
		ParallelFor(64, [&](int32) {
			// Each thread sees its own flag. It is still set here only if this thread began a
			// second outer index while waiting in the inner loop of the first.
			if (bInsideOuterBody)
			{
				++Nested;
			}
			bInsideOuterBody = true;
			// The pauses keep inner loops busy long enough for outer threads to end up waiting,
			// which is the moment under test.
			ParallelFor(16, [](int32) { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
			bInsideOuterBody = false;
		});
	}
	EXPECT_EQ(Nested.load(), 0);
}
