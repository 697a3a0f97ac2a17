// The sites a deck region gives the tributary cells: the columns standing on it and the stretches
// of beams and structural walls over it, drawn from the nodes of its level that collect load.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFDeckRegionSnapshot.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNodeRef.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryItems.h"
#include "Source/Brackenfold/Utils/Geometry/BFBoxGrid.h"

#include <span>
#include <vector>

namespace BF::BuildingAnalysis
{
struct FDeckRegionSiteItems
{
	std::vector<FTributaryPointItem> Points;
	std::vector<FTributarySegmentItem> Segments;
};

// The sites of Region from Nodes, each tried in the order given: a mated pair of members gives the
// site of whichever comes first.
[[nodiscard]] FDeckRegionSiteItems GatherDeckRegionSites(const FBFDeckRegionSnapshot& Region, std::span<FConnectedInstanceNode* const> Nodes);

// The nodes of one level that collect load, in the level's own order, with a grid of their plan
// boxes, so that each deck region tries only the nodes near it, still in that order.
class FDeckRegionSiteNodes
{
public:
	explicit FDeckRegionSiteNodes(const TMap<FGuid, FConnectedInstanceNodeRef>& LevelNodes);

	[[nodiscard]] const std::vector<FConnectedInstanceNode*>& GetNodes() const { return Nodes; }

	// The same sites as GatherDeckRegionSites(Region, GetNodes()).
	[[nodiscard]] FDeckRegionSiteItems Gather(const FBFDeckRegionSnapshot& Region) const;

private:
	std::vector<FConnectedInstanceNode*> Nodes;
	FBFBoxGrid Grid;
};
}
