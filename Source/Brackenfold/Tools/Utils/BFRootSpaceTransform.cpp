#include "Source/Brackenfold/Tools/Utils/BFRootSpaceTransform.h"

#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"

namespace BFRootSpaceTransform
{
	// A graph built with a node limit holds the first nodes of the whole graph with the same links,
	// only its first Limit nodes expanded. Every node of the target is a child of a node listed
	// before the target's first one (once that one is expanded the target is visited and no longer
	// listed), and a node's parents come before it. So when the first node of the target lies
	// within the limit, each of its nodes is in the smaller graph on the same path, and the walk
	// meets the same one first.
	FTransform Find(IBFHasSpatialData* Root, const UObject* Target)
	{
		if (Root == nullptr || Target == nullptr)
		{
			return FTransform();
		}
		for (int32 Limit = 4;; Limit *= 4)
		{
			const FBFSpatialGraph Graph = BFSpatialGraph::Build(Root, Limit, /*bFollowReferences=*/true);
			const int32 First = Graph.FindNode(Target);
			if ((First >= 0 && First <= Limit) || Graph.Num() <= Limit)
			{
				return BFSpatialGraph::GetRootSpaceTransform(Graph, Target);
			}
		}
	}
}
