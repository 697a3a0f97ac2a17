// FBFGuidIndexMap: finds the index of a GUID among the GUIDs of an array, by the GUID's SlotHash
// computed once by the caller. Open addressing; Clear keeps the table for the next call. Its
// order is never observed, so its hash is a cheap mix rather than the engine's GUID hash.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"

#include <algorithm>
#include <vector>

class FBFGuidIndexMap
{
public:
	[[nodiscard]] static uint32 SlotHash(const FGuid& Guid)
	{
		const uint64 Low = ((static_cast<uint64>(Guid.A) << 32) | Guid.B) * 0x9E3779B97F4A7C15ull;
		const uint64 High = ((static_cast<uint64>(Guid.C) << 32) | Guid.D) * 0xC2B2AE3D27D4EB4Full;
		uint64 Mixed = Low ^ (High >> 31) ^ (High << 33);
		Mixed ^= Mixed >> 29;
		Mixed *= 0xBF58476D1CE4E5B9ull;
		return static_cast<uint32>(Mixed >> 32);
	}

	void Clear()
	{
		if (Slots.size() > 4096 && 8 * NumUsed < Slots.size())
		{
			Slots.clear();
		}
		else if (NumUsed > 0)
		{
			std::fill(Slots.begin(), Slots.end(), INDEX_NONE);
		}
		NumUsed = 0;
	}

	// The index whose GUID in Guids equals Guid, or INDEX_NONE.
	[[nodiscard]] int32 Find(const FGuid& Guid, uint32 Hash, const std::vector<FGuid>& Guids) const
	{
		if (Slots.empty())
		{
			return INDEX_NONE;
		}
		for (std::size_t Slot = Hash & Mask();; Slot = (Slot + 1) & Mask())
		{
			const int32 Index = Slots[Slot];
			if (Index == INDEX_NONE)
			{
				return INDEX_NONE;
			}
			if (Guids[static_cast<std::size_t>(Index)] == Guid)
			{
				return Index;
			}
		}
	}

	// Enters Index (whose GUID has this hash); the GUID must not be in the map yet.
	void Add(int32 Index, uint32 Hash, const std::vector<uint32>& Hashes)
	{
		if (2 * (NumUsed + 1) > Slots.size())
		{
			Grow(Hashes);
		}
		Insert(Index, Hash);
		++NumUsed;
	}

private:
	[[nodiscard]] std::size_t Mask() const { return Slots.size() - 1; }

	void Insert(int32 Index, uint32 Hash)
	{
		std::size_t Slot = Hash & Mask();
		while (Slots[Slot] != INDEX_NONE)
		{
			Slot = (Slot + 1) & Mask();
		}
		Slots[Slot] = Index;
	}

	void Grow(const std::vector<uint32>& Hashes)
	{
		const std::vector<int32> Old = std::move(Slots);
		Slots.assign(Old.empty() ? 64 : 2 * Old.size(), INDEX_NONE);
		for (const int32 Index : Old)
		{
			if (Index != INDEX_NONE)
			{
				Insert(Index, Hashes[static_cast<std::size_t>(Index)]);
			}
		}
	}

	std::vector<int32> Slots;
	std::size_t NumUsed = 0;
};
