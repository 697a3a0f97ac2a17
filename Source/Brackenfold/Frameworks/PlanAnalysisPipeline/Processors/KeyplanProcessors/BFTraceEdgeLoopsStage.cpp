#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFTraceEdgeLoopsStage.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanAnalysisData.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

#include <optional>

namespace
{
	// The walk from the half-edge back to it; none when it does not close within the number of
	// half-edges or meets a next half-edge that is not in the set.
	std::optional<FBFPlanarEdgeLoop> Walk(const FBFHalfEdgeSet& HalfEdges, const FBFHalfEdgeKey& Start)
	{
		FBFPlanarEdgeLoop Loop;
		Loop.Key.HalfEdges.push_back(Start);
		const int32 Limit = HalfEdges.Records.Num();
		FBFHalfEdgeKey Current = Start;
		for (int32 Step = 0; Step < Limit; ++Step)
		{
			const FBFHalfEdge* Record = HalfEdges.Find(Current);
			if (Record == nullptr)
			{
				return std::nullopt;
			}
			if (Record->Next == Start)
			{
				return Loop;
			}
			Loop.Key.HalfEdges.push_back(Record->Next);
			Current = Record->Next;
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
	const auto PositionOf = [&Graph](const FGuid& Vertex) { return Graph.GetPoint(Vertex); };
	for (const FBFHalfEdge& Record : Data->HalfEdges.Records)
	{
		if (Data->TracedLoops.LoopByHalfEdge.Contains(Record.Key))
		{
			continue;
		}
		std::optional<FBFPlanarEdgeLoop> Loop = Walk(Data->HalfEdges, Record.Key);
		if (!Loop)
		{
			BF_REPORT_FAILED_ASSERTION("A half-edge walk does not return to its start; the plan is rebuilt on the next run");
			bAborted = true;
			Data->bForceRebuild = true;
			return true;
		}
		Data->TracedLoops.AddLoop(std::move(*Loop), Data->HalfEdges, PositionOf);
	}
	return true;
}
