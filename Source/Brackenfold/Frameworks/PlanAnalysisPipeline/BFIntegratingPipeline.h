// FBFIntegratingPipeline: a pipeline whose results are written into data objects inside an
// integration event context of its own; a reset finishes a context still pending.
#pragma once

#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPlanAnalysisPipeline.h"

#include <memory>

class FBFIntegratingPipeline : public FBFPlanAnalysisPipeline
{
public:
	void RequestReset() override
	{
		FinishIntegration();
		FBFPlanAnalysisPipeline::RequestReset();
	}

	// Set while the integration stages write results; null otherwise.
	std::unique_ptr<FBFEventContext> IntegrationContext;

protected:
	void FinishIntegration() { IntegrationContext.reset(); }
};
