// FBFHalfEdgeGraph: half-edges, the face loops they form and the connected pieces (components) made
// of those loops.
//
// Each half-edge record names its tail vertex and the half-edge that follows it around its face. The
// pair index lists every half-edge between two vertices (both sides, parallel edges too); pieces are
// found by following it from loop to loop. Containers iterate in insertion order. Single-threaded.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFEdgeLoopKey.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFGuidPairKey.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFHalfEdgeKey.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFLoopComponent.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFPlanarEdgeLoop.h"

#include <functional>
#include <vector>

struct FBFHalfEdgeRecord
{
	FGuid Tail;
	FBFHalfEdgeKey Next;
};

class FBFHalfEdgeGraph
{
public:
	// Returns the position of a vertex, given the tail GUID of a half-edge record.
	using FPositionFunction = std::function<FVector2D(const FGuid& Tail)>;

	TMap<FBFHalfEdgeKey, FBFHalfEdgeRecord> HalfEdges;
	// Every half-edge between two vertices, keyed by the undirected vertex pair.
	TMap<FBFGuidPairKey, std::vector<FBFHalfEdgeKey>, TBFUnorderedGuidPairMapKeyFuncs<std::vector<FBFHalfEdgeKey>>> PairIndex;
	TSet<FBFHalfEdgeKey> Keys;
	FBFPlanarEdgeLoopSet FaceLoops;
	// The face loop of each linked half-edge, as the loop's id in FaceLoops.
	TMap<FBFHalfEdgeKey, FSetElementId> LoopOfHalfEdge;
	std::vector<FBFLoopComponent> Faces;
	// Loops already placed in a face (its bounded loops and its outer loop).
	TSet<FBFEdgeLoopKey> PlacedLoops;

	// Stores the record, lists the key under its vertex pair and adds it to the key set.
	void AddEdge(const FBFHalfEdgeKey& Key, const FBFHalfEdgeRecord& Record);

	// Grows the loop's bounds over the tail positions of its half-edges, in order, then adds the loop
	// to the face loops and maps each of its half-edges to it. Returns the loop's id.
	FSetElementId LinkFaceEdges(FBFPlanarEdgeLoop& Loop, const FPositionFunction& PositionOfTail);

	// Appends a copy of the face and enters its bounded loops and its outer loop as placed.
	void AddFace(const FBFLoopComponent& Face);

	// Grows the set until it holds every loop that shares a vertex pair with a loop in it: from one
	// loop, every loop of its connected piece, the outer loop included. New loops are appended in the
	// order they are met.
	void GatherConnectedLoops(FBFPlanarEdgeLoopSet& Loops) const;
	// The same walk over loop ids of FaceLoops; returns the ids in set order.
	[[nodiscard]] std::vector<FSetElementId> GatherConnectedLoopIds(FSetElementId StartLoop) const;

	[[nodiscard]] const FBFPlanarEdgeLoop* FindLoopOfHalfEdge(const FBFHalfEdgeKey& Key) const;
	[[nodiscard]] bool IsLoopPlaced(const FBFEdgeLoopKey& Key) const { return PlacedLoops.Contains(Key); }

	void Reset();

private:
	template <typename VisitorType>
	void ForEachNeighbourLoop(const FBFPlanarEdgeLoop& Loop, VisitorType&& Visit) const;
};
