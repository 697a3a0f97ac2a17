// FBFDetectPlanChangesStage: makes the back input set current and compares it with the previous
// one: whether the topology changed and which nodes moved. Worker stage; so far it holds its place
// in the list and executes nothing.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFKeyplanAnalysisData;

class FBFDetectPlanChangesStage : public FBFPipelineStage
{
public:
	explicit FBFDetectPlanChangesStage(FBFKeyplanAnalysisData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject*) override { return true; }

	FBFKeyplanAnalysisData* Data = nullptr;
};
