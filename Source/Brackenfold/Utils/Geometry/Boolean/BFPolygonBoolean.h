// BFPolygonBoolean: graph resolution of the boolean engine and the small tests its loops run.
//
// ResolveGraph turns the vertices, edges, groups, crossings and vertices-on-edges of an engine state
// into a clean vertex graph: one node per distinct point, every edge split at the vertices on it,
// duplicate edges removed, and the edges around every node ordered by angle.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Box2D.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFBooleanEngineState.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFPlanarEdgeLoop.h"

#include <vector>

namespace BFPolygonBoolean
{
void ResolveGraph(FBFBooleanEngineState& State);

// Squared distance below 1.
[[nodiscard]] bool IsVertexNearVertex(const FVector2D& A, const FVector2D& B);
// Distance to the segment, rounded to single precision, below 1.
[[nodiscard]] bool IsVertexNearEdge(const FVector2D& Vertex, const FVector2D& EdgeStart, const FVector2D& EdgeEnd);

// The absolute shoelace area of a loop's points, in single precision.
[[nodiscard]] float ComputeLoopArea(const std::vector<FVector2D>& Points);

// Direction angle from one point to another, in degrees in [0, 360), in single precision; a
// direction shorter than the normalisation guard reads as 0.
[[nodiscard]] float GetDirectionAngle(const FVector2D& From, const FVector2D& To);

// Every tail vertex of Candidate lies inside the polygon of Container's tail vertices (a candidate
// without half-edges passes).
[[nodiscard]] bool AllEdgesPassFilter(const FBFPlanarEdgeLoop& Container, const FBFPlanarEdgeLoop& Candidate, const FBFBooleanEngineState& State);
// The same with the container's points given.
[[nodiscard]] bool AllEdgesPassFilter(const std::vector<FVector2D>& ContainerPoints, const FBFPlanarEdgeLoop& Candidate, const FBFBooleanEngineState& State);

// Inner lies strictly inside Outer: all four comparisons strict, so boxes sharing a coordinate never
// nest.
[[nodiscard]] bool IsBoxStrictlyInside(const FBox2D& Inner, const FBox2D& Outer);

// Whether a face loop repeats an input ring: every vertex of the ring is a tail vertex of the loop,
// and every other tail vertex lies at most 1 unit from an edge of the ring.
[[nodiscard]] bool RepeatsInputRing(const FBFPlanarEdgeLoop& Loop, const std::vector<FGuid>& RingIds, const TSet<FGuid>& RingIdSet, const FBFBooleanEngineState& State);
}
