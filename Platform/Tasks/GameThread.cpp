/*
 * Remembers which thread is the game thread and keeps the queue of tasks other threads post to it.
 * ProcessGameThreadTasks takes the whole queue under the lock, then runs it unlocked.
 */
#include "Platform/Tasks/GameThread.h"

#include "Platform/Tasks/TaskSwitches.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

namespace
{
// Atomic because workers compare against the id while another thread may be storing a new one.
std::atomic<std::thread::id>& GameThreadId()
{
	static std::atomic<std::thread::id> Id{std::this_thread::get_id()};
	return Id;
}

// Touched during static initialisation so that the main thread is captured even when a worker asks first.
[[maybe_unused]] const bool bGameThreadCaptured = (GameThreadId(), FTaskSwitches::LinkRegistrations(), true);

struct FGameThreadQueue
{
	std::mutex Lock;
	std::deque<FTaskFunction> Tasks;
};

FGameThreadQueue& GetQueue()
{
	// Never destroyed: workers still running during exit may post to it.
	static FGameThreadQueue* const Queue = new FGameThreadQueue();
	return *Queue;
}
}

void MarkCurrentThreadAsGameThread()
{
	GameThreadId().store(std::this_thread::get_id());
}

bool IsInGameThread()
{
	return GameThreadId().load() == std::this_thread::get_id();
}

void EnqueueGameThreadTask(FTaskFunction Task)
{
	FGameThreadQueue& Queue = GetQueue();
	std::lock_guard Guard(Queue.Lock);
	Queue.Tasks.push_back(std::move(Task));
}

int32 ProcessGameThreadTasks()
{
	if (!IsInGameThread())
	{
		std::fprintf(stderr, "Game-thread tasks pumped off the game thread\n");
		std::abort();
	}
	std::deque<FTaskFunction> Batch;
	{
		FGameThreadQueue& Queue = GetQueue();
		std::lock_guard Guard(Queue.Lock);
		// The swap empties the queue and the lock ends with this block, so a running task can post
		// another without deadlocking.
		Batch.swap(Queue.Tasks);
	}
	for (FTaskFunction& Task : Batch)
	{
		Task();
		// Frees what the task captured before the next one runs; the element stays, so the
		// returned count is right.
		Task = FTaskFunction();
	}
	return static_cast<int32>(Batch.size());
}

// Tasks of a batch already being pumped are not counted, and another thread may post right after
// the answer.
bool HasPendingGameThreadTasks()
{
	FGameThreadQueue& Queue = GetQueue();
	std::lock_guard Guard(Queue.Lock);
	return !Queue.Tasks.empty();
}
