#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFPublishFrameResultsStage.h"

#include "Platform/Tasks/ScopeLock.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyPlanDataBlock.h"

namespace
{
	// The change of a key plan whose published frame results changed.
	constexpr uint16 FrameResultsChangeFlags = 128;
}

bool FBFPublishFrameResultsStage::Execute(UBFBaseDataObject* Owner)
{
	{
		FScopeLock Guard(ResultsLock);
		*PublishedResults = *WorkingResults;
		*bResultsPublished = true;
	}
	// Told after the lock is let go: a subscriber may run a pipeline at once whose workers copy
	// these results, and they would wait on this thread's lock while this thread waits on them.
	if (Owner != nullptr)
	{
		Owner->PublishChange(FrameResultsChangeFlags);
	}
	return true;
}
