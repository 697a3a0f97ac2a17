// FBFStructuralPrecursorsStage: structural product precursors and look-up maps of the run, into its
// working results. Worker stage; so far it holds its place in the list and executes nothing.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFStructuralFramesAnalysisData;
struct FBFKeyPlanDataBlock;

class FBFStructuralPrecursorsStage : public FBFPipelineStage
{
public:
	FBFStructuralPrecursorsStage(FBFStructuralFramesAnalysisData* InData, FBFKeyPlanDataBlock* InWorkingResults)
		: Data(InData)
		, WorkingResults(InWorkingResults)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject*) override { return true; }

	FBFStructuralFramesAnalysisData* Data = nullptr;
	FBFKeyPlanDataBlock* WorkingResults = nullptr;
};
