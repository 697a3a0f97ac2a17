// FBFKeyPlanEdgeTable: the directed segments of a key plan's graph, the edges at every node, and
// an order-independent hash of every joined node pair.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Utils/Analysis/BFKeyPlanEdge.h"

class UBFBaseDataObject;
class UBFNodeData;
struct FBFKeyPlanNodeTable;

struct FBFKeyPlanEdgeTable
{
	// The segment from A to B owned by Owner; its ends go through the node table. Adding a stored
	// segment again gives it the new owner.
	void AddEdge(const UBFNodeData* A, const UBFNodeData* B, const UBFBaseDataObject* Owner, FBFKeyPlanNodeTable& NodeTable);
	void Reset();

	TSet<FBFKeyPlanEdge> Edges;
	TSet<uint32> EdgePairHashes;
	TMap<FGuid, TSet<FBFKeyPlanEdge>> NodeEdges;
};
