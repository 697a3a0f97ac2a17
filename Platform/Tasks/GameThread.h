// The game thread: the thread that runs the engine loop. All project data lives on it; other
// threads hand work to it through a FIFO queue that the loop pumps once a frame.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Tasks/TaskFunction.h"

// Until this is called, the thread that initialised the program's statics (the main thread) is the game thread.
void MarkCurrentThreadAsGameThread();
bool IsInGameThread();

// Queues a task for the game thread from any thread; it runs at the next pump, never inline.
void EnqueueGameThreadTask(FTaskFunction Task);

// Runs, in order, the tasks queued before the call; tasks they queue wait for the next pump.
// Returns how many ran. Only the game thread may pump.
int32 ProcessGameThreadTasks();

bool HasPendingGameThreadTasks();
