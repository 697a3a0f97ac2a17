// FBFEndIntegrationStage: finishes the integration context of the run, which delivers the changes
// deferred while the integration stages wrote results. Does nothing with
// bf.Debug.PipelinesOnGameThread. Game-thread stage, the last of every list that integrates.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

#include <memory>

class FBFEventContext;

class FBFEndIntegrationStage : public FBFPipelineStage
{
public:
	explicit FBFEndIntegrationStage(std::unique_ptr<FBFEventContext>* InIntegrationContext)
		: IntegrationContext(InIntegrationContext)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return false; }
	bool Execute(UBFBaseDataObject* Owner) override;

	// The pipeline's slot for its integration context.
	std::unique_ptr<FBFEventContext>* IntegrationContext = nullptr;
};
