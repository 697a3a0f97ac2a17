/*
 * Names UBFBuildingData as the pipeline's owner class and fills the stage list with one stage,
 * FBFBuildingAreaStage, through the BFPipelineStageLists helper.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFBuildingAreaPipeline.h"

#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStageLists.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFBuildingAreaStage.h"

const UClass* FBFBuildingAreaPipeline::StaticOwnerClass() { return UBFBuildingData::StaticClass(); }

void FBFBuildingAreaPipeline::BuildStages() { BFPipelineStageLists::Add<FBFBuildingAreaStage>(Stages); }
