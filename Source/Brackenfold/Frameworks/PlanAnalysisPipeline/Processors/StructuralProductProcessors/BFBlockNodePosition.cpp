/*
 * Looks a node up among the input graph's points first and among the simplified plan's split
 * vertices second, so a node found in both takes the graph's position.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFBlockNodePosition.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyPlanDataBlock.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

namespace BF::BuildingAnalysis
{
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
