/*
 * Answers two read-only questions about a built graph by node index. One descends from node 0,
 * composing transforms until the target is met; the other climbs parent links towards the root.
 */
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraphServices.h"

#include "Platform/Object/Object.h"

namespace BFSpatialGraph
{
	FTransform ComputeNodeTransform(const FBFSpatialGraph& Graph, int32 TargetNodeIndex)
	{
		if (Graph.IsEmpty())
		{
			return FTransform();
		}
		const auto IsTarget = [TargetNodeIndex](int32 NodeIndex) { return NodeIndex == TargetNodeIndex; };
		FNodeTransformWalk Walk{{}, IsTarget, FTransform()};
		FindNodeTransformRecursive(Graph, 0, Walk, 0);
		return Walk.Output;
	}

	UObject* FindAncestorOfClass(const FBFSpatialGraph& Graph, int32 StartNodeIndex, const UClass* Class)
	{
		// Parents come before their children, so the walk up always ends.
		for (int32 Index = StartNodeIndex; Graph.IsValidIndex(Index); Index = Graph.Nodes[Index].Parent)
		{
			UObject* Object = Graph.Nodes[Index].Object.Get();
			if (Object != nullptr && Class != nullptr && Object->IsA(Class))
			{
				return Object;
			}
			// Enforces that order: a node 5 naming itself as parent ends here, while a parent of
			// -1 ends at the loop condition.
			if (Graph.Nodes[Index].Parent >= Index)
			{
				break;
			}
		}
		return nullptr;
	}
}
