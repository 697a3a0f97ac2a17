// FBFIdGraphEdge: an undirected edge of an identifier graph, between two GUIDs, with a payload that
// the graph operations carry along untouched. Edges joining the same two ids in either order are
// one edge; the payload takes no part in equality or hash.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"

#include <algorithm>
#include <array>

struct FBFIdGraphEdge
{
	FGuid IdA;
	FGuid IdB;
	std::array<uint8, 32> Payload{};

	[[nodiscard]] bool Touches(const FGuid& Id) const { return IdA == Id || IdB == Id; }

	friend bool operator==(const FBFIdGraphEdge& A, const FBFIdGraphEdge& B)
	{
		return (A.IdA == B.IdA && A.IdB == B.IdB) || (A.IdA == B.IdB && A.IdB == B.IdA);
	}
};

[[nodiscard]] inline uint32 GetTypeHash(const FBFIdGraphEdge& Edge)
{
	const uint32 HashA = GetTypeHash(Edge.IdA);
	const uint32 HashB = GetTypeHash(Edge.IdB);
	return std::max(HashA, HashB) * 23u + std::min(HashA, HashB);
}
