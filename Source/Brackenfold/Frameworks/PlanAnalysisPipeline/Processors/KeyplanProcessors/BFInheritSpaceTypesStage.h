// FBFInheritSpaceTypesStage: gives each calculated space the type of the seed it overlaps most
// (summed over the pieces of the overlap); one overlapping no seed keeps its type. Worker stage.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFSeedAnswers.h"

class FBFSpacesAnalysisData;

class FBFInheritSpaceTypesStage : public FBFPipelineStage
{
public:
	explicit FBFInheritSpaceTypesStage(FBFSpacesAnalysisData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject* Owner) override;

	FBFSpacesAnalysisData* Data = nullptr;
	// The seed search's answers from run to run, for the outlines a drag step leaves as they were.
	FBFSeedAnswers SeedAnswers;
};
