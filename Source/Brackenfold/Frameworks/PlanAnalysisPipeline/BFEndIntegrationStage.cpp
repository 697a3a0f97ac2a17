/*
 * Destroys the context held in the pipeline's slot, so that a later reset or abort finds nothing
 * left to finish.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFEndIntegrationStage.h"

#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineUtils.h"

bool FBFEndIntegrationStage::Execute(UBFBaseDataObject*)
{
	if (!BFPipelineUtils::ShouldRunPipelinesOnGameThread())
	{
		IntegrationContext->reset();
	}
	return true;
}
