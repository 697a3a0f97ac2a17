// FBFSeededKeyplanInputSet: the input set of the spaces and deck-regions pipelines, which also
// collects the seeds their results are matched against (the deck regions collect none).
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanInputSet.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSpaceSeed.h"

#include <vector>

class FBFSeededKeyplanInputSet : public FBFKeyplanInputSet
{
public:
	void Reset() override
	{
		FBFKeyplanInputSet::Reset();
		CollectedSpaceSeeds.clear();
	}

	std::vector<FBFSpaceSeed> CollectedSpaceSeeds;
};
