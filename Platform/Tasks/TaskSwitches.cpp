/*
 * Registers both debug switches as console variables during static initialisation and answers
 * queries about them from any thread. Each query goes through Read, which chooses the accessor by
 * the calling thread and caches nothing, so a change made in the middle of a run affects the next
 * query.
 */
#include "Platform/Tasks/TaskSwitches.h"

#include "Platform/Core/Misc/ConsoleVariables.h"
#include "Platform/Tasks/GameThread.h"

namespace
{
// Never destroyed: worker tasks may still read them while the program exits.
TAutoConsoleVariable<bool>& CVarRunParallelForInSequence = *new TAutoConsoleVariable<bool>(
	"bf.Debug.RunParallelForInSequence", false, "Run FBFLoopUtils.ParallelFor as FBFLoopUtiils.For", ECVF_SetByConsole);

TAutoConsoleVariable<bool>& CVarPipelinesOnGameThread = *new TAutoConsoleVariable<bool>(
	"bf.Debug.PipelinesOnGameThread", false, "Run all pipelines on the game thread", ECVF_Default);

bool Read(const TAutoConsoleVariable<bool>& Variable)
{
	return IsInGameThread() ? Variable.GetValueOnGameThread() : Variable.GetValueOnAnyThread();
}
}

void FTaskSwitches::LinkRegistrations()
{
}

bool FTaskSwitches::IsParallelForInSequence()
{
	return Read(CVarRunParallelForInSequence);
}

bool FTaskSwitches::ArePipelinesOnGameThread()
{
	return Read(CVarPipelinesOnGameThread);
}
