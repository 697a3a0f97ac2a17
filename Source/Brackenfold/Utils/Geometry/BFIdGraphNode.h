// FBFIdGraphNode: a node of a small undirected graph kept by its caller as a map from GUID to node:
// its id, its edges and the ids it also answers to. The operations move and rename edges when
// nodes are merged or replaced.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Utils/Geometry/BFIdGraphEdge.h"

#include <vector>

struct FBFIdGraphNode
{
	FGuid Id;
	TSet<FBFIdGraphEdge> Edges;
	std::vector<FGuid> Aliases;

	// The edges with the id at either end, in set order.
	[[nodiscard]] std::vector<const FBFIdGraphEdge*> FindEdgesTouching(const FGuid& EdgeEnd) const;
	// The id is this node's own or one of its aliases.
	[[nodiscard]] bool Matches(const FGuid& Other) const;
	// Moves the first edge towards Neighbour over to Target: it now joins this node and Target, and
	// Target holds it too. Nothing happens without an edge towards Neighbour.
	void RedirectEdge(const FGuid& Neighbour, FBFIdGraphNode& Target);
	// Renames OldId to NewId in this node's edges, dropping an edge that would join an id to itself;
	// with a node map, renames it in the neighbours' edges as well (neighbours not in the map are
	// skipped).
	void ReplaceId(const FGuid& OldId, const FGuid& NewId, TMap<FGuid, FBFIdGraphNode>* Nodes);
};
