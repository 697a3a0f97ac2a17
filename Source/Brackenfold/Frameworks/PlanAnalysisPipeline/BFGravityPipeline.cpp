/*
 * Sets up the run of a building's gravity analysis as one chain of stages over a shared Data
 * block, from the inputs through links and tributary loads to the published takedown graph. Errors
 * gathered on the way are handed on when the run completes.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFGravityPipeline.h"

#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStageLists.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFGravityInputsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFPublishTakedownGraphStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFStructuralElementLinksStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFTakedownGraphUpdateStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFTakedownLinksStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFTributaryAreasStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFTributaryLoadPiecesStage.h"

using namespace BFPipelineStageLists;

const UClass* FBFGravityPipeline::StaticOwnerClass() { return UBFBuildingData::StaticClass(); }

void FBFGravityPipeline::BuildStages()
{
	Add<FBFGravityInputsStage>(Stages, &Data);
	Add<FBFTakedownLinksStage>(Stages, &Data);
	Add<FBFTributaryAreasStage>(Stages, &Data);
	Add<FBFTributaryLoadPiecesStage>(Stages, &Data);
	Add<FBFStructuralElementLinksStage>(Stages, &Data);
	Add<FBFTakedownGraphUpdateStage>(Stages, &Data);
	Add<FBFPublishTakedownGraphStage>(Stages, &Data);
	// The completion on the game thread integrates this list after aborted runs too, passing on
	// whether the run succeeded. The running flag is still set then, so a Run called meanwhile
	// only requests a rerun and cannot write into the list.
	ErrorList = &Data.Report.Errors;
}
