#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFStructuralElementGraph.h"

#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNode.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

namespace
{
// The graph's checks are reported under its own source name and line numbers.
constexpr const char* GraphSource = "BFStructuralElementGraph";
}

namespace BF::BuildingAnalysis
{
void FStructuralElementGraph::AddLink(const FConnectedInstanceNode& NodeA, const FConnectedInstanceNode& NodeB, FBFPipelineErrorList* Context)
{
	if (NodeA.Instance == nullptr || NodeB.Instance == nullptr)
	{
		return;
	}
	const FBFGuidPairKey Pair(NodeA.Instance->InstanceId, NodeB.Instance->InstanceId);
	if (Links.Contains(Pair))
	{
		return;
	}
	FStructuralElementLink Link(NodeA.Instance, NodeB.Instance, Context);
	if (Link.ValidateCompatibility())
	{
		Link.CalculateInterfaces();
		if (Link.InterfacesA.empty())
		{
			BF::ReportFailedAssertion(ESentryLevel::Error, GraphSource, 40, "Assertion Failed");
		}
		if (Link.InterfacesA.size() != Link.InterfacesB.size())
		{
			BF::ReportFailedAssertion(ESentryLevel::Error, GraphSource, 41, "Assertion Failed");
		}
	}
	Links.Add(Pair, std::move(Link));
}

void FStructuralElementGraph::AddLinksOfNodes(const std::vector<FConnectedInstanceNodeRef>& Nodes, FBFPipelineErrorList* Context)
{
	for (const FConnectedInstanceNodeRef& Node : Nodes)
	{
		for (const FConnectedInstanceNodeRef& Carried : Node->GetCarries())
		{
			AddLink(*Node, *Carried, Context);
		}
		for (const FConnectedInstanceNodeRef& Support : Node->GetSupportedBy())
		{
			AddLink(*Node, *Support, Context);
		}
	}
}

const FStructuralElementLink* FStructuralElementGraph::FindLink(const FGuid& InstanceA, const FGuid& InstanceB) const
{
	return Links.Find(FBFGuidPairKey(InstanceA, InstanceB));
}
}
