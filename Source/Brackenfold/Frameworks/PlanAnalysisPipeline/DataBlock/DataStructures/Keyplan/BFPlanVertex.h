// FBFPlanVertex: one vertex of the simplified plan: a surviving node or crossing vertex, the edges
// that meet at it and the nodes merged into it. While the plan is built its edges collect in
// PendingEdges; finalisation moves them into Edges, sorted by angle, and sets bFinalized.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFPlanEdge.h"

#include <vector>

struct FBFPlanarGraph;

struct FBFPlanVertex
{
	FBFPlanVertex() = default;
	explicit FBFPlanVertex(const FGuid& InId) : Id(InId) {}

	FGuid Id;
	TSet<FBFPlanEdge> PendingEdges;
	std::vector<FBFPlanEdge> Edges;
	// The nodes and crossing vertices merged into this one, in merge order; never the vertex itself.
	std::vector<FGuid> MergedNodeIds;
	bool bFinalized = false;

	// Moves the pending edges into Edges sorted by their angle at this vertex (equal angles in set
	// order), positions from the graph; sets bFinalized.
	void Finalize(const FBFPlanarGraph& Graph);
	// Finalize, but the pending edges are left for the caller to empty: vertices finalised in
	// parallel then free the main thread's memory on one thread instead of contending for it.
	void SortEdges(const FBFPlanarGraph& Graph);
};

// The angle by which a vertex at At sorts its edge towards FarEnd: degrees counter-clockwise from +x
// in [0, 360), in single precision; 0 for ends that (nearly) coincide.
[[nodiscard]] float BFPlanEdgeAngle(const FVector2D& At, const FVector2D& FarEnd);
