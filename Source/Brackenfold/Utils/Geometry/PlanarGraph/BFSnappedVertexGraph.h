// FBFSnappedVertexGraph: the vertex graph into which graph resolution copies a planar graph, merging
// vertices that stand closer than one unit.
//
// Each vertex record holds its undirected edges (an edge equals its reverse), the ids merged into it
// and, once ordered, its edges by angle. A merge compares with the registered positions in order and
// joins the first within reach, not the nearest; ids are not resolved through the aliases by AddEdge,
// so callers map merged ids before adding edges that name them.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFGuidPairKey.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFPlanarGraph.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFUnitCellGrid.h"

#include <cstdint>
#include <vector>

// An edge of the vertex graph: its current ends and the ends of the input edge it came from. Splitting
// an edge keeps the source in both pieces. Equal to another with the same current ends in either order.
struct FBFSnappedEdge
{
	FBFGuidPairKey Edge;
	FBFGuidPairKey Source;

	FBFSnappedEdge() = default;
	explicit FBFSnappedEdge(const FBFGuidPairKey& InEdge) : Edge(InEdge), Source(InEdge) {}
	FBFSnappedEdge(const FBFGuidPairKey& InEdge, const FBFGuidPairKey& InSource) : Edge(InEdge), Source(InSource) {}

	[[nodiscard]] const FGuid& GetA() const { return Edge.First; }
	[[nodiscard]] const FGuid& GetB() const { return Edge.Second; }
	[[nodiscard]] bool Touches(const FGuid& Vertex) const { return Edge.First == Vertex || Edge.Second == Vertex; }
	// The end that is not Vertex (B when A is Vertex, else A).
	[[nodiscard]] const FGuid& GetOtherEnd(const FGuid& Vertex) const { return Edge.First == Vertex ? Edge.Second : Edge.First; }
};

[[nodiscard]] inline const FBFGuidPairKey& GetGuidPair(const FBFSnappedEdge& SnappedEdge)
{
	return SnappedEdge.Edge;
}

using FBFSnappedEdgeSet = TSet<FBFSnappedEdge, TBFUnorderedGuidPairKeyFuncs<FBFSnappedEdge>>;

struct FBFSnappedVertex
{
	FGuid Id;
	// The vertex's edges while the graph is built; emptied when they are ordered into SortedEdges.
	FBFSnappedEdgeSet Edges;
	// Ids merged into this vertex, in merge order.
	std::vector<FGuid> Aliases;
	// The edges in ascending angle around the vertex.
	std::vector<FBFSnappedEdge> SortedEdges;
	bool bSorted = false;
};

struct FBFSnappedPosition
{
	FGuid VertexId;
	FVector2D Point;
};

class FBFSnappedVertexGraph
{
public:
	TMap<FGuid, FBFSnappedVertex> Vertices;
	TMap<FGuid, FGuid> AliasToVertex;
	// One entry per vertex created by AddOrMergeVertex, in creation order.
	std::vector<FBFSnappedPosition> Positions;

	// Merges the id into the first registered vertex closer than one unit to its point in the source
	// graph, or creates a vertex for it and registers its point. Returns the id that stands for it.
	FGuid AddOrMergeVertex(const FGuid& VertexId, const FBFPlanarGraph& SourceGraph);
	// As above with the point given.
	FGuid AddOrMergeVertex(const FGuid& VertexId, const FVector2D& Point);

	// The record of an id, created empty when missing.
	FBFSnappedVertex& FindOrAddVertex(const FGuid& VertexId);
	[[nodiscard]] FBFSnappedVertex* FindVertex(const FGuid& VertexId) { return Vertices.Find(VertexId); }
	[[nodiscard]] const FBFSnappedVertex* FindVertex(const FGuid& VertexId) const { return Vertices.Find(VertexId); }

	// Adds the edge to the records of both ends (created when missing) unless an equal edge is there.
	void AddEdge(const FBFSnappedEdge& Edge);
	void AddEdge(const FBFGuidPairKey& Edge) { AddEdge(FBFSnappedEdge(Edge)); }

	// Every edge of every record (set and ordered edges), each undirected edge once, in vertex order.
	[[nodiscard]] FBFSnappedEdgeSet CollectEdges() const;

	// The vertex that stands for an id: its alias target, else the id itself.
	[[nodiscard]] FGuid Resolve(const FGuid& VertexId) const;

	void Reset();

private:
	// Registered positions by unit grid cell, so a merge looks at the neighbouring cells only.
	FBFUnitCellGrid PositionCells;
};
