#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraphServices.h"

#include "Platform/Object/Object.h"

namespace BFSpatialGraph
{
	FTransform ComputeNodeTransform(const FBFSpatialGraph& Graph, int32 TargetNodeIndex)
	{
		FTransform Output;
		if (Graph.IsEmpty())
		{
			return Output;
		}
		std::vector<FTransform> Stack;
		WalkDepthFirst(Graph, 0, 0, [&](int32 NodeIndex, int32 Depth) {
			const FTransform Transform = AccumulateNodeTransform(Graph.GetSpatialData(NodeIndex), Depth, Stack);
			if (NodeIndex != TargetNodeIndex)
			{
				return true;
			}
			Output = Transform;
			return false;
		});
		return Output;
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
			if (Graph.Nodes[Index].Parent >= Index)
			{
				break;
			}
		}
		return nullptr;
	}
}
