#include "Platform/Tasks/Async.h"

#include "Platform/Core/CoreTypes.h"
#include "Platform/Tasks/GameThread.h"

#include <condition_variable>
#include <mutex>

#include <oneapi/tbb/task_arena.h>

namespace
{
// Enqueued tasks only, so no slot is kept for an outside thread joining the arena.
struct FWorkerPools
{
	tbb::task_arena High{tbb::task_arena::automatic, 0, tbb::task_arena::priority::high};
	tbb::task_arena Normal{tbb::task_arena::automatic, 0, tbb::task_arena::priority::normal};
	tbb::task_arena Background{tbb::task_arena::automatic, 0, tbb::task_arena::priority::low};

	std::mutex Lock;
	std::condition_variable Idle;
	int64 InFlight = 0;
};

FWorkerPools& GetPools()
{
	// Never destroyed: tasks may still finish while the program exits.
	static FWorkerPools* const Pools = new FWorkerPools();
	return *Pools;
}

tbb::task_arena& ArenaFor(FWorkerPools& Pools, ENamedThreads::Type Thread)
{
	switch (Thread)
	{
	case ENamedThreads::AnyHiPriThreadHiPriTask:
	case ENamedThreads::AnyHiPriThreadNormalTask:
	case ENamedThreads::AnyNormalThreadHiPriTask:
		return Pools.High;
	case ENamedThreads::AnyBackgroundThreadNormalTask:
	case ENamedThreads::AnyBackgroundHiPriTask:
		return Pools.Background;
	default:
		return Pools.Normal;
	}
}

// TBB keeps its functor const and copies nothing, so the task sits behind a pointer it can move from.
struct FWorkerTask
{
	std::unique_ptr<FTaskFunction> Task;

	void operator()() const
	{
		{
			// Destroyed before the task counts as finished, so what it captured is gone by then.
			const FTaskFunction Local = std::move(*Task);
			Local();
		}
		FWorkerPools& Pools = GetPools();
		std::lock_guard Guard(Pools.Lock);
		if (--Pools.InFlight == 0)
		{
			Pools.Idle.notify_all();
		}
	}
};
}

void DispatchTask(ENamedThreads::Type Thread, FTaskFunction Task)
{
	if (Thread == ENamedThreads::GameThread)
	{
		EnqueueGameThreadTask(std::move(Task));
		return;
	}
	FWorkerPools& Pools = GetPools();
	{
		std::lock_guard Guard(Pools.Lock);
		++Pools.InFlight;
	}
	ArenaFor(Pools, Thread).enqueue(FWorkerTask{std::make_unique<FTaskFunction>(std::move(Task))});
}

void WaitForBackgroundTasks()
{
	FWorkerPools& Pools = GetPools();
	std::unique_lock Guard(Pools.Lock);
	Pools.Idle.wait(Guard, [&] { return Pools.InFlight == 0; });
}
