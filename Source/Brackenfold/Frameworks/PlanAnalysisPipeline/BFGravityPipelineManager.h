// FBFGravityPipelineManager: the gravity pipelines, one per building.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFGravityPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineManager.h"

class FBFGravityPipelineManager : public TBFPipelineManager<FBFGravityPipelineManager, FBFGravityPipeline>
{
};
