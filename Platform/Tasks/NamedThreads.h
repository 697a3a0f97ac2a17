// Where a task runs: the game thread's queue, or a worker at one of three priorities.
#pragma once

namespace ENamedThreads
{
enum Type
{
	GameThread,
	AnyThread,
	AnyNormalThreadNormalTask,
	AnyNormalThreadHiPriTask,
	AnyHiPriThreadNormalTask,
	AnyHiPriThreadHiPriTask,
	AnyBackgroundThreadNormalTask,
	AnyBackgroundHiPriTask,
};
}

enum class EAsyncExecution
{
	// A worker task.
	TaskGraph,
	// The game thread's queue.
	TaskGraphMainThread,
	// A worker task as well; workers are one pool here.
	ThreadPool,
};
