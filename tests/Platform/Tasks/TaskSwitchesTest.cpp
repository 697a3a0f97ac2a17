/*
 * Flips two debug console variables and checks the answers that FTaskSwitches derives from them,
 * on the game thread and on a worker. The variables are process-wide, so each test relies on the
 * fixture's TearDown to set both back to false for the next one.
 */
#include "Platform/Tasks/TaskSwitches.h"

#include "Platform/Core/Misc/ConsoleManager.h"
#include "TaskTestHelpers.h"

#include <atomic>

namespace
{
using FTaskSwitchesTest = FTaskTest;
}

TEST_F(FTaskSwitchesTest, RegisteredWithDefaultsAndHelp)
{
	struct FCase
	{
		const char* Name;
		const char* Help;
	};
	const FCase Cases[] = {
		{"bf.Debug.RunParallelForInSequence", "Run FBFLoopUtils.ParallelFor as FBFLoopUtiils.For"},
		{"bf.Debug.PipelinesOnGameThread", "Run all pipelines on the game thread"},
	};
	for (const FCase& Case : Cases)
	{
		IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable(Case.Name);
		ASSERT_NE(Variable, nullptr) << Case.Name;
		EXPECT_FALSE(Variable->GetBool()) << Case.Name;
		EXPECT_EQ(Variable->GetHelp(), Case.Help) << Case.Name;
	}
	EXPECT_FALSE(FTaskSwitches::IsParallelForInSequence());
	EXPECT_FALSE(FTaskSwitches::ArePipelinesOnGameThread());
}

TEST_F(FTaskSwitchesTest, RunParallelForInSequenceTakesOnlyConsoleSets)
{
	IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable("bf.Debug.RunParallelForInSequence");
	ASSERT_NE(Variable, nullptr);
	// A set from code is refused and leaves the switch off. The same value from the console is
	// accepted, so the source flag makes the difference, not the value.
	EXPECT_FALSE(Variable->Set("1", ECVF_SetByCode));
	EXPECT_FALSE(FTaskSwitches::IsParallelForInSequence());
	EXPECT_TRUE(Variable->Set("1", ECVF_SetByConsole));
	EXPECT_TRUE(FTaskSwitches::IsParallelForInSequence());
}

TEST_F(FTaskSwitchesTest, PipelinesOnGameThreadChoosesWhereWorkRuns)
{
	// With the switch off, the caller's own wish passes through unchanged.
	EXPECT_TRUE(FTaskSwitches::ShouldRunOffGameThread(true));
	EXPECT_FALSE(FTaskSwitches::ShouldRunOffGameThread(false));
	EXPECT_EQ(FTaskSwitches::GetPipelineWorkerThread(), ENamedThreads::AnyBackgroundThreadNormalTask);

	SetTaskSwitch("bf.Debug.PipelinesOnGameThread", true);
	// With the switch on, even a caller that asks for true is kept on the game thread.
	EXPECT_FALSE(FTaskSwitches::ShouldRunOffGameThread(true));
	EXPECT_EQ(FTaskSwitches::GetPipelineWorkerThread(), ENamedThreads::GameThread);

	// Worker threads read the same value.
	std::atomic<bool> bSeenOnWorker = false;
	// The lambda writes to a local by reference, so the wait must come before the read and before
	// the local goes out of scope.
	AsyncTask(ENamedThreads::AnyThread, [&] { bSeenOnWorker = FTaskSwitches::ArePipelinesOnGameThread(); });
	WaitForBackgroundTasks();
	EXPECT_TRUE(bSeenOnWorker);
}
