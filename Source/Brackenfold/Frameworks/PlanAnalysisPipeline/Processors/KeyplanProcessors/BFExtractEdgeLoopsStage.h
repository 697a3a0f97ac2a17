// FBFExtractEdgeLoopsStage: orients the traced loops and keys them by their half-edges. Worker
// stage; so far it holds its place in the list and executes nothing.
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
	bool Execute(UBFBaseDataObject*) override { return true; }

	FBFKeyplanAnalysisData* Data = nullptr;
};
