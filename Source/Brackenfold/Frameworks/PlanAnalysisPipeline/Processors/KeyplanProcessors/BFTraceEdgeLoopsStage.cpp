#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFTraceEdgeLoopsStage.h"

#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanAnalysisData.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <optional>
#include <vector>

namespace
{
	// What a walk reads of each record, by slot, worked out for every record at once: the slot of
	// its next half-edge (INDEX_NONE when that is no record), its key's hash and its origin's point.
	struct FRecordSteps
	{
		std::vector<int32> NextSlots;
		std::vector<uint32> KeyHashes;
		std::vector<FVector2D> Origins;
	};

	FRecordSteps MakeSteps(const FBFHalfEdgeSet& HalfEdges, const FBFPlanarGraph& Graph)
	{
		const TSet<FBFHalfEdge, FBFHalfEdgeKeyFuncs>& Records = HalfEdges.Records;
		const std::size_t Slots = static_cast<std::size_t>(Records.GetMaxIndex());
		FRecordSteps Steps{std::vector<int32>(Slots, INDEX_NONE), std::vector<uint32>(Slots, 0), std::vector<FVector2D>(Slots)};
		const bool bNextSlotsKnown = HalfEdges.GetNextSlots().size() == Slots;
		ParallelFor("ParallelFor Task", static_cast<int32>(Slots), 1024, [&](int32 Slot) {
			const FSetElementId Id(Slot);
			if (!Records.IsValidId(Id))
			{
				return;
			}
			const FBFHalfEdge& Record = Records[Id];
			const std::size_t Index = static_cast<std::size_t>(Slot);
			Steps.NextSlots[Index] = bNextSlotsKnown ? HalfEdges.GetNextSlots()[Index] : Records.FindId(Record.Next).AsInteger();
			Steps.KeyHashes[Index] = GetTypeHash(Record.Key);
			Steps.Origins[Index] = Graph.GetPoint(Record.Origin);
		});
		return Steps;
	}

	// The walk from the record in the slot back to it; none when it does not close within the
	// number of half-edges or meets a next half-edge that is not in the set. Each step's record
	// slot goes to OutSlots; Keys is a buffer kept from walk to walk, so the loop's keys are
	// allocated once.
	std::optional<FBFPlanarEdgeLoop> Walk(const FBFHalfEdgeSet& HalfEdges, const FRecordSteps& Steps, int32 StartSlot,
		std::vector<int32>& OutSlots, std::vector<FBFHalfEdgeKey>& Keys)
	{
		OutSlots.clear();
		Keys.clear();
		const FBFHalfEdgeKey& Start = HalfEdges.Records[FSetElementId(StartSlot)].Key;
		Keys.push_back(Start);
		const int32 Limit = HalfEdges.Records.Num();
		int32 Current = StartSlot;
		for (int32 Step = 0; Step < Limit; ++Step)
		{
			OutSlots.push_back(Current);
			const FBFHalfEdge& Record = HalfEdges.Records[FSetElementId(Current)];
			if (Record.Next == Start)
			{
				FBFPlanarEdgeLoop Loop;
				Loop.Key.HalfEdges.assign(Keys.begin(), Keys.end());
				return Loop;
			}
			Current = Steps.NextSlots[static_cast<std::size_t>(Current)];
			if (Current == INDEX_NONE)
			{
				return std::nullopt;
			}
			Keys.push_back(Record.Next);
		}
		return std::nullopt;
	}

	// A walked loop with its box grown, its key's hash and its records' slots in loop order.
	struct FWalkedLoop
	{
		std::optional<FBFPlanarEdgeLoop> Loop;
		uint32 KeyHash = 0;
		std::vector<int32> Slots;
	};

	// The walk from StartSlot, with the box of the half-edges' origins and the loop key's hash:
	// each key's hash is that of the record it names.
	void WalkFrom(const FBFHalfEdgeSet& HalfEdges, const FRecordSteps& Steps, int32 StartSlot, FWalkedLoop& Out,
		std::vector<FBFHalfEdgeKey>& Keys)
	{
		Out.Loop = Walk(HalfEdges, Steps, StartSlot, Out.Slots, Keys);
		if (!Out.Loop)
		{
			return;
		}
		for (std::size_t Index = 0; Index < Out.Slots.size(); ++Index)
		{
			const std::size_t Slot = static_cast<std::size_t>(Out.Slots[Index]);
			Out.Loop->Bounds += Steps.Origins[Slot];
			Out.KeyHash = Index == 0 ? Steps.KeyHashes[Slot] : HashCombine(Out.KeyHash, Steps.KeyHashes[Slot]);
		}
	}

	// When every record names another record as next and none is named twice, the next slots form
	// cycles, and a walk over the records in slot order starts each loop at its cycle's lowest slot:
	// those slots in order, found by doubling the reach of each slot's lowest slot ahead. A round
	// that lowers no slot's lowest one ends the doubling: from then on each slot's lowest one is at
	// most that of the slot its reach lands on, so no later round lowers one either, and the rounds
	// follow the longest loop rather than the number of records. None when the records form no such
	// cycles. OutRounds counts the rounds.
	std::optional<std::vector<int32>> LoopStarts(
		const TSet<FBFHalfEdge, FBFHalfEdgeKeyFuncs>& Records, const FRecordSteps& Steps, int32& OutRounds)
	{
		OutRounds = 0;
		const int32 Slots = Records.GetMaxIndex();
		std::vector<std::atomic<uint8>> Named(static_cast<std::size_t>(Slots));
		std::atomic<bool> bCycles = true;
		ParallelFor("ParallelFor Task", Slots, 4096, [&](int32 Slot) {
			if (!Records.IsValidId(FSetElementId(Slot)))
			{
				return;
			}
			const int32 Next = Steps.NextSlots[static_cast<std::size_t>(Slot)];
			if (Next == INDEX_NONE || Named[static_cast<std::size_t>(Next)].exchange(1, std::memory_order_relaxed) != 0)
			{
				bCycles.store(false, std::memory_order_relaxed);
			}
		});
		if (!bCycles)
		{
			return std::nullopt;
		}
		std::vector<int32> Lowest(static_cast<std::size_t>(Slots));
		std::iota(Lowest.begin(), Lowest.end(), 0);
		std::vector<int32> Ahead = Steps.NextSlots;
		std::vector<int32> NextLowest(Lowest.size());
		std::vector<int32> NextAhead(Ahead.size(), INDEX_NONE);
		for (int64 Reach = 1; Reach < static_cast<int64>(Records.Num()); Reach *= 2)
		{
			std::atomic<bool> bLowered = false;
			ParallelFor("ParallelFor Task", Slots, 4096, [&](int32 Slot) {
				const std::size_t Index = static_cast<std::size_t>(Slot);
				if (Ahead[Index] == INDEX_NONE)
				{
					return;
				}
				const std::size_t Far = static_cast<std::size_t>(Ahead[Index]);
				NextLowest[Index] = std::min(Lowest[Index], Lowest[Far]);
				NextAhead[Index] = Ahead[Far];
				if (NextLowest[Index] != Lowest[Index])
				{
					bLowered.store(true, std::memory_order_relaxed);
				}
			});
			++OutRounds;
			std::swap(Lowest, NextLowest);
			std::swap(Ahead, NextAhead);
			if (!bLowered)
			{
				break;
			}
		}
		std::vector<int32> Starts;
		for (int32 Slot = 0; Slot < Slots; ++Slot)
		{
			if (Records.IsValidId(FSetElementId(Slot)) && Lowest[static_cast<std::size_t>(Slot)] == Slot)
			{
				Starts.push_back(Slot);
			}
		}
		return Starts;
	}
}

bool FBFTraceEdgeLoopsStage::Execute(UBFBaseDataObject*)
{
	if (!Data->bTopologyChanged)
	{
		return true;
	}
	FBFTracedLoopSet& Traced = Data->TracedLoops;
	Traced.Reset();
	const FBFHalfEdgeSet& HalfEdges = Data->HalfEdges;
	const TSet<FBFHalfEdge, FBFHalfEdgeKeyFuncs>& Records = HalfEdges.Records;
	Traced.BeginWalks(HalfEdges);
	const FRecordSteps Steps = MakeSteps(HalfEdges, Data->GetCurrentInputSet().Graph);
	// Where the loops are known to close, they are walked in parallel and added in order.
	LastRounds = 0;
	if (const std::optional<std::vector<int32>> Starts = LoopStarts(Records, Steps, LastRounds))
	{
		std::vector<FWalkedLoop> Walked(Starts->size());
		Traced.ReserveWalks(static_cast<int32>(Starts->size()));
		ParallelFor("ParallelFor Task", static_cast<int32>(Starts->size()), 256, [&](int32 Index) {
			thread_local std::vector<FBFHalfEdgeKey> WalkKeys;
			WalkFrom(HalfEdges, Steps, (*Starts)[static_cast<std::size_t>(Index)], Walked[static_cast<std::size_t>(Index)], WalkKeys);
		});
		for (FWalkedLoop& Loop : Walked)
		{
			if (!Loop.Loop)
			{
				BF_REPORT_FAILED_ASSERTION("A half-edge walk does not return to its start; the plan is rebuilt on the next run");
				bAborted = true;
				Data->bForceRebuild = true;
				return true;
			}
			Traced.AddWalkedLoop(std::move(*Loop.Loop), Loop.KeyHash, Loop.Slots);
		}
		return true;
	}
	// The records whose half-edge lies in a traced loop, by slot: the walks meet each at most once.
	std::vector<bool> InLoop(static_cast<std::size_t>(Records.GetMaxIndex()), false);
	FWalkedLoop Walked;
	std::vector<FBFHalfEdgeKey> Keys;
	for (auto Record = Records.CreateConstIterator(); Record; ++Record)
	{
		if (InLoop[static_cast<std::size_t>(Record.GetId().AsInteger())])
		{
			continue;
		}
		WalkFrom(HalfEdges, Steps, Record.GetId().AsInteger(), Walked, Keys);
		if (!Walked.Loop)
		{
			BF_REPORT_FAILED_ASSERTION("A half-edge walk does not return to its start; the plan is rebuilt on the next run");
			bAborted = true;
			Data->bForceRebuild = true;
			return true;
		}
		for (const int32 Slot : Walked.Slots)
		{
			InLoop[static_cast<std::size_t>(Slot)] = true;
		}
		Traced.AddWalkedLoop(std::move(*Walked.Loop), Walked.KeyHash, Walked.Slots);
	}
	return true;
}
