// FBFCollectFacesStage: collects the faces: each an outer loop with its holes. Worker stage; so far
// it holds its place in the list and executes nothing.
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
