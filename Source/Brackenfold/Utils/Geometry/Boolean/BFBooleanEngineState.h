// FBFBooleanEngineState: the working data of one boolean computation, created empty for a call and
// dropped at its end. It begins with the planar graph of the inputs (vertex ids, positions, crossing
// vertices, bounds, edges) and goes on with what the phases find: holes, vertices on edges, groups of
// vertices to merge, crossings, the resolved vertex graph, the half-edge graph and the containment
// tree. Single-threaded; separate states may run on separate threads.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Hash/TypeHash.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFLoopComponentNode.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFConnectedGroups.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFGuidPairKey.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFHalfEdgeGraph.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFPlanarGraph.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFSnappedVertexGraph.h"

#include <memory>
#include <vector>

// A vertex lying on the interior of an input edge: the edge must be split there.
struct FBFBooleanVertexOnEdge
{
	FBFGuidPairKey Edge;
	FGuid Vertex;

	friend bool operator==(const FBFBooleanVertexOnEdge&, const FBFBooleanVertexOnEdge&) = default;
};

[[nodiscard]] inline uint32 GetTypeHash(const FBFBooleanVertexOnEdge& Record)
{
	return HashCombine(GetTypeHash(Record.Edge), GetTypeHash(Record.Vertex));
}

// The two segments of a pair of edges found crossing.
struct FBFBooleanCrossingSegments
{
	FVector2D PStart;
	FVector2D PEnd;
	FVector2D QStart;
	FVector2D QEnd;
};

struct FBFBooleanEngineState : FBFPlanarGraph
{
	// For each input hole, in input order, its vertex ids in ring order (empty when cleaning left none).
	std::vector<std::vector<FGuid>> HoleLoops;
	TSet<FBFBooleanVertexOnEdge> VerticesOnEdges;
	FBFConnectedGroups ConnectedGroups;
	// For callers of the phases; the later phases do not read them.
	std::vector<FBFBooleanCrossingSegments> CrossingSegments;
	TSet<FGuid> CrossingEndPoints;

	// Nodes, aliases and registered crossing positions of the resolved graph.
	FBFSnappedVertexGraph VertexGraph;
	bool bResolved = false;

	FBFHalfEdgeGraph HalfEdgeGraph;
	std::shared_ptr<FBFLoopComponentNode> ContainmentRoot = std::make_shared<FBFLoopComponentNode>();

	// The position of a vertex or node; the origin for an unknown id.
	[[nodiscard]] FVector2D GetPosition(const FGuid& VertexId) const { return GetPoint(VertexId); }
};
