/*
 * Keeps the half-edge records in a set and, beside it, the keys listed under their full edge.
 * While the twins sit in slots 2k and 2k + 1 and bListsInSlots is set, those lists are implied by
 * the slots and Lists stays empty. The other ways of adding first turn the implied lists into
 * written ones through ListSlots. Adding also drops the next slots, so SetNextSlots has to follow
 * the last add.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFHalfEdgeSet.h"

#include "Platform/Tasks/ParallelFor.h"

#include <cstddef>

namespace
{
	// Lists a twin pair under its full edge; true while that edge holds just the two.
	template <typename FListsByFullEdge>
	bool ListTwins(FListsByFullEdge& Lists, const FBFHalfEdge& First, const FBFHalfEdge& Second)
	{
		std::vector<FBFHalfEdgeKey>& Listed = Lists.FindOrAdd(First.Key.Edge.GetVertexPair());
		Listed.reserve(Listed.size() + 2);
		Listed.push_back(First.Key);
		Listed.push_back(Second.Key);
		return Listed.size() == 2;
	}
}

void FBFHalfEdgeSet::ListSlotPairs(const TSet<FBFHalfEdge, FBFHalfEdgeKeyFuncs>& Records, FFullEdgeLists& OutLists)
{
	OutLists.Reserve(OutLists.Num() + Records.Num() / 2);
	for (int32 Slot = 0; Slot + 1 < Records.GetMaxIndex(); Slot += 2)
	{
		ListTwins(OutLists, Records[FSetElementId(Slot)], Records[FSetElementId(Slot + 1)]);
	}
}

void FBFHalfEdgeSet::ListSlots()
{
	if (bListsInSlots)
	{
		// From here on Lists is what gets read, so the slot pairs are written out once and later
		// calls do nothing.
		bListsInSlots = false;
		ListSlotPairs(Records, Lists);
	}
}

FBFHalfEdgeSet::FFullEdgeLists FBFHalfEdgeSet::MakeFullEdgeLists() const
{
	if (!bListsInSlots)
	{
		return Lists;
	}
	// The implied lists are built into a local map, so a const set stays in its slot form.
	FFullEdgeLists Listed;
	ListSlotPairs(Records, Listed);
	return Listed;
}

void FBFHalfEdgeSet::Add(const FBFHalfEdge& Record)
{
	NextSlots.clear();
	// Has to run before the record goes in: the slot pairs are read from Records, and a newcomer
	// there would be paired up as well.
	ListSlots();
	Records.Add(Record);
	Lists.FindOrAdd(Record.Key.Edge.GetVertexPair()).push_back(Record.Key);
	// A lone record breaks the pairing of slots, and the flag stays false until Reset.
	bTwinSlots = false;
}

void FBFHalfEdgeSet::AddTwins(const FBFHalfEdge& First, const FBFHalfEdge& Second)
{
	NextSlots.clear();
	ListSlots();
	bool bFirstKnown = false;
	bool bSecondKnown = false;
	const FSetElementId FirstId = Records.Add(First, &bFirstKnown);
	const FSetElementId SecondId = Records.Add(Second, &bSecondKnown);
	std::vector<FBFHalfEdgeKey>& Listed = Lists.FindOrAdd(First.Key.Edge.GetVertexPair());
	Listed.reserve(Listed.size() + 2);
	Listed.push_back(First.Key);
	Listed.push_back(Second.Key);
	// The first pair put into an empty set gets slots 0 and 1 and keeps the flag. A replaced
	// record, an odd first slot or a full edge that already had keys clears it.
	bTwinSlots = bTwinSlots && Second.Key == First.Key.GetTwin() && !bFirstKnown && !bSecondKnown && FirstId.AsInteger() % 2 == 0
		&& SecondId.AsInteger() == FirstId.AsInteger() + 1 && Listed.size() == 2;
}

void FBFHalfEdgeSet::AddAllTwins(const std::vector<FBFHalfEdge>& Made)
{
	NextSlots.clear();
	ListSlots();
	bool bRecordsInTwins = true;
	bool bListsOfTwo = true;
	// The two parts share no written state: part 0 fills Records and bRecordsInTwins, part 1 fills
	// Lists and bListsOfTwo. The flags are joined after both have ended.
	ParallelFor("ParallelFor Task", 2, 1, [&](int32 Part) {
		for (std::size_t Index = 0; Index + 1 < Made.size(); Index += 2)
		{
			const FBFHalfEdge& First = Made[Index];
			const FBFHalfEdge& Second = Made[Index + 1];
			if (Part == 0)
			{
				bool bFirstKnown = false;
				bool bSecondKnown = false;
				const FSetElementId FirstId = Records.Add(First, &bFirstKnown);
				const FSetElementId SecondId = Records.Add(Second, &bSecondKnown);
				bRecordsInTwins = bRecordsInTwins && Second.Key == First.Key.GetTwin() && !bFirstKnown && !bSecondKnown
					&& FirstId.AsInteger() % 2 == 0 && SecondId.AsInteger() == FirstId.AsInteger() + 1;
				continue;
			}
			// ListTwins stands on the left so that it still runs, and lists the pair, once
			// bListsOfTwo is false.
			bListsOfTwo = ListTwins(Lists, First, Second) && bListsOfTwo;
		}
	});
	bTwinSlots = bTwinSlots && bRecordsInTwins && bListsOfTwo;
}

void FBFHalfEdgeSet::AddDistinctTwins(const std::vector<FBFHalfEdge>& Made)
{
	NextSlots.clear();
	std::vector<uint32> Hashes(Made.size());
	ParallelFor("ParallelFor Task", static_cast<int32>(Made.size()), 4096, [&](int32 Index) {
		Hashes[static_cast<std::size_t>(Index)] = FBFHalfEdgeKeyFuncs::GetKeyHash(Made[static_cast<std::size_t>(Index)].Key);
	});
	// Into a set without holes that holds only such pairs, the records take consecutive slots.
	const bool bIntoSlots = bTwinSlots && (Records.IsEmpty() || bListsInSlots) && Records.Num() == Records.GetMaxIndex()
		&& Made.size() % 2 == 0;
	// A set filled through AddTwins can have paired slots too, but its lists are already written,
	// so it takes the longer path below.
	if (bIntoSlots)
	{
		bool bRecordsInTwins = true;
		for (std::size_t Index = 0; Index + 1 < Made.size(); Index += 2)
		{
			const FBFHalfEdge& First = Made[Index];
			const FBFHalfEdge& Second = Made[Index + 1];
			Records.AddNewByHash(Hashes[Index], First);
			Records.AddNewByHash(Hashes[Index + 1], Second);
			bRecordsInTwins = bRecordsInTwins && Second.Key == First.Key.GetTwin();
		}
		// Set even when a pair was not made of twins, because ListSlots below writes the lists
		// only while this flag is true.
		bListsInSlots = true;
		if (!bRecordsInTwins)
		{
			ListSlots();
			bTwinSlots = false;
		}
		return;
	}
	ListSlots();
	bool bRecordsInTwins = true;
	bool bListsOfTwo = true;
	ParallelFor("ParallelFor Task", 2, 1, [&](int32 Part) {
		for (std::size_t Index = 0; Index + 1 < Made.size(); Index += 2)
		{
			const FBFHalfEdge& First = Made[Index];
			const FBFHalfEdge& Second = Made[Index + 1];
			if (Part == 0)
			{
				const int32 FirstId = Records.AddNewByHash(Hashes[Index], First);
				const int32 SecondId = Records.AddNewByHash(Hashes[Index + 1], Second);
				bRecordsInTwins = bRecordsInTwins && Second.Key == First.Key.GetTwin() && FirstId % 2 == 0 && SecondId == FirstId + 1;
				continue;
			}
			bListsOfTwo = ListTwins(Lists, First, Second) && bListsOfTwo;
		}
	});
	bTwinSlots = bTwinSlots && bRecordsInTwins && bListsOfTwo;
}

void FBFHalfEdgeSet::Reset()
{
	NextSlots.clear();
	Records.Empty();
	Lists.Empty();
	bTwinSlots = true;
	bListsInSlots = false;
}
