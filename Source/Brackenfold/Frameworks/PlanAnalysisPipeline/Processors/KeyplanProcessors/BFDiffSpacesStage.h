// FBFDiffSpacesStage: lists the spaces to create and to remove, by topology hash against the spaces
// the input stage collected (not the frozen seeds); where several spaces share a hash, their node
// sets tell them apart. Worker stage.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFSpacesAnalysisData;

class FBFDiffSpacesStage : public FBFPipelineStage
{
public:
	explicit FBFDiffSpacesStage(FBFSpacesAnalysisData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject* Owner) override;

	FBFSpacesAnalysisData* Data = nullptr;
};
