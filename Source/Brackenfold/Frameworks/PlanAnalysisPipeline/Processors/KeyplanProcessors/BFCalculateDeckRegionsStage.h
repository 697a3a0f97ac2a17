// FBFCalculateDeckRegionsStage: works out the deck-region polygons of the faces and matches them to
// the seeds. Worker stage; so far it holds its place in the list and executes nothing.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFDeckRegionsAnalysisData;

class FBFCalculateDeckRegionsStage : public FBFPipelineStage
{
public:
	explicit FBFCalculateDeckRegionsStage(FBFDeckRegionsAnalysisData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject*) override { return true; }

	FBFDeckRegionsAnalysisData* Data = nullptr;
};
