/*
 * Hands out and takes back object table slots under one mutex, while lookups by index take no
 * lock. A new object gets the most recently freed slot or, when none is free, the next one past
 * the end.
 */
#include "Platform/Object/ObjectArray.h"

#include "Platform/Core/Misc/AssertionMacros.h"

int32 FUObjectArray::AllocateIndex(UObject* Object)
{
	std::lock_guard Lock(Mutex);
	if (FreeList == nullptr)
	{
		// Never freed: the list must outlive every object, including those alive at exit.
		FreeList = new std::vector<int32>();
	}
	int32 Index = 0;
	if (!FreeList->empty())
	{
		Index = FreeList->back();
		FreeList->pop_back();
	}
	else
	{
		Index = NumSlots.load(std::memory_order_relaxed);
		// With 65536 slots per chunk, index 65537 is entry 1 of chunk 1.
		const int32 Chunk = Index / ChunkSize;
		if (Chunk >= MaxChunks)
		{
			LowLevelFatalError("The object table is full (%d objects)", Index);
		}
		if (Chunks[Chunk] == nullptr)
		{
			Chunks[Chunk] = new FUObjectItem[ChunkSize];
		}
		// Raised only after the chunk exists, because IndexToItem trusts this count and then reads
		// the chunk unlocked.
		NumSlots.store(Index + 1, std::memory_order_release);
	}
	FUObjectItem& Item = Chunks[Index / ChunkSize][Index % ChunkSize];
	int32 Serial = NextSerial.fetch_add(1, std::memory_order_relaxed);
	if (Serial <= 0)
	{
		LowLevelFatalError("Object serial numbers ran out");
	}
	Item.Flags.store(0, std::memory_order_relaxed);
	Item.SerialNumber.store(Serial, std::memory_order_relaxed);
	// Stored last with release, so a thread that loads this pointer with acquire also sees the new
	// serial number.
	Item.Object.store(Object, std::memory_order_release);
	NumLive.fetch_add(1, std::memory_order_relaxed);
	return Index;
}

void FUObjectArray::FreeIndex(int32 Index)
{
	std::lock_guard Lock(Mutex);
	FUObjectItem* Item = IndexToItem(Index);
	BF_CHECK(Item != nullptr && Item->Object.load(std::memory_order_relaxed) != nullptr);
	Item->Object.store(nullptr, std::memory_order_release);
	Item->SerialNumber.store(0, std::memory_order_release);
	Item->Flags.store(0, std::memory_order_relaxed);
	ObjectLiveness::NoteChange();
	FreeList->push_back(Index);
	NumLive.fetch_sub(1, std::memory_order_relaxed);
}

FUObjectArray& GetUObjectArray()
{
	// Constructed on first use and never destroyed, so objects may still be looked up during exit.
	static FUObjectArray* Array = new FUObjectArray();
	return *Array;
}
