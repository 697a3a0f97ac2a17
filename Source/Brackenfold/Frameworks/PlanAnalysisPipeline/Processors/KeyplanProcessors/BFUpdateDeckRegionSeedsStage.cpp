#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFUpdateDeckRegionSeedsStage.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFDeckRegionsAnalysisData.h"

bool FBFUpdateDeckRegionSeedsStage::Execute(UBFBaseDataObject*)
{
	Data->bSeedsFrozen = Data->SeedFreezeQueue.DrainInto(
		Data->bSeedsFrozen, EBFSeedFreezeMessageKind::DeckRegionsToolStarted, EBFSeedFreezeMessageKind::DeckRegionsToolEnded);
	return true;
}
