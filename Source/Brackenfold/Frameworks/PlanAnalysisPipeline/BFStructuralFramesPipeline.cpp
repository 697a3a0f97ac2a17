/*
 * Builds the stage list for a key plan's structural frames and guards the handover of its results
 * to other threads. A run fills WorkingResults without the lock; the publish stage gets both
 * records, the lock and the flag to make them visible. Readers go through the accessors here,
 * which take the same lock.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralFramesPipeline.h"

#include "Platform/Tasks/ScopeLock.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFBeginIntegrationStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFEndIntegrationStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStageLists.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFBuildSimplifiedPlanStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFCollectFrameInputsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFPublishFrameResultsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFSkipUnchangedFramesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFStructuralBayAreasStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFStructuralPrecursorsStage.h"

using namespace BFPipelineStageLists;

const UClass* FBFStructuralFramesPipeline::StaticOwnerClass() { return UBFKeyPlanData::StaticClass(); }

void FBFStructuralFramesPipeline::ClearResultsPublished()
{
	FScopeLock Lock(&ResultsLock);
	bResultsPublished = false;
}

bool FBFStructuralFramesPipeline::AreResultsPublished() const
{
	FScopeLock Lock(&ResultsLock);
	return bResultsPublished;
}

FBFKeyPlanDataBlock& FBFStructuralFramesPipeline::CopyPublishedResults(FBFKeyPlanDataBlock& Out) const
{
	// The whole record is assigned under one lock, so a reader can't get half of one run and half
	// of the next.
	FScopeLock Lock(&ResultsLock);
	Out = PublishedResults;
	return Out;
}

int64 FBFStructuralFramesPipeline::GetPublishedRunStamp() const
{
	FScopeLock Lock(&ResultsLock);
	// Compared with LatestRunStamp: a published 7 against a latest 8 means the record is from an
	// older run.
	return PublishedResults.RunStamp;
}

// Shared with the non-structural walls, which differ only in the input mask and IsStructural.
void FBFStructuralFramesPipeline::BuildStages()
{
	// The lambda asks for the flag when the stage calls it, not when the list is built, and takes
	// the lock through the accessor. It captures a raw this, so the stage must not outlive the
	// pipeline.
	Add<FBFCollectFrameInputsStage>(
		Stages, &Data, &WorkingResults, InputAttributeMask, &LatestRunStamp, [this]() { return AreResultsPublished(); });
	// The virtual call reaches a derived kind's answer because the stages are built by a run, not
	// in the constructor.
	AddPlanChangeStages(Stages, &Data, /*bReportErrors=*/IsStructural());
	Add<FBFBuildSimplifiedPlanStage>(Stages, &Data);
	Add<FBFStructuralBayAreasStage>(Stages, &Data);
	Add<FBFSkipUnchangedFramesStage>(Stages, &Data, &LatestRunStamp, &PublishedResults, &ResultsLock, &bResultsPublished);
	Add<FBFStructuralPrecursorsStage>(Stages, &Data, &WorkingResults);
	Add<FBFBeginIntegrationStage>(Stages, &IntegrationContext);
	Add<FBFPublishFrameResultsStage>(Stages, &WorkingResults, &PublishedResults, &ResultsLock, &bResultsPublished);
	Add<FBFEndIntegrationStage>(Stages, &IntegrationContext);
	ErrorList = &Data.ErrorList;
}
