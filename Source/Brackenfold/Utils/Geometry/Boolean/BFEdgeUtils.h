// BFEdgeUtils: tests on plan edges that sit beside the boolean operations.
#pragma once

#include "Platform/Core/Math/Vector2D.h"

#include <vector>

namespace BFEdgeUtils
{
// Whether Point lies no more than 1 unit from the line through Start with the unit direction
// Direction (the projection parameter and the distance in single precision).
[[nodiscard]] bool IsPointOnEdgeLine(const FVector2D& Start, const FVector2D& Direction, const FVector2D& Point);

// Whether every edge that gives a segment lies with both ends within 1 unit of the line of the first
// edge's segment. MakeEdgeSegment(Edge, OutStart, OutEnd) returns false for an edge without one
// (a node missing). Fewer than two edges, or a first edge without a segment, answer true.
template <typename EdgeType, typename MakeSegmentType>
[[nodiscard]] bool AreEdgesCollinear(const std::vector<EdgeType>& Edges, MakeSegmentType&& MakeEdgeSegment)
{
	FVector2D Start;
	FVector2D End;
	if (Edges.size() < 2 || !MakeEdgeSegment(Edges.front(), Start, End))
	{
		return true;
	}
	const FVector2D LineStart = Start;
	const FVector2D Direction = (End - Start).GetSafeNormal(static_cast<double>(1e-8f));
	for (const EdgeType& Edge : Edges)
	{
		if (MakeEdgeSegment(Edge, Start, End)
			&& (!IsPointOnEdgeLine(LineStart, Direction, Start) || !IsPointOnEdgeLine(LineStart, Direction, End)))
		{
			return false;
		}
	}
	return true;
}
}
