// FBFSeedFreezeQueue: the seed-freeze messages posted to a pipeline from the game thread and not
// yet taken by its seed stage, which may run on a worker. Producers and the draining stage hold
// the queue's lock, so a message is either taken by the drain in progress or left for the next run.
#pragma once

#include "Platform/Tasks/CriticalSection.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSeedFreezeMessage.h"

#include <deque>
#include <memory>

class FBFSeedFreezeQueue
{
public:
	// Holds the queue's lock; the lock is left when the last copy goes, on the thread that took it.
	using FLockHandle = std::shared_ptr<FCriticalSection>;

	// Posts a message of that kind with the zero key and no object. Does not start a run.
	void Post(EBFSeedFreezeMessageKind Kind);

	// Enqueue and Dequeue expect the caller to hold the lock.
	void Enqueue(const FBFSeedFreezeMessage& Message);
	// False when nothing is pending; else takes the oldest message.
	bool Dequeue(FBFSeedFreezeMessage& Out);

	[[nodiscard]] FLockHandle Lock();

	// Drains the queue under its lock and applies the messages in order to the frozen flag: Started
	// freezes, Ended releases, the last one wins, other kinds are ignored. True when the seeds stay
	// frozen across the drain: frozen before it, frozen after it, and no Ended among the messages.
	bool DrainInto(bool& bFrozen, EBFSeedFreezeMessageKind Started, EBFSeedFreezeMessageKind Ended);

private:
	std::deque<FBFSeedFreezeMessage> Pending;
	FCriticalSection CriticalSection;
};
