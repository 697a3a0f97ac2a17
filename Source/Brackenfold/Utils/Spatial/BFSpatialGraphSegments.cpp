// The segments and points of the polylines below a root, as the key-plan analysis collects them.
#include "Platform/Object/Casts.h"
#include "Platform/Object/ObjectHash.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheResult.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"

namespace BFSpatialGraph
{

	namespace
	{
		// The graph below the root. A root that keeps no list of spatial children (a key plan) has
		// its direct inner objects with spatial data that are not being deleted, in object order.
		FBFSpatialGraph BuildBelow(IBFHasSpatialData* Root, int32 DepthLimit)
		{
			FBFSpatialGraph Graph = Build(Root, DepthLimit);
			std::vector<IBFHasSpatialData*> Listed;
			if (Graph.IsEmpty() || DepthLimit == 0 || Root->GetSpatialChildren(Listed) == IBFHasSpatialData::HasSpatialChildren)
			{
				return Graph;
			}
			ForEachObjectWithOuter(
				Graph.Nodes[0].Object.Get(),
				[&Graph](UObject* Inner) {
					const IBFDeleteableData* Deleteable = Cast<IBFDeleteableData>(Inner);
					if (Cast<IBFHasSpatialData>(Inner) != nullptr && (Deleteable == nullptr || !Deleteable->IsBeingDeleted()))
					{
						Graph.Nodes.push_back(FBFSpatialGraphNode{Inner, -1, 0, 0});
					}
				},
				/*bIncludeNestedObjects=*/false);
			Graph.Nodes[0].ChildCount = static_cast<int32>(Graph.Nodes.size()) - 1;
			Graph.Nodes[0].FirstChild = Graph.Nodes[0].ChildCount > 0 ? 1 : -1;
			return Graph;
		}

		std::vector<FBFSpatialCacheResult> GatherRecords(IBFHasSpatialData* Root, int32 DepthLimit, uint64 IncludeMask, uint64 ExcludeMask)
		{
			FGatherOptions Options;
			Options.IncludeMask = IncludeMask;
			Options.ExcludeMask = ExcludeMask;
			std::vector<FBFSpatialCacheResult> Records;
			GatherSpatialResults(BuildBelow(Root, DepthLimit), Options, Records);
			return Records;
		}
	} // namespace

	std::vector<FSegmentRecord> GatherSegments(IBFHasSpatialData* Root, int32 DepthLimit, uint64 IncludeMask, uint64 ExcludeMask)
	{
		std::vector<FSegmentRecord> Segments;
		for (const FBFSpatialCacheResult& Record : GatherRecords(Root, DepthLimit, IncludeMask, ExcludeMask))
		{
			auto* Polyline = Cast<UBFPolyLineData>(Record.Owner.Get());
			if (Polyline == nullptr || Record.Entries.size() != 2)
			{
				continue;
			}
			UBFNodeData* First = Record.Entries[0].Node.Get();
			UBFNodeData* Second = Record.Entries[1].Node.Get();
			if (First != nullptr && Second != nullptr)
			{
				Segments.push_back(FSegmentRecord{Polyline, First, Second});
			}
		}
		return Segments;
	}

	std::vector<FVector2D> GatherPoints(IBFHasSpatialData* Root, int32 DepthLimit, uint64 IncludeMask, uint64 ExcludeMask)
	{
		std::vector<FVector2D> Points;
		for (const FBFSpatialCacheResult& Record : GatherRecords(Root, DepthLimit, IncludeMask, ExcludeMask))
		{
			for (const FBFSpatialCacheEntry& Entry : Record.Entries)
			{
				if (const UBFNodeData* Node = Entry.Node.Get())
				{
					Points.push_back(Node->GetNodeCoords());
				}
			}
		}
		return Points;
	}

} // namespace BFSpatialGraph
