// The order-independent hashes of the analysis: node loops, whatever node they start at and
// whichever way they run, sets of node ids, lists of node lists, and the bytes of a colour.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"

#include <array>
#include <vector>

namespace BF::BuildingAnalysis
{
	// A closed loop of node ids (0 for none): from the smallest GUID hash (the first of equal ones),
	// towards its neighbour with the smaller hash (backwards on a tie), chained with CombineHashes.
	uint32 HashNodeLoop(const std::vector<FGuid>& Loop);
	// The topology of a space's loops (outer first): 0 without loops or with an empty outer loop,
	// else the outer loop's hash combined with the hashes of the others in ascending order.
	uint32 HashSpaceLoops(const std::vector<std::vector<FGuid>>& Loops);
	// A 64-bit mix of one node id, independent of the 32-bit GUID hash the loops use.
	uint64 MixNodeId(const FGuid& Id);
	// A fingerprint of a set of node ids in any order: the sum of their mixes.
	template <typename RangeType>
	uint64 FingerprintNodeSet(const RangeType& Ids)
	{
		uint64 Sum = 0;
		for (const FGuid& Id : Ids)
		{
			Sum += MixNodeId(Id);
		}
		return Sum;
	}
	// The count of lists, then each list's count and its ids' GUID hashes, chained with CombineHashes.
	uint32 HashNodeLists(const std::vector<std::vector<FGuid>>& Lists);
	// Four bytes in memory order: Combine(Combine(b0, b1), Combine(b2, b3)) with the cheap combination.
	uint32 HashColorBytes(const std::array<uint8, 4>& Bytes);
}
