/*
 * Narrows a set of query records in place and flattens it to nodes or coordinates.
 * CollectNodeCoords leaves the choice of nodes to CollectNodes and only maps them to positions, so
 * both give the same nodes in the same order. FilterByAttributes and SetPlacement change Records;
 * the other methods here only read it.
 */
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheResultSet.h"

#include "Source/Brackenfold/Data/BFNodeData.h"

#include <algorithm>

int32 FBFSpatialCacheResultSet::CountEntries() const
{
	int32 Count = 0;
	for (const FBFSpatialCacheResult& Record : Records)
	{
		Count += static_cast<int32>(Record.Entries.size());
	}
	return Count;
}

void FBFSpatialCacheResultSet::FilterByAttributes(uint64 IncludeMask, uint64 ExcludeMask)
{
	// The full mask also lets through a record with no attribute bits, which the bit test alone
	// would reject.
	const bool bIncludeAll = (IncludeMask & 0xFFFFFFFFull) == 0xFFFFFFFFull;
	std::erase_if(Records, [&](const FBFSpatialCacheResult& Record) {
		const bool bIncluded = bIncludeAll || (Record.Attributes & IncludeMask) != 0;
		return !bIncluded || (Record.Attributes & ExcludeMask) != 0 || Record.Entries.empty();
	});
}

void FBFSpatialCacheResultSet::SetPlacement(int32 PlacementIndex, const FTransform& Transform)
{
	for (FBFSpatialCacheResult& Record : Records)
	{
		Record.PlacementIndex = PlacementIndex;
		Record.Transform = Transform;
	}
}

bool FBFSpatialCacheResultSet::CollectNodeCoords(std::vector<FVector2D>& OutCoords, const FCollectOptions& Options) const
{
	if (Options.bReserve)
	{
		// An upper bound, as CollectNodes may skip entries.
		OutCoords.reserve(OutCoords.size() + CountEntries());
	}
	std::vector<const UBFNodeData*> Nodes;
	const bool bHadRecords = CollectNodes(Nodes, Options.RecordLimit);
	for (const UBFNodeData* Node : Nodes)
	{
		OutCoords.push_back(Node->GetNodeCoords());
	}
	return bHadRecords;
}

bool FBFSpatialCacheResultSet::CollectNodes(std::vector<const UBFNodeData*>& OutNodes, int32 RecordLimit) const
{
	if (Records.empty())
	{
		return false;
	}
	// Keeps nodes that were already in OutNodes out of the closing test below.
	const size_t FirstAppended = OutNodes.size();
	const UBFNodeData* FirstNode = nullptr;
	const UBFNodeData* LastNode = nullptr;
	const int32 RecordCount = RecordLimit < 0 ? Num() : std::min(RecordLimit, Num());
	for (int32 RecordIndex = 0; RecordIndex < RecordCount; ++RecordIndex)
	{
		for (const FBFSpatialCacheEntry& Entry : Records[RecordIndex].Entries)
		{
			const UBFNodeData* Node = Entry.Node.Get();
			if (Node == nullptr || Node == LastNode)
			{
				continue;
			}
			OutNodes.push_back(Node);
			FirstNode = FirstNode ? FirstNode : Node;
			LastNode = Node;
		}
	}
	// Records AB, BC, CA push A, B, C, A, and the last A is dropped. A single appended node stays,
	// though it is both first and last.
	if (OutNodes.size() > FirstAppended + 1 && LastNode == FirstNode)
	{
		OutNodes.pop_back();
	}
	return true;
}
