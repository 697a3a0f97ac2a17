/*
 * Runs small tasks on the worker threads of a runtime and checks where they run, how their results
 * and failures come back, and how shutdown treats them. Work enters by spawn, which returns
 * nothing, by block_on, which waits for a value or an error, or by a post to one worker's context.
 * Latches, promises and futures order the test thread and the workers, so the checks do not depend
 * on timing.
 */
#include "CrdtLib/bridge/Runtime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <latch>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>

namespace
{
using kor_crdt::Runtime;

TEST(Runtime, RunsOneWorkerPerLogicalProcessor)
{
	// hardware_concurrency may return 0 when the number is unknown; one worker is then expected.
	const unsigned Expected = std::max(1u, std::thread::hardware_concurrency());
	EXPECT_EQ(Runtime::default_thread_count(), Expected);
	Runtime Tasks;
	EXPECT_EQ(Tasks.thread_count(), Expected);
}

TEST(Runtime, SpawnedTasksRunDetachedOnWorkers)
{
	Runtime Tasks(4);
	constexpr int TaskCount = 64;
	std::latch Done(TaskCount);
	std::atomic<int> OnWorker = 0;
	for (int Index = 0; Index < TaskCount; ++Index)
	{
		Tasks.spawn([&]
			{
				OnWorker += Runtime::is_worker_thread() ? 1 : 0;
				Done.count_down();
			});
	}
	Done.wait();
	EXPECT_EQ(OnWorker.load(), TaskCount);
	EXPECT_FALSE(Runtime::is_worker_thread());
}

TEST(Runtime, EveryWorkerRunsItsOwnContextOnOneThread)
{
	constexpr unsigned Workers = 3;
	constexpr int TasksPerWorker = 16;
	Runtime Tasks(Workers);
	std::mutex Mutex;
	// A context that ran on two threads would leave more than three pairs, and two contexts on one
	// thread fewer than three thread ids. Both sizes together prove one thread for each.
	std::set<std::pair<unsigned, std::thread::id>> Seen;
	std::latch Done(Workers * TasksPerWorker);
	for (int Round = 0; Round < TasksPerWorker; ++Round)
	{
		for (unsigned Worker = 0; Worker < Workers; ++Worker)
		{
			boost::asio::post(Tasks.context(Worker), [&, Worker]
				{
					const std::lock_guard Lock(Mutex);
					Seen.emplace(Worker, std::this_thread::get_id());
					Done.count_down();
				});
		}
	}
	Done.wait();
	std::set<std::thread::id> Threads;
	for (const auto& [Worker, Thread] : Seen)
	{
		Threads.insert(Thread);
	}
	EXPECT_EQ(Seen.size(), Workers);
	EXPECT_EQ(Threads.size(), Workers);
}

TEST(Runtime, BlockOnWaitsForTheValueButNotOnAWorker)
{
	Runtime Tasks(2);
	const auto Value = Tasks.block_on([] { return 42; });
	ASSERT_TRUE(Value.has_value());
	EXPECT_EQ(Value.value(), 42);

	std::promise<bool> Refused;
	// Waiting on a worker could block the very thread that has to run the task, so block_on
	// answers with an error there.
	Tasks.spawn([&] { Refused.set_value(!Tasks.block_on([] { return 1; }).has_value()); });
	EXPECT_TRUE(Refused.get_future().get());
}

TEST(Runtime, AFailingTaskEndsOnlyItself)
{
	// With a single worker, the later tasks can run only if it survived both exceptions.
	Runtime Tasks(1);
	Tasks.spawn([] { throw std::runtime_error("task failure for the test"); });
	const auto Failed = Tasks.block_on([]() -> int { throw std::runtime_error("blocked task failure"); });
	ASSERT_FALSE(Failed.has_value());
	EXPECT_EQ(Failed.error().Text, "blocked task failure");
	const auto Value = Tasks.block_on([] { return 7; });
	ASSERT_TRUE(Value.has_value());
	EXPECT_EQ(Value.value(), 7);
}

TEST(Runtime, ShutdownOfAnIdleRuntimeEndsEveryWorker)
{
	Runtime Tasks;
	ASSERT_TRUE(Tasks.block_on([] { return true; }).has_value());
	// Idle workers end at once; the long bound only keeps a loaded machine from failing the test.
	EXPECT_TRUE(Tasks.shutdown(std::chrono::seconds(10)));
	EXPECT_TRUE(Tasks.shutdown());
}

TEST(Runtime, ShutdownLeavesASleepingTaskBehind)
{
	// Shared with the task by copy, because the task goes on after shutdown has given up on it.
	auto TaskEnded = std::make_shared<std::promise<void>>();
	auto Ended = TaskEnded->get_future();
	std::promise<void> Started;
	Runtime Tasks(2);
	Tasks.spawn([TaskEnded, &Started]
		{
			Started.set_value();
			std::this_thread::sleep_for(std::chrono::seconds(2));
			TaskEnded->set_value();
		});
	Started.get_future().wait();

	EXPECT_FALSE(Tasks.shutdown());
	// Shut down while the task still sleeps: it did not wait for it.
	EXPECT_EQ(Ended.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
	// Keeps the test from ending while the task it left behind still sleeps.
	Ended.wait();
}
}
