// FBFNonStructuralWallsPipelineManager: the non-structural-walls pipelines, one per key plan.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFNonStructuralWallsPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineManager.h"

class FBFNonStructuralWallsPipelineManager : public TBFPipelineManager<FBFNonStructuralWallsPipelineManager, FBFNonStructuralWallsPipeline>
{
};
