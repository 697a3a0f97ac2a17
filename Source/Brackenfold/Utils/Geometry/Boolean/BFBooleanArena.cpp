#include "Source/Brackenfold/Utils/Geometry/Boolean/BFBooleanArena.h"

void FBFBooleanArena::Reset()
{
	for (std::size_t Vertex = 0; Vertex < Positions.size() && Vertex < Nodes.size(); ++Vertex)
	{
		FNode& Node = Nodes[Vertex];
		Node.Edges.Clear();
		Node.Sorted.clear();
		Node.SortedDistinct.clear();
		Node.OrderSlot = INDEX_NONE;
	}
	Positions.clear();
	Guids.clear();
	Hashes.clear();
	VertexOfGuid.Clear();
	NumInputVertices = 0;
	Bounds = FBox2D();

	Edges.clear();
	EdgeOfPair.Clear();
	HoleVertices.clear();
	HoleStarts.assign(1, 0);

	VerticesOnEdges.clear();
	VertexOnEdgeSet.Clear();
	GroupOf.clear();
	NumGroups = 0;
	Crossings.clear();
	bIsCrossing.clear();

	NodeOrder.Clear();
	AliasOf.clear();
	Registered.clear();
	RegisteredCells.Clear();
	NumSplits = 0;
	SplitOfEdge.Clear();

	Distinct.clear();
	DistinctOfPair.Clear();
	Next.clear();
	LoopOf.clear();
	LoopHalfEdges.clear();
	LoopStarts.assign(1, 0);
	LoopBounds.clear();
	LoopAreas.clear();
	bLoopPlaced.clear();
	Faces.clear();
	FaceLoops.clear();
	RootChildren.clear();
}
