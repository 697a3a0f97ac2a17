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
	// One probe of the map: a link already made has its elements set, a new one is filled in place.
	FStructuralElementLink& Link = Links.FindOrAdd(FBFGuidPairKey(NodeA.Instance->InstanceId, NodeB.Instance->InstanceId));
	if (Link.ElementA != nullptr)
	{
		return;
	}
	Link = FStructuralElementLink(NodeA.Instance, NodeB.Instance, Context);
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
}

void FStructuralElementGraph::AddLinksOfNodes(const std::vector<FConnectedInstanceNodeRef>& Nodes, FBFPipelineErrorList* Context)
{
	// Every pair is offered from both of its nodes, so half the offers is room for every link.
	std::size_t Offers = 0;
	for (const FConnectedInstanceNodeRef& Node : Nodes)
	{
		Offers += Node->Carries.size() + Node->SupportedBy.size();
	}
	Links.Reserve(Links.Num() + static_cast<int32>(Offers / 2 + 1));
	const auto Offer = [this, Context](const FConnectedInstanceNode& Node, const std::vector<FConnectedInstanceNodeLink>& Linked) {
		for (const FConnectedInstanceNodeLink& Weak : Linked)
		{
			if (const FConnectedInstanceNodeRef Other = Weak.lock())
			{
				AddLink(Node, *Other, Context);
			}
		}
	};
	for (const FConnectedInstanceNodeRef& Node : Nodes)
	{
		Offer(*Node, Node->Carries);
		Offer(*Node, Node->SupportedBy);
	}
}

const FStructuralElementLink* FStructuralElementGraph::FindLink(const FGuid& InstanceA, const FGuid& InstanceB) const
{
	return Links.Find(FBFGuidPairKey(InstanceA, InstanceB));
}
}
