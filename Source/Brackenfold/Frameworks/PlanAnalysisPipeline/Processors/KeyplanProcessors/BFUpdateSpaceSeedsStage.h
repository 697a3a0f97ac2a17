// FBFUpdateSpaceSeedsStage: takes the space seed-freeze messages posted since the last run and
// takes the collected space seeds over, except while a tool that started before this run keeps
// them frozen. Worker stage.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFSpacesAnalysisData;

class FBFUpdateSpaceSeedsStage : public FBFPipelineStage
{
public:
	explicit FBFUpdateSpaceSeedsStage(FBFSpacesAnalysisData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject* Owner) override;

	FBFSpacesAnalysisData* Data = nullptr;
};
