// FBFSpacesAnalysisData: the data of a key plan's spaces pipeline.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanAnalysisData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSeededKeyplanInputSet.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSpaceSeed.h"

#include <vector>

class FBFSpacesAnalysisData : public FBFKeyplanAnalysisData
{
public:
	FBFSpacesAnalysisData()
	{
		InputSets[0] = std::make_shared<FBFSeededKeyplanInputSet>();
		InputSets[1] = std::make_shared<FBFSeededKeyplanInputSet>();
	}

	// While set, new spaces keep the identities and types of the seeds taken when a tool started.
	bool bSeedsFrozen = false;
	// The seeds of the spaces that new spaces are matched against: taken over from the input set
	// on every run but while a tool freezes them.
	std::vector<FBFSpaceSeed> SpaceSeeds;
};
