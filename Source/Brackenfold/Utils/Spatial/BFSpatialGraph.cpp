#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"

#include "Platform/Core/Containers/Set.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/Object.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialData.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheResultSet.h"

#include <algorithm>

int32 FBFSpatialGraph::FindNode(const UObject* Object) const
{
	if (Object == nullptr)
	{
		return -1;
	}
	for (int32 Index = 0; Index < static_cast<int32>(Nodes.size()); ++Index)
	{
		if (Nodes[Index].Object.Get() == Object)
		{
			return Index;
		}
	}
	return -1;
}

IBFHasSpatialData* FBFSpatialGraph::GetSpatialData(int32 NodeIndex) const
{
	if (NodeIndex < 0 || NodeIndex >= static_cast<int32>(Nodes.size()))
	{
		return nullptr;
	}
	return Cast<IBFHasSpatialData>(Nodes[NodeIndex].Object.Get());
}

FTransform FBFSpatialGraph::GetWorldTransform(int32 NodeIndex) const
{
	FTransform World;
	for (int32 Index = NodeIndex; Index >= 0 && Index < static_cast<int32>(Nodes.size()); Index = Nodes[Index].Parent)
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
	for (int32 Index = NodeIndex; Index >= 0 && Index < static_cast<int32>(Nodes.size()); Index = Nodes[Index].Parent)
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

	FBFSpatialGraph Build(IBFHasSpatialData* Root, int32 DepthLimit)
	{
		FBFSpatialGraph Graph;
		UObject* RootObject = CastDetail::ToObject(Root);
		if (RootObject == nullptr)
		{
			return Graph;
		}
		TSet<const UObject*> Listed;
		Listed.Add(RootObject);
		Graph.Nodes.push_back(FBFSpatialGraphNode{RootObject, -1, 0, -1});
		std::vector<int32> Depths{0};
		std::vector<IBFHasSpatialData*> Children;
		for (int32 Index = 0; Index < static_cast<int32>(Graph.Nodes.size()); ++Index)
		{
			if (DepthLimit >= 0 && Depths[Index] >= DepthLimit)
			{
				continue;
			}
			IBFHasSpatialData* Spatial = Graph.GetSpatialData(Index);
			Children.clear();
			if (Spatial == nullptr || Spatial->GetSpatialChildren(Children) != IBFHasSpatialData::HasSpatialChildren)
			{
				continue;
			}
			for (IBFHasSpatialData* Child : Children)
			{
				UObject* ChildObject = CastDetail::ToObject(Child);
				if (ChildObject == nullptr || Listed.Contains(ChildObject))
				{
					continue;
				}
				Listed.Add(ChildObject);
				if (Graph.Nodes[Index].FirstChild < 0)
				{
					Graph.Nodes[Index].FirstChild = static_cast<int32>(Graph.Nodes.size());
				}
				++Graph.Nodes[Index].ChildCount;
				Graph.Nodes.push_back(FBFSpatialGraphNode{ChildObject, -1, 0, Index});
				Depths.push_back(Depths[Index] + 1);
			}
		}
		return Graph;
	}

	FTransform FindObjectTransform(IBFHasSpatialData* Root, const UObject* Object)
	{
		const FBFSpatialGraph Graph = Build(Root);
		const int32 Node = Graph.FindNode(Object);
		return Node < 0 ? FTransform() : Graph.GetWorldTransform(Node);
	}

	namespace
	{
		// The node's own records that pass the masks, stamped with the node's index and Transform.
		FBFSpatialCacheResultSet GatherNodeRecords(
			const FBFSpatialGraph& Graph, int32 NodeIndex, uint64 IncludeMask, uint64 ExcludeMask, const FTransform& Transform)
		{
			FBFSpatialCacheResultSet Own;
			if (const IBFHasSpatialData* Spatial = Graph.GetSpatialData(NodeIndex))
			{
				Spatial->GetSpatialGeometry(Own.Records);
				Own.FilterByAttributes(IncludeMask, ExcludeMask);
				Own.SetPlacement(NodeIndex, Transform);
			}
			return Own;
		}
	} // namespace

	bool VisitRecursive(const FBFSpatialGraph& Graph, int32 NodeIndex, const std::function<bool(int32 NodeIndex)>& Visit)
	{
		if (!Visit(NodeIndex))
		{
			return false;
		}
		const FBFSpatialGraphNode& Node = Graph.Nodes[NodeIndex];
		for (int32 Child = 0; Child < Node.ChildCount; ++Child)
		{
			if (!VisitRecursive(Graph, Node.FirstChild + Child, Visit))
			{
				return false;
			}
		}
		return true;
	}

	void GatherSpatialResults(const FBFSpatialGraph& Graph, const FGatherOptions& Options, std::vector<FBFSpatialCacheResult>& OutResults)
	{
		if (Graph.IsEmpty())
		{
			return;
		}
		VisitRecursive(Graph, 0, [&](int32 NodeIndex) {
			FBFSpatialCacheResultSet Own =
				GatherNodeRecords(Graph, NodeIndex, Options.IncludeMask, Options.ExcludeMask, Graph.GetWorldTransform(NodeIndex));
			const int32 Count = Options.RecordLimit < 0 ? Own.Num() : std::min(Options.RecordLimit, Own.Num());
			if (Options.bReserve)
			{
				OutResults.reserve(OutResults.size() + Count);
			}
			OutResults.insert(OutResults.end(), std::make_move_iterator(Own.Records.begin()), std::make_move_iterator(Own.Records.begin() + Count));
			return true;
		});
	}

	void GatherObjects(IBFHasSpatialData* Root, std::vector<FVector2D>& OutCoords, int32 DepthLimit, const FGatherParameters& Parameters)
	{
		const FBFSpatialGraph Built = Parameters.Graph != nullptr ? FBFSpatialGraph() : Build(Root, DepthLimit);
		const FBFSpatialGraph& Graph = Parameters.Graph != nullptr ? *Parameters.Graph : Built;
		if (Graph.IsEmpty())
		{
			return;
		}
		VisitRecursive(Graph, 0, [&](int32 NodeIndex) {
			GatherNodeRecords(Graph, NodeIndex, Parameters.IncludeMask, Parameters.ExcludeMask, FTransform()).CollectNodeCoords(OutCoords);
			return true;
		});
	}

} // namespace BFSpatialGraph
