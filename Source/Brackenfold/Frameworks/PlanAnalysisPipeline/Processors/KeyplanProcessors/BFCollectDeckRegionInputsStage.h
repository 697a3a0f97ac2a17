// FBFCollectDeckRegionInputsStage: stops the run while the key plan is being deleted or has no
// polyline defining the building envelope; refreshes the deck regions' panelization options and
// collects the deck-region input polylines into the back input set. Game-thread stage.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFDeckRegionsAnalysisData;
class UBFKeyPlanData;

class FBFCollectDeckRegionInputsStage : public FBFPipelineStage
{
public:
	explicit FBFCollectDeckRegionInputsStage(FBFDeckRegionsAnalysisData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return false; }
	bool Execute(UBFBaseDataObject* Owner) override;

	FBFDeckRegionsAnalysisData* Data = nullptr;

private:
	// Brings each deck region's panelization direction in line with its current options.
	static void RefreshPanelization(UBFKeyPlanData* KeyPlan);
};
