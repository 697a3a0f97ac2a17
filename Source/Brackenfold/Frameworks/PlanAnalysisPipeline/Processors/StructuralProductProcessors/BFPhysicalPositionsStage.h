// FBFPhysicalPositionsStage: gives every instance its heights: logical positions on the level's
// bottom or top, physical positions between them corrected by the instance's offsets and by its
// variant's depth or thickness, wall areas and the orientation of bracing. Worker stage, levels
// in order on its own thread.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFStructuralProductsPipelineData;

class FBFPhysicalPositionsStage : public FBFPipelineStage
{
public:
	explicit FBFPhysicalPositionsStage(FBFStructuralProductsPipelineData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject*) override;

	void PlaceLevel(int32 LevelIndex);

	FBFStructuralProductsPipelineData* Data = nullptr;
};
