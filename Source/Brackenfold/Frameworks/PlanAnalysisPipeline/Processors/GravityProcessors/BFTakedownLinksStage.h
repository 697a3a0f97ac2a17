// FBFTakedownLinksStage: the connected instance nodes of every level and their links within and
// across levels. A beam with fewer than two supports and a node without load path to the
// foundation are errors that end the run with a failure update. Game-thread stage.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

struct FBFGravityPipelineData;

class FBFTakedownLinksStage : public FBFPipelineStage
{
public:
	explicit FBFTakedownLinksStage(FBFGravityPipelineData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return false; }
	bool Execute(UBFBaseDataObject* Owner) override;

	FBFGravityPipelineData* Data = nullptr;
};
