// FBFCollectDeckRegionInputsStage: stops the run while the key plan is being deleted or has no
// polyline defining the building envelope; refreshes the deck regions' panelization options and
// collects the deck-region input polylines into the back input set. Game-thread stage; so far it
// holds its place in the list and executes nothing.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFDeckRegionsAnalysisData;

class FBFCollectDeckRegionInputsStage : public FBFPipelineStage
{
public:
	explicit FBFCollectDeckRegionInputsStage(FBFDeckRegionsAnalysisData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return false; }
	bool Execute(UBFBaseDataObject*) override { return true; }

	FBFDeckRegionsAnalysisData* Data = nullptr;
};
