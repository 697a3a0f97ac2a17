// FBFIntegratingPipeline: a pipeline whose results are written into data objects inside an
// integration event context of its own (deck regions, spaces, structural frames and walls,
// structural products). A reset or an aborted run finishes a context still pending: left open, it
// would stay the game thread's current context and hold back the deferred work of every later
// edit until this pipeline ran again.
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
	void HandleAbort() override { FinishIntegration(); }

	// Set while the integration stages write results; null otherwise.
	std::unique_ptr<FBFEventContext> IntegrationContext;

protected:
	// Destroying the context finishes it and delivers its deferred work.
	void FinishIntegration() { IntegrationContext.reset(); }
};
