// FBFBuildSimplifiedPlanStage: builds the simplified plan of the current input set. Worker stage;
// so far it holds its place in the list and executes nothing.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFKeyplanAnalysisData;

class FBFBuildSimplifiedPlanStage : public FBFPipelineStage
{
public:
	explicit FBFBuildSimplifiedPlanStage(FBFKeyplanAnalysisData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject*) override { return true; }

	FBFKeyplanAnalysisData* Data = nullptr;
};
