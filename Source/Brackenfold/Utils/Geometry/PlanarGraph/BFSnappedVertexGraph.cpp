/*
 * Merges points closer than one unit into one vertex while a graph is built. AddOrMergeVertex
 * decides which id stands for a point, AddEdge files an edge under both its ends, and CollectEdges
 * folds those copies back into one set. A grid index is a place in Positions, so the two must grow
 * and be reset together.
 */
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFSnappedVertexGraph.h"

FGuid FBFSnappedVertexGraph::AddOrMergeVertex(const FGuid& VertexId, const FBFPlanarGraph& SourceGraph)
{
	return AddOrMergeVertex(VertexId, SourceGraph.GetPoint(VertexId));
}

FGuid FBFSnappedVertexGraph::AddOrMergeVertex(const FGuid& VertexId, const FVector2D& Point)
{
	// The first registered position within reach is the one with the lowest index.
	const int32 FirstNear =
		PositionCells.FindFirstNear(Point, [this](int32 Index) { return Positions[static_cast<std::size_t>(Index)].Point; });
	if (FirstNear != INDEX_NONE)
	{
		// A merge does not move the registered point. With points at x = 0, 0.9 and 1.8 added in
		// that order, the second joins the first, but the third is 1.8 from the first and becomes
		// a vertex.
		const FGuid Target = Positions[static_cast<std::size_t>(FirstNear)].VertexId;
		FindOrAddVertex(Target).Aliases.push_back(VertexId);
		AliasToVertex.Add(VertexId, Target);
		return Target;
	}
	FindOrAddVertex(VertexId);
	// The size is read before the push_back, so it is the index the new entry is about to get.
	PositionCells.Add(Point, static_cast<int32>(Positions.size()));
	Positions.push_back(FBFSnappedPosition{VertexId, Point});
	return VertexId;
}

FBFSnappedVertex& FBFSnappedVertexGraph::FindOrAddVertex(const FGuid& VertexId)
{
	FBFSnappedVertex& Vertex = Vertices.FindOrAdd(VertexId);
	Vertex.Id = VertexId;
	return Vertex;
}

void FBFSnappedVertexGraph::AddEdge(const FBFSnappedEdge& Edge)
{
	FindOrAddVertex(Edge.GetA()).Edges.FindOrAdd(Edge);
	FindOrAddVertex(Edge.GetB()).Edges.FindOrAdd(Edge);
}

FBFSnappedEdgeSet FBFSnappedVertexGraph::CollectEdges() const
{
	FBFSnappedEdgeSet Result;
	for (const auto& Pair : Vertices)
	{
		for (const FBFSnappedEdge& Edge : Pair.Value.Edges)
		{
			Result.FindOrAdd(Edge);
		}
		for (const FBFSnappedEdge& Edge : Pair.Value.SortedEdges)
		{
			Result.FindOrAdd(Edge);
		}
	}
	return Result;
}

FGuid FBFSnappedVertexGraph::Resolve(const FGuid& VertexId) const
{
	const FGuid* Target = AliasToVertex.Find(VertexId);
	return Target == nullptr ? VertexId : *Target;
}

void FBFSnappedVertexGraph::Reset()
{
	Vertices.Empty();
	AliasToVertex.Empty();
	Positions.clear();
	PositionCells.Clear();
}
