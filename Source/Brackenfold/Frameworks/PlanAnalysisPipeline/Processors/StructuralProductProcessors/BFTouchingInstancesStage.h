// FBFTouchingInstancesStage: records, at each point node of a level, the instances whose plan
// geometry passes there without ending there, so the level connectors can tell beams that pass
// over a node from those that end at it. Levels in parallel. Worker stage.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFStructuralProductsPipelineData;

class FBFTouchingInstancesStage : public FBFPipelineStage
{
public:
	explicit FBFTouchingInstancesStage(FBFStructuralProductsPipelineData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject*) override;

	FBFStructuralProductsPipelineData* Data = nullptr;
};
