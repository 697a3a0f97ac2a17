// FBFPlanEdge: an undirected edge between two plan vertices, with the drawn segment it comes from.
//
// VertexA and VertexB are rewritten when vertices merge or edges split; SourceNodeA, SourceNodeB and
// PolylineId name the drawn segment and never change. Two edges are the same edge when they join the
// same two vertices in either order; the source fields take no part in equality or hash.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFGuidPairKey.h"

struct FBFPlanEdge
{
	FGuid VertexA;
	FGuid VertexB;
	FGuid SourceNodeA;
	FGuid SourceNodeB;
	FGuid PolylineId;

	constexpr FBFPlanEdge() = default;
	constexpr FBFPlanEdge(const FGuid& InVertexA, const FGuid& InVertexB) : VertexA(InVertexA), VertexB(InVertexB) {}

	[[nodiscard]] constexpr FBFGuidPairKey GetVertexPair() const { return FBFGuidPairKey(VertexA, VertexB); }

	[[nodiscard]] constexpr bool Touches(const FGuid& Vertex) const { return VertexA == Vertex || VertexB == Vertex; }

	friend constexpr bool operator==(const FBFPlanEdge& A, const FBFPlanEdge& B)
	{
		return A.GetVertexPair().Equals(B.GetVertexPair());
	}
};

[[nodiscard]] inline uint32 GetTypeHash(const FBFPlanEdge& Edge)
{
	return BFHash::GetUnorderedGuidPairHash(Edge.VertexA, Edge.VertexB);
}
