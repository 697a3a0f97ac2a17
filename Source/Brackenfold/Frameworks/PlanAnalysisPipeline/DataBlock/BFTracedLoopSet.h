// FBFTracedLoopSet: the closed walks of a key plan's half-edges, and the walk each half-edge
// belongs to.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFPlanarEdgeLoop.h"

#include <functional>

struct FBFHalfEdgeSet;

struct FBFTracedLoopSet
{
	using FPositionLookup = std::function<FVector2D(const FGuid& Vertex)>;

	// Grows the loop's bounds over its half-edges' origins, adds it and maps each of its half-edges
	// to it: memory grows with the number of half-edges, not with their square.
	void AddLoop(FBFPlanarEdgeLoop Loop, const FBFHalfEdgeSet& HalfEdges, const FPositionLookup& PositionOf);
	// Adds a loop whose bounds are grown already and maps each of its half-edges to it.
	void AddBoundedLoop(FBFPlanarEdgeLoop Loop);
	void Reset();

	// The loop the half-edge belongs to, or none.
	[[nodiscard]] const FBFPlanarEdgeLoop* FindLoop(const FBFHalfEdgeKey& HalfEdge) const;

	FBFPlanarEdgeLoopSet Loops;
	// Each half-edge's loop as its element id in Loops.
	TMap<FBFHalfEdgeKey, FSetElementId> LoopByHalfEdge;
};
