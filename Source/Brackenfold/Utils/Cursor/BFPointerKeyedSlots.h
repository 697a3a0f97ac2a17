// TBFPointerKeyedSlots: a value per object address, for a pass that asks the same thousands of
// objects again and again (one snap evaluation after the other). Open addressing over a table kept
// at most half full: a slot costs one probe and no allocation of its own.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

template <typename ValueType>
class TBFPointerKeyedSlots
{
public:
	// The object's slot (the object not null), taken when it had none: bFound tells which.
	ValueType& FindOrAdd(const void* Object, bool& bFound)
	{
		FEntry& Entry = Slot(Object);
		bFound = Entry.Object == Object;
		if (!bFound)
		{
			Entry = {Object, ValueType()};
		}
		return Entry.Value;
	}

	// Forgets every slot, keeping the table's room.
	void Clear()
	{
		std::fill(Entries.begin(), Entries.end(), FEntry());
		Used = 0;
	}

private:
	struct FEntry
	{
		const void* Object = nullptr;
		ValueType Value = ValueType();
	};

	// The object's entry, or the free one it takes.
	FEntry& Slot(const void* Object)
	{
		if (2 * (Used + 1) > Entries.size())
		{
			Grow();
		}
		const std::size_t Mask = Entries.size() - 1;
		for (std::size_t Index = Hash(Object) & Mask;; Index = (Index + 1) & Mask)
		{
			FEntry& Entry = Entries[Index];
			if (Entry.Object == Object)
			{
				return Entry;
			}
			if (Entry.Object == nullptr)
			{
				++Used;
				return Entry;
			}
		}
	}

	void Grow()
	{
		std::vector<FEntry> Old(Entries.size() < 64 ? 64 : 2 * Entries.size());
		Old.swap(Entries);
		Used = 0;
		for (const FEntry& Entry : Old)
		{
			if (Entry.Object != nullptr)
			{
				Slot(Entry.Object) = Entry;
			}
		}
	}

	static std::size_t Hash(const void* Object)
	{
		const std::uint64_t Bits = reinterpret_cast<std::uintptr_t>(Object);
		return static_cast<std::size_t>((Bits >> 4) * 0x9E3779B97F4A7C15ull >> 16);
	}

	std::vector<FEntry> Entries;
	std::size_t Used = 0;
};
