// Shared set-up of the task tests: the test thread is the game thread, and every test leaves no
// worker or game-thread task behind and the debug switches off.
#pragma once

#include "Platform/Core/Misc/ConsoleManager.h"
#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/GameThread.h"

#include <gtest/gtest.h>

inline void SetTaskSwitch(const char* Name, bool bOn)
{
	IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable(Name);
	ASSERT_NE(Variable, nullptr) << Name;
	ASSERT_TRUE(Variable->Set(bOn, ECVF_SetByConsole)) << Name;
}

class FTaskTest : public testing::Test
{
protected:
	void SetUp() override { MarkCurrentThreadAsGameThread(); }

	void TearDown() override
	{
		WaitForBackgroundTasks();
		while (ProcessGameThreadTasks() > 0)
		{
		}
		SetTaskSwitch("bf.Debug.RunParallelForInSequence", false);
		SetTaskSwitch("bf.Debug.PipelinesOnGameThread", false);
	}
};
