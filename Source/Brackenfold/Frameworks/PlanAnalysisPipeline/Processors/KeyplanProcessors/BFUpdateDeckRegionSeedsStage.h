// FBFUpdateDeckRegionSeedsStage: takes the deck-region seed-freeze messages posted since the last
// run; while no tool freezes them, the deck-region seeds are rebuilt from the key plan's deck
// regions, and while one does, only their directions follow the regions. Game-thread stage.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFDeckRegionsAnalysisData;

class FBFUpdateDeckRegionSeedsStage : public FBFPipelineStage
{
public:
	explicit FBFUpdateDeckRegionSeedsStage(FBFDeckRegionsAnalysisData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return false; }
	bool Execute(UBFBaseDataObject* Owner) override;

	FBFDeckRegionsAnalysisData* Data = nullptr;
};
