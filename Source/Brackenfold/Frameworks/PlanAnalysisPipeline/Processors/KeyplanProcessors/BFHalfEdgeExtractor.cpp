#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFHalfEdgeExtractor.h"

#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanAnalysisData.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <vector>

FBFHalfEdge FBFHalfEdgeExtractor::MakeHalfEdge(const FBFPlanEdge& Edge, uint8 bFromA) const
{
	const FBFHalfEdgeKey Key(Edge, bFromA);
	const FGuid& Origin = Key.GetTail();
	const FGuid& Target = Key.GetHead();
	FBFHalfEdgeKey Next = Key.GetTwin();
	// A target without edges is a dead end too: the walk turns back.
	const FBFPlanVertex* Vertex = Data->SimplifiedPlan.Vertices.Find(Target);
	if (Vertex != nullptr && !Vertex->Edges.empty())
	{
		const int32 Count = static_cast<int32>(Vertex->Edges.size());
		int32 Found = -1;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			if (Vertex->Edges[static_cast<std::size_t>(Index)] == Edge)
			{
				Found = Index;
				break;
			}
		}
		const FBFPlanEdge& After = Vertex->Edges[static_cast<std::size_t>((Count + (Found + 1) % Count) % Count)];
		Next = FBFHalfEdgeKey(After, After.VertexA == Target ? 1 : 0);
	}
	return FBFHalfEdge{Key, Origin, Next};
}

bool FBFHalfEdgeExtractor::CheckHalfEdges(const FBFHalfEdgeSet& HalfEdges, bool bReport)
{
	const auto Fail = [bReport](const char* Text) {
		if (bReport)
		{
			BF_REPORT_FAILED_ASSERTION("%s", Text);
		}
	};
	bool bPassed = true;
	// The next half-edges named so far: by slot when they are records, else by key.
	const TSet<FBFHalfEdge, FBFHalfEdgeKeyFuncs>& Records = HalfEdges.Records;
	// Each record's next one, by slot, looked up in parallel, and each slot's namers counted: when
	// no record names itself or a missing one and no slot is named twice, every check passes.
	std::vector<FSetElementId> NextIds(static_cast<std::size_t>(Records.GetMaxIndex()));
	std::vector<std::atomic<uint8>> Namers(static_cast<std::size_t>(Records.GetMaxIndex()));
	std::atomic<bool> bAllPass = true;
	ParallelFor("ParallelFor Task", Records.GetMaxIndex(), 1024, [&](int32 Slot) {
		if (!Records.IsValidId(FSetElementId(Slot)))
		{
			return;
		}
		const FBFHalfEdge& Record = Records[FSetElementId(Slot)];
		const FSetElementId NextId = Records.FindId(Record.Next);
		NextIds[static_cast<std::size_t>(Slot)] = NextId;
		if (Record.Next == Record.Key || !NextId.IsValidId()
			|| Namers[static_cast<std::size_t>(NextId.AsInteger())].exchange(1, std::memory_order_relaxed) != 0)
		{
			bAllPass.store(false, std::memory_order_relaxed);
		}
	});
	if (bAllPass)
	{
		return true;
	}
	// Otherwise every record in order, so that each failure is reported as it is met.
	std::vector<bool> NamedSlots(static_cast<std::size_t>(Records.GetMaxIndex()), false);
	TSet<FBFHalfEdgeKey> NamedOthers;
	for (auto Entry = Records.CreateConstIterator(); Entry; ++Entry)
	{
		const FBFHalfEdge& Record = *Entry;
		if (Record.Next == Record.Key)
		{
			Fail("A Half-Edge is determined to be connected to itself!");
			bPassed = false;
		}
		const FSetElementId NextId = NextIds[static_cast<std::size_t>(Entry.GetId().AsInteger())];
		if (!NextId.IsValidId())
		{
			Fail("A Half-Edge's calculated next edge does not exist among half-edges");
			bPassed = false;
		}
		bool bNamedBefore = false;
		if (NextId.IsValidId())
		{
			bNamedBefore = NamedSlots[static_cast<std::size_t>(NextId.AsInteger())];
			NamedSlots[static_cast<std::size_t>(NextId.AsInteger())] = true;
		}
		else
		{
			NamedOthers.Add(Record.Next, &bNamedBefore);
		}
		if (bNamedBefore)
		{
			Fail("A half-edge's calculated next half edge has no known source full-edge");
			bPassed = false;
		}
	}
	return bPassed;
}

bool FBFHalfEdgeExtractor::Execute(UBFBaseDataObject*)
{
	if (!Data->bTopologyChanged)
	{
		return true;
	}
	Data->HalfEdges.Reset();
	const std::vector<FBFPlanEdge> FullEdges = Data->SimplifiedPlan.ListFullEdges();
	const int32 NumHalfEdges = 2 * static_cast<int32>(FullEdges.size());
	Data->HalfEdges.Records.Reserve(NumHalfEdges);
	// The listed full edges are distinct; unless one runs from a vertex to itself, so are the keys.
	const bool bDistinct =
		std::none_of(FullEdges.begin(), FullEdges.end(), [](const FBFPlanEdge& Edge) { return Edge.VertexA == Edge.VertexB; });
	// Each record reads only the simplified plan, so they are made in parallel and added in order,
	// a batch at a time: one batch's buffer serves them all, and fresh memory is touched once.
	constexpr std::size_t EdgesPerBatch = 16384;
	std::vector<FBFHalfEdge> Made;
	for (std::size_t First = 0; First < FullEdges.size(); First += EdgesPerBatch)
	{
		const std::size_t Count = std::min(EdgesPerBatch, FullEdges.size() - First);
		Made.resize(2 * Count);
		ParallelFor("ParallelFor Task", static_cast<int32>(Count), 1024, [&](int32 Index) {
			const std::size_t Edge = static_cast<std::size_t>(Index);
			Made[2 * Edge] = MakeHalfEdge(FullEdges[First + Edge], 1);
			Made[2 * Edge + 1] = MakeHalfEdge(FullEdges[First + Edge], 0);
		});
		if (bDistinct)
		{
			Data->HalfEdges.AddDistinctTwins(Made);
		}
		else
		{
			Data->HalfEdges.AddAllTwins(Made);
		}
	}
	const bool bAbortOnBadTopology = FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::KeyplanAnalyisAbortOnBadTopo);
	if (!bAbortOnBadTopology && !FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::KeyplanAnalysisDebug))
	{
		return true;
	}
	if (!CheckHalfEdges(Data->HalfEdges, /*bReport=*/!bAbortOnBadTopology) && bAbortOnBadTopology)
	{
		bAborted = true;
		Data->bForceRebuild = true;
	}
	return true;
}
