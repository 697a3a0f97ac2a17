// Turns bf.Snapshot.RefreshInPlace and bf.Debug.CheckSnapshotRefresh on for a whole test program. Each test during
// which a broker's in-place refresh differed from a walk fails with the difference (SnapshotRefreshCheckListener.cpp,
// linked into every program of the main module's tests).
#pragma once

#include "Platform/Core/Misc/ConsoleManager.h"

#include <gtest/gtest.h>

class FBFSnapshotRefreshCheckedEnvironment : public testing::Environment
{
public:
	void SetUp() override
	{
		for (const char* Name : {"bf.Snapshot.RefreshInPlace", "bf.Debug.CheckSnapshotRefresh"})
		{
			IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable(Name);
			ASSERT_NE(Variable, nullptr) << Name;
			Variable->Set(true, ECVF_SetByConsole);
		}
	}
};

#define BF_CHECK_SNAPSHOT_REFRESHES_IN_THIS_PROGRAM() \
	[[maybe_unused]] static testing::Environment* const SnapshotRefreshCheckedEnvironment = \
		testing::AddGlobalTestEnvironment(new FBFSnapshotRefreshCheckedEnvironment)
