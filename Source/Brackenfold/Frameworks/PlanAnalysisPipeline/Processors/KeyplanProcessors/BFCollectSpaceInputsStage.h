// FBFCollectSpaceInputsStage: stops the run while the key plan is being deleted; collects the space
// input polylines into the back input set and records the current spaces as seeds. Game-thread stage.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFSpacesAnalysisData;

class FBFCollectSpaceInputsStage : public FBFPipelineStage
{
public:
	explicit FBFCollectSpaceInputsStage(FBFSpacesAnalysisData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return false; }
	bool Execute(UBFBaseDataObject* Owner) override;

	FBFSpacesAnalysisData* Data = nullptr;
};
