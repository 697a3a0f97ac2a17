// FBFExtractBuildingStructureStage: resets the working data, reads the published frames and walls
// results of each level's key plan and extracts the building structure per level. Game-thread
// stage; so far it holds its place in the list and executes nothing.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFStructuralProductsPipelineData;

class FBFExtractBuildingStructureStage : public FBFPipelineStage
{
public:
	explicit FBFExtractBuildingStructureStage(FBFStructuralProductsPipelineData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return false; }
	bool Execute(UBFBaseDataObject*) override { return true; }

	FBFStructuralProductsPipelineData* Data = nullptr;
};
