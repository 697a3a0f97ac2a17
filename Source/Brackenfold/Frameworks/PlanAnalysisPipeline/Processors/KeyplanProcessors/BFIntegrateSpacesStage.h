// FBFIntegrateSpacesStage: creates and deletes the key plan's space data objects. Game-thread
// stage; so far it holds its place in the list and executes nothing.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFSpacesAnalysisData;

class FBFIntegrateSpacesStage : public FBFPipelineStage
{
public:
	explicit FBFIntegrateSpacesStage(FBFSpacesAnalysisData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return false; }
	bool Execute(UBFBaseDataObject*) override { return true; }

	FBFSpacesAnalysisData* Data = nullptr;
};
