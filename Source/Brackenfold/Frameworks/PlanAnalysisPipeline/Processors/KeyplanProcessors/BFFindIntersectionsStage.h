// FBFFindIntersectionsStage: splits crossing segments at their crossing points. Worker stage; so
// far it holds its place in the list and executes nothing.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFKeyplanAnalysisData;

class FBFFindIntersectionsStage : public FBFPipelineStage
{
public:
	FBFFindIntersectionsStage(FBFKeyplanAnalysisData* InData, bool bInReportErrors)
		: Data(InData)
		, bReportErrors(bInReportErrors)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject*) override { return true; }

	FBFKeyplanAnalysisData* Data = nullptr;
	// The frames pipeline reports one pipeline error per pair of crossing segments.
	bool bReportErrors = false;
};
