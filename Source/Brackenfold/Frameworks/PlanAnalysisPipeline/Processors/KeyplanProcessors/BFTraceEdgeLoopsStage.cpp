#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFTraceEdgeLoopsStage.h"

#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanAnalysisData.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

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
		ParallelFor("ParallelFor Task", static_cast<int32>(Slots), 1024, [&](int32 Slot) {
			const FSetElementId Id(Slot);
			if (!Records.IsValidId(Id))
			{
				return;
			}
			const FBFHalfEdge& Record = Records[Id];
			const std::size_t Index = static_cast<std::size_t>(Slot);
			Steps.NextSlots[Index] = Records.FindId(Record.Next).AsInteger();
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
	// The records whose half-edge lies in a traced loop, by slot: the walks meet each at most once.
	std::vector<bool> InLoop(static_cast<std::size_t>(Records.GetMaxIndex()), false);
	std::vector<int32> Slots;
	std::vector<FBFHalfEdgeKey> Keys;
	for (auto Record = Records.CreateConstIterator(); Record; ++Record)
	{
		if (InLoop[static_cast<std::size_t>(Record.GetId().AsInteger())])
		{
			continue;
		}
		std::optional<FBFPlanarEdgeLoop> Loop = Walk(HalfEdges, Steps, Record.GetId().AsInteger(), Slots, Keys);
		if (!Loop)
		{
			BF_REPORT_FAILED_ASSERTION("A half-edge walk does not return to its start; the plan is rebuilt on the next run");
			bAborted = true;
			Data->bForceRebuild = true;
			return true;
		}
		// The box of the half-edges' origins, and the loop key's hash: each key's hash is that of the
		// record it names.
		uint32 KeyHash = 0;
		for (std::size_t Index = 0; Index < Slots.size(); ++Index)
		{
			const std::size_t Slot = static_cast<std::size_t>(Slots[Index]);
			InLoop[Slot] = true;
			Loop->Bounds += Steps.Origins[Slot];
			KeyHash = Index == 0 ? Steps.KeyHashes[Slot] : HashCombine(KeyHash, Steps.KeyHashes[Slot]);
		}
		Traced.AddWalkedLoop(std::move(*Loop), KeyHash, Slots);
	}
	return true;
}
