// FBFPublishFrameResultsStage: makes the run's working results the published ones, under the
// results lock, then tells the key plan's subscribers with the lock let go. Game-thread stage, inside the integration
// context.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FCriticalSection;
struct FBFKeyPlanDataBlock;

class FBFPublishFrameResultsStage : public FBFPipelineStage
{
public:
	FBFPublishFrameResultsStage(FBFKeyPlanDataBlock* InWorkingResults, FBFKeyPlanDataBlock* InPublishedResults,
		FCriticalSection* InResultsLock, bool* InResultsPublished)
		: WorkingResults(InWorkingResults)
		, PublishedResults(InPublishedResults)
		, ResultsLock(InResultsLock)
		, bResultsPublished(InResultsPublished)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return false; }
	bool Execute(UBFBaseDataObject* Owner) override;

	FBFKeyPlanDataBlock* WorkingResults = nullptr;
	FBFKeyPlanDataBlock* PublishedResults = nullptr;
	FCriticalSection* ResultsLock = nullptr;
	bool* bResultsPublished = nullptr;
};
