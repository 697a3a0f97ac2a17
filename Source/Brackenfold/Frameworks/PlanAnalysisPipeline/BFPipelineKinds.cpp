// The owner classes of the seven pipeline kinds and the frames' published-results flag.
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFBuildingAreaPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFDeckRegionsPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFGravityPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFSpacesPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralFramesPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralProductsPipeline.h"
#include "Platform/Tasks/ScopeLock.h"

const UClass* FBFDeckRegionsPipeline::StaticOwnerClass()
{
	return UBFKeyPlanData::StaticClass();
}

// The manager's prune and the pipeline's ResolveOwner both search by this class; an owner not
// found under it gets its idle pipeline dropped and its runs refused.
const UClass* FBFSpacesPipeline::StaticOwnerClass()
{
	return UBFKeyPlanData::StaticClass();
}

// The non-structural walls pipeline inherits this function, so its manager looks for key plans as
// well.
const UClass* FBFStructuralFramesPipeline::StaticOwnerClass()
{
	return UBFKeyPlanData::StaticClass();
}

const UClass* FBFGravityPipeline::StaticOwnerClass()
{
	return UBFBuildingData::StaticClass();
}

const UClass* FBFBuildingAreaPipeline::StaticOwnerClass()
{
	return UBFBuildingData::StaticClass();
}

const UClass* FBFStructuralProductsPipeline::StaticOwnerClass()
{
	return UBFBuildingData::StaticClass();
}

void FBFStructuralFramesPipeline::ClearResultsPublished()
{
	// The three accessors of the flag take the same lock, so they may be called from different
	// threads.
	FScopeLock Lock(&ResultsLock);
	bResultsPublished = false;
}

void FBFStructuralFramesPipeline::SetResultsPublished()
{
	FScopeLock Lock(&ResultsLock);
	bResultsPublished = true;
}

bool FBFStructuralFramesPipeline::AreResultsPublished() const
{
	// The value is copied before the lock is released, so it is a snapshot that another thread may
	// outdate at once.
	FScopeLock Lock(&ResultsLock);
	return bResultsPublished;
}
