// FBFHalfEdgeSet: the half-edges of a key-plan pipeline's simplified plan, with the half-edges of
// each full edge.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFHalfEdge.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFGuidPairKey.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFPlanEdge.h"

#include <utility>
#include <vector>

struct FBFHalfEdgeSet
{
	// By the full edge's unordered vertex pair, its half-edge keys in the order added.
	using FFullEdgeLists = TMap<FBFGuidPairKey, std::vector<FBFHalfEdgeKey>, TBFUnorderedGuidPairMapKeyFuncs<std::vector<FBFHalfEdgeKey>>>;

	// Replaces a record of the same key; lists the key under its full edge.
	void Add(const FBFHalfEdge& Record);
	// Add for both half-edges of one full edge, the full edge looked up once.
	void AddTwins(const FBFHalfEdge& First, const FBFHalfEdge& Second);
	// AddTwins for each pair of Made in order (a record at an even index, its twin after it): the
	// records and the full edges' lists are filled side by side, with the same result.
	void AddAllTwins(const std::vector<FBFHalfEdge>& Made);
	// AddAllTwins for pairs whose full edges are distinct, none of them in the set yet and none
	// running from a vertex to itself, so that no key is there already: the keys are hashed in
	// parallel and no record is looked for before it is added. While the set holds nothing else,
	// each full edge's list is the pair of slots its twins went to, and no list is written.
	void AddDistinctTwins(const std::vector<FBFHalfEdge>& Made);
	void Reset();

	[[nodiscard]] const FBFHalfEdge* Find(const FBFHalfEdgeKey& Key) const { return Records.Find(Key); }

	// Whether the records came in twins, each pair new, through AddTwins alone: then the records in
	// slots 2k and 2k + 1 are the two half-edges of one full edge, and that edge lists just those.
	[[nodiscard]] bool HasTwinSlots() const { return bTwinSlots; }

	// Calls Visit with each half-edge key listed under the full edge of the vertex pair (either
	// order), in the order added; none for a pair without a full edge.
	template <typename FVisit>
	void ForEachSibling(const FBFGuidPairKey& FullEdge, FVisit&& Visit) const
	{
		if (bListsInSlots)
		{
			const FSetElementId Id = Records.FindId(FBFHalfEdgeKey(FBFPlanEdge(FullEdge.First, FullEdge.Second), 1));
			const FSetElementId First(Id.AsInteger() & ~1);
			const FSetElementId Second(First.AsInteger() + 1);
			if (Id.IsValidId() && Records.IsValidId(First) && Records.IsValidId(Second))
			{
				Visit(Records[First].Key);
				Visit(Records[Second].Key);
			}
			return;
		}
		if (const std::vector<FBFHalfEdgeKey>* Listed = Lists.Find(FullEdge))
		{
			for (const FBFHalfEdgeKey& Key : *Listed)
			{
				Visit(Key);
			}
		}
	}
	// How many full edges have a list.
	[[nodiscard]] int32 NumFullEdges() const { return bListsInSlots ? Records.Num() / 2 : Lists.Num(); }
	// Every full edge's list, in the order the full edges were first added.
	[[nodiscard]] FFullEdgeLists MakeFullEdgeLists() const;

	// By slot, the slot of each record's next one (as FindId of its Next gives it), when the adder
	// knew them; empty otherwise. Every add and Reset drop them.
	[[nodiscard]] const std::vector<int32>& GetNextSlots() const { return NextSlots; }
	void SetNextSlots(std::vector<int32> Slots) { NextSlots = std::move(Slots); }

	TSet<FBFHalfEdge, FBFHalfEdgeKeyFuncs> Records;

private:
	// Lists each pair of slots (2k, 2k + 1) under the full edge of the first, as AddAllTwins would.
	static void ListSlotPairs(const TSet<FBFHalfEdge, FBFHalfEdgeKeyFuncs>& Records, FFullEdgeLists& OutLists);
	// Writes the lists that the slots stand for, before anything else is added.
	void ListSlots();

	FFullEdgeLists Lists;
	bool bTwinSlots = true;
	// Every record came through AddDistinctTwins into consecutive slots, twins side by side, so the
	// lists are the slot pairs and Lists is empty.
	bool bListsInSlots = false;
	std::vector<int32> NextSlots;
};
