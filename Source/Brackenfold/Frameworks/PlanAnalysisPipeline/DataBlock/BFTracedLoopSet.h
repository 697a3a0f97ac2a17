// FBFTracedLoopSet: the closed walks of a key plan's half-edges, and the walk each half-edge
// belongs to.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFHalfEdgeLoopIndex.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFPlanarEdgeLoop.h"

#include <functional>
#include <span>
#include <vector>

struct FBFHalfEdgeSet;

struct FBFTracedLoopSet
{
	using FPositionLookup = std::function<FVector2D(const FGuid& Vertex)>;

	// Grows the loop's bounds over its half-edges' origins, adds it and maps each of its half-edges
	// to it: memory grows with the number of half-edges, not with their square.
	void AddLoop(FBFPlanarEdgeLoop Loop, const FBFHalfEdgeSet& HalfEdges, const FPositionLookup& PositionOf);
	// Adds a loop whose bounds are grown already and maps each of its half-edges to it.
	void AddBoundedLoop(FBFPlanarEdgeLoop Loop);
	// Starts the loops walked over HalfEdges' records: AddWalkedLoop names half-edges by slot there.
	void BeginWalks(const FBFHalfEdgeSet& HalfEdges);
	// Makes room for this many walked loops, so that adding them moves and rehashes nothing.
	void ReserveWalks(int32 NumLoops);
	// Adds a bounded loop whose half-edges are the records in Slots, in loop order, with the loop
	// key's hash worked out already.
	void AddWalkedLoop(FBFPlanarEdgeLoop Loop, uint32 KeyHash, std::span<const int32> Slots);
	void Reset();

	// The loop the half-edge belongs to, or none.
	[[nodiscard]] const FBFPlanarEdgeLoop* FindLoop(const FBFHalfEdgeKey& HalfEdge) const;
	// Whether every loop was walked over these half-edges (none added on its own since BeginWalks).
	[[nodiscard]] bool IsWalkedOver(const FBFHalfEdgeSet& HalfEdges) const { return WalkedOver == &HalfEdges && !bAddedOnTheirOwn; }
	// The record slots of a walked loop's half-edges in loop order; empty for other loops.
	[[nodiscard]] std::span<const int32> GetWalkedSlots(FSetElementId Loop) const;

	FBFPlanarEdgeLoopSet Loops;
	// Each half-edge's loop as its element id in Loops.
	FBFHalfEdgeLoopIndex LoopByHalfEdge;

private:
	const FBFHalfEdgeSet* WalkedOver = nullptr;
	bool bAddedOnTheirOwn = false;
	// The walked loops' record slots one after another, and where each loop's begin, by element id.
	std::vector<int32> WalkedSlots;
	std::vector<std::size_t> WalkStarts;
};
