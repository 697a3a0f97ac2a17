// FBFCollectFrameInputsStage: the first stage of a structural-frames or non-structural-walls run.
// It sets up the run's error list, stamps the run, and records whether the pipeline's results
// were published when the run collected its inputs; the collection of the input polylines and
// structural bays is still to come. Game-thread stage.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

#include <atomic>
#include <functional>

class FBFStructuralFramesAnalysisData;
struct FBFKeyPlanDataBlock;

class FBFCollectFrameInputsStage : public FBFPipelineStage
{
public:
	FBFCollectFrameInputsStage(FBFStructuralFramesAnalysisData* InData, FBFKeyPlanDataBlock* InWorkingResults, uint64 InInputMask,
		std::atomic<int64>* InLatestRunStamp, std::function<bool()> InAreResultsPublished);

	void Reset() override {}
	bool RunsOffGameThread() const override { return false; }
	bool Execute(UBFBaseDataObject* Owner) override;

	FBFStructuralFramesAnalysisData* Data = nullptr;
	FBFKeyPlanDataBlock* WorkingResults = nullptr;
	// The polyline attributes of the pipeline's input.
	uint64 InputMask = 0;
	std::atomic<int64>* LatestRunStamp = nullptr;
	std::function<bool()> AreResultsPublished;

private:
	// Gives the working results a stamp no earlier run had and makes it the latest.
	void StampRun();
};
