/*
 * Posting and draining both take the queue's lock, while Enqueue and Dequeue work on the deque
 * without taking it.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSeedFreezeQueue.h"

#include "Platform/Tasks/ScopeLock.h"

void FBFSeedFreezeQueue::Post(EBFSeedFreezeMessageKind Kind)
{
	FBFSeedFreezeMessage Message;
	Message.Kind = Kind;
	FScopeLock Guard(&CriticalSection);
	Enqueue(Message);
}

void FBFSeedFreezeQueue::Enqueue(const FBFSeedFreezeMessage& Message) { Pending.push_back(Message); }

bool FBFSeedFreezeQueue::Dequeue(FBFSeedFreezeMessage& Out)
{
	if (Pending.empty())
	{
		return false;
	}
	Out = std::move(Pending.front());
	Pending.pop_front();
	return true;
}

FBFSeedFreezeQueue::FLockHandle FBFSeedFreezeQueue::Lock()
{
	CriticalSection.Lock();
	return FLockHandle(&CriticalSection, [](FCriticalSection* Section) { Section->Unlock(); });
}

bool FBFSeedFreezeQueue::DrainInto(bool& bFrozen, EBFSeedFreezeMessageKind Started, EBFSeedFreezeMessageKind Ended)
{
	// Starting from the old flag, this can only turn false: if frozen before, Ended then Started
	// leaves bFrozen true but returns false, as the freeze was interrupted.
	bool bFrozenThroughout = bFrozen;
	// Held until return, so no post lands mid-drain.
	const FLockHandle Held = Lock();
	FBFSeedFreezeMessage Message;
	while (Dequeue(Message))
	{
		if (Message.Kind == Started)
		{
			bFrozen = true;
		}
		else if (Message.Kind == Ended)
		{
			bFrozen = false;
			bFrozenThroughout = false;
		}
	}
	return bFrozenThroughout && bFrozen;
}
