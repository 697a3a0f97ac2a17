// FBFSpatialGraph: an object with spatial data and the spatial objects below it, breadth first:
// node 0 is the root and a node's children are consecutive, in the order they were gathered. The
// spatial cache keeps one and its elements name their placement node by index; the parent links
// make the owner chains. An object reached along two paths (a building placed twice) is a node
// on each.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Transform.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/FunctionRef.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"

#include <vector>

class IBFHasSpatialData;
class UBFNodeData;
class UBFPolyLineData;
class UClass;
class UObject;
struct FBFSpatialCacheResult;

struct FBFSpatialGraphNode
{
	TWeakObjectPtr<UObject> Object;
	int32 Parent = -1;
	// Both -1 until the node is expanded with at least one child.
	int32 FirstChild = -1;
	int32 ChildCount = -1;
};

struct FBFSpatialGraph
{
	std::vector<FBFSpatialGraphNode> Nodes;

	bool IsEmpty() const { return Nodes.empty(); }
	int32 Num() const { return static_cast<int32>(Nodes.size()); }
	bool IsValidIndex(int32 NodeIndex) const { return NodeIndex >= 0 && NodeIndex < Num(); }
	// The first node of the object; -1 when the graph does not hold it.
	int32 FindNode(const UObject* Object) const;
	IBFHasSpatialData* GetSpatialData(int32 NodeIndex) const;
	// The node's transform in root space: the local transforms from the node up to the root, the
	// node's own applied first; the identity for -1 or a node out of range (nothing is read then).
	FTransform GetWorldTransform(int32 NodeIndex) const;
	// Whether Ancestor is the node itself or lies on its parent chain.
	bool IsInChain(int32 NodeIndex, int32 Ancestor) const;
};

namespace BFSpatialGraph
{

	// Lists the root and the spatial objects below it breadth first. A walk never climbs into the
	// root's outer. With a node limit other than -1, nodes are expanded only until that many were
	// (the root always is). Null gives an empty graph.
	[[nodiscard]] FBFSpatialGraph Build(IBFHasSpatialData* Root, int32 NodeLimit = -1, bool bFollowReferences = false);

	// The node's spatial children: the ones it lists, or, for an object that keeps no list, its
	// default children with spatial data.
	[[nodiscard]] std::vector<IBFHasSpatialData*> GetSpatialChildren(IBFHasSpatialData* Node, bool bFollowReferences);
	// The objects directly inside the object, or those its reflected members reference, that
	// implement the interface and are not being deleted, in the order found.
	[[nodiscard]] std::vector<UObject*> GatherDefaultChildren(UObject* Node, const UClass* InterfaceClass, bool bFollowReferences);
	// Appends the children as nodes below the parent and records them on it when there are any.
	void AppendChildren(FBFSpatialGraph& Graph, int32 ParentIndex, const std::vector<IBFHasSpatialData*>& Children);

	// The target's transform relative to the root, from a graph of the root built with references
	// followed; the identity when the target is not found.
	[[nodiscard]] FTransform GetRootSpaceTransform(IBFHasSpatialData* Root, const UObject* Target);
	// The same over a graph built beforehand: the first node of the target met depth first.
	[[nodiscard]] FTransform GetRootSpaceTransform(const FBFSpatialGraph& Graph, const UObject* Target);
	// The node's root-space transform at the depth: its local transform followed by the entry one
	// depth up, stored as the stack's entry for the depth.
	FTransform AccumulateNodeTransform(const IBFHasSpatialData* Node, int32 Depth, std::vector<FTransform>& TransformStack);

	// The one depth-first walk: Visit(node index, depth) from the node, then its children in
	// order, each one depth deeper. A visit that answers false ends the whole walk (the remaining
	// siblings too), and so does the walk's answer.
	bool WalkDepthFirst(const FBFSpatialGraph& Graph, int32 NodeIndex, int32 Depth, TFunctionRef<bool(int32 NodeIndex, int32 Depth)> Visit);

	// The search for one node's root-space transform: the transforms accumulated per depth, the
	// test of the target and, once it was met, its transform.
	struct FNodeTransformWalk
	{
		std::vector<FTransform> TransformStack;
		TFunctionRef<bool(int32 NodeIndex)> IsTarget;
		FTransform Output;
	};
	// Accumulates the transforms from the node down, depth first; false once the target was met
	// (its transform is then in the walk's Output), true when the walk found no target.
	bool FindNodeTransformRecursive(const FBFSpatialGraph& Graph, int32 NodeIndex, FNodeTransformWalk& Walk, int32 Depth);

	// What each visited node is asked for and how its records are kept.
	struct FQuerySettings
	{
		uint64 IncludeMask = ~0ull;
		uint64 ExcludeMask = 0;
		// At most this many records per node; -1 for all.
		int32 ResultLimit = -1;
		// Stamp records with the node's root-space transform instead of the identity.
		bool bWorldTransforms = false;
		bool bReserve = false;
	};

	// The node's own records that pass the masks, stamped with the node's index (their placement
	// index) and the transform, cut to the result limit.
	[[nodiscard]] std::vector<FBFSpatialCacheResult> QueryNode(
		const FBFSpatialGraph& Graph, int32 NodeIndex, const FQuerySettings& Settings, const FTransform& Placement);
	// Hands the kept records of every node to Collect, depth first from the root; Collect ends the
	// walk by answering false.
	bool CollectMatches(const FBFSpatialGraph& Graph, const FQuerySettings& Settings,
		TFunctionRef<bool(int32 NodeIndex, std::vector<FBFSpatialCacheResult>& Kept)> Collect);
	// The number of entries of the kept records of every node.
	[[nodiscard]] int32 CountMatches(const FBFSpatialGraph& Graph, const FQuerySettings& Settings);

	// Appends the kept records of every node, depth first; reserved for them first when asked.
	void GatherSpatialResults(const FBFSpatialGraph& Graph, const FQuerySettings& Settings, std::vector<FBFSpatialCacheResult>& OutResults);

	struct FGatherParameters
	{
		uint64 IncludeMask = ~0ull;
		uint64 ExcludeMask = 0;
		// A graph built beforehand, walked unchanged; null to build one below the root.
		const FBFSpatialGraph* Graph = nullptr;
	};

	// Appends the node coordinates of the records below the root (and of its own) that pass the
	// masks, node by node depth first: per node in record and entry order, a node repeated back to
	// back once, and a chain that ends where it began without its last point. The count of the
	// kept entries is reserved first.
	void GatherObjects(IBFHasSpatialData* Root, std::vector<FVector2D>& OutCoords, int32 NodeLimit, const FGatherParameters& Parameters);

	// One segment of a polyline: its first and its second node.
	struct FSegmentRecord
	{
		UBFPolyLineData* Polyline = nullptr;
		UBFNodeData* First = nullptr;
		UBFNodeData* Second = nullptr;
	};

	// Every segment of every polyline below the root (down to the node limit, -1 for all) whose
	// attributes share a bit with the include mask and none with the exclude mask, in the graph's
	// order; segments with a node that is gone are left out.
	[[nodiscard]] std::vector<FSegmentRecord> GatherSegments(
		IBFHasSpatialData* Root, int32 NodeLimit, uint64 IncludeMask, uint64 ExcludeMask = 0);
	// The node positions of the same polylines' records, each record's nodes in order.
	[[nodiscard]] std::vector<FVector2D> GatherPoints(IBFHasSpatialData* Root, int32 NodeLimit, uint64 IncludeMask, uint64 ExcludeMask = 0);

} // namespace BFSpatialGraph
