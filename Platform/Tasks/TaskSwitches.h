// The two debug switches that turn parallel and off-thread work into sequential game-thread work:
// bf.Debug.RunParallelForInSequence (registered at the console's priority, so only console sets
// change it) and bf.Debug.PipelinesOnGameThread. Both are read live at every call.
#pragma once

#include "Platform/Tasks/NamedThreads.h"

struct FTaskSwitches
{
	static bool IsParallelForInSequence();
	// Does nothing; calling it from the game-thread code makes every program that uses tasks link
	// this file, so both switches are registered (and listed) even before anything reads them.
	static void LinkRegistrations();
	static bool ArePipelinesOnGameThread();

	// Whether work that prefers a worker thread should leave the game thread at all.
	static bool ShouldRunOffGameThread(bool bPrefersWorker) { return bPrefersWorker && !ArePipelinesOnGameThread(); }
	// Where off-thread pipeline work goes: the game thread's queue while the switch is on.
	static ENamedThreads::Type GetPipelineWorkerThread()
	{
		return ArePipelinesOnGameThread() ? ENamedThreads::GameThread : ENamedThreads::AnyBackgroundThreadNormalTask;
	}
};
