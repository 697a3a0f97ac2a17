// FBFEdgeLoopKey: a closed walk as the sequence of its half-edge keys, from the half-edge the walk
// started at. The same cycle started elsewhere is a different key.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Hash/TypeHash.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFHalfEdgeKey.h"

#include <vector>

struct FBFEdgeLoopKey
{
	std::vector<FBFHalfEdgeKey> HalfEdges;

	friend bool operator==(const FBFEdgeLoopKey&, const FBFEdgeLoopKey&) = default;
};

// The hash of the first key, combined in order with the hash of each following key.
[[nodiscard]] inline uint32 GetTypeHash(const FBFEdgeLoopKey& Key)
{
	if (Key.HalfEdges.empty())
	{
		return 0;
	}
	uint32 Hash = GetTypeHash(Key.HalfEdges.front());
	for (std::size_t Index = 1; Index < Key.HalfEdges.size(); ++Index)
	{
		Hash = HashCombine(Hash, GetTypeHash(Key.HalfEdges[Index]));
	}
	return Hash;
}
