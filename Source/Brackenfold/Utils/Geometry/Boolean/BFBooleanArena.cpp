/*
 * Empties the arena between computations and adds or finds its vertices. AddVertex appends
 * position, GUID, hash, group and flags together, so one index is valid in all of those arrays,
 * and enters the GUID in the map that FindVertex searches. Reset has to run before a new
 * computation, because the later phases append to what they find.
 */
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFBooleanArena.h"

void FBFBooleanArena::Reset()
{
	// The bound is the last run's vertex count, so this must come before Positions is cleared.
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
	SlotHashes.clear();
	VertexOfGuid.Clear();
	NumInputVertices = 0;
	Bounds = FBox2D();

	Edges.clear();
	EdgeRing.clear();
	EdgeOfPair.Clear();
	bRingHasClearance.clear();
	bInputsShareVertices = false;
	HoleVertices.clear();
	HoleStarts.assign(1, 0);

	VerticesOnEdges.clear();
	VertexOnEdgeSet.Clear();
	GroupOf.clear();
	NumGroups = 0;
	Crossings.clear();
	bIsCrossing.clear();
	CrossingSegments.clear();
	bIsCrossingEnd.clear();

	NodeOrder.Clear();
	AliasOf.clear();
	Registered.clear();
	RegisteredCells.Clear();
	NumSplits = 0;
	SplitOfEdge.Clear();

	Distinct.clear();
	PositionAtA.clear();
	PositionAtB.clear();
	DistinctOfPair.Clear();
	Next.clear();
	LoopOf.clear();
	LoopHalfEdges.clear();
	LoopTails.clear();
	// The leading 0 makes NumLoops return 0; loop i then spans from entry i to entry i + 1.
	LoopStarts.assign(1, 0);
	LoopBounds.clear();
	LoopAreas.clear();
	bLoopPlaced.clear();
	Faces.clear();
	FaceLoops.clear();
	RootChildren.clear();
}

int32 FBFBooleanArena::AddVertex(const FGuid& Guid, uint32 SlotHash, const FVector2D& Point)
{
	const int32 Index = NumVertices();
	Positions.push_back(Point);
	Guids.push_back(Guid);
	SlotHashes.push_back(SlotHash);
	VertexOfGuid.Add(Index, SlotHash, SlotHashes);
	GroupOf.push_back(INDEX_NONE);
	bIsCrossing.push_back(0);
	bIsCrossingEnd.push_back(0);
	return Index;
}

int32 FBFBooleanArena::FindVertex(const FGuid& Guid) const
{
	return VertexOfGuid.Find(Guid, FBFGuidIndexMap::SlotHash(Guid), Guids);
}

std::vector<int32> FBFBooleanArena::AliasesOf(int32 Vertex) const
{
	std::vector<int32> Aliases;
	for (std::size_t Other = 0; Other < AliasOf.size(); ++Other)
	{
		if (AliasOf[Other] == Vertex)
		{
			Aliases.push_back(static_cast<int32>(Other));
		}
	}
	return Aliases;
}
