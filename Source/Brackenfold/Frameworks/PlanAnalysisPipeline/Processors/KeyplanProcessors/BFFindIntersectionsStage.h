// FBFFindIntersectionsStage: finds the drawn segments that cross, makes a crossing vertex for each
// pair and splits both segments there. The frames pipeline reports every crossing pair of the
// current input set as a pipeline error, on every run. Worker stage.
#pragma once

#include "Platform/Core/CoreTypes.h"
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
	bool Execute(UBFBaseDataObject* Owner) override;

	// The crossing search, run only when something moved or the topology changed.
	void FindCrossings();

	// What the last search did, to show that its work per segment stays bounded: the box tests of
	// the grid, the candidate pairs it gave, the pairs tested as segments (boxes meet, no shared
	// end) and the touching pairs asked whether they meet at a node.
	struct FSearchCounts
	{
		int64 Segments = 0;
		int64 BoxTests = 0;
		int64 Candidates = 0;
		int64 SegmentTests = 0;
		int64 NodeChecks = 0;
	};
	FSearchCounts LastSearch;

	FBFKeyplanAnalysisData* Data = nullptr;
	// The frames pipeline reports one pipeline error per pair of crossing segments.
	bool bReportErrors = false;
};
