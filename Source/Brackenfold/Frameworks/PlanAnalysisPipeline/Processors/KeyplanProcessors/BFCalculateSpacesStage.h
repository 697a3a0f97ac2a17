// FBFCalculateSpacesStage: rebuilds the calculated spaces from the regions when the topology
// changed; otherwise they stay, with the space types they inherited. Worker stage.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFSpacesAnalysisData;

class FBFCalculateSpacesStage : public FBFPipelineStage
{
public:
	explicit FBFCalculateSpacesStage(FBFSpacesAnalysisData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject* Owner) override;

	FBFSpacesAnalysisData* Data = nullptr;
};
