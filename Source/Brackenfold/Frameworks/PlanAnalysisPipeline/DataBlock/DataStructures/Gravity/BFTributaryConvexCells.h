// Exact work on the convex cells of the tributary diagram: building them without the ring cleaning,
// cutting them to a convex outline, and joining the cells of one item along their shared edges.
// The boolean engine merges points within a unit and drops faces a few units thin, which loses the
// narrow wedges where many cells meet; these steps keep every point the diagram computed.
#pragma once

#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"

#include <optional>
#include <vector>

namespace BF::BuildingAnalysis
{
	// A polygon of exactly these points (consecutive repeats dropped), wound as polygons are, with a
	// new GUID; empty when fewer than three points remain.
	[[nodiscard]] std::optional<FBFPolygon2D> MakeExactPolygon(std::vector<FVector2D> Points);

	// Whether the ring turns one way only (straight corners allowed) and has area.
	[[nodiscard]] bool IsConvexRing(const std::vector<FVector2D>& Ring);

	// The part of the convex Cell inside the convex Outline. Points where an edge meets a side of the
	// outline are computed from the edge's ends in a fixed order, so two cells that share an edge are
	// cut at the same point.
	[[nodiscard]] std::optional<FBFPolygon2D> ClipConvexCell(const FBFPolygon2D& Cell, const std::vector<FVector2D>& Outline);

	// The outlines left when the edges that two of the cells share (same ends, opposite ways) are taken
	// out; nothing when the rest does not close into rings without holes.
	[[nodiscard]] std::optional<std::vector<FBFPolygon2D>> JoinCellsAlongSharedEdges(const std::vector<FBFPolygon2D>& Cells);
}
