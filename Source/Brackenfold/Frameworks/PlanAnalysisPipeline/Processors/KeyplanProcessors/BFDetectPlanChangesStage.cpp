/*
 * Makes the newly collected input set current and compares it with the previous run's set. The
 * outcome is left in the shared data as the topology flag and the moved nodes, and an unchanged
 * plan inherits the earlier crossings. The inputs must already be in the back set when this runs.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFDetectPlanChangesStage.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanAnalysisData.h"

namespace
{
	// Segments (by their undirected hash) or nodes added or removed.
	bool HasTopologyDifference(const FBFKeyplanInputSet& Current, const FBFKeyplanInputSet& Previous)
	{
		return !Current.SegmentHashes.OrderIndependentCompareEqual(Previous.SegmentHashes)
			|| !Current.Graph.VertexIds.OrderIndependentCompareEqual(Previous.Graph.VertexIds);
	}

	// Exact comparison: any move counts.
	void CollectMovedNodes(const FBFKeyplanInputSet& Current, const FBFKeyplanInputSet& Previous, TSet<FGuid>& OutMoved)
	{
		OutMoved.Empty();
		for (const FGuid& Node : Current.Graph.VertexIds)
		{
			const FVector2D* Before = Previous.Graph.FindPoint(Node);
			const FVector2D* Now = Current.Graph.FindPoint(Node);
			// Carried-over crossing vertices have a point too, so HasVertex confirms that the node
			// was an input node last time. An added node is a topology difference, not a move.
			if (Before != nullptr && Now != nullptr && Previous.Graph.HasVertex(Node) && (Before->X != Now->X || Before->Y != Now->Y))
			{
				OutMoved.Add(Node);
			}
		}
	}

	// The crossing search will not run: the current set takes the previous crossing vertices with
	// their positions, and the previous crossings.
	void CarryCrossingsOver(FBFKeyplanInputSet& Current, const FBFKeyplanInputSet& Previous)
	{
		Current.Graph.IntersectionVertexIds = Previous.Graph.IntersectionVertexIds;
		for (const FGuid& Vertex : Previous.Graph.IntersectionVertexIds)
		{
			if (const FVector2D* Point = Previous.Graph.FindPoint(Vertex))
			{
				Current.Graph.VertexPoints.Add(Vertex, *Point);
			}
		}
		Current.IntersectingNodes = Previous.IntersectingNodes;
		Current.Intersections = Previous.Intersections;
	}
}

bool FBFDetectPlanChangesStage::Execute(UBFBaseDataObject*)
{
	// The index alternates between 0 and 1, so the sets trade roles without being copied.
	Data->CurrentInputIndex = (Data->CurrentInputIndex + 1) % 2;
	FBFKeyplanInputSet& Current = Data->GetCurrentInputSet();
	const FBFKeyplanInputSet& Previous = Data->GetBackInputSet();

	Data->bTopologyChanged = HasTopologyDifference(Current, Previous) || Data->bForceRebuild;
	if (Data->bTopologyChanged)
	{
		// A forced rebuild is used up by one run.
		Data->bForceRebuild = false;
	}
	CollectMovedNodes(Current, Previous, Data->MovedNodes);
	// Moving a node leaves ids and segment hashes equal yet can create or remove crossings, so
	// both tests must pass before old crossings are reused.
	if (!Data->bTopologyChanged && Data->MovedNodes.IsEmpty())
	{
		CarryCrossingsOver(Current, Previous);
	}
	return true;
}
