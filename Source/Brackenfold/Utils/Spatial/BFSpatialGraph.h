// FBFSpatialGraph: an object with spatial data and the spatial objects below it, breadth first,
// each once: node 0 is the root, a node's children are consecutive. The spatial cache keeps one
// and its elements name their placement node by index; the parent links make the owner chains.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Transform.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"

#include <functional>
#include <vector>

class IBFHasSpatialData;
class UBFNodeData;
class UBFPolyLineData;
class UObject;
struct FBFSpatialCacheResult;

struct FBFSpatialGraphNode
{
	TWeakObjectPtr<UObject> Object;
	int32 FirstChild = -1;
	int32 ChildCount = 0;
	int32 Parent = -1;
};

struct FBFSpatialGraph
{
	std::vector<FBFSpatialGraphNode> Nodes;

	bool IsEmpty() const { return Nodes.empty(); }
	// The first node of the object; -1 when the graph does not hold it.
	int32 FindNode(const UObject* Object) const;
	IBFHasSpatialData* GetSpatialData(int32 NodeIndex) const;
	// The composed spatial transforms from the root down to the node (the node's own applied
	// first); the identity for -1 or a node out of range.
	FTransform GetWorldTransform(int32 NodeIndex) const;
	// Whether Ancestor is the node itself or lies on its parent chain.
	bool IsInChain(int32 NodeIndex, int32 Ancestor) const;
};

namespace BFSpatialGraph
{

	// Lists the root and the spatial objects below it breadth first; with a depth limit of 0 or
	// more, children are not listed below that depth. Null gives an empty graph.
	[[nodiscard]] FBFSpatialGraph Build(IBFHasSpatialData* Root, int32 DepthLimit = -1);

	// The object's transform in the spatial graph of the root; the identity when the graph is empty
	// or does not hold the object.
	[[nodiscard]] FTransform FindObjectTransform(IBFHasSpatialData* Root, const UObject* Object);

	struct FGatherOptions
	{
		uint64 IncludeMask = ~0ull;
		uint64 ExcludeMask = 0;
		// At most this many records per node; -1 for all.
		int32 RecordLimit = -1;
		bool bReserve = false;
	};

	// Calls Visit on the node, then on its children depth first, until Visit answers false.
	bool VisitRecursive(const FBFSpatialGraph& Graph, int32 NodeIndex, const std::function<bool(int32 NodeIndex)>& Visit);

	// Each node's own records, filtered by the masks and stamped with the node's index and world
	// transform, depth first from the root.
	void GatherSpatialResults(const FBFSpatialGraph& Graph, const FGatherOptions& Options, std::vector<FBFSpatialCacheResult>& OutResults);

	struct FGatherParameters
	{
		uint64 IncludeMask = ~0ull;
		uint64 ExcludeMask = 0;
		// A graph built beforehand; null to build one below the root.
		const FBFSpatialGraph* Graph = nullptr;
	};

	// Appends the node coordinates of the records below the root (and of its own) that pass the
	// masks, node by node depth first: per node in record and entry order, a node repeated back to
	// back once, and a chain that ends where it began without its last point.
	void GatherObjects(IBFHasSpatialData* Root, std::vector<FVector2D>& OutCoords, int32 DepthLimit, const FGatherParameters& Parameters);

	// One segment of a polyline: its first and its second node.
	struct FSegmentRecord
	{
		UBFPolyLineData* Polyline = nullptr;
		UBFNodeData* First = nullptr;
		UBFNodeData* Second = nullptr;
	};

	// Every segment of every polyline below the root (down to the depth limit, -1 for all) whose
	// attributes share a bit with the include mask and none with the exclude mask, in the graph's
	// order; segments with a node that is gone are left out.
	[[nodiscard]] std::vector<FSegmentRecord> GatherSegments(
		IBFHasSpatialData* Root, int32 DepthLimit, uint64 IncludeMask, uint64 ExcludeMask = 0);
	// The node positions of the same polylines' records, each record's nodes in order.
	[[nodiscard]] std::vector<FVector2D> GatherPoints(IBFHasSpatialData* Root, int32 DepthLimit, uint64 IncludeMask, uint64 ExcludeMask = 0);

} // namespace BFSpatialGraph
