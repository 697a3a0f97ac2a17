// Turns bf.Snapshot.RefreshInPlace and bf.Debug.CheckSnapshotRefresh on for a whole test program; a program whose brokers'
// in-place refreshes ever differed from a walk fails at its end with the last difference.
#pragma once

#include "Platform/Core/Misc/ConsoleManager.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFSnapshotRefreshCheck.h"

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
		MismatchesBefore = BFSnapshotRefreshCheck::NumMismatches();
	}
	void TearDown() override
	{
		EXPECT_EQ(BFSnapshotRefreshCheck::NumMismatches(), MismatchesBefore) << BFSnapshotRefreshCheck::GetLastMismatch();
	}

private:
	int32 MismatchesBefore = 0;
};

#define BF_CHECK_SNAPSHOT_REFRESHES_IN_THIS_PROGRAM() \
	[[maybe_unused]] static testing::Environment* const SnapshotRefreshCheckedEnvironment = \
		testing::AddGlobalTestEnvironment(new FBFSnapshotRefreshCheckedEnvironment)
