#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFTraceEdgeLoopsStage.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanAnalysisData.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

#include <optional>
#include <vector>

namespace
{
	// The walk from the half-edge back to it; none when it does not close within the number of
	// half-edges or meets a next half-edge that is not in the set. Each step's record slot goes to
	// OutSlots; Keys is a buffer kept from walk to walk, so the loop's keys are allocated once.
	std::optional<FBFPlanarEdgeLoop> Walk(
		const FBFHalfEdgeSet& HalfEdges, const FBFHalfEdgeKey& Start, std::vector<int32>& OutSlots, std::vector<FBFHalfEdgeKey>& Keys)
	{
		OutSlots.clear();
		Keys.clear();
		Keys.push_back(Start);
		const int32 Limit = HalfEdges.Records.Num();
		FBFHalfEdgeKey Current = Start;
		for (int32 Step = 0; Step < Limit; ++Step)
		{
			const FSetElementId Id = HalfEdges.Records.FindId(Current);
			if (!Id.IsValidId())
			{
				return std::nullopt;
			}
			OutSlots.push_back(Id.AsInteger());
			const FBFHalfEdge& Record = HalfEdges.Records[Id];
			if (Record.Next == Start)
			{
				FBFPlanarEdgeLoop Loop;
				Loop.Key.HalfEdges.assign(Keys.begin(), Keys.end());
				return Loop;
			}
			Keys.push_back(Record.Next);
			Current = Record.Next;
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
	Data->TracedLoops.Reset();
	const FBFPlanarGraph& Graph = Data->GetCurrentInputSet().Graph;
	const TSet<FBFHalfEdge, FBFHalfEdgeKeyFuncs>& Records = Data->HalfEdges.Records;
	// Every half-edge of a closed plan lies in exactly one loop.
	Data->TracedLoops.LoopByHalfEdge.Reserve(Records.Num());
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
		std::optional<FBFPlanarEdgeLoop> Loop = Walk(Data->HalfEdges, Record->Key, Slots, Keys);
		if (!Loop)
		{
			BF_REPORT_FAILED_ASSERTION("A half-edge walk does not return to its start; the plan is rebuilt on the next run");
			bAborted = true;
			Data->bForceRebuild = true;
			return true;
		}
		// The box of the half-edges' origins, as AddLoop grows it, from the records the walk met.
		for (const int32 Slot : Slots)
		{
			InLoop[static_cast<std::size_t>(Slot)] = true;
			Loop->Bounds += Graph.GetPoint(Records[FSetElementId(Slot)].Origin);
		}
		Data->TracedLoops.AddBoundedLoop(std::move(*Loop));
	}
	return true;
}
