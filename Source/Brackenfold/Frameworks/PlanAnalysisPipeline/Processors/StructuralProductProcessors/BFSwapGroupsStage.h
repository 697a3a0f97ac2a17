// FBFSwapGroupsStage: the beams that end in notched column connectors and form one continuous or
// double beam chain share a swap group id on every level of their key-plan level group, derived
// from the chain's sorted instance ids. Worker stage.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

#include <vector>

class FBFStructuralProductsPipelineData;

class FBFSwapGroupsStage : public FBFPipelineStage
{
public:
	explicit FBFSwapGroupsStage(FBFStructuralProductsPipelineData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject*) override;

	void AssignSwapGroups(std::vector<int32> LevelGroup);

	FBFStructuralProductsPipelineData* Data = nullptr;
};
