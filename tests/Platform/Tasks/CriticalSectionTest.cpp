/*
 * Checks that the lock can be taken again by its owner but not by another thread.
 */
#include "Platform/Tasks/CriticalSection.h"
#include "Platform/Tasks/ParallelFor.h"
#include "Platform/Tasks/ScopeLock.h"

#include <gtest/gtest.h>

#include <thread>

TEST(CriticalSection, OwnerMayLockAgain)
{
	FCriticalSection Section;
	int32 Depth = 0;
	auto Reenter = [&](auto&& Self, int32 Remaining) -> void {
		FScopeLock Lock(&Section);
		++Depth;
		if (Remaining > 0)
		{
			Self(Self, Remaining - 1);
		}
	};
	// The calls run with 3, 2, 1 and 0 remaining, so four locks are held at the deepest point.
	Reenter(Reenter, 3);
	EXPECT_EQ(Depth, 4);

	// Fully released: another thread can take it now.
	bool bOtherGotIt = false;
	std::thread Other([&] {
		// Only another thread can test this, as the owner could always lock again.
		bOtherGotIt = Section.TryLock();
		if (bOtherGotIt)
		{
			Section.Unlock();
		}
	});
	Other.join();
	EXPECT_TRUE(bOtherGotIt);
}

TEST(CriticalSection, ExcludesOtherThreads)
{
	FCriticalSection Section;
	int64 Unguarded = 0;
	ParallelFor(10000, [&](int32 Index) {
		FScopeLock Lock(&Section);
		Unguarded += Index;
	});
	// The sum of 0 to 9999; a lost update on the plain integer would make it smaller.
	EXPECT_EQ(Unguarded, 49995000);

	FScopeLock Held(&Section);
	bool bOtherGotIt = true;
	std::thread Other([&] { bOtherGotIt = Section.TryLock(); });
	Other.join();
	EXPECT_FALSE(bOtherGotIt);
	Held.Unlock();
	std::thread After([&] {
		bOtherGotIt = Section.TryLock();
		if (bOtherGotIt)
		{
			Section.Unlock();
		}
	});
	After.join();
	EXPECT_TRUE(bOtherGotIt);
}
