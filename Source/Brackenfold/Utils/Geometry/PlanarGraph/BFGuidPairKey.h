// FBFGuidPairKey: two GUIDs, First then Second, naming an edge between two vertices.
//
// As a plain key (operator==, GetTypeHash) the pair is ordered: {A, B} and {B, A} are different keys.
// Where an edge has no direction, `Equals` and `BFHash::GetUnorderedGuidPairHash` compare and hash the
// pair in either order; FBFUnorderedGuidPairKeyFuncs puts both into a TSet or TMap.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Hash/TypeHash.h"

struct FBFGuidPairKey
{
	FGuid First;
	FGuid Second;

	constexpr FBFGuidPairKey() = default;
	constexpr FBFGuidPairKey(const FGuid& InFirst, const FGuid& InSecond) : First(InFirst), Second(InSecond) {}

	// The same two GUIDs in the same order or crosswise.
	[[nodiscard]] constexpr bool Equals(const FBFGuidPairKey& Other) const
	{
		return (First == Other.First && Second == Other.Second) || (First == Other.Second && Second == Other.First);
	}

	[[nodiscard]] constexpr FBFGuidPairKey Reversed() const { return FBFGuidPairKey(Second, First); }

	friend constexpr bool operator==(const FBFGuidPairKey&, const FBFGuidPairKey&) = default;
};

// Ordered: the lookup2 combination of the two GUID hashes, First's first.
[[nodiscard]] inline uint32 GetTypeHash(const FBFGuidPairKey& Key)
{
	return HashCombine(GetTypeHash(Key.First), GetTypeHash(Key.Second));
}

namespace BFHash
{
// 23 × the larger GUID hash + the smaller: the same for {A, B} and {B, A}.
[[nodiscard]] inline uint32 GetUnorderedGuidPairHash(const FGuid& A, const FGuid& B)
{
	return GetTypeHashUnorderedPair(GetTypeHash(A), GetTypeHash(B));
}

[[nodiscard]] inline uint32 GetUnorderedGuidPairHash(const FBFGuidPairKey& Key)
{
	return GetUnorderedGuidPairHash(Key.First, Key.Second);
}
}

// Set key functions for elements that are (or begin with) an undirected GUID pair. ElementType must
// give its pair through GetGuidPair(Element).
template <typename ElementType>
struct TBFUnorderedGuidPairKeyFuncs : BaseKeyFuncs<ElementType, ElementType>
{
	static const ElementType& GetSetKey(const ElementType& Element) { return Element; }
	static bool Matches(const ElementType& A, const ElementType& B) { return GetGuidPair(A).Equals(GetGuidPair(B)); }
	static uint32 GetKeyHash(const ElementType& Key) { return BFHash::GetUnorderedGuidPairHash(GetGuidPair(Key)); }
};

[[nodiscard]] constexpr const FBFGuidPairKey& GetGuidPair(const FBFGuidPairKey& Key)
{
	return Key;
}

using FBFUnorderedGuidPairKeyFuncs = TBFUnorderedGuidPairKeyFuncs<FBFGuidPairKey>;

// Map key functions for an undirected GUID pair as the key.
template <typename ValueType>
struct TBFUnorderedGuidPairMapKeyFuncs : TDefaultMapKeyFuncs<FBFGuidPairKey, ValueType>
{
	static bool Matches(const FBFGuidPairKey& A, const FBFGuidPairKey& B) { return A.Equals(B); }
	static uint32 GetKeyHash(const FBFGuidPairKey& Key) { return BFHash::GetUnorderedGuidPairHash(Key); }
};
