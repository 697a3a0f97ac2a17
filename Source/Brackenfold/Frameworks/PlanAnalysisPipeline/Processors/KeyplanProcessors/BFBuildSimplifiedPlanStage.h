// FBFBuildSimplifiedPlanStage: rebuilds the simplified plan of the current input set when the
// topology changed: a vertex per node, an edge per segment, coincident nodes merged, crossing
// vertices added, edges split at the nodes and crossings inside them, each vertex's edges sorted by
// angle. A degenerate split ends the run under SimplifiedPlanAbortOnDegenerateSplits; the plan is
// then not built, and the next run rebuilds it. Worker stage.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFKeyplanAnalysisData;

class FBFBuildSimplifiedPlanStage : public FBFPipelineStage
{
public:
	explicit FBFBuildSimplifiedPlanStage(FBFKeyplanAnalysisData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject* Owner) override;

	FBFKeyplanAnalysisData* Data = nullptr;
};
