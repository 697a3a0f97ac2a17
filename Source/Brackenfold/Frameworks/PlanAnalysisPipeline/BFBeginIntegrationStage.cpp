/*
 * Swaps a fresh event context into the pipeline's slot, unless pipelines run on the game thread.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFBeginIntegrationStage.h"

#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineUtils.h"

#include <utility>

bool FBFBeginIntegrationStage::Execute(UBFBaseDataObject*)
{
	if (BFPipelineUtils::ShouldRunPipelinesOnGameThread())
	{
		return true;
	}
	// The new context is already in the slot when the old one is destroyed.
	std::unique_ptr<FBFEventContext> Previous =
		std::exchange(*IntegrationContext, std::make_unique<FBFEventContext>(BFPipelineUtils::IntegrationContextName));
	Previous.reset();
	return true;
}
