// FBFDiffSpacesStage: lists the spaces to create and to remove, by topology hash. Worker stage; so
// far it holds its place in the list and executes nothing.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFSpacesAnalysisData;

class FBFDiffSpacesStage : public FBFPipelineStage
{
public:
	explicit FBFDiffSpacesStage(FBFSpacesAnalysisData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject*) override { return true; }

	FBFSpacesAnalysisData* Data = nullptr;
};
