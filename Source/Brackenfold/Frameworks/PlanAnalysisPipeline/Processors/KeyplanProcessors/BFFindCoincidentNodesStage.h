// FBFFindCoincidentNodesStage: groups coincident nodes and records the nodes that lie inside
// segments. Worker stage; so far it holds its place in the list and executes nothing.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFKeyplanAnalysisData;

class FBFFindCoincidentNodesStage : public FBFPipelineStage
{
public:
	explicit FBFFindCoincidentNodesStage(FBFKeyplanAnalysisData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject*) override { return true; }

	FBFKeyplanAnalysisData* Data = nullptr;
};
