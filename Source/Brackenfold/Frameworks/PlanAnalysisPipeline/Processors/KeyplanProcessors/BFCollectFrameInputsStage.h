// FBFCollectFrameInputsStage: the first stage of a structural-frames or non-structural-walls run.
// It sets up the run's error list (whose integration marks the crossing segments on their
// polylines), stamps the run, collects the input polylines and the structural bays (noting whether
// the bays changed), and records whether the pipeline's results were published when the run
// collected its inputs. Game-thread stage.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

#include <atomic>
#include <functional>

class FBFKeyplanInputSet;
class FBFPipelineErrorList;
class FBFStructuralFramesAnalysisData;
class UBFKeyPlanData;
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

	// Writes into every polyline of the key plan the end nodes of its segments that the list's
	// crossing errors name (the entry of its invalid segments numbered by the list's source kind, 1
	// for frames runs; empty for a polyline without any).
	// Game thread, while the list's errors are integrated.
	static void MarkInvalidSegments(FBFPipelineErrorList& List, UBFBaseDataObject* KeyPlan);

private:
	// Gives the working results a stamp no earlier run had and makes it the latest.
	void StampRun();
	// Refills the bay index from the key plan's structural bays, their nodes registered in the
	// input set; whether any bay was added, removed or differs from the previous run's.
	bool CollectBays(const UBFKeyPlanData* KeyPlan, FBFKeyplanInputSet& InputSet);
};
