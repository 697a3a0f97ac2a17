// FBFTakedownLinksStage: connected instance nodes and their links within and across levels.
// Game-thread stage; so far it holds its place in the list and executes nothing.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFGravityPipelineData;

class FBFTakedownLinksStage : public FBFPipelineStage
{
public:
	explicit FBFTakedownLinksStage(FBFGravityPipelineData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return false; }
	bool Execute(UBFBaseDataObject*) override { return true; }

	FBFGravityPipelineData* Data = nullptr;
};
