// FBFBooleanEngine: the tolerance-based polygon boolean engine. It puts all edges of a set of
// polygons with holes into one planar arrangement and returns the faces of that arrangement, each
// tagged with the input polygons that cover it; the operations of BFUtils2D pick from those faces.
//
// Not exact: double precision with a snapping distance of one world unit. Vertices are named by
// GUIDs derived from the rings' GUIDs (vertex i of a ring is MixSeed(ring GUID, i); a crossing is
// the Combine fold of the four end ids of its two edges, sorted by hash), and coincident vertices of
// different inputs are merged by distance, never by equal coordinates. Hole rings and result
// polygons get GUIDs derived from their inputs, so the same inputs give the same output, ids and
// order included, in every run.
//
// Compute runs the phases on dense vertex indices in a scratch arena of its thread
// (FBFBooleanIndexEngine), which also collects the results. The phase functions below do the
// phases up to the placing of a piece in the containment tree on the GUID-keyed
// FBFBooleanEngineState, for callers that look into the graph by vertex GUID, with the same
// vertices, loops and pieces. Calls may run in parallel on different threads.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFBooleanEngineState.h"

#include <vector>

// Result polygon (keyed by its GUID) to the GUIDs of the input polygons that contain it, in the
// order the faces were collected.
using FBFBooleanResult = TMap<FBFPolygon2D, std::vector<FGuid>>;

class FBFBooleanEngine
{
public:
	// Half of the fixed 2.0: how far outside an input's outline, or inside one of its holes, a
	// face's interior point may lie and still count as covered.
	static constexpr float ContainmentTolerance = 0.5f * 2.0f;

	// bOuterBoundariesOnly: one hole-free polygon per outermost connected piece; otherwise every
	// bounded face with its holes, where a face that only repeats an input's hole is kept when another
	// input covers it. Inputs whose outline has fewer than 3 points are dropped. Half-edges that
	// cannot close into loops (degenerate input) give an empty result and an assertion report.
	[[nodiscard]] static FBFBooleanResult Compute(const std::vector<FBFPolygon2D>& Polygons, bool bOuterBoundariesOnly);

	// Phase 1: vertices, edges and hole loops of the polygons.
	static void AddPolygons(const std::vector<FBFPolygon2D>& Polygons, FBFBooleanEngineState& State);
	// Phase 2: groups of vertices closer than one unit, and vertices that lie on other edges.
	static void BuildConnectivity(FBFBooleanEngineState& State);
	// Phase 3: crossing vertices where edges cross.
	static void SplitIntersections(FBFBooleanEngineState& State);

	// After graph resolution: the half-edges with their next half-edge around each face. False when
	// the half-edges are inconsistent (a walk could not close); nothing further is then built.
	static bool BuildEdgeIndex(FBFBooleanEngineState& State);
	// Walks every half-edge into its face loop. False when a walk does not close.
	static bool LinkFaces(FBFBooleanEngineState& State);
	// Groups the loops into connected pieces, each with its outer loop.
	static void ExtractFaces(FBFBooleanEngineState& State);
	// Places one piece below the deepest piece that contains it, taking over the pieces it contains.
	static void InsertIntoContainmentTree(FBFBooleanEngineState& State, const std::shared_ptr<FBFLoopComponentNode>& Node);

	// The reports of the two ways the face walk can fail, shared by both kinds of engine state.
	static bool CheckHalfEdgesConsistent(bool bConsistent, int32 NumHalfEdges);
	static bool CheckFaceWalk(bool bCloses);

	// The GUIDs of the inputs that contain each polygon's interior point. Results marked in
	// DropWhenUncovered are left out when no input contains them.
	[[nodiscard]] static FBFBooleanResult TagResults(std::vector<FBFPolygon2D> Results, const std::vector<FBFPolygon2D>& Inputs,
		const std::vector<uint8>* DropWhenUncovered = nullptr);

	// The positions of the tails of a loop's half-edges, in loop order.
	[[nodiscard]] static std::vector<FVector2D> GetLoopPoints(const FBFBooleanEngineState& State, const FBFPlanarEdgeLoop& Loop);
	// The tail vertex of a half-edge.
	[[nodiscard]] static FGuid GetTail(const FBFBooleanEngineState& State, const FBFHalfEdgeKey& Key);
};
