// FBFGravityInputsStage: resets the data; stops the run while the project's error list holds errors
// of the building; collects the inputs of every level. Game-thread stage; so far it holds its place
// in the list and executes nothing.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

struct FBFGravityPipelineData;

class FBFGravityInputsStage : public FBFPipelineStage
{
public:
	explicit FBFGravityInputsStage(FBFGravityPipelineData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return false; }
	bool Execute(UBFBaseDataObject*) override { return true; }

	FBFGravityPipelineData* Data = nullptr;
};
