// FBFDetectPlanChangesStage: makes the back input set current and compares it with the previous
// one: whether the topology changed and which nodes moved. When neither, the previous run's
// crossings are carried over, as the crossing search will not run. Worker stage.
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
	bool Execute(UBFBaseDataObject* Owner) override;

	FBFKeyplanAnalysisData* Data = nullptr;
};
