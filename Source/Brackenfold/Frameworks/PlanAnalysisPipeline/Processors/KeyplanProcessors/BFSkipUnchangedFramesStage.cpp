/*
 * Tests the run's change flags and its moved nodes; the early end writes only the published
 * block's stamp and sets bAborted, and Execute returns true on either path.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFSkipUnchangedFramesStage.h"

#include "Platform/Tasks/ScopeLock.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyPlanDataBlock.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralFramesAnalysisData.h"

bool FBFSkipUnchangedFramesStage::Execute(UBFBaseDataObject*)
{
	const bool bUnchanged = !Data->bTopologyChanged && !Data->bIntersectionsChanged && Data->MovedNodes.IsEmpty() && !Data->bBaysChanged;
	// Results cleared since they were published must be published again, changed or not.
	if (!bUnchanged || !Data->bBayResultFlag)
	{
		return true;
	}
	// Guard holds the results lock until the return.
	FScopeLock Guard(ResultsLock);
	PublishedResults->RunStamp = LatestRunStamp->load();
	bAborted = true;
	return true;
}
