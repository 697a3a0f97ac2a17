// FBFVerticalOffsetStage: how far each instance's top lies below its level's top and its bottom
// above the level's bottom: deck layers stack down from the top, beams, bracing and platform walls
// hang below the deepest deck over them, columns shorten by their connectors and beam connectors
// sit at mid-depth. Worker stage; the calculation is FBFBuildingStructuralInstanceVerticalOffsetCalculator.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFStructuralProductsPipelineData;

class FBFVerticalOffsetStage : public FBFPipelineStage
{
public:
	explicit FBFVerticalOffsetStage(FBFStructuralProductsPipelineData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject*) override;

	FBFStructuralProductsPipelineData* Data = nullptr;
};
