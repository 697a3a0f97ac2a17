// The report of the nodes that no load path joins to the foundation.
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFTakedownReport.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceGraph.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNode.h"

namespace BF::BuildingAnalysis
{
namespace
{
constexpr int32 UnsupportedTakedownNode = 15;
}

// The search runs before the loop, which reads UnsupportedNodes. With no such node, neither a
// message nor an error is raised.
void FConnectedInstanceGraph::ReportUnsupportedNodes(FBFTakedownReport& Report)
{
	FindUnsupportedNodes();
	for (const FConnectedInstanceNodeRef& Node : UnsupportedNodes)
	{
		Report.RaiseErrorListMessage();
		FBFPipelineErrorBuilder Error = Report.Errors.AddError(UnsupportedTakedownNode);
		// A node without an instance still gets its error, just with no object attached, so the
		// number of errors matches the number of nodes.
		if (Node->Instance != nullptr)
		{
			Error.AddObject(*Node->Instance);
		}
	}
}
}
