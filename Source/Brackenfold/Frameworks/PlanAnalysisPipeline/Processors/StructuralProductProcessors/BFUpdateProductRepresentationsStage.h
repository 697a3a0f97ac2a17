// FBFUpdateProductRepresentationsStage: product and structural wall representations. Game-thread
// stage; so far it holds its place in the list and executes nothing.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFStructuralProductsPipelineData;

class FBFUpdateProductRepresentationsStage : public FBFPipelineStage
{
public:
	explicit FBFUpdateProductRepresentationsStage(FBFStructuralProductsPipelineData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return false; }
	bool Execute(UBFBaseDataObject*) override { return true; }

	FBFStructuralProductsPipelineData* Data = nullptr;
};
