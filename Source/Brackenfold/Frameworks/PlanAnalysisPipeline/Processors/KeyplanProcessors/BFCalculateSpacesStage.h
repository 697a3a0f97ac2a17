// FBFCalculateSpacesStage: rebuilds the calculated spaces when the topology changed. Worker stage;
// so far it holds its place in the list and executes nothing.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFSpacesAnalysisData;

class FBFCalculateSpacesStage : public FBFPipelineStage
{
public:
	explicit FBFCalculateSpacesStage(FBFSpacesAnalysisData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject*) override { return true; }

	FBFSpacesAnalysisData* Data = nullptr;
};
