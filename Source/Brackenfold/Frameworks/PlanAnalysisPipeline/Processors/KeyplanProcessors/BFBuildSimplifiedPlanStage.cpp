#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFBuildSimplifiedPlanStage.h"

#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanAnalysisData.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <cstddef>
#include <vector>

namespace
{
	// A vertex for every node and an edge for every drawn segment at both its ends; a segment from a
	// node to itself (a repeated node id) is no edge.
	void AddNodesAndSegments(FBFSimplifiedPlan& Plan, const FBFKeyplanInputSet& InputSet)
	{
		Plan.Vertices.Reserve(InputSet.Graph.VertexIds.Num());
		for (const FGuid& Node : InputSet.Graph.VertexIds)
		{
			Plan.Vertices.FindOrAdd(Node, FBFPlanVertex(Node));
		}
		for (const FBFPlanSegment& Segment : InputSet.Segments)
		{
			if (Segment.NodeA == Segment.NodeB)
			{
				continue;
			}
			FBFPlanEdge Edge(Segment.NodeA, Segment.NodeB);
			Edge.SourceNodeA = Segment.NodeA;
			Edge.SourceNodeB = Segment.NodeB;
			Edge.PolylineId = Segment.PolylineId;
			for (const FGuid& End : {Segment.NodeA, Segment.NodeB})
			{
				// The first edge between two nodes keeps its source fields.
				Plan.Vertices.FindOrAdd(End, FBFPlanVertex(End)).PendingEdges.FindOrAdd(Edge);
			}
		}
	}
}

bool FBFBuildSimplifiedPlanStage::Execute(UBFBaseDataObject*)
{
	if (!Data->bTopologyChanged)
	{
		return true;
	}
	FBFSimplifiedPlan& Plan = Data->SimplifiedPlan;
	const FBFKeyplanInputSet& InputSet = Data->GetCurrentInputSet();
	Plan.Clear();
	// Until this build completes the plan is not one to publish.
	Plan.bBuilt = false;
	AddNodesAndSegments(Plan, InputSet);
	for (const TSet<FGuid>& Group : Data->CoincidentNodes.GetGroups())
	{
		Plan.MergeGroup(Group);
	}
	for (const FGuid& Crossing : InputSet.Graph.IntersectionVertexIds)
	{
		Plan.AddSplitVertex(Crossing, InputSet.Graph);
	}
	FBFSimplifiedPlan::FSplitLists Splits;
	if (Plan.CollectSplits(Data->SegmentSplits, Splits) && !Plan.ApplySplits(Splits, InputSet.Graph)
		&& FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::SimplifiedPlanAbortOnDegenerateSplits))
	{
		bAborted = true;
		Data->bForceRebuild = true;
		return true;
	}
	// Each vertex sorts its own edges, reading only the graph, so they are finalised in parallel;
	// their pending edges were allocated here, and are freed here.
	std::vector<FBFPlanVertex*> Vertices;
	Vertices.reserve(static_cast<std::size_t>(Plan.Vertices.Num()));
	for (auto& Entry : Plan.Vertices)
	{
		Vertices.push_back(&Entry.Value);
	}
	ParallelFor("ParallelFor Task", static_cast<int32>(Vertices.size()), 512, [&](int32 Index) {
		Vertices[static_cast<std::size_t>(Index)]->SortEdges(InputSet.Graph);
	});
	for (FBFPlanVertex* Vertex : Vertices)
	{
		Vertex->PendingEdges.Empty();
	}
	Plan.bBuilt = true;
	return true;
}
