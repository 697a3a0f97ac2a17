// FBFStructuralBayAreasStage: the area of every collected structural bay outline. Worker stage.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFStructuralFramesAnalysisData;

class FBFStructuralBayAreasStage : public FBFPipelineStage
{
public:
	explicit FBFStructuralBayAreasStage(FBFStructuralFramesAnalysisData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject* Owner) override;

	FBFStructuralFramesAnalysisData* Data = nullptr;
};
