// FBFStructuralFramesPipeline: works out the structural frames of a key plan from its polylines
// with the frame input attribute. The structural products of every building on the key plan read
// its published results while it keeps running on its own schedule: those results and their
// published flag are guarded by the results lock, and a run stamp tells whether the published
// results belong to the newest run.
#pragma once

#include "Platform/Tasks/CriticalSection.h"
#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFIntegratingPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyPlanDataBlock.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralFramesAnalysisData.h"

#include <atomic>

class FBFStructuralFramesPipeline : public FBFIntegratingPipeline
{
public:
	FBFStructuralFramesPipeline() = default;

	static const UClass* StaticOwnerClass();
	const UClass* GetOwnerClass() const override { return StaticOwnerClass(); }

	// Whether crossing segments are reported as pipeline errors.
	virtual bool IsStructural() const { return true; }

	// Callers clear the flag before they start a run whose results must replace the published ones.
	void ClearResultsPublished();
	bool AreResultsPublished() const;
	// A whole copy of the published record, taken under the results lock. Any thread.
	FBFKeyPlanDataBlock& CopyPublishedResults(FBFKeyPlanDataBlock& Out) const;
	// The stamp of the newest run started. Any thread.
	int64 GetLatestRunStamp() const { return LatestRunStamp.load(); }
	// The stamp of the published record, read under the results lock. Any thread.
	int64 GetPublishedRunStamp() const;

	std::atomic<int64> LatestRunStamp = 0;
	FBFStructuralFramesAnalysisData Data;
	// Filled by the current run; only the run itself touches it.
	FBFKeyPlanDataBlock WorkingResults;
	// The polylines whose attributes carry the mask are the pipeline's input.
	const uint64 InputAttributeMask = static_cast<uint64>(EBFPolylineAttributes::StructuralFramePipelineInput);

protected:
	explicit FBFStructuralFramesPipeline(uint64 InInputAttributeMask)
		: InputAttributeMask(InInputAttributeMask)
	{
	}

	void BuildStages() override;

private:
	// Recursive: the publish stage tells subscribers while it holds the lock.
	mutable FCriticalSection ResultsLock;
	FBFKeyPlanDataBlock PublishedResults;
	bool bResultsPublished = false;
};
