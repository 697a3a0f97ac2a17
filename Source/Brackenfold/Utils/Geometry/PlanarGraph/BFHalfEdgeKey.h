// FBFHalfEdgeKey: one direction of a full edge. bFromA 1 runs from VertexA to VertexB (its tail is
// VertexA, its head VertexB); 0 runs the other way. The twin is the same edge with the other bFromA.
//
// Equality and hash take the direction itself, (tail, head): (A, B, 1) equals (B, A, 0), so an edge
// stored as A-B at one vertex and as B-A at the other still names the same two half-edges.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Hash/TypeHash.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFPlanEdge.h"

struct FBFHalfEdgeKey
{
	FBFPlanEdge Edge;
	uint8 bFromA = 0;

	constexpr FBFHalfEdgeKey() = default;
	constexpr FBFHalfEdgeKey(const FBFPlanEdge& InEdge, uint8 bInFromA) : Edge(InEdge), bFromA(bInFromA) {}

	[[nodiscard]] constexpr const FGuid& GetTail() const { return bFromA ? Edge.VertexA : Edge.VertexB; }
	[[nodiscard]] constexpr const FGuid& GetHead() const { return bFromA ? Edge.VertexB : Edge.VertexA; }
	[[nodiscard]] constexpr FBFHalfEdgeKey GetTwin() const { return FBFHalfEdgeKey(Edge, bFromA ? 0 : 1); }

	friend constexpr bool operator==(const FBFHalfEdgeKey& A, const FBFHalfEdgeKey& B)
	{
		return A.GetTail() == B.GetTail() && A.GetHead() == B.GetHead();
	}
};

[[nodiscard]] inline uint32 GetTypeHash(const FBFHalfEdgeKey& Key) { return GetTypeHash(FBFGuidPairKey(Key.GetTail(), Key.GetHead())); }
