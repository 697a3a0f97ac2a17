/*
 * Reduces node loops, node lists, single ids and colours to integers that can be compared cheaply.
 * HashSpaceLoops builds on HashNodeLoop, which first brings a loop to one fixed start and
 * direction. Equal input gives equal hashes, but different input can collide.
 */
#include "Source/Brackenfold/Utils/Analysis/BFAnalysisHashes.h"

#include "Source/Brackenfold/Utils/Analysis/BFHash.h"

#include <algorithm>
#include <iterator>

namespace BF::BuildingAnalysis
{
	uint32 HashNodeLoop(const std::vector<FGuid>& Loop)
	{
		const std::size_t Count = Loop.size();
		if (Count == 0)
		{
			return 0;
		}
		std::vector<uint32> Hashes(Count);
		std::transform(Loop.begin(), Loop.end(), Hashes.begin(), [](const FGuid& Id) { return GetTypeHash(Id); });
		// Hashes 7, 3, 9, 5 start at 3; its neighbours are 7 and 9, so the walk goes backwards: 3,
		// 7, 5, 9. The reversed loop 5, 9, 3, 7 walks forwards to the same sequence.
		const std::size_t Start = static_cast<std::size_t>(std::min_element(Hashes.begin(), Hashes.end()) - Hashes.begin());
		const uint32 Previous = Hashes[(Start + Count - 1) % Count];
		const uint32 Following = Hashes[(Start + 1) % Count];
		const bool bForward = Following < Previous;
		uint32 Result = Hashes[Start];
		for (std::size_t Step = 1; Step < Count; ++Step)
		{
			// Adding Count before subtracting keeps the unsigned index from wrapping below zero.
			const std::size_t Index = bForward ? (Start + Step) % Count : (Start + Count - Step) % Count;
			Result = BFHash::CombineHashes(Result, Hashes[Index]);
		}
		return Result;
	}

	uint32 HashSpaceLoops(const std::vector<std::vector<FGuid>>& Loops)
	{
		if (Loops.empty() || Loops.front().empty())
		{
			return 0;
		}
		std::vector<uint32> HoleHashes;
		HoleHashes.reserve(Loops.size() - 1);
		std::transform(Loops.begin() + 1, Loops.end(), std::back_inserter(HoleHashes), HashNodeLoop);
		// Sorting makes the order in which holes are listed irrelevant; the outer loop stays
		// outside the sort because its role differs.
		std::sort(HoleHashes.begin(), HoleHashes.end());
		uint32 Result = HashNodeLoop(Loops.front());
		for (const uint32 HoleHash : HoleHashes)
		{
			Result = BFHash::CombineHashes(Result, HoleHash);
		}
		return Result;
	}

	uint64 MixNodeId(const FGuid& Id)
	{
		// splitmix64's finaliser over both halves of the id.
		const auto Mix = [](uint64 Value) {
			Value = (Value ^ (Value >> 30)) * 0xbf58476d1ce4e5b9ULL;
			Value = (Value ^ (Value >> 27)) * 0x94d049bb133111ebULL;
			return Value ^ (Value >> 31);
		};
		// The cast comes before the shift, as a 32-bit value cannot be shifted by 32.
		const uint64 High = static_cast<uint64>(Id.A) << 32 | Id.B;
		const uint64 Low = static_cast<uint64>(Id.C) << 32 | Id.D;
		return Mix(Mix(High + 0x9e3779b97f4a7c15ULL) ^ Low);
	}

	uint32 HashNodeLists(const std::vector<std::vector<FGuid>>& Lists)
	{
		uint32 Result = static_cast<uint32>(Lists.size());
		for (const std::vector<FGuid>& List : Lists)
		{
			// The lengths keep {a, b}, {} apart from {a}, {b}.
			Result = BFHash::CombineHashes(Result, static_cast<uint32>(List.size()));
			for (const FGuid& Id : List)
			{
				Result = BFHash::CombineHashes(Result, GetTypeHash(Id));
			}
		}
		return Result;
	}

	uint32 HashColorBytes(const std::array<uint8, 4>& Bytes)
	{
		return HashCombineFast(HashCombineFast(Bytes[0], Bytes[1]), HashCombineFast(Bytes[2], Bytes[3]));
	}
}
