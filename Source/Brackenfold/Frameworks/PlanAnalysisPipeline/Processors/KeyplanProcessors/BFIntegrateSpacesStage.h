// FBFIntegrateSpacesStage: creates and deletes the key plan's space data objects. Game-thread
// stage; ends the run when a space the input stage saw is gone, so nothing is matched wrongly.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFSpacesAnalysisData;

class FBFIntegrateSpacesStage : public FBFPipelineStage
{
public:
	explicit FBFIntegrateSpacesStage(FBFSpacesAnalysisData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return false; }
	bool Execute(UBFBaseDataObject* Owner) override;

	FBFSpacesAnalysisData* Data = nullptr;
};
