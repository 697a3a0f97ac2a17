#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFUpdateSpaceSeedsStage.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSpacesAnalysisData.h"

bool FBFUpdateSpaceSeedsStage::Execute(UBFBaseDataObject*)
{
	Data->bSeedsFrozen = Data->SeedFreezeQueue.DrainInto(
		Data->bSeedsFrozen, EBFSeedFreezeMessageKind::SpacesToolStarted, EBFSeedFreezeMessageKind::SpacesToolEnded);
	return true;
}
