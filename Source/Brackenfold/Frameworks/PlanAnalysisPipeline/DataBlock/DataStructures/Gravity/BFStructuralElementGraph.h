// FStructuralElementGraph: one link per pair of touching structural elements, found from the
// connected instance nodes of the gravity graph. A pair is the unordered pair of the elements'
// InstanceIds, so A-B and B-A are one link; the pair's 32-bit hash (23 times the larger id hash
// plus the smaller) only picks the bucket, so pairs whose hashes collide keep links of their own.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNodeRef.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFStructuralElementLink.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFGuidPairKey.h"

#include <vector>

class FBFPipelineErrorList;

namespace BF::BuildingAnalysis
{
struct FConnectedInstanceNode;

class FStructuralElementGraph
{
public:
	using FLinkMap = TMap<FBFGuidPairKey, FStructuralElementLink, TBFUnorderedGuidPairMapKeyFuncs<FStructuralElementLink>>;

	// Makes and calculates the link of the two nodes' elements unless the pair has one. A refused
	// pair is kept too, without interfaces.
	void AddLink(const FConnectedInstanceNode& NodeA, const FConnectedInstanceNode& NodeB, FBFPipelineErrorList* Context);

	// AddLink for every node, in order, with each node it carries and then each node that supports
	// it: the pairs are claimed in that order and their links calculated in parallel afterwards,
	// with the errors and reports in the order of the claims.
	void AddLinksOfNodes(const std::vector<FConnectedInstanceNodeRef>& Nodes, FBFPipelineErrorList* Context);

	// The graph links of every link, in set order.
	[[nodiscard]] FBFLocalhubStructuralGraphLinks CollectLinks() const;

	[[nodiscard]] const FStructuralElementLink* FindLink(const FGuid& InstanceA, const FGuid& InstanceB) const;

	// Forgets the links; the map keeps its room for the next run's.
	void Reset() { Links.Reset(); }

	FLinkMap Links;

private:
	// An offer of a pair from node A, the node that makes its link.
	struct FPairOffer
	{
		FBFProductInstance* A = nullptr;
		FBFProductInstance* B = nullptr;
		FGuid IdOfB;
	};

	// The new link of the pair, with its elements set and nothing calculated; null when the pair
	// has one or a node has no instance.
	FStructuralElementLink* ClaimLink(
		const FConnectedInstanceNode& NodeA, const FConnectedInstanceNode& NodeB, FBFPipelineErrorList* Context);
	// Visits each node linked with Nodes[Place] that Nodes does not hold before it: the carried,
	// then the supports, in list order.
	template <typename VisitorType>
	static void ForEachOffer(const std::vector<FConnectedInstanceNodeRef>& Nodes, std::size_t Place, VisitorType&& Visit);
	static void CalculateLink(FStructuralElementLink& Link);
	// Of a calculated link: 1 when it has no interfaces, 2 when its sides have not as many; Report
	// reports each.
	static uint8 FaultsOf(const FStructuralElementLink& Link);
	static void Report(uint8 Faults);
	// Calculates the links of the claimed offers, in parallel.
	void CalculateClaimedLinks(FBFPipelineErrorList* Context);

	// The offers of the last walk, kept so that the next walk finds its memory.
	std::vector<FPairOffer> Offers;
};
}
