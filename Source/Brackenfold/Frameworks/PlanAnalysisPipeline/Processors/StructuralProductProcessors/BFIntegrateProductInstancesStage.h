// FBFIntegrateProductInstancesStage: reports lost overrides and writes the instances back.
// Game-thread stage; so far it holds its place in the list and executes nothing.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFStructuralProductsPipelineData;

class FBFIntegrateProductInstancesStage : public FBFPipelineStage
{
public:
	explicit FBFIntegrateProductInstancesStage(FBFStructuralProductsPipelineData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return false; }
	bool Execute(UBFBaseDataObject*) override { return true; }

	FBFStructuralProductsPipelineData* Data = nullptr;
};
