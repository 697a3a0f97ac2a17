#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFUpdateSpaceSeedsStage.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSeededKeyplanInputSet.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSpacesAnalysisData.h"

bool FBFUpdateSpaceSeedsStage::Execute(UBFBaseDataObject*)
{
	// Frozen since before this run and still frozen: the tool use under way goes on.
	const bool bFrozenThroughout = Data->SeedFreezeQueue.DrainInto(
		Data->bSeedsFrozen, EBFSeedFreezeMessageKind::SpacesToolStarted, EBFSeedFreezeMessageKind::SpacesToolEnded);
	if (!bFrozenThroughout)
	{
		Data->SpaceSeeds = static_cast<const FBFSeededKeyplanInputSet&>(Data->GetCurrentInputSet()).CollectedSpaceSeeds;
	}
	return true;
}
