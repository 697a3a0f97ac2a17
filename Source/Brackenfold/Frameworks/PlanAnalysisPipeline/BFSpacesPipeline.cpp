/*
 * Assembles the ordered stage list that turns a key plan into its spaces. The stages hold no
 * results for one another: each works on the pipeline's single Data member through a raw pointer,
 * while the begin and end integration stages share IntegrationContext. The order of the calls in
 * BuildStages is therefore the data flow, and moving a stage changes what it finds in Data.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFSpacesPipeline.h"

#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFBeginIntegrationStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFEndIntegrationStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStageLists.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFCalculateSpacesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFCollectSpaceInputsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFDiffSpacesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFInheritSpaceTypesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFIntegrateSpacesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFSpaceEdgeLoopUpdater.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFUpdateSpaceSeedsStage.h"

using namespace BFPipelineStageLists;

const UClass* FBFSpacesPipeline::StaticOwnerClass() { return UBFKeyPlanData::StaticClass(); }

void FBFSpacesPipeline::BuildStages()
{
	Add<FBFCollectSpaceInputsStage>(Stages, &Data);
	AddPlanChangeStages(Stages, &Data, /*bReportErrors=*/false);
	Add<FBFUpdateSpaceSeedsStage>(Stages, &Data);
	AddFaceStages(Stages, &Data);
	Add<FBFCalculateSpacesStage>(Stages, &Data);
	Add<FBFInheritSpaceTypesStage>(Stages, &Data);
	Add<FBFDiffSpacesStage>(Stages, &Data);
	// The begin and end stages take the same context and bracket the integration, so a stage that
	// belongs to it must be added between them.
	Add<FBFBeginIntegrationStage>(Stages, &IntegrationContext);
	Add<FBFIntegrateSpacesStage>(Stages, &Data);
	Add<FBFSpaceEdgeLoopUpdater>(Stages, &Data);
	Add<FBFEndIntegrationStage>(Stages, &IntegrationContext);
	// Points into this object's own Data, so the list lives exactly as long as the pipeline.
	ErrorList = &Data.ErrorList;
}
