// FBFContinuousColumnsStage: merges columns that continue across levels. Worker stage; so far it
// holds its place in the list and executes nothing.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFStructuralProductsPipelineData;

class FBFContinuousColumnsStage : public FBFPipelineStage
{
public:
	explicit FBFContinuousColumnsStage(FBFStructuralProductsPipelineData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject*) override { return true; }

	FBFStructuralProductsPipelineData* Data = nullptr;
};
