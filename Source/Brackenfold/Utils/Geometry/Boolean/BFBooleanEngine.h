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
// The phases run on the dense indices of an FBFBooleanArena; Compute uses a scratch arena of its
// thread. Callers that build an arrangement of their own enter vertices and edges by hand, run
// BuildConnectivity, SplitIntersections and BFPolygonBoolean::ResolveGraph, and read the arena.
// Calls may run in parallel on different threads, each on its own arena.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFBooleanArena.h"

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
	static void AddPolygons(const std::vector<FBFPolygon2D>& Polygons, FBFBooleanArena& Arena);
	// Phase 2: groups of vertices closer than one unit, and vertices that lie on other edges.
	static void BuildConnectivity(FBFBooleanArena& Arena);
	// Phase 3: crossing vertices where edges cross.
	static void SplitIntersections(FBFBooleanArena& Arena);

	// Entering an arrangement by hand, input vertices before crossing vertices. An input vertex is
	// added unless its id is known (the index either way); an edge joins two known vertices.
	static int32 AddVertex(FBFBooleanArena& Arena, const FGuid& Id, const FVector2D& Point);
	static int32 AddEdge(FBFBooleanArena& Arena, const FGuid& A, const FGuid& B);
	static int32 AddCrossingVertex(FBFBooleanArena& Arena, const FGuid& Id, const FVector2D& Point);
	static void AddConnection(FBFBooleanArena& Arena, const FGuid& A, const FGuid& B);
	static void AddVertexOnEdge(FBFBooleanArena& Arena, const FGuid& EdgeA, const FGuid& EdgeB, const FGuid& Vertex);

	// After graph resolution: the half-edges with their next half-edge around each face. False when
	// the half-edges are inconsistent (a walk could not close); nothing further is then built.
	static bool BuildEdgeIndex(FBFBooleanArena& Arena);
	// Walks every half-edge into its face loop. False when a walk does not close.
	static bool LinkFaces(FBFBooleanArena& Arena);
	// Groups the loops into connected pieces, each with its outer loop.
	static void ExtractFaces(FBFBooleanArena& Arena);
	// Places one piece below the deepest piece that contains it, taking over the pieces it contains.
	static void InsertIntoContainmentTree(FBFBooleanArena& Arena, int32 Face);
	// An empty tree, then every piece inserted in list order.
	static void BuildContainmentTree(FBFBooleanArena& Arena);

	[[nodiscard]] static std::vector<FBFPolygon2D> CollectOuterBoundaries(FBFBooleanArena& Arena);
	// OutRepeatsInputHole: for each result, whether its loop repeats an input's hole.
	[[nodiscard]] static std::vector<FBFPolygon2D> CollectFacesWithHoles(FBFBooleanArena& Arena, std::vector<uint8>& OutRepeatsInputHole);

	// The GUIDs of the inputs that contain each polygon's interior point. Results marked in
	// DropWhenUncovered are left out when no input contains them. RingsWithClearance (the arena's
	// flags for these inputs) lets the rings that keep their clearance be tested by a scan.
	[[nodiscard]] static FBFBooleanResult TagResults(std::vector<FBFPolygon2D> Results, const std::vector<FBFPolygon2D>& Inputs,
		const std::vector<uint8>* DropWhenUncovered = nullptr, const std::vector<uint8>* RingsWithClearance = nullptr);

	// The tail positions of a loop, in loop order, into Out.
	static void GetLoopPoints(const FBFBooleanArena& Arena, int32 Loop, std::vector<FVector2D>& Out);
};
