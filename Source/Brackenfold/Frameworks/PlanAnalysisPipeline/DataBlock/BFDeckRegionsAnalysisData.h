// FBFDeckRegionsAnalysisData: the data of a key plan's deck-regions pipeline.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanAnalysisData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSeededKeyplanInputSet.h"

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
};
