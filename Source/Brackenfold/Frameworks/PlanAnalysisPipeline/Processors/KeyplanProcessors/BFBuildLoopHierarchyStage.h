// FBFBuildLoopHierarchyStage: builds the containment tree of the loops. Worker stage; so far it
// holds its place in the list and executes nothing.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFKeyplanAnalysisData;

class FBFBuildLoopHierarchyStage : public FBFPipelineStage
{
public:
	explicit FBFBuildLoopHierarchyStage(FBFKeyplanAnalysisData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject* Owner) override;

	FBFKeyplanAnalysisData* Data = nullptr;
};
