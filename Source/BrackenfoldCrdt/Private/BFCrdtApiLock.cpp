/*
 * Marks the shared document's API as busy by storing a reason number in the document, with 0
 * meaning free. Take neither waits nor refuses: when a reason is already set it reports that and
 * stores the new one. Reasons are not stacked, so a single Release clears the mark.
 */
#include "Source/BrackenfoldCrdt/Public/BFCrdtApiLock.h"

#include "Platform/Core/Misc/AssertionMacros.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/BrackenfoldCrdt/Private/SharedStateDocument.h"

void FBFCrdtApiLock::Take(EBFCrdtLockReason Reason)
{
	FSharedStateDocument* Document = FSharedStateDocument::Get();
	if (Document == nullptr)
	{
		return;
	}
	const int32 Requested = static_cast<int32>(Reason);
	const int32 Current = Document->LockReason.load();
	if (Current != 0)
	{
		FDebug::EnsureFailedf("", "FSharedStateDocument", 66,
			"At attempt was made to lock the CRDT api while it was already busy. The current lock reason is %d, the "
			"requested lock reason is %d. \n\t\t\tLock is being requested from the main thread: %d",
			Current, Requested, IsInGameThread() ? 1 : 0);
	}
	Document->LockReason.store(Requested);
}

void FBFCrdtApiLock::Release()
{
	if (FSharedStateDocument* Document = FSharedStateDocument::Get())
	{
		Document->LockReason.store(0);
	}
}
