#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFUpdateSpaceSeedsStage.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSeededKeyplanInputSet.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSpacesAnalysisData.h"

bool FBFUpdateSpaceSeedsStage::Execute(UBFBaseDataObject*)
{
	// Frozen since before this run: an end message seen now counts as not frozen before.
	bool bFrozenBefore = Data->bSeedsFrozen;
	{
		const FBFSeedFreezeQueue::FLockHandle Held = Data->SeedFreezeQueue.Lock();
		FBFSeedFreezeMessage Message;
		while (Data->SeedFreezeQueue.Dequeue(Message))
		{
			if (Message.Kind == EBFSeedFreezeMessageKind::SpacesToolStarted)
			{
				Data->bSeedsFrozen = true;
			}
			else if (Message.Kind == EBFSeedFreezeMessageKind::SpacesToolEnded)
			{
				Data->bSeedsFrozen = false;
				bFrozenBefore = false;
			}
		}
	}
	if (!(bFrozenBefore && Data->bSeedsFrozen))
	{
		Data->SpaceSeeds = static_cast<const FBFSeededKeyplanInputSet&>(Data->GetCurrentInputSet()).CollectedSpaceSeeds;
	}
	return true;
}
