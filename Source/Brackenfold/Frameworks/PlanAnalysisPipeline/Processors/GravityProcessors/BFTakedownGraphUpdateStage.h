// FBFTakedownGraphUpdateStage: builds the take-down graph update from the element links and the
// nodes' area links, in the memory of the last update's links, and keeps it in the data for
// publication. Worker stage.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

struct FBFGravityPipelineData;

class FBFTakedownGraphUpdateStage : public FBFPipelineStage
{
public:
	explicit FBFTakedownGraphUpdateStage(FBFGravityPipelineData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject* Owner) override;

	FBFGravityPipelineData* Data = nullptr;
};
