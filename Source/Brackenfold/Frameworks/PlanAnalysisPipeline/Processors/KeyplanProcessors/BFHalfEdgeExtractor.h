// FBFHalfEdgeExtractor: two half-edges per edge of the simplified plan, each with its next
// half-edge. Worker stage; so far it holds its place in the list and executes nothing.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFKeyplanAnalysisData;

class FBFHalfEdgeExtractor : public FBFPipelineStage
{
public:
	explicit FBFHalfEdgeExtractor(FBFKeyplanAnalysisData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject*) override { return true; }

	FBFKeyplanAnalysisData* Data = nullptr;
};
