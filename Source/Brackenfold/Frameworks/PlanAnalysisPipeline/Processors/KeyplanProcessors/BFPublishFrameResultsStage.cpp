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
	// The lock is recursive: a subscriber that asks whether results are published gets its answer.
	FScopeLock Guard(ResultsLock);
	*PublishedResults = *WorkingResults;
	*bResultsPublished = true;
	if (Owner != nullptr)
	{
		Owner->PublishChange(FrameResultsChangeFlags);
	}
	return true;
}
