/*
 * Checks how work moves between worker threads and the game thread. Workers run tasks on their
 * own, while tasks for the game thread wait in a queue until ProcessGameThreadTasks pumps it. The
 * tests therefore wait for the background tasks first, then pump, and only then read the results.
 * Locals are captured by reference, which holds only because each test drains its tasks before it
 * returns.
 */
#include "Platform/Tasks/Async.h"

#include "Platform/Tasks/GameThread.h"
#include "TaskTestHelpers.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace
{
using FAsyncTest = FTaskTest;
}

TEST_F(FAsyncTest, GameThreadIsTheMarkedThread)
{
	EXPECT_TRUE(IsInGameThread());
	// Starts as true so that a task that never ran fails the check.
	std::atomic<bool> bWorkerIsGameThread = true;
	AsyncTask(ENamedThreads::AnyThread, [&] { bWorkerIsGameThread = IsInGameThread(); });
	WaitForBackgroundTasks();
	EXPECT_FALSE(bWorkerIsGameThread);

	bool bQueuedTaskOnGameThread = false;
	AsyncTask(ENamedThreads::GameThread, [&] { bQueuedTaskOnGameThread = IsInGameThread(); });
	ProcessGameThreadTasks();
	EXPECT_TRUE(bQueuedTaskOnGameThread);

	std::thread Other([] {
		// The last thread to mark itself is the game thread, so this takes the role away from the
		// test's thread.
		MarkCurrentThreadAsGameThread();
		EXPECT_TRUE(IsInGameThread());
	});
	Other.join();
	EXPECT_FALSE(IsInGameThread());
	// Takes the role back, as pumping is allowed on the game thread only.
	MarkCurrentThreadAsGameThread();
}

TEST_F(FAsyncTest, TaskPostedFromAWorkerRunsAtTheNextPumpAndNotBefore)
{
	std::atomic<bool> bRan = false;
	AsyncTask(ENamedThreads::AnyBackgroundThreadNormalTask, [&] {
		AsyncTask(ENamedThreads::GameThread, [&] { bRan = IsInGameThread(); });
	});
	WaitForBackgroundTasks();
	EXPECT_TRUE(HasPendingGameThreadTasks());
	EXPECT_FALSE(bRan);
	// The return value is the number of tasks this pump ran.
	EXPECT_EQ(ProcessGameThreadTasks(), 1);
	EXPECT_TRUE(bRan);
	EXPECT_FALSE(HasPendingGameThreadTasks());
}

TEST_F(FAsyncTest, GameThreadTasksRunInPostingOrderAndNeverInline)
{
	std::vector<std::string> Log;
	AsyncTask(ENamedThreads::GameThread, [&] {
		Log.push_back("a");
		// Queued while pumping: waits for the next pump.
		AsyncTask(ENamedThreads::GameThread, [&] { Log.push_back("d"); });
	});
	AsyncTask(ENamedThreads::GameThread, [&] { Log.push_back("b"); });
	// Async with TaskGraphMainThread shares the queue with AsyncTask, so "c" keeps its place
	// behind "b".
	Async(EAsyncExecution::TaskGraphMainThread, [&] { Log.push_back("c"); });
	EXPECT_TRUE(Log.empty());
	// Three and not four: the task that logs "d" was posted during this pump.
	EXPECT_EQ(ProcessGameThreadTasks(), 3);
	EXPECT_EQ(Log, (std::vector<std::string>{"a", "b", "c"}));
	EXPECT_EQ(ProcessGameThreadTasks(), 1);
	EXPECT_EQ(Log, (std::vector<std::string>{"a", "b", "c", "d"}));
	EXPECT_EQ(ProcessGameThreadTasks(), 0);
}

TEST_F(FAsyncTest, TasksFromManyWorkersKeepEachWorkersOrder)
{
	constexpr int32 Workers = 8;
	constexpr int32 PerWorker = 200;
	std::vector<std::vector<int32>> Seen(Workers);
	for (int32 Worker = 0; Worker < Workers; ++Worker)
	{
		AsyncTask(ENamedThreads::AnyThread, [&, Worker] {
			for (int32 Step = 0; Step < PerWorker; ++Step)
			{
				// The pushes need no lock, since they all run on the pumping thread. Worker and
				// Step are copied because the posting loop has moved on by then.
				AsyncTask(ENamedThreads::GameThread, [&, Worker, Step] { Seen[static_cast<size_t>(Worker)].push_back(Step); });
			}
		});
	}
	WaitForBackgroundTasks();
	EXPECT_EQ(ProcessGameThreadTasks(), Workers * PerWorker);
	// How the workers' tasks interleave is left open; only the order within one worker is checked.
	for (const std::vector<int32>& Steps : Seen)
	{
		ASSERT_EQ(Steps.size(), static_cast<size_t>(PerWorker));
		for (int32 Step = 0; Step < PerWorker; ++Step)
		{
			EXPECT_EQ(Steps[static_cast<size_t>(Step)], Step);
		}
	}
}

TEST_F(FAsyncTest, EveryWorkerPriorityRuns)
{
	const ENamedThreads::Type Threads[] = {
		ENamedThreads::AnyThread, ENamedThreads::AnyNormalThreadNormalTask, ENamedThreads::AnyNormalThreadHiPriTask,
		ENamedThreads::AnyHiPriThreadNormalTask, ENamedThreads::AnyHiPriThreadHiPriTask,
		ENamedThreads::AnyBackgroundThreadNormalTask, ENamedThreads::AnyBackgroundHiPriTask,
	};
	std::atomic<int32> Ran = 0;
	for (const ENamedThreads::Type Thread : Threads)
	{
		for (int32 Repeat = 0; Repeat < 50; ++Repeat)
		{
			AsyncTask(Thread, [&] { ++Ran; });
		}
	}
	WaitForBackgroundTasks();
	// Seven thread kinds with 50 tasks each make 350.
	EXPECT_EQ(Ran.load(), 50 * static_cast<int32>(std::size(Threads)));
	EXPECT_FALSE(HasPendingGameThreadTasks());
}

TEST_F(FAsyncTest, AsyncReturnsResults)
{
	TFuture<int32> Pool = Async(EAsyncExecution::ThreadPool, [] { return 6 * 7; });
	TFuture<std::string> Graph = Async(EAsyncExecution::TaskGraph, [] { return std::string("done"); });
	EXPECT_EQ(Pool.Get(), 42);
	EXPECT_EQ(Graph.Get(), "done");

	TFuture<int32> OnGameThread = Async(EAsyncExecution::TaskGraphMainThread, [] { return IsInGameThread() ? 1 : 0; });
	EXPECT_TRUE(OnGameThread.IsValid());
	EXPECT_FALSE(OnGameThread.IsReady());
	// This thread does the pumping itself, so it must pump before it calls Get on the future.
	ProcessGameThreadTasks();
	EXPECT_TRUE(OnGameThread.IsReady());
	EXPECT_EQ(OnGameThread.Get(), 1);

	// The exception is kept in the future and thrown again by Get on the calling thread.
	TFuture<void> Failing = Async(EAsyncExecution::ThreadPool, [] { throw std::runtime_error("bad input"); });
	EXPECT_THROW(Failing.Get(), std::runtime_error);
	EXPECT_FALSE(TFuture<int32>().IsValid());
}

TEST_F(FAsyncTest, DroppedFutureDoesNotWait)
{
	std::mutex Gate;
	std::unique_lock Hold(Gate);
	std::atomic<bool> bRan = false;
	// The task blocks until the gate opens; dropping its future here must not wait for it.
	Async(EAsyncExecution::ThreadPool, [&] {
		std::lock_guard Pass(Gate);
		bRan = true;
	});
	EXPECT_FALSE(bRan);
	// The gate must open before the wait below, or the task could never finish and neither could
	// the wait.
	Hold.unlock();
	WaitForBackgroundTasks();
	EXPECT_TRUE(bRan);
}

TEST_F(FAsyncTest, TasksOwnMoveOnlyCaptures)
{
	auto Payload = std::make_unique<std::vector<int32>>(1000, 3);
	std::atomic<int64> WorkerTotal = 0;
	// Moving the unique_ptr in makes the lambda move-only, so this compiles only if the task
	// system never needs to copy it.
	AsyncTask(ENamedThreads::AnyHiPriThreadHiPriTask, [&WorkerTotal, Data = std::move(Payload)] {
		for (const int32 Value : *Data)
		{
			WorkerTotal += Value;
		}
	});
	WaitForBackgroundTasks();
	EXPECT_EQ(WorkerTotal.load(), 3000);

	// A queued task's captures are released once it has run.
	auto Shared = std::make_shared<int32>(5);
	std::weak_ptr<int32> Watch = Shared;
	// The move leaves the task as the sole owner, so the weak pointer expires exactly when the
	// captures are destroyed.
	AsyncTask(ENamedThreads::GameThread, [Kept = std::move(Shared)] { EXPECT_EQ(*Kept, 5); });
	EXPECT_FALSE(Watch.expired());
	ProcessGameThreadTasks();
	EXPECT_TRUE(Watch.expired());
}

TEST(AsyncDeathTest, PumpingOffTheGameThreadStops)
{
	// In this style the child process runs the test afresh instead of forking from a process that
	// already has threads.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	MarkCurrentThreadAsGameThread();
	EXPECT_DEATH(
		{
			std::thread Worker([] { ProcessGameThreadTasks(); });
			Worker.join();
		},
		"off the game thread");
}
