/*
 * Computes the tributary cells of each level from its deck regions and the nodes of the connected
 * instance graph. The results go to Data->Tributary.Cells, one map per level, and to RawCells as
 * well when the data has such a list. All regions of a level add to the same map, and one shape
 * cache serves the whole run.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFTributaryAreasStage.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFGravityPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFDeckRegionSites.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryCells.h"

using namespace BF::BuildingAnalysis;

bool FBFTributaryAreasStage::Execute(UBFBaseDataObject*)
{
	const FConnectedInstanceGraph& Nexus = Data->Nexus;
	const int32 NumLevels = Nexus.GetNumLevels();
	std::vector<FTributaryCellMap>& Cells = Data->Tributary.Cells;
	Cells.clear();
	Cells.reserve(static_cast<size_t>(NumLevels));
	if (Data->RawCells != nullptr)
	{
		Data->RawCells->clear();
	}
	// Levels that repeat a floor repeat its sites and outline.
	FTributaryCellShapeCache Shapes;
	for (int32 Level = 0; Level < NumLevels; ++Level)
	{
		FTributaryCellMap& LevelCells = Cells.emplace_back();
		FTributaryRawOutput* Raw = Data->RawCells != nullptr ? &Data->RawCells->emplace_back() : nullptr;
		// The level's map is already in place, so a level without deck regions keeps an empty one
		// and the indexes still match.
		if (Level >= static_cast<int32>(Data->DeckRegions.size()))
		{
			continue;
		}
		const FDeckRegionSiteNodes SiteNodes(Nexus.NodesByInstanceId[Level]);
		for (const FBFDeckRegionSnapshot& Region : Data->DeckRegions[Level])
		{
			// A boundary of fewer than three points encloses no area.
			if (Region.EdgeLoops.empty() || Region.EdgeLoops.front().size() < 3)
			{
				continue;
			}
			const FDeckRegionSiteItems Sites = SiteNodes.Gather(Region);
			ComputeTributaryCells(Sites.Points, Sites.Segments, Region.EdgeLoops.front(), LevelCells, Raw, &Shapes);
		}
	}
	return true;
}
