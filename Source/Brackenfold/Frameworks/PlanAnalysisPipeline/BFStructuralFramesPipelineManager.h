// FBFStructuralFramesPipelineManager: the structural-frames pipelines, one per key plan.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralFramesPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineManager.h"

class FBFStructuralFramesPipelineManager : public TBFPipelineManager<FBFStructuralFramesPipelineManager, FBFStructuralFramesPipeline>
{
};
