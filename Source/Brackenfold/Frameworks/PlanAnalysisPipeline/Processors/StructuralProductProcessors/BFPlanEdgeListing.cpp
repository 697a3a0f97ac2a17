/*
 * Flattens the edge lists held per vertex into one list of distinct edges, and resolves a node id
 * to a point by asking the input graph first and the split vertices second.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFPlanEdgeListing.h"

#include "Platform/Core/Containers/Set.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyPlanDataBlock.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

namespace BF::BuildingAnalysis
{
	std::vector<FBFPlanEdge> ListFullEdges(const FBFSimplifiedPlan& Plan)
	{
		std::vector<FBFPlanEdge> Edges;
		TSet<FBFPlanEdge> Seen;
		for (const auto& Vertex : Plan.Vertices)
		{
			for (const FBFPlanEdge& Edge : Vertex.Value.Edges)
			{
				bool bSeen = false;
				// The set tells by FBFPlanEdge's own equality whether an edge was met before,
				// while the vector keeps the order of first meeting.
				Seen.Add(Edge, &bSeen);
				if (!bSeen)
				{
					Edges.push_back(Edge);
				}
			}
		}
		return Edges;
	}

	FVector2D GetPlanNodePosition(const FBFKeyPlanDataBlock& Block, const FGuid& Node)
	{
		if (const FVector2D* Point = Block.InputSet.Graph.FindPoint(Node))
		{
			return *Point;
		}
		if (const FVector2D* Split = Block.SimplifiedPlan.SplitVertexPositions.Find(Node))
		{
			return *Split;
		}
		BF_REPORT_FAILED_ASSERTION("Plan node %s has no position", Node.ToString().c_str());
		return FVector2D(0.0, 0.0);
	}
}
