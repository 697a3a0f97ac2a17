/*
 * Drives one shared CRDT document from the game thread's Tick. A waiting document is adopted
 * first; otherwise the turn rotates through incoming changes, outgoing changes and pumping the
 * library's messages. The observer queues the paths of changes that arrive while no local write is
 * in progress, and the incoming step picks them up. Phase keeps adoption apart from work that may
 * run on a background thread. HandoverLock guards the pending handles, IncomingLock the queued
 * paths, and FBFCrdtApiLock is taken before documents are pumped, read, observed or freed.
 */
#include "Source/BrackenfoldCrdt/Private/SharedStateDocument.h"

#include "Platform/Core/Misc/AssertionMacros.h"
#include "Platform/Object/Object.h"
#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/GameThread.h"
#include "Platform/Tasks/ScopeLock.h"
#include "Source/BrackenfoldCrdt/Public/BFCrdtApiLock.h"
#include "Source/BrackenfoldCrdt/Public/BFCrdtConsoleVariables.h"
#include "Source/BrackenfoldCrdt/Public/BrackenfoldCrdtModule.h"
#include "Source/BrackenfoldCrdt/Public/BFSharedStateDataOwner.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtObjectRead.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <thread>

namespace
{
	// The library's path of an event as segments; keys and indices only.
	std::vector<FBFCrdtPathSegment> PathOf(const CrdtEvent& Event)
	{
		uint32_t Count = 0;
		CrdtPathSegment* Segments = nullptr;
		switch (Event.kind)
		{
		case CRDT_TAG_ARRAY: Segments = crdt_array_event_path(&Event.body, &Count); break;
		case CRDT_TAG_MAP: Segments = crdt_map_event_path(&Event.body, &Count); break;
		case CRDT_TAG_WEAK: Segments = crdt_weak_event_path(&Event.body, &Count); break;
		default: return {};
		}
		std::vector<FBFCrdtPathSegment> Path;
		for (uint32_t Index = 0; Index < Count; ++Index)
		{
			if (Segments[Index].tag == CRDT_PATH_KEY)
			{
				Path.push_back(FBFCrdtPathSegment::MakeKey(Segments[Index].value.key));
			}
			else if (Segments[Index].tag == CRDT_PATH_INDEX)
			{
				Path.push_back(FBFCrdtPathSegment::MakeIndex(static_cast<int32>(Segments[Index].value.index)));
			}
		}
		crdt_path_destroy(Segments, Count);
		return Path;
	}

	// A change of the root map itself has an empty path: each key it changed is a path of its own.
	std::vector<std::vector<FBFCrdtPathSegment>> RootKeyPathsOf(const CrdtEvent& Event)
	{
		if (Event.kind != CRDT_TAG_MAP)
		{
			return {};
		}
		uint32_t Count = 0;
		CrdtPathSegment* Keys = crdt_map_event_keys(&Event.body, &Count);
		std::vector<std::vector<FBFCrdtPathSegment>> Paths;
		for (uint32_t Index = 0; Index < Count; ++Index)
		{
			Paths.push_back({FBFCrdtPathSegment::MakeKey(Keys[Index].value.key)});
		}
		crdt_path_destroy(Keys, Count);
		return Paths;
	}
}

void FSharedStateDocument::OnDocumentChanged(void*, uint32_t Count, const CrdtEvent* Events)
{
	FSharedStateDocument* Document = Get();
	// Local writes are skipped here, or they would come back as incoming changes.
	if (Document == nullptr || Document->bLocalWriteInProgress.load())
	{
		return;
	}
	for (uint32_t Index = 0; Index < Count; ++Index)
	{
		std::vector<FBFCrdtPathSegment> Path = PathOf(Events[Index]);
		std::vector<std::vector<FBFCrdtPathSegment>> Paths;
		if (Path.empty())
		{
			Paths = RootKeyPathsOf(Events[Index]);
		}
		else
		{
			Paths.push_back(std::move(Path));
		}
		if (!Paths.empty())
		{
			FScopeLock Lock(&Document->IncomingLock);
			for (std::vector<FBFCrdtPathSegment>& Each : Paths)
			{
				Document->IncomingPaths.push_back(std::move(Each));
			}
		}
	}
}

std::vector<std::vector<FBFCrdtPathSegment>> FSharedStateDocument::TakeIncomingPaths()
{
	FScopeLock Lock(&IncomingLock);
	std::vector<std::vector<FBFCrdtPathSegment>> Taken = std::move(IncomingPaths);
	// A moved-from vector has no guaranteed content, so it is emptied explicitly before the lock
	// goes.
	IncomingPaths.clear();
	return Taken;
}

bool FSharedStateDocument::HasIncomingPaths()
{
	FScopeLock Lock(&IncomingLock);
	return !IncomingPaths.empty();
}

bool FSharedStateDocument::RunsOffGameThread() const
{
	return FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::CrdtInteractionsOffMainThread) && !bForceSynchronous.load();
}

int32 FSharedStateDocument::AdvanceStep()
{
	// Cycles 0, 1, 2, 0: from 2 the sum is 3 and wraps to 0. The new value is returned, so a
	// counter of 0 gives step 1.
	StepCounter = StepCounter + 1 == 3 ? 0 : StepCounter + 1;
	return StepCounter;
}

void FSharedStateDocument::SetDataOwner(IBFSharedStateDataOwner* DataOwner)
{
	DataOwnerInterface = DataOwner;
	UObject* Object = DataOwner != nullptr ? DataOwner->GetOwnerObject() : nullptr;
	// An owner without a UObject cannot be followed by the weak pointer, so LiveDataOwner treats
	// it as alive until SetDataOwner replaces it.
	bDataOwnerIsObject = Object != nullptr;
	DataOwnerWeak = Object;
}

IBFSharedStateDataOwner* FSharedStateDocument::LiveDataOwner() const
{
	// Only the weak pointer is asked: the owner itself may be gone.
	return !bDataOwnerIsObject || DataOwnerWeak.IsValid() ? DataOwnerInterface : nullptr;
}

void FSharedStateDocument::Tick(IBFSharedStateDataOwner* DataOwner, bool& bIsInSuspense, FTimespan TimeSinceLastActivity)
{
	SetDataOwner(DataOwner);
	if (!CVarCrdtUpdatesActive.GetValueOnGameThread() || DataOwner == nullptr)
	{
		return;
	}
	{
		FScopeLock Lock(&HandoverLock);
		if (PendingHandles.empty() && CurrentHandle == nullptr)
		{
			return;
		}
	}
	if (IsBusy())
	{
		return;
	}
	if (AdoptPendingDocument(DataOwner))
	{
		bIsInSuspense = false;
		return;
	}
	int32 Step = AdvanceStep();
	if (Step == 1)
	{
		if (HasIncomingPaths())
		{
			StartIncoming(DataOwner);
			return;
		}
		// With nothing incoming the turn moves on within the same tick, from 1 to 2, and from 2 to
		// 0 if nothing is sent, so a quiet tick ends in a pump.
		Step = AdvanceStep();
	}
	if (Step == 2)
	{
		const int64 IdleTicksNeeded = static_cast<int64>(CVarInactivityBeforeOutgoingUpdateMs.GetValueOnGameThread()) * ETimespan::TicksPerMillisecond;
		if (!DuplicatePairs.empty())
		{
			RunDuplicatePairStep(DataOwner);
		}
		else if (TimeSinceLastActivity.GetTicks() >= IdleTicksNeeded && BeginOutgoingChanges(DataOwner, nullptr))
		{
			return;
		}
		Step = AdvanceStep();
	}
	if (Step == 0)
	{
		StartPump();
	}
}

void FSharedStateDocument::QueueDuplicatePair(const FGuid& Source, const FGuid& Copy)
{
	DuplicatePairs.push_back(FBFCrdtDuplicatePair{Source, Copy});
}

void FSharedStateDocument::StartPump()
{
	if (CurrentHandle == nullptr)
	{
		return;
	}
	// Set before the task is queued, so that WaitUntilIdle sees the work even if the task has not
	// begun.
	Phase.store(EBFSharedStateDocumentPhase::Pumping);
	if (RunsOffGameThread())
	{
		// The document itself, not its lookup: a shut-down in progress waits for this task while the
		// module can no longer be found by name.
		AsyncTask(ENamedThreads::AnyBackgroundThreadNormalTask, [this] { RunPump(); });
	}
	else
	{
		RunPump();
	}
}

void FSharedStateDocument::RunPump()
{
	PumpInline();
	// Last: the document may go as soon as it is idle.
	Phase.store(EBFSharedStateDocumentPhase::Idle);
}

bool FSharedStateDocument::WaitUntilIdle()
{
	while (Phase.load() != EBFSharedStateDocumentPhase::Idle)
	{
		// Shutdown does not store Idle again after its own phase, so waiting on would not end.
		if (IsShuttingDown())
		{
			return false;
		}
		// A phase may be waiting for its own game-thread piece: let it run.
		if (IsInGameThread())
		{
			ProcessGameThreadTasks();
		}
		std::this_thread::yield();
	}
	return true;
}

void FSharedStateDocument::FreeCurrentHandle()
{
	// The observer is removed while its document still exists. Doc and RootMap are cleared at the
	// end because they were obtained through the handle and must not outlive it.
	if (Observer != nullptr)
	{
		crdt_unobserve_deep(Observer);
		Observer = nullptr;
	}
	if (CurrentHandle != nullptr)
	{
		crdt_document_destroy(CurrentHandle);
	}
	// The library ends a save still waiting on the handle without its bytes: say it was not saved.
	for (int32 Lost = SavesWaiting.exchange(0); Lost > 0; --Lost)
	{
		// The exchange takes the whole count at once, so each waiting save is answered once: a
		// count of 2 gives two empty deliveries.
		FDebug::EnsureFailedf("SavesWaiting", __FILE__, __LINE__, "The shared document was closed before its save arrived; nothing is saved.");
		FBrackenfoldCrdtModule::DeliverSavedBytes({});
	}
	CurrentHandle = nullptr;
	Doc = nullptr;
	RootMap = nullptr;
}

// Claims the Idle phase by compare-exchange, so adoption cannot start while a pump or another
// phase runs; each way out after the claim stores Idle again. Of several pending handles only the
// last is adopted: with three waiting, the first two are destroyed.
bool FSharedStateDocument::AdoptPendingDocument(IBFSharedStateDataOwner* DataOwner)
{
	EBFSharedStateDocumentPhase Expected = EBFSharedStateDocumentPhase::Idle;
	if (!Phase.compare_exchange_strong(Expected, EBFSharedStateDocumentPhase::Adopting))
	{
		return false;
	}
	FScopeLock Lock(&HandoverLock);
	if (PendingHandles.empty())
	{
		Phase.store(EBFSharedStateDocumentPhase::Idle);
		return false;
	}
	// The queued paths belong to the document being replaced and would be looked up in the new
	// one, so the returned list is dropped.
	TakeIncomingPaths();
	ToldIssues.Empty();
	if (DataOwner != nullptr)
	{
		// The queued local changes belong to the old document.
		(void)DataOwner->TakeOutgoingChanges();
	}
	if (CurrentHandle != nullptr)
	{
		const FBFCrdtApiLock ApiLock(EBFCrdtLockReason::AdoptionFreeCurrent);
		FreeCurrentHandle();
	}
	for (std::size_t Index = 0; Index + 1 < PendingHandles.size(); ++Index)
	{
		const FBFCrdtApiLock ApiLock(EBFCrdtLockReason::AdoptionFreePending);
		crdt_document_destroy(PendingHandles[Index]);
	}
	CurrentHandle = PendingHandles.back();
	PendingHandles.clear();
	{
		const FBFCrdtApiLock ApiLock(EBFCrdtLockReason::AdoptionObserve);
		Doc = CurrentHandle->doc;
		RootMap = crdt_doc_root_map(Doc, "root");
		Observer = crdt_observe_deep(RootMap, nullptr, &FSharedStateDocument::OnDocumentChanged);
	}
	if (DataOwner != nullptr)
	{
		// The owner is told only after Doc and RootMap are set, as ReadProjectSnapshot reads
		// nothing without them. The API lock taken for observing is released by then.
		DataOwner->SetCurrentProjectFromSharedDocument();
	}
	Phase.store(EBFSharedStateDocumentPhase::Idle);
	return true;
}

void FSharedStateDocument::PumpInline()
{
	if (CurrentHandle == nullptr)
	{
		return;
	}
	const FBFCrdtApiLock ApiLock(EBFCrdtLockReason::Pump);
	// The call in the condition does the work, and the loop ends when it returns false. The API
	// lock is held throughout, so others that need it wait for the whole drain.
	while (crdt_document_apply_next_message(CurrentHandle))
	{
	}
}

std::shared_ptr<FBFSchemaObject> FSharedStateDocument::ReadProjectSnapshot()
{
	if (Doc == nullptr || RootMap == nullptr)
	{
		FDebug::EnsureFailedf("Doc", __FILE__, __LINE__, "ReadProjectSnapshot: no shared document has been adopted; nothing is read.");
		return nullptr;
	}
	const FBFCrdtApiLock ApiLock(EBFCrdtLockReason::ReadProjectSnapshot);
	return BFSchema::ReadObjectFromCrdtMap(RootMap);
}

void FSharedStateDocument::Shutdown()
{
	(void)WaitUntilIdle();
	// From here the phase is no longer Idle, so the compare-exchange in AdoptPendingDocument fails
	// and no document is adopted while the handles are freed.
	Phase.store(EBFSharedStateDocumentPhase::ShuttingDown);
	const FBFCrdtApiLock ApiLock(EBFCrdtLockReason::Shutdown);
	FreePendingHandles();
	FreeCurrentHandle();
}

void FSharedStateDocument::FreePendingHandles()
{
	FScopeLock Lock(&HandoverLock);
	for (CrdtDocumentHandle* Handle : PendingHandles)
	{
		// A handle that was never adopted has no observer from this class, so there is nothing to
		// detach first.
		crdt_document_destroy(Handle);
	}
	PendingHandles.clear();
}
