// FBFSubscriptionIndex: the broker's watch index. For every watched object, the watchers that want
// to hear about it: which subscription, on behalf of which target object, for which change kinds.
//
// One target record exists per (target, subscription). An entry whose target is the watched object
// itself and whose kinds reach no ancestor shares one record with every such entry of its
// subscription: nothing inherits from it, so it needs no record of its own. Records come from chunks
// and are reused through a free list, their generation counting the reuses. Each watcher entry holds
// one reference to its record, so a listed entry is always live: a record is freed only with its last
// entry. A record lists the objects it has entries at, which is how a subscription's entries are found.
// An entry carries what a dispatch decides on (its subscription's number, whether the target is the
// watched object itself), so deciding reads no record. The index numbers each subscription it holds
// entries of; a number is never given to another subscription.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Hash/TypeHash.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeFlags.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"

#include <memory>
#include <vector>

struct FBFTargetRecord
{
	// The zero key for the record its subscription's entries aimed at their watched objects share.
	FBFDataObjectKey Target;
	FGuid SubscriptionId;
	uint32 SubscriptionHash = 0;
	uint32 SubscriptionNumber = 0;
	int32 RefCount = 0;
	int32 Generation = 0;
	// The objects whose lists got entries of this record, each listed when it first came after
	// another; an object may stand more than once, or no longer hold an entry.
	std::vector<FBFDataObjectKey> Watched;
	// The record's place in its subscription's list of records.
	uint32 PlaceInSubscription = 0;
	bool bSharedBySubscription = false;
};

struct FBFWatcher
{
	FBFTargetRecord* Record = nullptr;
	// The index's number of the record's subscription.
	uint32 SubscriptionNumber = 0;
	int32 Generation = 0;
	uint16 Mask = 0;
	// The record's target is the watched object.
	uint8 bTargetIsWatched = 0;

	bool IsLive() const { return Record->RefCount > 0 && Record->Generation == Generation; }
	const FBFDataObjectKey& GetTarget(const FBFDataObjectKey& Watched) const { return bTargetIsWatched ? Watched : Record->Target; }
	friend bool operator==(const FBFWatcher& A, const FBFWatcher& B)
	{
		return A.Record == B.Record && A.Mask == B.Mask && A.Generation == B.Generation;
	}
	friend uint32 GetTypeHash(const FBFWatcher& Watcher)
	{
		return HashCombine(PointerHash(Watcher.Record), HashCombine(Watcher.Mask, static_cast<uint32>(Watcher.Generation)));
	}
};

// One result of evaluating the subscriptions against one object, merged into the index afterwards.
struct FBFWatchResult
{
	FBFDataObjectKey Watched;
	FBFDataObjectKey Target;
	FGuid SubscriptionId;
	uint16 Mask = 0;
	// The live record of Target and SubscriptionId when the evaluation found it (an ancestor's), so
	// the merge need not look it up; null otherwise.
	FBFTargetRecord* Record = nullptr;
};

class FBFSubscriptionIndex
{
public:
	FBFSubscriptionIndex() = default;
	FBFSubscriptionIndex(const FBFSubscriptionIndex&) = delete;
	FBFSubscriptionIndex& operator=(const FBFSubscriptionIndex&) = delete;

	void Merge(const FBFWatchResult& Result);
	// Makes room for about this many more merges at once, watching at most NumWatched objects, so a
	// large rebuild grows its tables once.
	void ReserveMerges(std::size_t NumResults, std::size_t NumWatched);
	// After the merges ReserveMerges made room for: the lists made later start empty again.
	void EndMerges();

	// The watchers of an object, or null.
	std::vector<FBFWatcher>* FindWatchers(const FBFDataObjectKey& Watched);
	const std::vector<FBFWatcher>* FindWatchers(const FBFDataObjectKey& Watched) const;
	void RemoveWatcherList(const FBFDataObjectKey& Watched)
	{
		LastWatchers = nullptr;
		Watchers.Remove(Watched);
	}
	// Takes the entry at Position out of Watched's list (found before), as if it had never been
	// merged: its record's reference is released. The last entry takes its place; an emptied list
	// stays until RemoveWatcherList.
	void DropWatcher(const FBFDataObjectKey& Watched, std::vector<FBFWatcher>& List, std::size_t Position);

	// The number of the subscription's entries, 0 when it has none.
	uint32 FindSubscriptionNumber(const FGuid& SubscriptionId) const;

	// The live records whose target is the object, which entries of its descendants may share; an
	// entry aimed at the object whose kinds reach no ancestor has its subscription's shared record.
	std::vector<FBFTargetRecord*> GetLiveRecordsTargeting(const FBFDataObjectKey& Target) const;

	void RemoveObjects(const std::vector<FBFDataObjectKey>& Objects);
	void RemoveSubscriptions(const std::vector<FGuid>& SubscriptionIds);

	// Every watcher entry (watched, target, subscription, mask), in index order, for comparing indexes.
	std::vector<FBFWatchResult> Describe() const;
	int32 NumWatchedObjects() const { return Watchers.Num(); }

private:
	struct FRecordEntry
	{
		FBFTargetRecord* Record = nullptr;
		int32 Generation = 0;
		uint32 SubscriptionHash = 0;

		bool IsLive() const { return Record->RefCount > 0 && Record->Generation == Generation; }
	};
	// The records of one subscription, and its number, given when the first record is made.
	struct FSubscriptionRecords
	{
		std::vector<FBFTargetRecord*> Records;
		FBFTargetRecord* Shared = nullptr;
		uint32 Number = 0;
	};

	// Whether a merge's entry takes its subscription's shared record: it aims at the watched object
	// and no kind of it reaches an ancestor's watchers.
	static bool IsShared(const FBFWatchResult& Result)
	{
		return Result.Target == Result.Watched && (Result.Mask & BFChangeMasks::Hierarchical) == 0;
	}
	FBFTargetRecord* FindOrCreateRecord(const FBFDataObjectKey& Target, const FGuid& SubscriptionId, bool bShared);
	FBFTargetRecord& NewRecord(const FBFDataObjectKey& Target, const FGuid& SubscriptionId, bool bShared);
	void ReleaseReference(FBFTargetRecord* Record);
	void FreeRecord(FBFTargetRecord* Record);
	// Drops the record's objects that hold none of its entries, and repeats, once they outnumber its entries.
	void CompactWatched(FBFTargetRecord& Record) const;

	uint32 LastSubscriptionNumber = 0;
	// The record the last merge took: the merges of one evaluation mostly share it.
	FBFTargetRecord* LastMerged = nullptr;
	// The watcher list the last merge appended to (null once anything else changed the lists):
	// the merges of one evaluation mostly name one watched object after another.
	FBFDataObjectKey LastWatched;
	std::vector<FBFWatcher>* LastWatchers = nullptr;
	// The room a new watcher list starts with during a large rebuild.
	std::size_t ListRoom = 0;
	// Records are made in chunks, so they stay where they are as more are made.
	static constexpr std::size_t RecordsPerChunk = 256;
	std::vector<std::unique_ptr<FBFTargetRecord[]>> RecordChunks;
	std::size_t NumRecords = 0;
	std::vector<FBFTargetRecord*> FreeRecords;
	TMap<FBFDataObjectKey, std::vector<FBFWatcher>> Watchers;
	// The records with a target of their own, by target.
	TMap<FBFDataObjectKey, std::vector<FRecordEntry>> RecordsByTarget;
	TMap<FGuid, FSubscriptionRecords> BySubscription;
};
