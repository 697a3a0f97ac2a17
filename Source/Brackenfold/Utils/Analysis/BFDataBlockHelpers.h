// Helpers over the maps and sets of the analysis data blocks.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

#include <vector>

namespace BFDataBlockHelpers
{
// The destination's selection becomes the source's, and the source's entry of every selected id
// is added to the destination's entries. A selected id without a source entry is reported and
// skipped.
template <typename EntryType>
void CopySelectedEntries(TSet<FGuid>& DestinationSelected, TMap<FGuid, EntryType>& DestinationEntries,
	const TSet<FGuid>& SourceSelected, const TMap<FGuid, EntryType>& SourceEntries)
{
	DestinationSelected = SourceSelected;
	for (const FGuid& Id : SourceSelected)
	{
		if (const EntryType* Entry = SourceEntries.Find(Id))
		{
			DestinationEntries.Add(Id, *Entry);
		}
		else
		{
			BF_REPORT_FAILED_ASSERTION("Selected id %s has no entry to copy", Id.ToString().c_str());
		}
	}
}

// Every edge, in the set's order, whose start or end is the node. The pointers stay valid while
// the set is not changed.
template <typename EdgeSetType>
auto FindEdgesTouchingNode(const EdgeSetType& Edges, const FGuid& NodeId)
{
	using EdgeType = typename EdgeSetType::ElementType;
	std::vector<const EdgeType*> Touching;
	for (const EdgeType& Edge : Edges)
	{
		if (Edge.StartNodeId == NodeId || Edge.EndNodeId == NodeId)
		{
			Touching.push_back(&Edge);
		}
	}
	return Touching;
}
}
