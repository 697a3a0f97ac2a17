// FBFBeginIntegrationStage: opens the event context "Integrating Keyplan Analysis Pipeline" in
// which the stages after it write the run's results into data objects, so subscribers hear of
// them together when FBFEndIntegrationStage finishes it. A context still open from an earlier run
// is finished now. With bf.Debug.PipelinesOnGameThread the results fall into the caller's context
// instead. Game-thread stage.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

#include <memory>

class FBFEventContext;

class FBFBeginIntegrationStage : public FBFPipelineStage
{
public:
	explicit FBFBeginIntegrationStage(std::unique_ptr<FBFEventContext>* InIntegrationContext)
		: IntegrationContext(InIntegrationContext)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return false; }
	bool Execute(UBFBaseDataObject* Owner) override;

	// The pipeline's slot for its integration context.
	std::unique_ptr<FBFEventContext>* IntegrationContext = nullptr;
};
