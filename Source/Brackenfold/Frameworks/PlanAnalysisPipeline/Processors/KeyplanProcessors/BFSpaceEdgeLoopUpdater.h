// FBFSpaceEdgeLoopUpdater: refreshes the pipeline data, area and space type of new or touched
// spaces. Game-thread stage; so far it holds its place in the list and executes nothing.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFSpacesAnalysisData;

class FBFSpaceEdgeLoopUpdater : public FBFPipelineStage
{
public:
	explicit FBFSpaceEdgeLoopUpdater(FBFSpacesAnalysisData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return false; }
	bool Execute(UBFBaseDataObject*) override { return true; }

	FBFSpacesAnalysisData* Data = nullptr;
};
