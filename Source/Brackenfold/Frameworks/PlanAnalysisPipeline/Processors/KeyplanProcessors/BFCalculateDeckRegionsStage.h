// FBFCalculateDeckRegionsStage: works out the deck-region polygons of the faces and files each under
// the seed it continues, with that seed's direction and assembly, or under zero. Worker stage.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFSeedAnswers.h"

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
	bool Execute(UBFBaseDataObject* Owner) override;

	FBFDeckRegionsAnalysisData* Data = nullptr;
	// The seed search's answers from run to run, for the outlines a drag step leaves as they were.
	FBFSeedAnswers SeedAnswers;
};
