// FBFStructuralElementLinksStage: element links and interfaces of the structural element graph.
// Worker stage; so far it holds its place in the list and executes nothing.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFGravityPipelineData;

class FBFStructuralElementLinksStage : public FBFPipelineStage
{
public:
	explicit FBFStructuralElementLinksStage(FBFGravityPipelineData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject*) override { return true; }

	FBFGravityPipelineData* Data = nullptr;
};
