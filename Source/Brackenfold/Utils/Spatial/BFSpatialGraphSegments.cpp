// The segments and points of the polylines below a root, as the key-plan analysis collects them.
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheResult.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"

namespace BFSpatialGraph
{

	namespace
	{
		// The graph is a temporary that ends with the GatherSpatialResults statement, so the
		// PlacementIndex of the returned records has no graph left to refer to. Their Transform is
		// the identity, as bWorldTransforms stays off.
		std::vector<FBFSpatialCacheResult> GatherRecords(IBFHasSpatialData* Root, int32 NodeLimit, uint64 IncludeMask, uint64 ExcludeMask)
		{
			FQuerySettings Settings;
			Settings.IncludeMask = IncludeMask;
			Settings.ExcludeMask = ExcludeMask;
			std::vector<FBFSpatialCacheResult> Records;
			GatherSpatialResults(Build(Root, NodeLimit), Settings, Records);
			return Records;
		}
	} // namespace

	std::vector<FSegmentRecord> GatherSegments(IBFHasSpatialData* Root, int32 NodeLimit, uint64 IncludeMask, uint64 ExcludeMask)
	{
		std::vector<FSegmentRecord> Segments;
		for (const FBFSpatialCacheResult& Record : GatherRecords(Root, NodeLimit, IncludeMask, ExcludeMask))
		{
			auto* Polyline = Cast<UBFPolyLineData>(Record.Owner.Get());
			// A record with three or more entries is passed over whole, not split into segments.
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

	// Points are listed without merging: records AB and BC give A, B, B, C. A node that is gone is
	// skipped while the rest of its record is kept, whereas GatherSegments drops the whole record.
	std::vector<FVector2D> GatherPoints(IBFHasSpatialData* Root, int32 NodeLimit, uint64 IncludeMask, uint64 ExcludeMask)
	{
		std::vector<FVector2D> Points;
		for (const FBFSpatialCacheResult& Record : GatherRecords(Root, NodeLimit, IncludeMask, ExcludeMask))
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
