// FBFPublishTakedownGraphStage: hands the update to the local hub update queue. Game-thread stage;
// so far it holds its place in the list and executes nothing.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

struct FBFGravityPipelineData;

class FBFPublishTakedownGraphStage : public FBFPipelineStage
{
public:
	explicit FBFPublishTakedownGraphStage(FBFGravityPipelineData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return false; }
	bool Execute(UBFBaseDataObject*) override { return true; }

	FBFGravityPipelineData* Data = nullptr;
};
