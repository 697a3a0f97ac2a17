/*
 * Hands out slot indices from one shared table and keeps each thread's pointers in a thread-local
 * vector indexed by slot. Allocating and freeing take the table's mutex, while setting and getting
 * only load the slot's atomic generation. A set stores that generation beside the pointer, and a
 * get returns the pointer only while the two still match, so freeing a slot never has to visit
 * other threads' vectors.
 */
#include "Platform/Tasks/PlatformTLS.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace
{
// Odd generations mark allocated slots; each allocation and each free moves the generation on,
// so a value a thread stored under an earlier allocation no longer reads back.
struct FSlotTable
{
	std::mutex Lock;
	std::array<std::atomic<uint64>, FPlatformTLS::MaxTlsSlots> Generations{};
	std::vector<uint32> FreeSlots;
	uint32 NextUnused = 0;
};

FSlotTable& GetTable()
{
	// Never deleted, so threads still running during static destruction can go on using it.
	static FSlotTable* const Table = new FSlotTable();
	return *Table;
}

struct FThreadValue
{
	uint64 Generation = 0;
	void* Value = nullptr;
};

thread_local std::vector<FThreadValue> ThreadValues;

uint64 AllocatedGeneration(uint32 SlotIndex)
{
	if (!FPlatformTLS::IsValidTlsSlot(SlotIndex))
	{
		return 0;
	}
	const uint64 Generation = GetTable().Generations[SlotIndex].load(std::memory_order_acquire);
	return (Generation & 1) != 0 ? Generation : 0;
}
}

uint32 FPlatformTLS::AllocTlsSlot()
{
	FSlotTable& Table = GetTable();
	std::lock_guard Guard(Table.Lock);
	uint32 SlotIndex = InvalidTlsSlot;
	if (!Table.FreeSlots.empty())
	{
		SlotIndex = Table.FreeSlots.back();
		Table.FreeSlots.pop_back();
	}
	else if (Table.NextUnused < MaxTlsSlots)
	{
		SlotIndex = Table.NextUnused++;
	}
	else
	{
		return InvalidTlsSlot;
	}
	// Even to odd: a first allocation takes 0 to 1, the free makes it 2 and a reuse 3, so a
	// pointer stored under 1 then reads back null.
	Table.Generations[SlotIndex].fetch_add(1, std::memory_order_acq_rel);
	return SlotIndex;
}

void FPlatformTLS::FreeTlsSlot(uint32 SlotIndex)
{
	if (AllocatedGeneration(SlotIndex) == 0)
	{
		std::fprintf(stderr, "Freeing a thread-local slot that is not allocated: %u\n", SlotIndex);
		std::abort();
	}
	FSlotTable& Table = GetTable();
	std::lock_guard Guard(Table.Lock);
	Table.Generations[SlotIndex].fetch_add(1, std::memory_order_acq_rel);
	Table.FreeSlots.push_back(SlotIndex);
}

void FPlatformTLS::SetTlsValue(uint32 SlotIndex, void* Value)
{
	const uint64 Generation = AllocatedGeneration(SlotIndex);
	if (Generation == 0)
	{
		std::fprintf(stderr, "Setting a thread-local slot that is not allocated: %u\n", SlotIndex);
		std::abort();
	}
	if (ThreadValues.size() <= SlotIndex)
	{
		// New entries hold generation 0, which no allocated slot has, so skipped slots read null.
		ThreadValues.resize(SlotIndex + 1);
	}
	ThreadValues[SlotIndex] = FThreadValue{Generation, Value};
}

void* FPlatformTLS::GetTlsValue(uint32 SlotIndex)
{
	const uint64 Generation = AllocatedGeneration(SlotIndex);
	if (Generation == 0 || ThreadValues.size() <= SlotIndex || ThreadValues[SlotIndex].Generation != Generation)
	{
		return nullptr;
	}
	return ThreadValues[SlotIndex].Value;
}
