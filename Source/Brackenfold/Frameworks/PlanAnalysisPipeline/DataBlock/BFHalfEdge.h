// FBFHalfEdge: one half-edge of the simplified plan: its key, the vertex it leaves and the
// half-edge that follows it around its face. As a set element it is keyed by its key.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFHalfEdgeKey.h"

struct FBFHalfEdge
{
	FBFHalfEdgeKey Key;
	FGuid Origin;
	FBFHalfEdgeKey Next;
};

struct FBFHalfEdgeKeyFuncs : BaseKeyFuncs<FBFHalfEdge, FBFHalfEdgeKey>
{
	static const FBFHalfEdgeKey& GetSetKey(const FBFHalfEdge& HalfEdge) { return HalfEdge.Key; }
	static bool Matches(const FBFHalfEdgeKey& A, const FBFHalfEdgeKey& B) { return A == B; }
	static uint32 GetKeyHash(const FBFHalfEdgeKey& Key) { return GetTypeHash(Key); }
};
