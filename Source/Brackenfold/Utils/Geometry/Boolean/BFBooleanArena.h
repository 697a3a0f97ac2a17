// FBFBooleanArena: the engine state of one boolean computation, on dense indices. Vertices are
// indices into flat arrays (position, GUID, slot hash), edges are index pairs, nodes of the vertex
// graph live at their vertex's index, and half-edges, loops and faces are flat arrays. GUIDs are
// only read when a vertex is entered (inputs) and when results are named.
//
// One arena per thread is reused from call to call: Reset clears it and keeps its storage.
// Every order the engine's results depend on (nodes, node edges, loops, faces) is the insertion
// order of a set or map keyed by GUID: nodes and the edges of a node keep the order of their
// slots (a removed entry leaves a slot that the next one fills).
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Box2D.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFBoxPairFinder.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFGuidIndexMap.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFIndexHashMap.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFSlotList.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFUnitCellGrid.h"

#include <span>
#include <vector>

struct FBFBooleanArena
{
	struct FEdge
	{
		int32 A = INDEX_NONE;
		int32 B = INDEX_NONE;
		// On the edges of the vertex graph: the input edge the piece came from.
		int32 Source = INDEX_NONE;
	};

	// The two segments of a pair of input edges found crossing.
	struct FCrossingSegments
	{
		FVector2D PStart;
		FVector2D PEnd;
		FVector2D QStart;
		FVector2D QEnd;
	};

	using FBox = FBFBoxPairFinder::FBox;

	struct FVertexOnEdge
	{
		int32 Edge = INDEX_NONE;
		int32 Vertex = INDEX_NONE;
	};

	struct FNode
	{
		// The node's edges while the graph is built, in the slot order of a set.
		TBFSlotList<FEdge> Edges;
		// The edges in ascending angle, and the distinct edge of each.
		std::vector<FEdge> Sorted;
		std::vector<int32> SortedDistinct;
		// Slot in NodeOrder, INDEX_NONE when the vertex has no node.
		int32 OrderSlot = INDEX_NONE;
	};

	struct FSplit
	{
		FEdge Edge;
		std::vector<int32> Vertices;
	};

	struct FFace
	{
		int32 Outer = INDEX_NONE;
		// Bounded loops: a range of FaceLoops.
		int32 FirstLoop = 0;
		int32 NumLoops = 0;
		FBox2D Bounds;
	};

	struct FTreeNode
	{
		std::vector<int32> Children;
	};

	// Vertices: the input vertices in the order they were first met, then the crossings.
	std::vector<FVector2D> Positions;
	std::vector<FGuid> Guids;
	// FBFGuidIndexMap::SlotHash of each GUID.
	std::vector<uint32> SlotHashes;
	FBFGuidIndexMap VertexOfGuid;
	int32 NumInputVertices = 0;
	FBox2D Bounds;

	// Input edges, ordered pairs in the order first added, and the ring each came from
	// (INDEX_NONE for edges entered by hand).
	std::vector<FEdge> Edges;
	std::vector<int32> EdgeRing;
	FBFIndexHashMap EdgeOfPair;
	// Per input ring (outline, then holes, of each polygon in turn): whether the ring keeps a
	// clearance of more than twice the tagging tolerance, edges that do not share an end farther
	// apart than that, and each corner's end points that far from the other edge, with every
	// vertex its own and at the ring's own position. Such a ring stays simple when its vertices
	// move by up to the tolerance.
	std::vector<uint8> bRingHasClearance;
	bool bInputsShareVertices = false;
	// Hole loops: vertex indices, a range per input hole.
	std::vector<int32> HoleVertices;
	std::vector<int32> HoleStarts;

	std::vector<FVertexOnEdge> VerticesOnEdges;
	FBFIndexHashMap VertexOnEdgeSet;
	// Groups of vertices to merge: the group of each vertex, and the members in joining order.
	std::vector<int32> GroupOf;
	std::vector<std::vector<int32>> Groups;
	int32 NumGroups = 0;

	// Crossing vertices in creation order.
	std::vector<int32> Crossings;
	std::vector<uint8> bIsCrossing;
	// For callers of the phases; the later phases do not read them.
	std::vector<FCrossingSegments> CrossingSegments;
	std::vector<uint8> bIsCrossingEnd;

	// The vertex graph: nodes by vertex index, their order as the slot order of a map.
	std::vector<FNode> Nodes;
	TBFSlotList<int32> NodeOrder;
	std::vector<int32> AliasOf;
	// Registered crossing positions by unit grid cell.
	std::vector<int32> Registered;
	FBFUnitCellGrid RegisteredCells;
	std::vector<FSplit> Splits;
	int32 NumSplits = 0;
	FBFIndexHashMap SplitOfEdge;

	// Half-edges: 2 d runs from distinct edge d's A to its B, 2 d + 1 back.
	std::vector<FEdge> Distinct;
	// Where each distinct edge stands in the angle order of its A's node and of its B's node
	// (INDEX_NONE where that node does not hold it).
	std::vector<int32> PositionAtA;
	std::vector<int32> PositionAtB;
	// Only for graphs where a node holds an edge that does not end at it, or holds one twice.
	FBFIndexHashMap DistinctOfPair;
	std::vector<int32> Next;
	std::vector<int32> LoopOf;

	// Loops: ranges of LoopHalfEdges and of their tail vertices LoopTails, with their boxes and
	// areas (-1 until computed).
	std::vector<int32> LoopHalfEdges;
	std::vector<int32> LoopTails;
	std::vector<int32> LoopStarts;
	std::vector<FBox2D> LoopBounds;
	std::vector<float> LoopAreas;
	std::vector<uint8> bLoopPlaced;

	std::vector<FFace> Faces;
	std::vector<int32> FaceLoops;
	// Tree node i holds face i; the root's children are kept apart.
	std::vector<FTreeNode> Tree;
	std::vector<int32> RootChildren;

	// Scratch of single steps.
	std::vector<int32> Members;
	std::vector<FEdge> EdgeScratch;
	// Boxes of the edges, and the pairs of edges that can meet, packed (i, j) with i < j, ascending.
	std::vector<FBox> EdgeBoxes;
	FBFBoxPairFinder BoxPairs;
	std::vector<uint64> CandidatePairs;
	std::vector<FVector2D> PointScratch;

	bool bInUse = false;

	void Reset();

	// A new vertex; its group and flags start empty.
	int32 AddVertex(const FGuid& Guid, uint32 SlotHash, const FVector2D& Point);
	// The vertex of a GUID, or INDEX_NONE.
	[[nodiscard]] int32 FindVertex(const FGuid& Guid) const;
	// The input edge from A to B, or INDEX_NONE.
	[[nodiscard]] int32 FindEdge(int32 A, int32 B) const { return EdgeOfPair.Find(FBFIndexHashMap::PackPair(A, B)); }
	[[nodiscard]] bool HasVertexOnEdge(int32 Edge, int32 Vertex) const
	{
		return VertexOnEdgeSet.Find(FBFIndexHashMap::PackPair(Edge, Vertex)) != INDEX_NONE;
	}
	[[nodiscard]] bool AreConnected(int32 A, int32 B) const
	{
		const int32 GroupOfA = GroupOf[static_cast<std::size_t>(A)];
		return GroupOfA != INDEX_NONE && GroupOfA == GroupOf[static_cast<std::size_t>(B)];
	}
	// The vertices merged into a node, ascending.
	[[nodiscard]] std::vector<int32> AliasesOf(int32 Vertex) const;

	[[nodiscard]] int32 NumVertices() const { return static_cast<int32>(Positions.size()); }
	[[nodiscard]] int32 NumLoops() const { return static_cast<int32>(LoopStarts.size()) - 1; }
	[[nodiscard]] int32 LoopSize(int32 Loop) const
	{
		return LoopStarts[static_cast<std::size_t>(Loop) + 1] - LoopStarts[static_cast<std::size_t>(Loop)];
	}
	[[nodiscard]] const int32* LoopBegin(int32 Loop) const { return LoopHalfEdges.data() + LoopStarts[static_cast<std::size_t>(Loop)]; }
	[[nodiscard]] std::span<const int32> LoopTailsOf(int32 Loop) const
	{
		return {LoopTails.data() + LoopStarts[static_cast<std::size_t>(Loop)], static_cast<std::size_t>(LoopSize(Loop))};
	}
	// The tail vertex of a half-edge.
	[[nodiscard]] int32 TailOf(int32 HalfEdge) const
	{
		const FEdge& Edge = Distinct[static_cast<std::size_t>(HalfEdge / 2)];
		return HalfEdge % 2 == 0 ? Edge.A : Edge.B;
	}
	[[nodiscard]] const FVector2D& PositionOf(int32 Vertex) const { return Positions[static_cast<std::size_t>(Vertex)]; }
	[[nodiscard]] bool HasNode(int32 Vertex) const { return Nodes[static_cast<std::size_t>(Vertex)].OrderSlot != INDEX_NONE; }
	// The vertex that stands for a vertex: its alias target, else itself.
	[[nodiscard]] int32 Resolve(int32 Vertex) const
	{
		const int32 Alias = AliasOf[static_cast<std::size_t>(Vertex)];
		return Alias == INDEX_NONE ? Vertex : Alias;
	}
};
