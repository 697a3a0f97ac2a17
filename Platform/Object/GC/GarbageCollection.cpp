/*
 * Collects unreachable objects in one blocking pass. CollectGarbage guards against re-entry and
 * drives a single long-lived FGarbageCollector, whose Collect marks the roots, propagates from
 * them and then sweeps. Marking shares two structures: ReachedFlags, indexed by object index, and
 * Stack, which holds reached objects whose references are still to be followed. Pending outlives a
 * collection, so objects not ready for destruction are tried again in the next one.
 */
#include "Platform/Object/GC/GarbageCollection.h"

#include "Platform/Core/Misc/AssertionMacros.h"
#include "Platform/Object/GC/GCObject.h"
#include "Platform/Object/GC/ReferenceCollector.h"
#include "Platform/Object/Object.h"
#include "Platform/Object/ObjectArray.h"
#include "Platform/Object/ObjectHash.h"
#include "Platform/Object/Properties/Property.h"
#include "Platform/Object/Reflection/Class.h"

#include <new>
#include <vector>

namespace
{
	bool GIsCollecting = false;
}

// Friend of UObject: reads the outer and class without the accessors' checks, and destroys.
class FGarbageCollector
{
public:
	FGarbageCollectionStats Collect(EObjectFlags KeepFlags);

private:
	class FMarkCollector final : public FReferenceCollector
	{
	public:
		explicit FMarkCollector(FGarbageCollector& InOwner)
			: Owner(InOwner)
		{
		}

		// Expects a non-null reference. A garbage target is cleared without being marked, so this
		// reference does not keep it alive; the root set overrides the garbage flag.
		void HandleObjectReference(UObject*& Object, const UObject*, const FProperty*) override
		{
			UObject* Target = Object;
			const FUObjectItem* Item = Owner.Array.IndexToItem(Target->InternalIndex);
			if (Item->HasAnyFlags(EInternalObjectFlags::Garbage) && !Item->HasAnyFlags(EInternalObjectFlags::RootSet))
			{
				Object = nullptr;
				NoteModified();
				return;
			}
			Owner.Mark(Target);
		}

		// Skips the garbage test: a reference that cannot be rewritten must keep its target.
		void HandleStableReference(const UObject* Object, const UObject*) override { Owner.Mark(Object); }

	private:
		FGarbageCollector& Owner;
	};

	void Mark(const UObject* Object)
	{
		const std::size_t Index = static_cast<std::size_t>(Object->InternalIndex);
		if (Index >= ReachedFlags.size())
		{
			// Made during this collection (by a referencer): reached.
			ReachedFlags.resize(Index + 1, 0);
		}
		// Taken after the resize, which may move the storage and would leave an earlier reference
		// dangling.
		uint8& Reached = ReachedFlags[Index];
		if (!Reached)
		{
			// Set when pushed, not when popped, so an object enters Stack at most once and
			// reference cycles end. The explicit stack also spares the call stack on long
			// reference chains.
			Reached = 1;
			Stack.push_back(const_cast<UObject*>(Object));
		}
	}

	void MarkRoots(EObjectFlags KeepFlags, FMarkCollector& Collector);
	void Propagate(FMarkCollector& Collector);
	int32 Sweep();
	int32 PurgePending();

	FUObjectArray& Array = GetUObjectArray();
	std::vector<uint8> ReachedFlags;
	std::vector<UObject*> Stack;
	// Unreached objects whose destruction waits for IsReadyForFinishDestroy.
	std::vector<UObject*> Pending;
	int32 NumReached = 0;
};

void FGarbageCollector::MarkRoots(EObjectFlags KeepFlags, FMarkCollector& Collector)
{
	const int32 Num = Array.GetObjectArrayNum();
	for (int32 Index = 0; Index < Num; ++Index)
	{
		const FUObjectItem* Item = Array.IndexToItem(Index);
		UObject* Object = Item->Object.load(std::memory_order_relaxed);
		// Objects flagged Unreachable by an earlier sweep are already being destroyed, so they
		// cannot act as roots again.
		if (Object == nullptr || Item->HasAnyFlags(EInternalObjectFlags::Unreachable))
		{
			continue;
		}
		if (Item->HasAnyFlags(EInternalObjectFlags::RootSet) || (KeepFlags != RF_NoFlags && Object->HasAnyFlags(KeepFlags)))
		{
			Mark(Object);
		}
	}
	FGCObject::ForEachReferencer([&Collector](FGCObject* Referencer) { Referencer->AddReferencedObjects(Collector); });
}

void FGarbageCollector::Propagate(FMarkCollector& Collector)
{
	// A class whose function is UObject's own has nothing extra to report, so Propagate skips that
	// call.
	const UClass::FAddReferencedObjects NoExtraReferences = &UObject::AddReferencedObjects;
	while (!Stack.empty())
	{
		UObject* Object = Stack.back();
		Stack.pop_back();
		++NumReached;
		// Outer and class go straight to Mark, so even one flagged as garbage stays alive while an
		// object that needs it is reached.
		if (Object->OuterPrivate)
		{
			Mark(Object->OuterPrivate);
		}
		const UClass* Class = Object->ClassPrivate;
		if (Class == nullptr)
		{
			continue;
		}
		Mark(Class);
		const UClass::FAddReferencedObjects Extra = Class->GetAddReferencedObjects();
		if (Extra != nullptr && Extra != NoExtraReferences)
		{
			Extra(Object, Collector);
		}
		for (const FProperty* Property : Class->GetStrongReferenceProperties())
		{
			Property->CollectReferences(Property->ContainerPtrToValuePtr(Object), Collector, Object);
		}
	}
}

int32 FGarbageCollector::Sweep()
{
	std::vector<UObject*> Unreached;
	const int32 Num = static_cast<int32>(ReachedFlags.size());
	for (int32 Index = 0; Index < Num; ++Index)
	{
		FUObjectItem* Item = Array.IndexToItem(Index);
		UObject* Object = Item->Object.load(std::memory_order_relaxed);
		// Objects already flagged Unreachable are in Pending from an earlier collection; adding
		// them twice would destroy them twice.
		if (Object == nullptr || ReachedFlags[static_cast<std::size_t>(Index)] || Item->HasAnyFlags(EInternalObjectFlags::Unreachable))
		{
			continue;
		}
		Item->SetFlags(EInternalObjectFlags::Unreachable);
		Unreached.push_back(Object);
	}
	// A separate pass, so the whole batch is flagged before the first ConditionalBeginDestroy
	// runs.
	for (UObject* Object : Unreached)
	{
		Object->ConditionalBeginDestroy();
	}
	Pending.insert(Pending.end(), Unreached.begin(), Unreached.end());
	// Runs even when nothing new was found, because older pending objects may have become ready.
	return PurgePending();
}

int32 FGarbageCollector::PurgePending()
{
	if (Pending.empty())
	{
		return 0;
	}
	// 1: ready, 2: waiting (itself or an inner). Indexed by object index.
	std::vector<uint8> State(static_cast<std::size_t>(Array.GetObjectArrayNum()), 0);
	for (UObject* Object : Pending)
	{
		State[static_cast<std::size_t>(Object->InternalIndex)] = Object->IsReadyForFinishDestroy() ? 1 : 2;
	}
	// Waiting spreads up the whole outer chain. If C lies in B and B in A, and only C is not
	// ready, B and A change from 1 to 2 and all three stay. An outer with state 0 is not pending
	// and is left alone.
	for (UObject* Object : Pending)
	{
		if (State[static_cast<std::size_t>(Object->InternalIndex)] != 2)
		{
			continue;
		}
		// An outer must outlive its inners.
		for (UObject* Outer = Object->OuterPrivate; Outer; Outer = Outer->OuterPrivate)
		{
			uint8& OuterState = State[static_cast<std::size_t>(Outer->InternalIndex)];
			if (OuterState == 1)
			{
				OuterState = 2;
			}
		}
	}

	std::vector<UObject*> Ready;
	std::vector<UObject*> StillPending;
	for (UObject* Object : Pending)
	{
		(State[static_cast<std::size_t>(Object->InternalIndex)] == 1 ? Ready : StillPending).push_back(Object);
	}
	Pending = std::move(StillPending);

	// Finishing, unhashing and freeing are three full passes, so each ConditionalFinishDestroy
	// runs while the other objects of the batch still exist.
	for (UObject* Object : Ready)
	{
		Object->ConditionalFinishDestroy();
	}
	// Every object leaves the hash before any is destroyed, so outers are still there to unlink from.
	FUObjectHashTables& Tables = FUObjectHashTables::Get();
	for (UObject* Object : Ready)
	{
		Tables.RemoveObject(Object);
	}
	for (UObject* Object : Ready)
	{
		// Read before the destructor runs, since the object's members are gone afterwards. Aligned
		// delete must receive the alignment used for the allocation.
		const std::align_val_t Alignment{static_cast<std::size_t>(Object->ClassPrivate->GetMinAlignment())};
		Object->~UObject();
		::operator delete(static_cast<void*>(Object), Alignment);
	}
	return static_cast<int32>(Ready.size());
}

FGarbageCollectionStats FGarbageCollector::Collect(EObjectFlags KeepFlags)
{
	FGarbageCollectionStats Stats;
	// Clears the previous collection's marks and sizes the table to the current object array.
	ReachedFlags.assign(static_cast<std::size_t>(Array.GetObjectArrayNum()), 0);
	Stack.clear();
	NumReached = 0;

	FMarkCollector Collector(*this);
	MarkRoots(KeepFlags, Collector);
	Propagate(Collector);
	Stats.NumReached = NumReached;
	Stats.NumClearedReferences = Collector.GetNumModified();
	// May count objects that became unreachable in earlier collections and only now became ready.
	Stats.NumDestroyed = Sweep();
	Stats.NumPendingDestruction = static_cast<int32>(Pending.size());
	return Stats;
}

FGarbageCollectionStats CollectGarbage(EObjectFlags KeepFlags)
{
	if (!BF_ENSURE_MSGF(!GIsCollecting, "CollectGarbage was called from inside a collection"))
	{
		return FGarbageCollectionStats();
	}
	// Kept between calls because Pending must survive them.
	static FGarbageCollector* Collector = new FGarbageCollector();
	FCoreUObjectDelegates::GetPreGarbageCollect().Broadcast();
	// Set only around Collect, so handlers of both delegates see IsGarbageCollecting return false.
	GIsCollecting = true;
	const FGarbageCollectionStats Stats = Collector->Collect(KeepFlags);
	GIsCollecting = false;
	FCoreUObjectDelegates::GetPostGarbageCollect().Broadcast();
	return Stats;
}

bool IsGarbageCollecting()
{
	return GIsCollecting;
}

TMulticastDelegate<void()>& FCoreUObjectDelegates::GetPreGarbageCollect()
{
	// Created on first use and never deleted, so handlers can be added during static
	// initialization and the delegate remains valid during exit.
	static TMulticastDelegate<void()>* Delegate = new TMulticastDelegate<void()>();
	return *Delegate;
}

TMulticastDelegate<void()>& FCoreUObjectDelegates::GetPostGarbageCollect()
{
	static TMulticastDelegate<void()>* Delegate = new TMulticastDelegate<void()>();
	return *Delegate;
}
