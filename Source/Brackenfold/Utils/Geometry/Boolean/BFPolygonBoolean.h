// BFPolygonBoolean: graph resolution of the boolean engine and the small tests its loops run.
//
// ResolveGraph turns the vertices, edges, groups, crossings and vertices-on-edges of an engine state
// into a clean vertex graph: one node per distinct point, every edge split at the vertices on it,
// duplicate edges removed, and the edges around every node ordered by angle.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Box2D.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFBooleanArena.h"

#include <span>
#include <vector>

namespace BFPolygonBoolean
{
void ResolveGraph(FBFBooleanArena& Arena);

// Squared distance below 1.
[[nodiscard]] bool IsVertexNearVertex(const FVector2D& A, const FVector2D& B);
// Distance to the segment, rounded to single precision, below 1.
[[nodiscard]] bool IsVertexNearEdge(const FVector2D& Vertex, const FVector2D& EdgeStart, const FVector2D& EdgeEnd);

// How far apart two edges within these bounds may lie and still need the pair tests: one unit, and
// a little more for the single-precision rounding of crossing parameters on long edges.
[[nodiscard]] double PairTestMargin(const FVector2D& BoundsMin, const FVector2D& BoundsMax);

// The absolute shoelace area of a loop's points, in single precision.
[[nodiscard]] float ComputeLoopArea(const std::vector<FVector2D>& Points);

// Direction angle from one point to another, in degrees in [0, 360), in single precision; a
// direction shorter than the normalisation guard reads as 0.
[[nodiscard]] float GetDirectionAngle(const FVector2D& From, const FVector2D& To);

// Every vertex (an index into Positions) lies inside the polygon of the container's points; true
// for no vertices.
[[nodiscard]] bool AreAllInside(const std::vector<FVector2D>& ContainerPoints, std::span<const int32> Vertices,
	const std::vector<FVector2D>& Positions);

// Inner lies strictly inside Outer: all four comparisons strict, so boxes sharing a coordinate never
// nest.
[[nodiscard]] bool IsBoxStrictlyInside(const FBox2D& Inner, const FBox2D& Outer);

// Marks of vertices for RepeatsInputRing, so one test allocates nothing: Marks holds one entry per
// vertex, and each test takes two fresh values of Stamp.
struct FVertexMarks
{
	std::vector<uint32> Marks;
	uint32 Stamp = 0;

	void Reset(std::size_t NumVertices)
	{
		Marks.assign(NumVertices, 0);
		Stamp = 0;
	}
};

// Whether a face loop (its tail vertices) repeats an input ring (its vertices): every vertex of the
// ring is a tail vertex of the loop, and every other tail vertex lies at most 1 unit from an edge of
// the ring.
[[nodiscard]] bool RepeatsInputRing(std::span<const int32> LoopTails, std::span<const int32> Ring, const std::vector<FVector2D>& Positions,
	FVertexMarks& Marks);
}
