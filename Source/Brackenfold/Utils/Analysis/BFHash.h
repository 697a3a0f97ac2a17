// BFHash: hashes of the analysis keys.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Hash/TypeHash.h"
#include "Source/Brackenfold/Utils/Analysis/BFGuidPairKey.h"

namespace BFHash
{
// The analysis's chained combination: the platform's lookup2 mix.
inline uint32 CombineHashes(uint32 A, uint32 C)
{
	return HashCombine(A, C);
}

// The hash that goes with FBFGuidPairKey::Equals: the same for both orders of the pair.
inline uint32 GetUnorderedGuidPairHash(const FBFGuidPairKey& Key)
{
	return GetTypeHashUnorderedPair(GetTypeHash(Key.First), GetTypeHash(Key.Second));
}

// Set and map key functions for records that begin with an unordered pair: only the pair takes
// part in equality and hash.
template <typename ElementType>
struct TUnorderedGuidPairKeyFuncs : BaseKeyFuncs<ElementType, ElementType>
{
	static const ElementType& GetSetKey(const ElementType& Element) { return Element; }
	static bool Matches(const ElementType& A, const ElementType& B) { return A.Pair.Equals(B.Pair); }
	static uint32 GetKeyHash(const ElementType& Key) { return GetUnorderedGuidPairHash(Key.Pair); }
};
}
