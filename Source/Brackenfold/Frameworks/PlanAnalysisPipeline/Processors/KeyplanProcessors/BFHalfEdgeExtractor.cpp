#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFHalfEdgeExtractor.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanAnalysisData.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <vector>

void FBFHalfEdgeExtractor::AddHalfEdge(const FBFPlanEdge& Edge, uint8 bFromA)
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
	Data->HalfEdges.Add(FBFHalfEdge{Key, Origin, Next});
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
	TMap<FBFHalfEdgeKey, FBFHalfEdgeKey> NamedBy;
	for (const FBFHalfEdge& Record : HalfEdges.Records)
	{
		if (Record.Next == Record.Key)
		{
			Fail("A Half-Edge is determined to be connected to itself!");
			bPassed = false;
		}
		if (HalfEdges.Find(Record.Next) == nullptr)
		{
			Fail("A Half-Edge's calculated next edge does not exist among half-edges");
			bPassed = false;
		}
		if (NamedBy.Contains(Record.Next))
		{
			Fail("A half-edge's calculated next half edge has no known source full-edge");
			bPassed = false;
		}
		NamedBy.Add(Record.Next, Record.Key);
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
	for (const FBFPlanEdge& Edge : Data->SimplifiedPlan.ListFullEdges())
	{
		AddHalfEdge(Edge, 1);
		AddHalfEdge(Edge, 0);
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
