#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFHalfEdgeExtractor.h"

#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanAnalysisData.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <utility>
#include <vector>

namespace
{
	// The half-edge of the edge in the direction (1: from VertexA), with its origin and next. With
	// the places of the full edges, whose half-edges stand in twin slots, also the slot of the next
	// one: along the edge after this one at the target, or the twin's when the walk turns back.
	FBFHalfEdge MakeRecord(const FBFSimplifiedPlan& Plan, const FBFPlanEdge& Edge, uint8 bFromA, const FBFFullEdgePlaces* Places,
		int32 OwnSlot, int32& OutNextSlot)
	{
		const FBFHalfEdgeKey Key(Edge, bFromA);
		const FGuid& Origin = Key.GetTail();
		const FGuid& Target = Key.GetHead();
		FBFHalfEdgeKey Next = Key.GetTwin();
		OutNextSlot = OwnSlot ^ 1;
		// A target without edges is a dead end too: the walk turns back.
		const FBFPlanVertex* Vertex = Plan.Vertices.Find(Target);
		if (Vertex == nullptr)
		{
			return FBFHalfEdge{Key, Origin, Next};
		}
		const std::vector<FBFPlanEdge>& Edges = Vertex->Edges;
		if (!Edges.empty())
		{
			const int32 Count = static_cast<int32>(Edges.size());
			int32 Found = -1;
			for (int32 Index = 0; Index < Count; ++Index)
			{
				if (Edges[static_cast<std::size_t>(Index)] == Edge)
				{
					Found = Index;
					break;
				}
			}
			const std::size_t AfterPlace = static_cast<std::size_t>((Count + (Found + 1) % Count) % Count);
			const FBFPlanEdge& After = Edges[AfterPlace];
			Next = FBFHalfEdgeKey(After, After.VertexA == Target ? 1 : 0);
			if (Places != nullptr)
			{
				OutNextSlot = Places->LeavingSlots[static_cast<std::size_t>(Places->StartOf(*Vertex)) + AfterPlace];
			}
		}
		return FBFHalfEdge{Key, Origin, Next};
	}
}

FBFHalfEdge FBFHalfEdgeExtractor::MakeHalfEdge(const FBFPlanEdge& Edge, uint8 bFromA) const
{
	int32 NextSlot = INDEX_NONE;
	return MakeRecord(Data->SimplifiedPlan, Edge, bFromA, nullptr, 0, NextSlot);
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
	const bool bNextSlotsKnown = HalfEdges.GetNextSlots().size() == static_cast<std::size_t>(Records.GetMaxIndex());
	ParallelFor("ParallelFor Task", Records.GetMaxIndex(), 1024, [&](int32 Slot) {
		if (!Records.IsValidId(FSetElementId(Slot)))
		{
			return;
		}
		const FBFHalfEdge& Record = Records[FSetElementId(Slot)];
		const FSetElementId NextId =
			bNextSlotsKnown ? FSetElementId(HalfEdges.GetNextSlots()[static_cast<std::size_t>(Slot)]) : Records.FindId(Record.Next);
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
	FBFFullEdgePlaces Places;
	const std::vector<FBFPlanEdge> FullEdges = Data->SimplifiedPlan.ListFullEdges(&Places);
	const int32 NumHalfEdges = 2 * static_cast<int32>(FullEdges.size());
	Data->HalfEdges.Records.Reserve(NumHalfEdges);
	// The listed full edges are distinct; unless one runs from a vertex to itself, so are the keys.
	const bool bDistinct =
		std::none_of(FullEdges.begin(), FullEdges.end(), [](const FBFPlanEdge& Edge) { return Edge.VertexA == Edge.VertexB; });
	// Each record reads only the simplified plan, so they are made in parallel and added in order,
	// a batch at a time: two batch buffers serve them all, and fresh memory is touched once. While
	// one batch is added, the next one is made.
	constexpr std::size_t EdgesPerBatch = 16384;
	std::vector<FBFHalfEdge> Made[2];
	// The records go to twin slots of a fresh set: where the places are known, each record's next
	// slot is known with it, and neither the check nor the walks need to look it up.
	const FBFFullEdgePlaces* KnownPlaces = bDistinct && !Places.IsEmpty() ? &Places : nullptr;
	std::vector<int32> NextSlots(KnownPlaces != nullptr ? static_cast<std::size_t>(NumHalfEdges) : 0);
	const auto MakeBatch = [&](std::size_t Batch) {
		std::vector<FBFHalfEdge>& Into = Made[Batch % 2];
		const std::size_t First = Batch * EdgesPerBatch;
		const std::size_t Count = std::min(EdgesPerBatch, FullEdges.size() - First);
		Into.resize(2 * Count);
		ParallelFor("ParallelFor Task", static_cast<int32>(Count), 1024, [&](int32 Index) {
			const std::size_t Edge = static_cast<std::size_t>(Index);
			const int32 Slot = 2 * static_cast<int32>(First + Edge);
			int32 FromANext = INDEX_NONE;
			int32 FromBNext = INDEX_NONE;
			Into[2 * Edge] = MakeRecord(Data->SimplifiedPlan, FullEdges[First + Edge], 1, KnownPlaces, Slot, FromANext);
			Into[2 * Edge + 1] = MakeRecord(Data->SimplifiedPlan, FullEdges[First + Edge], 0, KnownPlaces, Slot + 1, FromBNext);
			if (KnownPlaces != nullptr)
			{
				NextSlots[static_cast<std::size_t>(Slot)] = FromANext;
				NextSlots[static_cast<std::size_t>(Slot) + 1] = FromBNext;
			}
		});
	};
	const auto AddBatch = [&](std::size_t Batch) {
		if (bDistinct)
		{
			Data->HalfEdges.AddDistinctTwins(Made[Batch % 2]);
		}
		else
		{
			Data->HalfEdges.AddAllTwins(Made[Batch % 2]);
		}
	};
	const std::size_t NumBatches = (FullEdges.size() + EdgesPerBatch - 1) / EdgesPerBatch;
	if (NumBatches > 0)
	{
		MakeBatch(0);
	}
	for (std::size_t Batch = 0; Batch < NumBatches; ++Batch)
	{
		if (Batch + 1 == NumBatches)
		{
			AddBatch(Batch);
			break;
		}
		ParallelFor("ParallelFor Task", 2, 1, [&](int32 Part) {
			if (Part == 0)
			{
				AddBatch(Batch);
			}
			else
			{
				MakeBatch(Batch + 1);
			}
		});
	}
	if (KnownPlaces != nullptr && Data->HalfEdges.HasTwinSlots() && Data->HalfEdges.Records.Num() == NumHalfEdges
		&& Data->HalfEdges.Records.GetMaxIndex() == NumHalfEdges)
	{
		Data->HalfEdges.SetNextSlots(std::move(NextSlots));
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
