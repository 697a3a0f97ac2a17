// Tests over the face loops of a planar graph: whether one loop's vertices all lie inside another,
// and the graph's edge set rebuilt under merged vertex ids.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFGuidPairKey.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFPlanarEdgeLoop.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFPlanarGraph.h"

namespace BFPolygonBoolean
{
// Every tail vertex of Inner lies inside the outline of Outer's tail vertices; true for a loop
// with no edges.
[[nodiscard]] bool AllVerticesInsideLoop(const FBFPlanarEdgeLoop& Outer, const FBFPlanarEdgeLoop& Inner, const FBFPlanarGraph& Graph);

// Adds every edge of the graph, in set order, to OutEdges with each end replaced by the vertex it was
// merged into (ids missing from MergedInto stand for themselves). An edge whose ends merge into one
// vertex is left out: a loop from a vertex to itself has no face. True when OutEdges is non-empty
// afterwards; with no edges in the graph nothing happens and the result is false.
bool RemapGraphEdges(TSet<FBFGuidPairKey>& OutEdges, const FBFPlanarGraph& Graph, const TMap<FGuid, FGuid>& MergedInto);
}
