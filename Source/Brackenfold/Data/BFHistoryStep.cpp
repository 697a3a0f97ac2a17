#include "Source/Brackenfold/Data/BFHistoryStep.h"

#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"

namespace
{
	// The newest entry again describes the state now shown.
	void MakeCurrent(UBFDataOwner& Owner, UBFProjectHistoryData& History, const FBFProjectHistoryEntry& Target)
	{
		History.RecordAgain(Target);
		Owner.RestoreFromHistoryEntry(Target);
	}
}

namespace BFHistoryStep
{
	bool Undo(UBFDataOwner& Owner)
	{
		UBFProjectHistoryData* History = Owner.ProjectHistory.Get();
		// The newest entry holds the state shown once an undo or redo put it there: without an earlier
		// one an undo would only move the shown state onto the redo stack.
		if (History == nullptr || !History->CanUndo())
		{
			return false;
		}
		History->SaveCompletedState(Owner.ProjectData);
		FBFProjectHistoryEntry Target;
		if (!History->PopLastHistoryEntry(/*bPushToRedo=*/true, Target) || !History->PopLastHistoryEntry(/*bPushToRedo=*/false, Target))
		{
			return false;
		}
		MakeCurrent(Owner, *History, Target);
		return true;
	}

	bool Redo(UBFDataOwner& Owner)
	{
		UBFProjectHistoryData* History = Owner.ProjectHistory.Get();
		FBFProjectHistoryEntry Target;
		if (History == nullptr || !History->PopAndPushRedoStackEntryOntoHistory()
			|| !History->PopLastHistoryEntry(/*bPushToRedo=*/false, Target))
		{
			return false;
		}
		MakeCurrent(Owner, *History, Target);
		return true;
	}
}
