// FBFDeckRegionsAnalysisData: the data of a key plan's deck-regions pipeline.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFCalculatedDeckRegion.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanAnalysisData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSeededKeyplanInputSet.h"

#include <vector>

class FBFDeckRegionsAnalysisData : public FBFKeyplanAnalysisData
{
public:
	FBFDeckRegionsAnalysisData()
	{
		InputSets[0] = std::make_shared<FBFSeededKeyplanInputSet>();
		InputSets[1] = std::make_shared<FBFSeededKeyplanInputSet>();
	}

	// While set, the deck regions are matched against the seeds taken when a tool started.
	bool bSeedsFrozen = false;
	// One per deck region of the key plan: what a recomputed outline may take over.
	std::vector<FBFCalculatedDeckRegion> DeckRegionSeeds;
	// The recomputed regions, filed under the seed each continues (zero: none), in filing order.
	// Rebuilt by each run's calculation and emptied by its integration.
	TMap<FGuid, std::vector<FBFCalculatedDeckRegion>> CalculatedDeckRegions;
};
