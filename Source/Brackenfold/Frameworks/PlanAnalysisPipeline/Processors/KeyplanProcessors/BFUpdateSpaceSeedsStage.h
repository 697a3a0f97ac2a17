// FBFUpdateSpaceSeedsStage: takes the space seed-freeze messages posted since the last run; while
// no tool freezes them, the current space seeds are copied into the data (that copy is still to
// come). Worker stage.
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
