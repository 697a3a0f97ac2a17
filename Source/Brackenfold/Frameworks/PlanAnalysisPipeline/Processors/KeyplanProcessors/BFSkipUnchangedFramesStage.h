// FBFSkipUnchangedFramesStage: ends a frames or walls run early when nothing changed since the
// results were last published: the published results are confirmed with the run's stamp and no
// data object is written. Worker stage.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

#include <atomic>

class FBFStructuralFramesAnalysisData;
class FCriticalSection;
struct FBFKeyPlanDataBlock;

class FBFSkipUnchangedFramesStage : public FBFPipelineStage
{
public:
	FBFSkipUnchangedFramesStage(FBFStructuralFramesAnalysisData* InData, std::atomic<int64>* InLatestRunStamp,
		FBFKeyPlanDataBlock* InPublishedResults, FCriticalSection* InResultsLock, bool* InResultsPublished)
		: Data(InData)
		, LatestRunStamp(InLatestRunStamp)
		, PublishedResults(InPublishedResults)
		, ResultsLock(InResultsLock)
		, bResultsPublished(InResultsPublished)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject* Owner) override;

	FBFStructuralFramesAnalysisData* Data = nullptr;
	std::atomic<int64>* LatestRunStamp = nullptr;
	FBFKeyPlanDataBlock* PublishedResults = nullptr;
	FCriticalSection* ResultsLock = nullptr;
	bool* bResultsPublished = nullptr;
};
