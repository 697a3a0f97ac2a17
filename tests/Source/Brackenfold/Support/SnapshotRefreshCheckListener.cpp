// Fails each test during which a change broker's in-place snapshot refresh differed from a walk from nothing
// (bf.Debug.CheckSnapshotRefresh, or BF_CHECK_SNAPSHOT_REFRESH=1 for a whole run). Without the check nothing is counted.
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFSnapshotRefreshCheck.h"

#include <gtest/gtest.h>

namespace
{
class FSnapshotRefreshCheckListener : public testing::EmptyTestEventListener
{
	void OnTestStart(const testing::TestInfo& /*Test*/) override { MismatchesBefore = BFSnapshotRefreshCheck::NumMismatches(); }
	void OnTestEnd(const testing::TestInfo& /*Test*/) override
	{
		const int32 Mismatches = BFSnapshotRefreshCheck::NumMismatches() - MismatchesBefore;
		if (Mismatches > 0)
		{
			ADD_FAILURE() << Mismatches << " in-place snapshot refreshes differed from a walk; the last: "
						  << BFSnapshotRefreshCheck::GetLastMismatch();
		}
	}

	int32 MismatchesBefore = 0;
};

[[maybe_unused]] const bool Registered = [] {
	testing::UnitTest::GetInstance()->listeners().Append(new FSnapshotRefreshCheckListener);
	return true;
}();
}
