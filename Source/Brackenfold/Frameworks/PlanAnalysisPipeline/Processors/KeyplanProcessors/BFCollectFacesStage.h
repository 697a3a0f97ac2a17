// FBFCollectFacesStage: turns every inner loop of every component into a region: the loop as its
// boundary and, as its holes, the outer loops of the components directly inside it. Worker stage.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFKeyplanAnalysisData;

class FBFCollectFacesStage : public FBFPipelineStage
{
public:
	explicit FBFCollectFacesStage(FBFKeyplanAnalysisData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject* Owner) override;

	FBFKeyplanAnalysisData* Data = nullptr;
};
