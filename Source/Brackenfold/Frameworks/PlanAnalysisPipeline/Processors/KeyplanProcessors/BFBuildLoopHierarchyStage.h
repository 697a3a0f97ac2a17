// FBFBuildLoopHierarchyStage: nests the loop components into the face tree: a component lying
// inside another becomes its child. Worker stage.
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
