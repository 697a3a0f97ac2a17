// Turning the element links into the links of the take-down graph update.
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFFiniteGraphLinks.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFGraphLinkPieces.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFStructuralElementGraph.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFStructuralElementLink.h"

#include <algorithm>

namespace BF::BuildingAnalysis
{
namespace
{
// The graph links of one element link, appended in interface order.
void AppendGraphLinks(const FStructuralElementLink& Element, FBFLocalhubStructuralGraphLinks& Links)
{
	if (Element.ElementA == nullptr || Element.ElementB == nullptr)
	{
		return;
	}
	// Interface i of side A pairs with interface i of side B, so any surplus on the longer side
	// has no partner: 3 against 2 gives two graph links.
	const size_t Count = std::min(Element.InterfacesA.size(), Element.InterfacesB.size());
	for (size_t Index = 0; Index < Count; ++Index)
	{
		auto Link = std::make_shared<FBFLocalhubStructuralGraphLink>();
		SetElementLinkPieces(*Link, Element, Index);
		// Element.Context is the list the caller gave the graph, because CalculateClaimedLinks
		// puts it back in place of its short-lived run list. It may be null, and otherwise has to
		// outlive the collecting.
		AppendFiniteLink(Links, std::move(Link), Element.Context, *Element.ElementA);
	}
}
}

FBFLocalhubStructuralGraphLinks FStructuralElementLink::MakeGraphLinks() const
{
	FBFLocalhubStructuralGraphLinks Links;
	if (ElementA != nullptr && ElementB != nullptr)
	{
		Links.reserve(std::min(InterfacesA.size(), InterfacesB.size()));
	}
	AppendGraphLinks(*this, Links);
	return Links;
}

FBFLocalhubStructuralGraphLinks FStructuralElementGraph::CollectLinks() const
{
	// One list, sized once, for every link's graph links.
	std::size_t Count = 0;
	for (const auto& [Pair, Link] : Links)
	{
		// Uses the same null test and the same smaller count as AppendGraphLinks, so the list is
		// reserved for as many links as that function builds. Keep the two in step.
		Count += Link.ElementA != nullptr && Link.ElementB != nullptr ? std::min(Link.InterfacesA.size(), Link.InterfacesB.size()) : 0;
	}
	FBFLocalhubStructuralGraphLinks Collected;
	Collected.reserve(Count);
	for (const auto& [Pair, Link] : Links)
	{
		// Links follow the map's own iteration order, and within one element link the interface
		// order.
		AppendGraphLinks(Link, Collected);
	}
	return Collected;
}
}
