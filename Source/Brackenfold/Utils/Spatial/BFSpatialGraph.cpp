/*
 * Flattens an object and the spatial objects below it into one array of nodes linked by index,
 * then walks that array to find transforms and collect geometry records. Build fills the array
 * breadth first, or copies a graph kept by the active share. Target searches and queries go
 * through WalkDepthFirst, which hands a node and its depth to a callback; CollectMatches turns
 * those visits into filtered records for the counting and gathering functions. Nodes hold their
 * objects weakly, so an object may be gone when a built graph is read, and such a node yields no
 * records.
 */
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"

#include "Platform/Core/Containers/Set.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/GC/ReferenceFinder.h"
#include "Platform/Object/Object.h"
#include "Platform/Object/ObjectHash.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialData.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheResultSet.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraphShare.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <algorithm>

int32 FBFSpatialGraph::FindNode(const UObject* Object) const
{
	// A node whose object is gone reads as null, so without this check a null argument would match
	// it.
	if (Object == nullptr)
	{
		return -1;
	}
	for (int32 Index = 0; Index < Num(); ++Index)
	{
		if (Nodes[Index].Object.Get() == Object)
		{
			return Index;
		}
	}
	return -1;
}

// Null for an index out of range, an object that is gone and an object without the interface, so
// callers need only one test.
IBFHasSpatialData* FBFSpatialGraph::GetSpatialData(int32 NodeIndex) const
{
	return IsValidIndex(NodeIndex) ? Cast<IBFHasSpatialData>(Nodes[NodeIndex].Object.Get()) : nullptr;
}

FTransform FBFSpatialGraph::GetWorldTransform(int32 NodeIndex) const
{
	FTransform World;
	// Climbs to the root, whose parent of -1 ends the loop. Each ancestor's transform is
	// multiplied on the right, so it applies after those already gathered; a node that gives none
	// adds nothing.
	for (int32 Index = NodeIndex; IsValidIndex(Index); Index = Nodes[Index].Parent)
	{
		FTransform Local;
		if (const IBFHasSpatialData* Spatial = GetSpatialData(Index); Spatial != nullptr && Spatial->GetSpatialTransform(Local))
		{
			World = World * Local;
		}
	}
	return World;
}

bool FBFSpatialGraph::IsInChain(int32 NodeIndex, int32 Ancestor) const
{
	// An Ancestor of -1 is never found, since the loop ends before comparing it.
	for (int32 Index = NodeIndex; IsValidIndex(Index); Index = Nodes[Index].Parent)
	{
		if (Index == Ancestor)
		{
			return true;
		}
	}
	return false;
}

namespace BFSpatialGraph
{

	namespace
	{
		bool IsBeingDeleted(const UObject* Object)
		{
			const IBFDeleteableData* Deleteable = Cast<IBFDeleteableData>(Object);
			return Deleteable != nullptr && Deleteable->IsBeingDeleted();
		}

		// The flag is on by default; without the feature-flag module (tools, tests) its default holds.
		bool AvoidsOuters()
		{
			return !FBrackenfoldFeatureFlagsModule::IsAvailable() ||
				FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::DebugAvoidOutersSpatialGraph);
		}
	} // namespace

	namespace
	{
		// The node's spatial children; bOwnList is set when the node answered with a list of its own.
		std::vector<IBFHasSpatialData*> ChildrenOf(IBFHasSpatialData* Node, bool bFollowReferences, bool& bOwnList)
		{
			std::vector<IBFHasSpatialData*> Children;
			if (Node == nullptr)
			{
				return Children;
			}
			// Any answer other than NoSpatialChildren counts as the node's own list, even if
			// Children stays empty, and the default children are then not searched.
			if (Node->GetSpatialChildren(Children, bFollowReferences) != IBFHasSpatialData::NoSpatialChildren)
			{
				// Set but never cleared here, so BuildGraph can pass one flag along for all its
				// nodes.
				bOwnList = true;
				return Children;
			}
			Children.clear();
			for (UObject* Found : GatherDefaultChildren(CastDetail::ToObject(Node), UBFHasSpatialData::StaticClass(), bFollowReferences))
			{
				Children.push_back(Cast<IBFHasSpatialData>(Found));
			}
			return Children;
		}

		// The walk of Build; bOwnLists tells whether a node answered with a list of its own.
		FBFSpatialGraph BuildGraph(UObject* RootObject, int32 NodeLimit, bool bFollowReferences, bool bAvoidsOuters, bool& bOwnLists)
		{
			FBFSpatialGraph Graph;
			// Seeded with the root's outer, so that following references never climbs into the container.
			TSet<const UObject*> Visited;
			UObject* Outer = RootObject->GetOuter();
			if (!bAvoidsOuters || (bFollowReferences && Outer != nullptr))
			{
				Visited.Add(Outer);
			}
			Graph.Nodes.push_back(FBFSpatialGraphNode{RootObject, -1, -1, -1});
			// The array is its own queue: Num is read anew each round, so nodes appended below are
			// expanded later, which gives the breadth-first order.
			for (int32 Index = 0; Index < Graph.Num(); ++Index)
			{
				// With a limit of 3, nodes 0, 1 and 2 are expanded; nodes from 3 on stay in the
				// graph with a ChildCount of -1. A limit of 0 still expands the root.
				if (NodeLimit != -1 && Index > 0 && Index >= NodeLimit)
				{
					break;
				}
				UObject* Object = Graph.Nodes[Index].Object.Get();
				// An object is marked when it is expanded, not when it is listed. Two nodes can
				// therefore hold the same object if both are listed before the first is expanded,
				// while a reference back to an ancestor is dropped, so the walk ends even on
				// cycles.
				Visited.Add(Object);
				std::vector<IBFHasSpatialData*> Children = ChildrenOf(Cast<IBFHasSpatialData>(Object), bFollowReferences, bOwnLists);
				std::erase_if(Children, [&Visited](IBFHasSpatialData* Child) {
					const UObject* ChildObject = CastDetail::ToObject(Child);
					return ChildObject == nullptr || Visited.Contains(ChildObject);
				});
				AppendChildren(Graph, Index, Children);
			}
			return Graph;
		}
	} // namespace

	FBFSpatialGraph Build(IBFHasSpatialData* Root, int32 NodeLimit, bool bFollowReferences)
	{
		UObject* RootObject = CastDetail::ToObject(Root);
		if (RootObject == nullptr)
		{
			return FBFSpatialGraph();
		}
		const bool bAvoidsOuters = AvoidsOuters();
		bool bOwnLists = false;
		// References are not followed under a share: what an object references moves no revision.
		FBFSpatialGraphShare* Share = bFollowReferences ? nullptr : FBFSpatialGraphShare::GetActive();
		if (Share == nullptr)
		{
			return BuildGraph(RootObject, NodeLimit, bFollowReferences, bAvoidsOuters, bOwnLists);
		}
		// Returned by value, so a caller may change its graph without touching the kept one.
		if (const FBFSpatialGraph* Kept = Share->Find(RootObject, NodeLimit, bAvoidsOuters))
		{
			return *Kept;
		}
		// Read before the walk, so the graph is kept under the state it started from; revisions
		// read afterwards could cover a change the walk had not seen.
		const uint64 InnerListRevision = FBFSpatialGraphShare::CurrentInnerListRevision();
		const uint64 LivenessRevision = FBFSpatialGraphShare::CurrentLivenessRevision();
		FBFSpatialGraph Graph = BuildGraph(RootObject, NodeLimit, bFollowReferences, bAvoidsOuters, bOwnLists);
		// One node answering with its own list is enough to leave the whole graph unkept.
		if (!bOwnLists)
		{
			Share->Keep(RootObject, NodeLimit, bAvoidsOuters, InnerListRevision, LivenessRevision, Graph);
		}
		return Graph;
	}

	std::vector<IBFHasSpatialData*> GetSpatialChildren(IBFHasSpatialData* Node, bool bFollowReferences)
	{
		bool bOwnList = false;
		return ChildrenOf(Node, bFollowReferences, bOwnList);
	}

	std::vector<UObject*> GatherDefaultChildren(UObject* Node, const UClass* InterfaceClass, bool bFollowReferences)
	{
		std::vector<UObject*> Found;
		if (Node == nullptr)
		{
			return Found;
		}
		if (bFollowReferences)
		{
			FReferenceFinder Finder(Found);
			Finder.FindReferences(Node);
		}
		else
		{
			// The inner objects of an inner object are not listed; Build reaches them by expanding
			// that object, provided it has spatial data itself.
			ForEachObjectWithOuter(Node, [&Found](UObject* Inner) { Found.push_back(Inner); }, /*bIncludeNestedObjects=*/false);
		}
		std::erase_if(Found, [InterfaceClass](const UObject* Object) {
			return !IsValid(Object) || !CastDetail::ImplementsInterface(Object, InterfaceClass) || IsBeingDeleted(Object);
		});
		return Found;
	}

	void AppendChildren(FBFSpatialGraph& Graph, int32 ParentIndex, const std::vector<IBFHasSpatialData*>& Children)
	{
		if (Children.empty())
		{
			return;
		}
		// Num is the index the first child is about to get: with 4 nodes and 3 children,
		// FirstChild is 4 and ChildCount 3, covering nodes 4 to 6. A second call for the same
		// parent would overwrite this range, so its children must come in one call.
		Graph.Nodes[ParentIndex].FirstChild = Graph.Num();
		Graph.Nodes[ParentIndex].ChildCount = static_cast<int32>(Children.size());
		for (IBFHasSpatialData* Child : Children)
		{
			Graph.Nodes.push_back(FBFSpatialGraphNode{CastDetail::ToObject(Child), ParentIndex, -1, -1});
		}
	}

	FTransform GetRootSpaceTransform(IBFHasSpatialData* Root, const UObject* Target)
	{
		return GetRootSpaceTransform(Build(Root, -1, /*bFollowReferences=*/true), Target);
	}

	FTransform GetRootSpaceTransform(const FBFSpatialGraph& Graph, const UObject* Target)
	{
		// A null target would otherwise match the first node whose object is gone.
		if (Graph.IsEmpty() || Target == nullptr)
		{
			return FTransform();
		}
		// Kept in a variable because TFunctionRef only refers to the callable, which has to
		// outlive the walk.
		const auto IsTarget = [&Graph, Target](int32 NodeIndex) { return Graph.Nodes[NodeIndex].Object.Get() == Target; };
		FNodeTransformWalk Walk{{}, IsTarget, FTransform()};
		FindNodeTransformRecursive(Graph, 0, Walk, 0);
		return Walk.Output;
	}

	bool FindNodeTransformRecursive(const FBFSpatialGraph& Graph, int32 NodeIndex, FNodeTransformWalk& Walk, int32 Depth)
	{
		return WalkDepthFirst(Graph, NodeIndex, Depth, [&Graph, &Walk](int32 Visited, int32 VisitedDepth) {
			// Done before the target test and for each visited node, since its children read the
			// stack entry written here.
			const FTransform Transform = AccumulateNodeTransform(Graph.GetSpatialData(Visited), VisitedDepth, Walk.TransformStack);
			if (!Walk.IsTarget(Visited))
			{
				return true;
			}
			Walk.Output = Transform;
			return false;
		});
	}

	// Relies on depth-first visits, where entry Depth - 1 still belongs to the node's parent. When
	// a second node at depth 1 follows the first one's children, it overwrites entry 1, and its
	// own children then build on that.
	FTransform AccumulateNodeTransform(const IBFHasSpatialData* Node, int32 Depth, std::vector<FTransform>& TransformStack)
	{
		const bool bHasParentEntry = Depth >= 1 && Depth - 1 < static_cast<int32>(TransformStack.size());
		FTransform Local;
		FTransform Result;
		if (Node != nullptr && Node->GetSpatialTransform(Local))
		{
			Result = bHasParentEntry ? Local * TransformStack[Depth - 1] : Local;
		}
		else if (bHasParentEntry)
		{
			// A node without a transform passes on its parent's, so its children still find a
			// usable entry.
			Result = TransformStack[Depth - 1];
		}
		// The stack only grows. Deeper entries left from an earlier branch are rewritten by the
		// walk before they are read again.
		if (static_cast<int32>(TransformStack.size()) < Depth + 1)
		{
			TransformStack.resize(Depth + 1);
		}
		TransformStack[Depth] = Result;
		return Result;
	}

	bool WalkDepthFirst(const FBFSpatialGraph& Graph, int32 NodeIndex, int32 Depth, TFunctionRef<bool(int32 NodeIndex, int32 Depth)> Visit)
	{
		// An index out of range answers false, just like a visit that stops, so walking an empty
		// graph gives false without a visit.
		if (!Graph.IsValidIndex(NodeIndex) || !Visit(NodeIndex, Depth))
		{
			return false;
		}
		const FBFSpatialGraphNode& Node = Graph.Nodes[NodeIndex];
		// A node that was not expanded, or has no children, holds a ChildCount of -1 and the loop
		// does not run.
		for (int32 Child = 0; Child < Node.ChildCount; ++Child)
		{
			if (!WalkDepthFirst(Graph, Node.FirstChild + Child, Depth + 1, Visit))
			{
				return false;
			}
		}
		return true;
	}

	std::vector<FBFSpatialCacheResult> QueryNode(const FBFSpatialGraph& Graph, int32 NodeIndex, const FQuerySettings& Settings, const FTransform& Placement)
	{
		FBFSpatialCacheResultSet Own;
		if (const IBFHasSpatialData* Spatial = Graph.GetSpatialData(NodeIndex))
		{
			Spatial->GetSpatialGeometry(Own.Records);
			// Filtering comes before the limit, so the limit counts passing records: of 5 records
			// with 3 passing and a limit of 2, the first 2 of those 3 remain.
			Own.FilterByAttributes(Settings.IncludeMask, Settings.ExcludeMask);
			Own.SetPlacement(NodeIndex, Placement);
			if (Settings.ResultLimit >= 0 && Own.Num() > Settings.ResultLimit)
			{
				Own.Records.resize(Settings.ResultLimit);
			}
		}
		// Records is a member of the local, not the local itself, so a plain return would copy it.
		return std::move(Own.Records);
	}

	bool CollectMatches(const FBFSpatialGraph& Graph, const FQuerySettings& Settings,
		TFunctionRef<bool(int32 NodeIndex, std::vector<FBFSpatialCacheResult>& Kept)> Collect)
	{
		std::vector<FTransform> Stack;
		return WalkDepthFirst(Graph, 0, 0, [&](int32 NodeIndex, int32 Depth) {
			// Without world transforms no node is asked for its transform and the stack stays
			// empty.
			const FTransform Placement =
				Settings.bWorldTransforms ? AccumulateNodeTransform(Graph.GetSpatialData(NodeIndex), Depth, Stack) : FTransform();
			std::vector<FBFSpatialCacheResult> Kept = QueryNode(Graph, NodeIndex, Settings, Placement);
			return Collect(NodeIndex, Kept);
		});
	}

	int32 CountMatches(const FBFSpatialGraph& Graph, const FQuerySettings& Settings)
	{
		FQuerySettings Counting = Settings;
		// Transforms do not affect the count; the masks and the result limit do, and are kept.
		Counting.bWorldTransforms = false;
		int32 Count = 0;
		CollectMatches(Graph, Counting, [&Count](int32, std::vector<FBFSpatialCacheResult>& Kept) {
			for (const FBFSpatialCacheResult& Record : Kept)
			{
				Count += static_cast<int32>(Record.Entries.size());
			}
			return true;
		});
		return Count;
	}

	void GatherSpatialResults(const FBFSpatialGraph& Graph, const FQuerySettings& Settings, std::vector<FBFSpatialCacheResult>& OutResults)
	{
		if (Settings.bReserve)
		{
			// CountMatches counts entries, not records. A kept record has at least one entry, so
			// the room suffices, at the price of a second walk that asks the nodes for their
			// geometry.
			OutResults.reserve(OutResults.size() + CountMatches(Graph, Settings));
		}
		CollectMatches(Graph, Settings, [&OutResults](int32, std::vector<FBFSpatialCacheResult>& Kept) {
			OutResults.insert(OutResults.end(), std::make_move_iterator(Kept.begin()), std::make_move_iterator(Kept.end()));
			return true;
		});
	}

	void GatherObjects(IBFHasSpatialData* Root, std::vector<FVector2D>& OutCoords, int32 NodeLimit, const FGatherParameters& Parameters)
	{
		// Root and NodeLimit matter only when no graph is given.
		const FBFSpatialGraph Built = Parameters.Graph != nullptr ? FBFSpatialGraph() : Build(Root, NodeLimit);
		const FBFSpatialGraph& Graph = Parameters.Graph != nullptr ? *Parameters.Graph : Built;
		FQuerySettings Settings;
		Settings.IncludeMask = Parameters.IncludeMask;
		Settings.ExcludeMask = Parameters.ExcludeMask;
		OutCoords.reserve(OutCoords.size() + CountMatches(Graph, Settings));
		CollectMatches(Graph, Settings, [&OutCoords](int32, std::vector<FBFSpatialCacheResult>& Kept) {
			// A set per node keeps the merging of repeated points within one node's records: if
			// one node's points end at B and the next node's begin at B, B is appended twice.
			FBFSpatialCacheResultSet Visit;
			Visit.Records = std::move(Kept);
			Visit.CollectNodeCoords(OutCoords);
			return true;
		});
	}

} // namespace BFSpatialGraph
