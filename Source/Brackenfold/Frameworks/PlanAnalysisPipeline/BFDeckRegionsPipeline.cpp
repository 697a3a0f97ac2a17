/*
 * Lists the stages that turn a key plan's inputs into stored deck regions. The analysis stages
 * pass their results along through the shared Data, while the two stages around the integration
 * work on the pipeline's context slot instead.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFDeckRegionsPipeline.h"

#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFBeginIntegrationStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFEndIntegrationStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStageLists.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFCalculateDeckRegionsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFCollectDeckRegionInputsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFIntegrateDeckRegionsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFUpdateDeckRegionSeedsStage.h"

using namespace BFPipelineStageLists;

const UClass* FBFDeckRegionsPipeline::StaticOwnerClass() { return UBFKeyPlanData::StaticClass(); }

// Run calls this only while the stage list is empty, so the stages are built once and kept for
// later runs.
void FBFDeckRegionsPipeline::BuildStages()
{
	Add<FBFCollectDeckRegionInputsStage>(Stages, &Data);
	Add<FBFUpdateDeckRegionSeedsStage>(Stages, &Data);
	AddPlanChangeStages(Stages, &Data, /*bReportErrors=*/false);
	// Adds six stages after the first five, so the calculation stage has index 11 and the
	// integration stage index 13 of 15.
	AddFaceStages(Stages, &Data);
	Add<FBFCalculateDeckRegionsStage>(Stages, &Data);
	Add<FBFBeginIntegrationStage>(Stages, &IntegrationContext);
	Add<FBFIntegrateDeckRegionsStage>(Stages, &Data);
	Add<FBFEndIntegrationStage>(Stages, &IntegrationContext);
}
