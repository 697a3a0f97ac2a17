// FBFTakedownGraphUpdateStage: builds the takedown graph update for the page. Worker stage; so far
// it holds its place in the list and executes nothing.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFGravityPipelineData;

class FBFTakedownGraphUpdateStage : public FBFPipelineStage
{
public:
	explicit FBFTakedownGraphUpdateStage(FBFGravityPipelineData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject*) override { return true; }

	FBFGravityPipelineData* Data = nullptr;
};
