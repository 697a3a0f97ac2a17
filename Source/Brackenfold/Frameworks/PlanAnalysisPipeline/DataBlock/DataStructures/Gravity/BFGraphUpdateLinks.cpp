/*
 * Builds the link list of an update in passes over numbered slots. ListSources gives each element
 * link and node its run of slots, a parallel pass writes and tests the links there, and a serial
 * pass closes the gaps and reports the dropped links. As the slots are fixed before the tasks
 * start, thread timing changes neither the order of the links nor that of the errors.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFGraphUpdateLinks.h"

#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNode.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFFiniteGraphLinks.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFGraphLinkPieces.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFStructuralElementGraph.h"

#include <algorithm>
#include <cstdint>

namespace BF::BuildingAnalysis
{
namespace
{
// An element link or a node, and the slots its links take.
struct FLinkSource
{
	// Just one of Element and Node is set. Both point into the caller's graph and nodes, which
	// must stay unchanged while the sources are in use.
	const FStructuralElementLink* Element = nullptr;
	const FConnectedInstanceNode* Node = nullptr;
	std::size_t First = 0;
	std::size_t Count = 0;
};

std::vector<FLinkSource> ListSources(const FStructuralElementGraph& Graph, const std::vector<FConnectedInstanceNodeRef>& Nodes)
{
	std::vector<FLinkSource> Sources;
	Sources.reserve(static_cast<std::size_t>(Graph.Links.Num()) + Nodes.size());
	std::size_t Slots = 0;
	for (const auto& [Pair, Link] : Graph.Links)
	{
		// Interfaces make links in pairs: three on one element and two on the other give two
		// slots.
		const std::size_t Count =
			Link.ElementA != nullptr && Link.ElementB != nullptr ? std::min(Link.InterfacesA.size(), Link.InterfacesB.size()) : 0;
		if (Count > 0)
		{
			// The runs leave no gaps: counts of 2 and 3 give First values of 0 and 2, and the next
			// source starts at 5.
			Sources.push_back({&Link, nullptr, Slots, Count});
			Slots += Count;
		}
	}
	for (const FConnectedInstanceNodeRef& Node : Nodes)
	{
		if (Node->Instance != nullptr && !Node->TributaryPieces.empty())
		{
			Sources.push_back({nullptr, Node.get(), Slots, Node->TributaryPieces.size()});
			Slots += Node->TributaryPieces.size();
		}
	}
	return Sources;
}
}

void MakeGraphUpdateLinks(const FStructuralElementGraph& Graph, const std::vector<FConnectedInstanceNodeRef>& Nodes,
	FBFPipelineErrorList* Errors, FBFLocalhubStructuralGraphLinks& Links)
{
	const std::vector<FLinkSource> Sources = ListSources(Graph, Nodes);
	const std::size_t NumSlots = Sources.empty() ? 0 : Sources.back().First + Sources.back().Count;
	// Sized before the tasks start, since growing the list among them would move slots that others
	// are writing.
	Links.resize(NumSlots);
	// One byte per slot lets tasks write neighbouring flags at once, which the packed bits of a
	// vector of bool would not allow.
	std::vector<uint8> Finite(NumSlots, 0);
	constexpr int32 SourcesPerTask = 64;
	ParallelFor("ParallelFor Task", static_cast<int32>(Sources.size()), SourcesPerTask, [&](int32 Index) {
		const FLinkSource& Source = Sources[static_cast<std::size_t>(Index)];
		for (std::size_t At = 0; At < Source.Count; ++At)
		{
			FBFLocalhubStructuralGraphLink& Link = OwnedIn(Links[Source.First + At]);
			if (Source.Element != nullptr)
			{
				SetElementLinkPieces(Link, *Source.Element, At);
			}
			else
			{
				SetAreaLinkPieces(Link, *Source.Node, Source.Node->TributaryPieces[At]);
			}
			Finite[Source.First + At] = HasOnlyFinitePoints(Link) ? 1 : 0;
		}
	});
	if (std::find(Finite.begin(), Finite.end(), 0) == Finite.end())
	{
		return;
	}
	// The links with a point that is not finite are dropped, and reported, in order.
	std::size_t Kept = 0;
	for (const FLinkSource& Source : Sources)
	{
		for (std::size_t Slot = Source.First; Slot < Source.First + Source.Count; ++Slot)
		{
			if (Finite[Slot] != 0)
			{
				// Kept never passes Slot, so a link only moves forward over a slot already dealt
				// with. Flags 1, 0, 1 move slot 2 to slot 1 and leave two links.
				if (Kept != Slot)
				{
					Links[Kept] = std::move(Links[Slot]);
				}
				++Kept;
			}
			else if (Source.Element != nullptr)
			{
				ReportNonFiniteLink(Source.Element->Context, *Source.Element->ElementA);
			}
			else
			{
				ReportNonFiniteLink(Errors, *Source.Node->Instance);
			}
		}
	}
	Links.resize(Kept);
}
}
