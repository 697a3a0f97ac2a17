// FBFColumnProductsStage: column instances at the frame nodes. Worker stage; so far it holds its
// place in the list and executes nothing.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFStructuralProductsPipelineData;

class FBFColumnProductsStage : public FBFPipelineStage
{
public:
	explicit FBFColumnProductsStage(FBFStructuralProductsPipelineData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject*) override { return true; }

	FBFStructuralProductsPipelineData* Data = nullptr;
};
