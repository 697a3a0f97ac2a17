/*
 * Answers which loop a half-edge belongs to from two tables: a loop listed by key comes first,
 * then the loop stored at the slot that the bound set gives the key's record.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFHalfEdgeLoopIndex.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFHalfEdgeSet.h"

void FBFHalfEdgeLoopIndex::BindSlots(const FBFHalfEdgeSet& HalfEdges)
{
	Slots = &HalfEdges;
	BySlot.assign(static_cast<std::size_t>(HalfEdges.Records.GetMaxIndex()), FSetElementId());
}

void FBFHalfEdgeLoopIndex::Empty()
{
	Slots = nullptr;
	BySlot.clear();
	ByKey.Empty();
}

const FSetElementId* FBFHalfEdgeLoopIndex::Find(const FBFHalfEdgeKey& HalfEdge) const
{
	if (const FSetElementId* Listed = ByKey.Find(HalfEdge))
	{
		return Listed;
	}
	if (Slots == nullptr)
	{
		return nullptr;
	}
	const FSetElementId Record = Slots->Records.FindId(HalfEdge);
	// A record added after BindSlots can have a slot past the table's end, which counts as not
	// listed.
	if (!Record.IsValidId() || static_cast<std::size_t>(Record.AsInteger()) >= BySlot.size())
	{
		return nullptr;
	}
	const FSetElementId& Loop = BySlot[static_cast<std::size_t>(Record.AsInteger())];
	return Loop.IsValidId() ? &Loop : nullptr;
}
