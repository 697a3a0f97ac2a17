// FBFDeckRegionsPipelineManager: the deck-regions pipelines, one per key plan.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFDeckRegionsPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineManager.h"

class FBFDeckRegionsPipelineManager : public TBFPipelineManager<FBFDeckRegionsPipelineManager, FBFDeckRegionsPipeline>
{
};
