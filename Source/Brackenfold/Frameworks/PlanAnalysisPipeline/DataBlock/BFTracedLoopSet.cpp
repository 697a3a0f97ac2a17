/*
 * Stores closed loops and maps half-edges back to them by element id. Loops arrive either on their
 * own, through AddLoop or AddBoundedLoop, or as walks, where BeginWalks must come first because
 * AddWalkedLoop names half-edges by their slot.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFTracedLoopSet.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFHalfEdgeSet.h"

#include <utility>

void FBFTracedLoopSet::AddLoop(FBFPlanarEdgeLoop Loop, const FBFHalfEdgeSet& HalfEdges, const FPositionLookup& PositionOf)
{
	for (const FBFHalfEdgeKey& Key : Loop.Key.HalfEdges)
	{
		// A half-edge without a record still adds its key's tail to the bounds.
		const FBFHalfEdge* Record = HalfEdges.Find(Key);
		Loop.Bounds += PositionOf(Record != nullptr ? Record->Origin : Key.GetTail());
	}
	AddBoundedLoop(std::move(Loop));
}

void FBFTracedLoopSet::AddBoundedLoop(FBFPlanarEdgeLoop Loop)
{
	bAddedOnTheirOwn = true;
	const FSetElementId Id = Loops.Add(std::move(Loop));
	// Loop has been moved from, so the keys are read from the stored element.
	for (const FBFHalfEdgeKey& Key : Loops[Id].Key.HalfEdges)
	{
		LoopByHalfEdge.Add(Key, Id);
	}
}

void FBFTracedLoopSet::BeginWalks(const FBFHalfEdgeSet& HalfEdges)
{
	WalkedOver = &HalfEdges;
	LoopByHalfEdge.BindSlots(HalfEdges);
	WalkedSlots.reserve(static_cast<std::size_t>(HalfEdges.Records.Num()));
}

void FBFTracedLoopSet::ReserveWalks(int32 NumLoops)
{
	Loops.Reserve(Loops.Num() + NumLoops);
	WalkStarts.reserve(static_cast<std::size_t>(Loops.GetMaxIndex() + NumLoops) + 1);
}

void FBFTracedLoopSet::AddWalkedLoop(FBFPlanarEdgeLoop Loop, uint32 KeyHash, std::span<const int32> Slots)
{
	const FBFEdgeLoopKey& Key = Loop.Key;
	const FSetElementId Id = Loops.EmplaceByHash(KeyHash, Key, nullptr, std::move(Loop));
	const std::size_t Index = static_cast<std::size_t>(Id.AsInteger());
	// Entry Index is the loop's start and Index + 1 its end. Loop 0 with 4 slots gives {0, 4}; if
	// loop 2 follows with 3 slots, the entries become {0, 4, 4, 7}, so id 1 reads as empty. Adding
	// a lower id later would overwrite its neighbour's start.
	if (WalkStarts.size() <= Index + 1)
	{
		WalkStarts.resize(Index + 2, WalkedSlots.size());
	}
	WalkStarts[Index] = WalkedSlots.size();
	for (const int32 Slot : Slots)
	{
		LoopByHalfEdge.AddBySlot(Slot, Id);
		WalkedSlots.push_back(Slot);
	}
	WalkStarts[Index + 1] = WalkedSlots.size();
}

const FBFPlanarEdgeLoop* FBFTracedLoopSet::FindLoop(const FBFHalfEdgeKey& HalfEdge) const
{
	const FSetElementId* Id = LoopByHalfEdge.Find(HalfEdge);
	return Id != nullptr ? &Loops[*Id] : nullptr;
}

std::span<const int32> FBFTracedLoopSet::GetWalkedSlots(FSetElementId Loop) const
{
	const std::size_t Index = static_cast<std::size_t>(Loop.AsInteger());
	// A loop added on its own after the last walk has no end entry here.
	if (Index + 1 >= WalkStarts.size())
	{
		return {};
	}
	return std::span<const int32>(WalkedSlots).subspan(WalkStarts[Index], WalkStarts[Index + 1] - WalkStarts[Index]);
}

void FBFTracedLoopSet::Reset()
{
	Loops.Empty();
	LoopByHalfEdge.Empty();
	WalkedSlots.clear();
	WalkStarts.clear();
	WalkedOver = nullptr;
	bAddedOnTheirOwn = false;
}
