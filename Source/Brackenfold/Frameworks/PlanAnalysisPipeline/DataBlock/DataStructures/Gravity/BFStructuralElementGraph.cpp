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
	// Links are listed on both of their nodes: a node met earlier in Nodes has offered its pairs
	// with this one already, so only the first offer of a pair probes the map.
	const auto Offer = [this, Context, &Nodes](const FConnectedInstanceNode& Node, const std::vector<FConnectedInstanceNodeLink>& Linked,
							 int32 Place) {
		for (const FConnectedInstanceNodeLink& Weak : Linked)
		{
			if (const FConnectedInstanceNodeRef Other = Weak.lock())
			{
				const int32 OtherPlace = FindPlaceIn(Nodes, *Other);
				if (OtherPlace < 0 || OtherPlace >= Place)
				{
					AddLink(Node, *Other, Context);
				}
			}
		}
	};
	for (std::size_t Index = 0; Index < Nodes.size(); ++Index)
	{
		const FConnectedInstanceNode& Node = *Nodes[Index];
		Offer(Node, Node.Carries, static_cast<int32>(Index));
		Offer(Node, Node.SupportedBy, static_cast<int32>(Index));
	}
}

const FStructuralElementLink* FStructuralElementGraph::FindLink(const FGuid& InstanceA, const FGuid& InstanceB) const
{
	return Links.Find(FBFGuidPairKey(InstanceA, InstanceB));
}
}
