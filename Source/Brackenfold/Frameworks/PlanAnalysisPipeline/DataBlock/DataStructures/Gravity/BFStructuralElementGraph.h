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

	// AddLink for every node, in order, with each node it carries and then each node that supports it.
	void AddLinksOfNodes(const std::vector<FConnectedInstanceNodeRef>& Nodes, FBFPipelineErrorList* Context);

	// The graph links of every link, in set order.
	[[nodiscard]] FBFLocalhubStructuralGraphLinks CollectLinks() const;

	[[nodiscard]] const FStructuralElementLink* FindLink(const FGuid& InstanceA, const FGuid& InstanceB) const;

	void Reset() { Links.Empty(); }

	FLinkMap Links;
};
}
