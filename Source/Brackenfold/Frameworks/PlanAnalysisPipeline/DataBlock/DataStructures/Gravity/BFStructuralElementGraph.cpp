#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFStructuralElementGraph.h"

#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNode.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineErrorList.h"

#include <algorithm>
#include <memory>

namespace
{
// The graph's checks are reported under its own source name and line numbers.
constexpr const char* GraphSource = "BFStructuralElementGraph";

// Whether the list takes errors without reporting that it is not set up.
bool IsSetUp(const FBFPipelineErrorList& List)
{
	return List.SourceKind != 0 && List.OwnerKey.GetId().IsValid();
}
}

namespace BF::BuildingAnalysis
{
FStructuralElementLink* FStructuralElementGraph::ClaimLink(
	const FConnectedInstanceNode& NodeA, const FConnectedInstanceNode& NodeB, FBFPipelineErrorList* Context)
{
	if (NodeA.Instance == nullptr || NodeB.Instance == nullptr)
	{
		return nullptr;
	}
	// One probe of the map: a link already made has its elements set, a new one is filled in place.
	FStructuralElementLink& Link = Links.FindOrAdd(FBFGuidPairKey(NodeA.Instance->InstanceId, NodeB.Instance->InstanceId));
	if (Link.ElementA != nullptr)
	{
		return nullptr;
	}
	Link = FStructuralElementLink(NodeA.Instance, NodeB.Instance, Context);
	return &Link;
}

void FStructuralElementGraph::AddLink(const FConnectedInstanceNode& NodeA, const FConnectedInstanceNode& NodeB, FBFPipelineErrorList* Context)
{
	if (FStructuralElementLink* Link = ClaimLink(NodeA, NodeB, Context))
	{
		CalculateLink(*Link);
		Report(FaultsOf(*Link));
	}
}

template <typename VisitorType>
void FStructuralElementGraph::ForEachOffer(const std::vector<FConnectedInstanceNodeRef>& Nodes, std::size_t Place, VisitorType&& Visit)
{
	// Links are listed on both of their nodes: a node met earlier in Nodes has offered its pairs
	// with this one already, so only the first offer of a pair goes on.
	const FConnectedInstanceNode& Node = *Nodes[Place];
	for (const std::vector<FConnectedInstanceNodeLink>* Linked : {&Node.Carries, &Node.SupportedBy})
	{
		for (const FConnectedInstanceNodeLink& Weak : *Linked)
		{
			if (const FConnectedInstanceNodeRef Other = Weak.lock())
			{
				const int32 OtherPlace = FindPlaceIn(Nodes, *Other);
				if (OtherPlace < 0 || OtherPlace >= static_cast<int32>(Place))
				{
					Visit(*Other);
				}
			}
		}
	}
}

void FStructuralElementGraph::CalculateLink(FStructuralElementLink& Link)
{
	if (Link.ValidateCompatibility())
	{
		Link.CalculateInterfaces();
	}
}

uint8 FStructuralElementGraph::FaultsOf(const FStructuralElementLink& Link)
{
	if (Link.DimensionalityA == EBFDimensionality::Undefined || Link.DimensionalityB == EBFDimensionality::Undefined)
	{
		return 0;
	}
	return (Link.InterfacesA.empty() ? 1 : 0) | (Link.InterfacesA.size() != Link.InterfacesB.size() ? 2 : 0);
}

void FStructuralElementGraph::Report(uint8 Faults)
{
	if ((Faults & 1) != 0)
	{
		BF::ReportFailedAssertion(ESentryLevel::Error, GraphSource, 40, "Assertion Failed");
	}
	if ((Faults & 2) != 0)
	{
		BF::ReportFailedAssertion(ESentryLevel::Error, GraphSource, 41, "Assertion Failed");
	}
}

void FStructuralElementGraph::AddLinksOfNodes(const std::vector<FConnectedInstanceNodeRef>& Nodes, FBFPipelineErrorList* Context)
{
	// Every pair is offered from both of its nodes, so half the offers is room for every link.
	std::vector<std::size_t> FirstOffers(Nodes.size() + 1, 0);
	for (std::size_t Index = 0; Index < Nodes.size(); ++Index)
	{
		FirstOffers[Index + 1] = FirstOffers[Index] + Nodes[Index]->Carries.size() + Nodes[Index]->SupportedBy.size();
	}
	Links.Reserve(Links.Num() + static_cast<int32>(FirstOffers.back() / 2 + 1));
	// A list that is not set up reports each error it is given: those reports keep their order
	// only when the links are calculated one after the other.
	if (Context != nullptr && !IsSetUp(*Context))
	{
		for (std::size_t Index = 0; Index < Nodes.size(); ++Index)
		{
			const FConnectedInstanceNode& Node = *Nodes[Index];
			ForEachOffer(Nodes, Index, [this, Context, &Node](const FConnectedInstanceNode& Other) { AddLink(Node, Other, Context); });
		}
		return;
	}
	// The offers of each node, found in parallel; then the pairs claimed in order; then the claimed
	// links calculated in parallel.
	Offers.resize(FirstOffers.back());
	std::vector<uint32> NumOffers(Nodes.size(), 0);
	ParallelFor("ParallelFor Task", static_cast<int32>(Nodes.size()), 256, [&](int32 Place) {
		const std::size_t Index = static_cast<std::size_t>(Place);
		FBFProductInstance* Instance = Nodes[Index]->Instance;
		if (Instance == nullptr)
		{
			return;
		}
		uint32 Count = 0;
		ForEachOffer(Nodes, Index, [&](const FConnectedInstanceNode& Other) {
			if (Other.Instance != nullptr)
			{
				Offers[FirstOffers[Index] + Count++] = {Instance, Other.Instance, Other.Instance->InstanceId};
			}
		});
		NumOffers[Index] = Count;
	});
	std::size_t NumClaimed = 0;
	for (std::size_t Index = 0; Index < Nodes.size(); ++Index)
	{
		const FGuid* Own = NumOffers[Index] > 0 ? &Offers[FirstOffers[Index]].A->InstanceId : nullptr;
		for (std::size_t At = FirstOffers[Index]; At < FirstOffers[Index] + NumOffers[Index]; ++At)
		{
			// One probe of the map: a link already made has its elements set.
			FStructuralElementLink& Link = Links.FindOrAdd(FBFGuidPairKey(*Own, Offers[At].IdOfB));
			if (Link.ElementA == nullptr)
			{
				Link.ElementA = Offers[At].A;
				Link.ElementB = Offers[At].B;
				// A claimed offer moves to the front: no later offer is read from there.
				Offers[NumClaimed++] = Offers[At];
			}
		}
	}
	Offers.resize(NumClaimed);
	CalculateClaimedLinks(Context);
}

void FStructuralElementGraph::CalculateClaimedLinks(FBFPipelineErrorList* Context)
{
	// Runs of links calculated in parallel, each run's errors in a list of its own that is then
	// joined to Context in run order, so the errors come in the order of the claims.
	constexpr std::size_t LinksPerRun = 32;
	const std::size_t NumRuns = (Offers.size() + LinksPerRun - 1) / LinksPerRun;
	std::vector<std::unique_ptr<FBFPipelineErrorList>> RunErrors(NumRuns);
	// Per claimed link: 1 when it has no interfaces, 2 when its sides have not as many.
	std::vector<uint8> Faults(Offers.size(), 0);
	ParallelFor("ParallelFor Task", static_cast<int32>(NumRuns), 1, [&](int32 Run) {
		FBFPipelineErrorList* Errors = nullptr;
		if (Context != nullptr)
		{
			RunErrors[static_cast<std::size_t>(Run)] = std::make_unique<FBFPipelineErrorList>();
			Errors = RunErrors[static_cast<std::size_t>(Run)].get();
			Errors->SourceKind = Context->SourceKind;
			Errors->OwnerKey = Context->OwnerKey;
			Errors->SourceId = Context->SourceId;
		}
		const std::size_t First = static_cast<std::size_t>(Run) * LinksPerRun;
		for (std::size_t Index = First; Index < std::min(First + LinksPerRun, Offers.size()); ++Index)
		{
			const FPairOffer& Offer = Offers[Index];
			FStructuralElementLink& Link = *Links.Find(FBFGuidPairKey(Offer.A->InstanceId, Offer.IdOfB));
			Link = FStructuralElementLink(Offer.A, Offer.B, Errors);
			CalculateLink(Link);
			Link.Context = Context;
			Faults[Index] = FaultsOf(Link);
		}
	});
	for (std::size_t Run = 0; Run < NumRuns; ++Run)
	{
		if (RunErrors[Run] != nullptr)
		{
			for (const auto& [Source, Errors] : RunErrors[Run]->Errors)
			{
				for (const FBFPipelineError& Error : Errors)
				{
					Context->Commit(Error);
				}
			}
		}
	}
	for (const uint8 Fault : Faults)
	{
		Report(Fault);
	}
}

const FStructuralElementLink* FStructuralElementGraph::FindLink(const FGuid& InstanceA, const FGuid& InstanceB) const
{
	return Links.Find(FBFGuidPairKey(InstanceA, InstanceB));
}
}
