// BFEdgeUtils: tests on plan edges that sit beside the boolean operations, and the segment and
// hover plane of a polyline edge named by a selection key (both sub-objects its nodes).
#pragma once

#include "Platform/Core/Math/Plane.h"
#include "Platform/Core/Math/Vector2D.h"

#include <optional>
#include <vector>

struct FBFHoverTrace;
struct FBFKeyedLineSegment;
struct FBFSelectionKey;

namespace BFEdgeUtils
{
// The segment between the key's two nodes; false, and OutSegment untouched, unless both
// sub-objects are nodes.
bool MakeEdgeSegment(const FBFSelectionKey& EdgeKey, FBFKeyedLineSegment& OutSegment);

// Where the trace meets the upright plane through the edge (its ends placed on the canvas and
// dropped onto the key's offset plane): the plane parallel to the offset plane through the hit,
// with the hit's fraction along the edge and the edge's length. Unset, and the outputs untouched,
// for a key that is not an edge of nodes, has no placement, or a ray parallel to that plane.
[[nodiscard]] std::optional<FPlane> GetEdgeHitPlane(const FBFHoverTrace& Trace, const FBFSelectionKey& EdgeKey, float& OutFraction, float& OutEdgeLength);
[[nodiscard]] std::optional<FPlane> GetEdgeHitPlaneSimple(const FBFHoverTrace& Trace, const FBFSelectionKey& EdgeKey);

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
