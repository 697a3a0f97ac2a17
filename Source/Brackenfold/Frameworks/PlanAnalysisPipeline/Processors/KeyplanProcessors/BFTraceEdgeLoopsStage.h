// FBFTraceEdgeLoopsStage: walks the next relation of the half-edges and records every closed walk
// as an edge loop with its bounds. A relation that is not one-to-one would keep a walk from
// returning: each walk is bounded by the number of half-edges, and a walk that does not close ends
// the run, reported, and makes the next run rebuild. Worker stage.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFKeyplanAnalysisData;

class FBFTraceEdgeLoopsStage : public FBFPipelineStage
{
public:
	explicit FBFTraceEdgeLoopsStage(FBFKeyplanAnalysisData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject* Owner) override;

	// The doubling rounds the last run took to find where the loops start: they follow the longest
	// loop, not the number of half-edges.
	int32 LastRounds = 0;

	FBFKeyplanAnalysisData* Data = nullptr;
};
