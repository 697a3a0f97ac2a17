// FBFStructuralElementLinksStage: an element link with its interfaces for every pair of linked
// nodes; each pair is offered from both sides and kept once. Worker stage.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

struct FBFGravityPipelineData;

class FBFStructuralElementLinksStage : public FBFPipelineStage
{
public:
	explicit FBFStructuralElementLinksStage(FBFGravityPipelineData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject* Owner) override;

	FBFGravityPipelineData* Data = nullptr;
};
