// The global object table. Every live object has one entry, found by the object's internal index;
// an entry's serial number changes whenever its slot is given to a new object, so an (index, serial)
// pair names one object for the whole run and is detectably stale once that object is gone.
//
// Entries live in fixed chunks that never move, so a weak pointer can be resolved from any thread
// while the game thread creates objects. Freed slots are reused most recently freed first.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Object/ObjectFlags.h"
#include "Platform/Object/ObjectLiveness.h"

#include <atomic>
#include <mutex>
#include <vector>

class UObject;

struct FUObjectItem
{
	std::atomic<UObject*> Object{nullptr};
	// 0 while the slot is free; each new occupant gets a number never used before.
	std::atomic<int32> SerialNumber{0};
	std::atomic<uint32> Flags{0};

	EInternalObjectFlags GetFlags() const { return static_cast<EInternalObjectFlags>(Flags.load(std::memory_order_relaxed)); }
	bool HasAnyFlags(EInternalObjectFlags Test) const { return EnumHasAnyFlags(GetFlags(), Test); }
	void SetFlags(EInternalObjectFlags Set)
	{
		NoteLivenessFlags(Set);
		Flags.fetch_or(static_cast<uint32>(Set), std::memory_order_relaxed);
	}
	void ClearFlags(EInternalObjectFlags Clear)
	{
		NoteLivenessFlags(Clear);
		Flags.fetch_and(~static_cast<uint32>(Clear), std::memory_order_relaxed);
	}

	static void NoteLivenessFlags(EInternalObjectFlags Changed)
	{
		if (EnumHasAnyFlags(Changed, EInternalObjectFlags::Unreachable | EInternalObjectFlags::Garbage))
		{
			ObjectLiveness::NoteChange();
		}
	}
};

class FUObjectArray
{
public:
	static constexpr int32 ChunkSize = 64 * 1024;
	static constexpr int32 MaxChunks = 4096;

	// Gives Object a slot and a fresh serial number; returns the index.
	int32 AllocateIndex(UObject* Object);
	// Empties the slot; weak pointers to its last occupant go stale.
	void FreeIndex(int32 Index);

	// The entry at Index, or null for an index outside the table.
	FUObjectItem* IndexToItem(int32 Index) const
	{
		if (Index < 0 || Index >= NumSlots.load(std::memory_order_acquire))
		{
			return nullptr;
		}
		return &Chunks[Index / ChunkSize][Index % ChunkSize];
	}

	UObject* IndexToObject(int32 Index) const
	{
		const FUObjectItem* Item = IndexToItem(Index);
		return Item ? Item->Object.load(std::memory_order_acquire) : nullptr;
	}

	// Slots handed out so far (live and free).
	int32 GetObjectArrayNum() const { return NumSlots.load(std::memory_order_acquire); }
	int32 GetObjectArrayNumLive() const { return NumLive.load(std::memory_order_relaxed); }

	// Visits every live object in index order; the visitor may not create or destroy objects.
	template <typename VisitorType>
	void ForEachLive(VisitorType&& Visit) const
	{
		const int32 Num = GetObjectArrayNum();
		for (int32 Index = 0; Index < Num; ++Index)
		{
			if (UObject* Object = Chunks[Index / ChunkSize][Index % ChunkSize].Object.load(std::memory_order_relaxed))
			{
				Visit(Object, Index);
			}
		}
	}

private:
	// Chunk pointers live in static storage, so the table stays reachable until the process ends.
	FUObjectItem* Chunks[MaxChunks] = {};
	std::atomic<int32> NumSlots{0};
	std::atomic<int32> NumLive{0};
	std::atomic<int32> NextSerial{1};
	std::vector<int32>* FreeList = nullptr;
	std::mutex Mutex;
};

// The one table of the process.
FUObjectArray& GetUObjectArray();
