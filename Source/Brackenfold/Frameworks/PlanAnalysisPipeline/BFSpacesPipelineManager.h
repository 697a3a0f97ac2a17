// FBFSpacesPipelineManager: the spaces pipelines, one per key plan.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFSpacesPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineManager.h"

class FBFSpacesPipelineManager : public TBFPipelineManager<FBFSpacesPipelineManager, FBFSpacesPipeline>
{
};
