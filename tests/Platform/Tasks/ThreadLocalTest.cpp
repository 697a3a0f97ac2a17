/*
 * Checks storage that differs per thread, first as raw slots and then as a singleton built for
 * each thread. A slot index is shared by all threads while its value is not, and slots come from a
 * limited process-wide pool, so each test frees the ones it took.
 */
#include "Platform/Tasks/PlatformTLS.h"
#include "Platform/Tasks/ThreadSingleton.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace
{
class FCounterPerThread : public TThreadSingleton<FCounterPerThread>
{
public:
	// Each thread's instance starts from 0, which is how a fresh instance is told from one already
	// written.
	int32 Count = 0;
};
}

TEST(PlatformTLS, EachThreadSeesItsOwnValue)
{
	const uint32 Slot = FPlatformTLS::AllocTlsSlot();
	ASSERT_TRUE(FPlatformTLS::IsValidTlsSlot(Slot));
	EXPECT_EQ(FPlatformTLS::GetTlsValue(Slot), nullptr);

	int32 Mine = 1;
	FPlatformTLS::SetTlsValue(Slot, &Mine);
	// Starts non-null, so the later null can only come from the other thread's own read.
	void* SeenByOther = &Mine;
	int32 Theirs = 2;
	void* OtherAfterSet = nullptr;
	std::thread Other([&] {
		SeenByOther = FPlatformTLS::GetTlsValue(Slot);
		FPlatformTLS::SetTlsValue(Slot, &Theirs);
		OtherAfterSet = FPlatformTLS::GetTlsValue(Slot);
	});
	// The join orders the other thread's writes before the checks below, so plain locals are
	// enough.
	Other.join();
	EXPECT_EQ(SeenByOther, nullptr);
	EXPECT_EQ(OtherAfterSet, &Theirs);
	EXPECT_EQ(FPlatformTLS::GetTlsValue(Slot), &Mine);
	FPlatformTLS::FreeTlsSlot(Slot);
}

TEST(PlatformTLS, ReusedSlotStartsEmpty)
{
	const uint32 First = FPlatformTLS::AllocTlsSlot();
	int32 Value = 0;
	FPlatformTLS::SetTlsValue(First, &Value);
	FPlatformTLS::FreeTlsSlot(First);
	EXPECT_EQ(FPlatformTLS::GetTlsValue(First), nullptr);

	const uint32 Second = FPlatformTLS::AllocTlsSlot();
	// Getting the same index back is what gives the next check its weight: a value left from the
	// first use would show up here.
	EXPECT_EQ(Second, First);
	EXPECT_EQ(FPlatformTLS::GetTlsValue(Second), nullptr);
	FPlatformTLS::FreeTlsSlot(Second);
}

TEST(PlatformTLS, RunsOutCleanly)
{
	std::vector<uint32> Slots;
	for (uint32 Slot = FPlatformTLS::AllocTlsSlot(); Slot != FPlatformTLS::InvalidTlsSlot; Slot = FPlatformTLS::AllocTlsSlot())
	{
		Slots.push_back(Slot);
	}
	// An upper bound and not an exact count, since slots held elsewhere in the process reduce what
	// is left to take.
	EXPECT_LE(Slots.size(), FPlatformTLS::MaxTlsSlots);
	EXPECT_FALSE(FPlatformTLS::IsValidTlsSlot(FPlatformTLS::InvalidTlsSlot));
	for (const uint32 Slot : Slots)
	{
		FPlatformTLS::FreeTlsSlot(Slot);
	}
	// After the pool was drained and refilled, allocation must work again.
	const uint32 Again = FPlatformTLS::AllocTlsSlot();
	EXPECT_TRUE(FPlatformTLS::IsValidTlsSlot(Again));
	FPlatformTLS::FreeTlsSlot(Again);
}

TEST(ThreadSingleton, OneInstancePerThread)
{
	FCounterPerThread::Get().Count = 5;
	// Neither the default 0 nor the main thread's 5, so a lambda that never ran would be noticed.
	int32 SeenByOther = -1;
	std::thread Other([&] {
		SeenByOther = FCounterPerThread::Get().Count;
		FCounterPerThread::Get().Count = 9;
	});
	Other.join();
	EXPECT_EQ(SeenByOther, 0);
	EXPECT_EQ(FCounterPerThread::Get().Count, 5);
	EXPECT_EQ(&FCounterPerThread::Get(), &FCounterPerThread::Get());
}
