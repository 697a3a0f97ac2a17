// FBFExtractEdgeLoopsStage: groups the traced loops that share full edges into loop components,
// one connected piece of the plan each, and picks each component's outer loop (the largest).
// Worker stage.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFKeyplanAnalysisData;

class FBFExtractEdgeLoopsStage : public FBFPipelineStage
{
public:
	explicit FBFExtractEdgeLoopsStage(FBFKeyplanAnalysisData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject* Owner) override;

	FBFKeyplanAnalysisData* Data = nullptr;
};
