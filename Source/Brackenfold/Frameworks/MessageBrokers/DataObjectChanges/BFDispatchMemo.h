// FBFDispatchMemo: what the broker's dispatches found about subscriptions and target records, kept
// from one changed object to the next while nothing it was read from changed. The objects of a large
// flush share most of their watchers (the ancestors' hierarchical ones): the subscription, its
// liveness and the target are resolved once per watcher instead of once per object and watcher, and
// a watcher found to change nothing (its mask missing the change, or its call already waiting) is
// passed over at once for the next objects; so are the places of a list where a list of the same
// shape had such watchers, without reading them.
//
// An answer is reused only under the same stamp: the project and its registry generation, the count
// of garbage collections and the broker's subscription revision. A change to any of them drops every
// answer. Record answers are also bound to the record's generation, so a reused record is never taken
// for its former self, and where a record waits is bound to the broker's deferred-queue revision.
//
// Slots are found by hash and overwritten on collision: a forgotten answer is worked out again. The
// record slots grow when more answers were pushed out under one stamp than they hold: a flush over
// many objects each watched for their own records (a drag of many polylines) keeps one per record.
// bf.Broker.CoalesceDispatch 0 turns the memo off (every answer worked out anew).
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeDispatchGroup.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFSubscriptionIndex.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/FluentApi/BFDataObjectChangeSubscriptionRequest.h"

#include <array>
#include <cstdint>
#include <vector>

class UBFBaseDataObject;
class UBFProjectData;
class UClass;

namespace BFDispatchMemo
{
// bf.Broker.CoalesceDispatch.
bool IsOn();
// bf.Broker.MergeRepeats: whether a flush merges the repeated calls of subscriptions that allow it.
bool IsMergingRepeats();
// Garbage collections finished so far in this process.
uint64 NumCollections();
}

class FBFDispatchMemo
{
public:
	struct FStamp
	{
		const UBFProjectData* Project = nullptr;
		uint64 RegistryGeneration = 0;
		uint64 Collections = 0;
		uint64 SubscriptionRevision = 0;

		friend bool operator==(const FStamp&, const FStamp&) = default;
	};

	// What a subscription's look-up and liveness check found.
	struct FSubscriptionFacts
	{
		uint64 Epoch = 0;
		FGuid Id;
		const FBFDataObjectChangeSubscription* Subscription = nullptr;
		// The lifetime (when a data object) and every owner key resolve in the project.
		bool bRegisteredPartsAlive = false;
		UBFBaseDataObject* Lifetime = nullptr;
		// The last target class asked of AcceptsTarget, and the answer.
		const UClass* TestedClass = nullptr;
		bool bTestedClassAccepted = false;
		// Of a subscription heard once per action: the group its one call was seen waiting in, at the
		// broker's deferred-queue revision OnceWaitingAt, or null.
		const FBFChangeDispatchGroup* OnceWaitingIn = nullptr;
		uint64 OnceWaitingAt = 0;

		bool IsOnceWaitingIn(const FBFChangeDispatchGroup& Group, uint64 QueueRevision) const
		{
			return OnceWaitingIn == &Group && OnceWaitingAt == QueueRevision;
		}
		void SetOnceWaitingIn(const FBFChangeDispatchGroup& Group, uint64 QueueRevision)
		{
			OnceWaitingIn = &Group;
			OnceWaitingAt = QueueRevision;
		}
	};

	// What a target record's target resolved to, and where its record with that target waits.
	struct FRecordFacts
	{
		uint64 Epoch = 0;
		const FBFTargetRecord* Record = nullptr;
		int32 Generation = 0;
		// The record's target key, read when the slot was taken.
		FGuid TargetId;
		uint32 TargetHash = 0;
		bool bTargetResolved = false;
		UBFBaseDataObject* Target = nullptr;
		// The group holding the record (Target, record's target id, subscription) at the broker's
		// deferred-queue revision QueuedAt, or null.
		const FBFChangeDispatchGroup* QueuedIn = nullptr;
		UBFBaseDataObject* QueuedTarget = nullptr;
		uint64 QueuedAt = 0;

		bool IsQueuedIn(const FBFChangeDispatchGroup& Group, const UBFBaseDataObject* WithTarget, uint64 QueueRevision) const
		{
			return QueuedIn == &Group && QueuedTarget == WithTarget && QueuedAt == QueueRevision;
		}
		void SetQueuedIn(const FBFChangeDispatchGroup& Group, UBFBaseDataObject* WithTarget, uint64 QueueRevision)
		{
			QueuedIn = &Group;
			QueuedTarget = WithTarget;
			QueuedAt = QueueRevision;
		}
	};

	// Drops every answer when the stamp differs from the one they were found under.
	// Callers hold no slot across it: it may also grow the slots.
	void Revalidate(const FStamp& Stamp)
	{
		if (!(Stamp == Current))
		{
			Current = Stamp;
			NewEpoch();
		}
		if (RecordsPushedOut > 2 * RecordSlots.size() && RecordSlots.size() < MaxRecordSlots)
		{
			RecordSlots.assign(4 * RecordSlots.size(), FRecordFacts{});
			NewEpoch();
		}
	}
	void Forget() { NewEpoch(); }
	// Changes whenever every answer is dropped.
	uint64 GetEpoch() const { return Epoch; }

	// The facts of the subscription of that id and hash: Subscription null when not found yet. Each
	// hash has two places, so two subscriptions met in turn do not keep pushing each other out.
	FSubscriptionFacts& SubscriptionSlot(uint32 Hash, const FGuid& Id)
	{
		FSubscriptionFacts& First = SubscriptionSlots[Hash & (NumSubscriptionSlots - 1)];
		if (First.Epoch == Epoch && First.Id == Id)
		{
			return First;
		}
		FSubscriptionFacts& Second = SubscriptionSlots[(Hash >> 16) & (NumSubscriptionSlots - 1)];
		if (Second.Epoch == Epoch && Second.Id == Id)
		{
			return Second;
		}
		FSubscriptionFacts& Taken = First.Epoch != Epoch || Second.Epoch == Epoch ? First : Second;
		Taken = FSubscriptionFacts{Epoch, Id};
		return Taken;
	}

	// The id and hash of the subscription the watch index numbered so, when kept; a number always
	// names the same subscription, so these answers hold under any stamp.
	struct FSubscriptionName
	{
		uint32 Number = 0;
		uint32 Hash = 0;
		FGuid Id;
	};
	const FSubscriptionName* FindSubscriptionName(uint32 Number) const
	{
		const FSubscriptionName& Slot = NameSlots[Number & (NumSubscriptionSlots - 1)];
		return Slot.Number == Number && Number != 0 ? &Slot : nullptr;
	}
	void KeepSubscriptionName(uint32 Number, const FGuid& Id, uint32 Hash)
	{
		NameSlots[Number & (NumSubscriptionSlots - 1)] = FSubscriptionName{Number, Hash, Id};
	}

	// The facts of a live record, whose generation its watcher entries carry.
	FRecordFacts& RecordSlot(const FBFTargetRecord& Record, int32 Generation)
	{
		FRecordFacts& Slot = RecordSlots[RecordSlotOf(Record)];
		if (Slot.Epoch != Epoch || Slot.Record != &Record || Slot.Generation != Generation)
		{
			RecordsPushedOut += Slot.Epoch == Epoch ? 1 : 0;
			Slot = FRecordFacts{Epoch, &Record, Generation, Record.Target.GetId(), Record.Target.GetHash()};
		}
		return Slot;
	}

	// Asks for the memory RecordSlot will read for the record: the slots of many records lie far apart.
	void PrefetchRecordSlot(const FBFTargetRecord& Record) const
	{
		const char* Slot = reinterpret_cast<const char*>(&RecordSlots[RecordSlotOf(Record)]);
		__builtin_prefetch(Slot);
		__builtin_prefetch(Slot + sizeof(FRecordFacts) - 1);
	}

	// A watcher entry that a walk found to change nothing: its subscription alive, and its mask
	// missing the change, or its call (to a target other than the changed object, or heard once per
	// action) waiting in the event context's queue, put there by that walk or an earlier one. Walked
	// again for the same kind of change, in the same context and with nothing taken from a queue
	// since, it changes nothing again. Entries whose target is the changed object are kept by their
	// subscription and mask (what they decide on then is the same for every record), others by record.
	// A repeat of a kept entry in the same list is passed over with it, and dropped by a later full walk.
	struct FNoEffect
	{
		uint64 Epoch = 0;
		uint64 QueueRevision = 0;
		const void* Context = nullptr;
		std::uintptr_t Entry = 0;
		const FBFDataObjectChangeSubscription* Subscription = nullptr;
		int32 Generation = 0;
		uint16 Mask = 0;
		uint16 Flags = 0;
	};

	// The subscription of the entry when it is kept as changing nothing under these conditions, else
	// null. Its liveness holds under the stamp, apart from a lifetime held weakly: the caller asks that.
	const FBFDataObjectChangeSubscription* FindNoEffect(
		const FBFWatcher& Watcher, uint16 Flags, const void* Context, uint64 QueueRevision) const
	{
		const std::uintptr_t Entry = NoEffectEntry(Watcher);
		const FNoEffect& Slot = NoEffectSlots[NoEffectSlotOf(Entry)];
		const bool bSame = Slot.Epoch == Epoch && Slot.Entry == Entry && Slot.QueueRevision == QueueRevision && Slot.Context == Context
			&& Slot.Flags == Flags && Slot.Mask == Watcher.Mask && Slot.Generation == NoEffectGeneration(Watcher);
		return bSame ? Slot.Subscription : nullptr;
	}
	void KeepNoEffect(const FBFWatcher& Watcher, const FBFDataObjectChangeSubscription& Subscription, uint16 Flags, const void* Context,
		uint64 QueueRevision)
	{
		const std::uintptr_t Entry = NoEffectEntry(Watcher);
		NoEffectSlots[NoEffectSlotOf(Entry)] =
			FNoEffect{Epoch, QueueRevision, Context, Entry, &Subscription, NoEffectGeneration(Watcher), Watcher.Mask, Flags};
	}

	// A record's address, or (for an entry targeting the changed object) its subscription's number
	// made odd, which no record's address is: with NoEffectGeneration and the entry's mask, what tells
	// entries apart for these answers.
	static std::uintptr_t NoEffectEntry(const FBFWatcher& Watcher)
	{
		return Watcher.bTargetIsWatched ? (std::uintptr_t{Watcher.SubscriptionNumber} << 1) | 1
										: reinterpret_cast<std::uintptr_t>(Watcher.Record);
	}
	static int32 NoEffectGeneration(const FBFWatcher& Watcher) { return Watcher.bTargetIsWatched ? 0 : Watcher.Generation; }

	// The places of a watcher list whose entries a walk passed over as changing nothing, with the
	// subscriptions among theirs whose lifetime is held weakly. A place whose entry has another such
	// subscription, when all of MaxWeakLifetimes are taken, or beyond the first MaxPlaces, is not kept.
	struct FPassedOverPlaces
	{
		static constexpr std::size_t MaxPlaces = 64;
		static constexpr std::size_t MaxWeakLifetimes = 4;
		uint64 Places = 0;
		std::array<const FBFDataObjectChangeSubscription*, MaxWeakLifetimes> WeakLifetimes{};

		bool Has(std::size_t Place) const { return Place < MaxPlaces && ((Places >> Place) & 1) != 0; }
		void Add(std::size_t Place, const FBFDataObjectChangeSubscription& Subscription)
		{
			if (Place >= MaxPlaces || (!Subscription.bLifetimeIsDataObject && !KeepWeakLifetime(Subscription)))
			{
				return;
			}
			Places |= uint64{1} << Place;
		}

	private:
		bool KeepWeakLifetime(const FBFDataObjectChangeSubscription& Subscription)
		{
			for (const FBFDataObjectChangeSubscription*& Kept : WeakLifetimes)
			{
				if (Kept == nullptr)
				{
					Kept = &Subscription;
				}
				if (Kept == &Subscription)
				{
					return true;
				}
			}
			return false;
		}
	};

	// What a walk of a list of one shape (see FBFWatchListShapes) passed over, entries found to change
	// nothing and entries an earlier walk of that shape passed over. A list of that shape walked again
	// for the same kind of change, in the same context and with nothing taken from a queue since,
	// passes over the same places without reading their entries, as long as every lifetime held
	// weakly among them is still there.
	const FPassedOverPlaces* FindPassedOver(uint32 Shape, uint16 Flags, const void* Context, uint64 QueueRevision) const
	{
		const FPassedOver& Slot = PassedOverSlots[Shape & (NumPassedOverSlots - 1)];
		if (Slot.Epoch != Epoch || Slot.Shape != Shape || Slot.QueueRevision != QueueRevision || Slot.Context != Context
			|| Slot.Flags != Flags)
		{
			return nullptr;
		}
		for (const FBFDataObjectChangeSubscription* Subscription : Slot.Passed.WeakLifetimes)
		{
			if (Subscription != nullptr && !Subscription->Lifetime.IsValid())
			{
				return nullptr;
			}
		}
		return &Slot.Passed;
	}
	void KeepPassedOver(uint32 Shape, uint16 Flags, const void* Context, uint64 QueueRevision, const FPassedOverPlaces& Passed)
	{
		PassedOverSlots[Shape & (NumPassedOverSlots - 1)] = FPassedOver{Epoch, QueueRevision, Context, Passed, Shape, Flags};
	}

private:
	struct FPassedOver
	{
		uint64 Epoch = 0;
		uint64 QueueRevision = 0;
		const void* Context = nullptr;
		FPassedOverPlaces Passed;
		uint32 Shape = 0;
		uint16 Flags = 0;
	};

	// Powers of two, so a slot is found with a mask.
	static constexpr std::size_t NumSubscriptionSlots = 64;
	static constexpr std::size_t FirstRecordSlots = 256;
	static constexpr std::size_t MaxRecordSlots = std::size_t{1} << 18;
	static constexpr std::size_t NumNoEffectSlots = 256;
	static constexpr std::size_t NumPassedOverSlots = 64;

	std::size_t RecordSlotOf(const FBFTargetRecord& Record) const
	{
		return (reinterpret_cast<std::uintptr_t>(&Record) / sizeof(FBFTargetRecord)) & (RecordSlots.size() - 1);
	}
	static std::size_t NoEffectSlotOf(std::uintptr_t Entry)
	{
		const std::uintptr_t Spread = (Entry & 1) != 0 ? Entry : Entry / sizeof(FBFTargetRecord);
		return Spread & (NumNoEffectSlots - 1);
	}

	void NewEpoch()
	{
		++Epoch;
		RecordsPushedOut = 0;
	}

	FStamp Current;
	// Starts above the slots' zero, so a fresh slot never passes for a current one.
	uint64 Epoch = 1;
	// Record answers of this epoch overwritten by another record's.
	std::size_t RecordsPushedOut = 0;
	std::array<FSubscriptionFacts, NumSubscriptionSlots> SubscriptionSlots;
	std::array<FSubscriptionName, NumSubscriptionSlots> NameSlots;
	std::vector<FRecordFacts> RecordSlots = std::vector<FRecordFacts>(FirstRecordSlots);
	std::array<FNoEffect, NumNoEffectSlots> NoEffectSlots;
	std::array<FPassedOver, NumPassedOverSlots> PassedOverSlots;
};
