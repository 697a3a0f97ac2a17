// FBFIndexHashMap: a map from a 64-bit key (two packed 32-bit indices) to a 32-bit index, with open
// addressing. Clear keeps the table, so a map reused from call to call stops allocating once it has
// grown to its largest call. Iteration order is never observed: callers keep their own order.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <algorithm>
#include <cstdint>
#include <vector>

class FBFIndexHashMap
{
public:
	[[nodiscard]] static uint64 PackPair(int32 First, int32 Second)
	{
		return (static_cast<uint64>(static_cast<uint32>(First)) << 32) | static_cast<uint32>(Second);
	}
	// The same key for {A, B} and {B, A}.
	[[nodiscard]] static uint64 PackUnorderedPair(int32 A, int32 B) { return A < B ? PackPair(A, B) : PackPair(B, A); }

	// A table far larger than its last use is let go, so that one large call does not make every
	// small call after it pay for clearing the large table.
	void Clear()
	{
		if (Keys.size() > 4096 && 8 * NumUsed < Keys.size())
		{
			Keys.clear();
			Values.clear();
		}
		else if (NumUsed > 0)
		{
			std::fill(Keys.begin(), Keys.end(), EmptyKey);
		}
		NumUsed = 0;
	}

	// The value of the key, or INDEX_NONE.
	[[nodiscard]] int32 Find(uint64 Key) const
	{
		if (Keys.empty())
		{
			return INDEX_NONE;
		}
		for (std::size_t Slot = SlotOf(Key);; Slot = (Slot + 1) & Mask())
		{
			if (Keys[Slot] == Key)
			{
				return Values[Slot];
			}
			if (Keys[Slot] == EmptyKey)
			{
				return INDEX_NONE;
			}
		}
	}

	// The value already stored for the key; else stores Value and returns it.
	int32 FindOrAdd(uint64 Key, int32 Value)
	{
		if (2 * (NumUsed + 1) > Keys.size())
		{
			Grow();
		}
		for (std::size_t Slot = SlotOf(Key);; Slot = (Slot + 1) & Mask())
		{
			if (Keys[Slot] == Key)
			{
				return Values[Slot];
			}
			if (Keys[Slot] == EmptyKey)
			{
				Keys[Slot] = Key;
				Values[Slot] = Value;
				++NumUsed;
				return Value;
			}
		}
	}

private:
	// No packed pair of valid indices has all bits set.
	static constexpr uint64 EmptyKey = ~uint64(0);

	[[nodiscard]] std::size_t Mask() const { return Keys.size() - 1; }

	[[nodiscard]] std::size_t SlotOf(uint64 Key) const
	{
		uint64 Mixed = Key * 0x9E3779B97F4A7C15ull;
		Mixed ^= Mixed >> 29;
		return static_cast<std::size_t>(Mixed) & Mask();
	}

	void Grow()
	{
		std::vector<uint64> OldKeys = std::move(Keys);
		std::vector<int32> OldValues = std::move(Values);
		const std::size_t Size = OldKeys.empty() ? 64 : 2 * OldKeys.size();
		Keys.assign(Size, EmptyKey);
		Values.assign(Size, INDEX_NONE);
		NumUsed = 0;
		for (std::size_t Slot = 0; Slot < OldKeys.size(); ++Slot)
		{
			if (OldKeys[Slot] != EmptyKey)
			{
				FindOrAdd(OldKeys[Slot], OldValues[Slot]);
			}
		}
	}

	std::vector<uint64> Keys;
	std::vector<int32> Values;
	std::size_t NumUsed = 0;
};
