// Turning the element links into the links of the take-down graph update.
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFFiniteGraphLinks.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFStructuralElementGraph.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFStructuralElementLink.h"

#include <algorithm>
#include <iterator>

namespace BF::BuildingAnalysis
{
namespace
{
std::shared_ptr<FBFLocalhubStructuralGraphPiece> MakeInstancePiece(const FBFProductInstance& Element, const FStructuralElementInterface& Interface)
{
	auto Piece = std::make_shared<FBFLocalhubStructuralGraphPiece>();
	Piece->Type = EBFStructuralGraphMemberType::ProductInstance;
	Piece->Id = Element.InstanceId;
	Piece->LinkPoints = Interface.Points;
	Piece->Holes = FBFLocalhubEdgeLoop::FromRings(Interface.Holes);
	return Piece;
}
}

FBFLocalhubStructuralGraphLinks FStructuralElementLink::MakeGraphLinks() const
{
	FBFLocalhubStructuralGraphLinks Links;
	if (ElementA == nullptr || ElementB == nullptr)
	{
		return Links;
	}
	const size_t Count = std::min(InterfacesA.size(), InterfacesB.size());
	Links.reserve(Count);
	for (size_t Index = 0; Index < Count; ++Index)
	{
		auto Link = std::make_shared<FBFLocalhubStructuralGraphLink>();
		Link->PieceA = MakeInstancePiece(*ElementA, InterfacesA[Index]);
		Link->PieceB = MakeInstancePiece(*ElementB, InterfacesB[Index]);
		AppendFiniteLink(Links, std::move(Link), Context, *ElementA);
	}
	return Links;
}

FBFLocalhubStructuralGraphLinks FStructuralElementGraph::CollectLinks() const
{
	FBFLocalhubStructuralGraphLinks Collected;
	for (const auto& [Pair, Link] : Links)
	{
		FBFLocalhubStructuralGraphLinks Made = Link.MakeGraphLinks();
		Collected.insert(Collected.end(), std::make_move_iterator(Made.begin()), std::make_move_iterator(Made.end()));
	}
	return Collected;
}
}
