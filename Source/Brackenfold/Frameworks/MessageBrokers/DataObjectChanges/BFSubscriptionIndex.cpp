#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFSubscriptionIndex.h"

#include <algorithm>

FBFTargetRecord* FBFSubscriptionIndex::FindOrCreateRecord(const FBFDataObjectKey& Target, const FGuid& SubscriptionId, bool bShared)
{
	// A live record is the one of its target's with its subscription, or its subscription's shared one.
	if (LastMerged != nullptr && LastMerged->RefCount > 0 && LastMerged->bSharedBySubscription == bShared
		&& LastMerged->SubscriptionId == SubscriptionId && (bShared || LastMerged->Target == Target))
	{
		return LastMerged;
	}
	if (bShared)
	{
		const FSubscriptionRecords* Records = BySubscription.Find(SubscriptionId);
		return Records != nullptr && Records->Shared != nullptr ? Records->Shared : &NewRecord(FBFDataObjectKey(), SubscriptionId, true);
	}
	// A target has few records of its own, one per subscription at most.
	const uint32 SubscriptionHash = GetTypeHash(SubscriptionId);
	std::vector<FRecordEntry>& Entries = RecordsByTarget.FindOrAdd(Target);
	for (const FRecordEntry& Entry : Entries)
	{
		if (Entry.SubscriptionHash == SubscriptionHash && Entry.IsLive() && Entry.Record->SubscriptionId == SubscriptionId)
		{
			return Entry.Record;
		}
	}
	FBFTargetRecord& Record = NewRecord(Target, SubscriptionId, false);
	Entries.push_back(FRecordEntry{&Record, Record.Generation, SubscriptionHash});
	return &Record;
}

// The record is listed under its target by the caller.
FBFTargetRecord& FBFSubscriptionIndex::NewRecord(const FBFDataObjectKey& Target, const FGuid& SubscriptionId, bool bShared)
{
	FBFTargetRecord* Record = nullptr;
	if (!FreeRecords.empty())
	{
		Record = FreeRecords.back();
		FreeRecords.pop_back();
	}
	else
	{
		if (NumRecords == RecordChunks.size() * RecordsPerChunk)
		{
			RecordChunks.push_back(std::make_unique<FBFTargetRecord[]>(RecordsPerChunk));
		}
		Record = &RecordChunks[NumRecords / RecordsPerChunk][NumRecords % RecordsPerChunk];
		++NumRecords;
	}
	Record->Target = Target;
	Record->SubscriptionId = SubscriptionId;
	Record->SubscriptionHash = GetTypeHash(SubscriptionId);
	Record->RefCount = 0;
	Record->bSharedBySubscription = bShared;
	++Record->Generation;
	// Made with the first record, the subscription's entry lives as long as any of its records.
	FSubscriptionRecords& Records = BySubscription.FindOrAdd(SubscriptionId);
	if (Records.Number == 0)
	{
		Records.Number = ++LastSubscriptionNumber;
	}
	Record->SubscriptionNumber = Records.Number;
	Record->PlaceInSubscription = static_cast<uint32>(Records.Records.size());
	Records.Records.push_back(Record);
	if (bShared)
	{
		Records.Shared = Record;
	}
	return *Record;
}

uint32 FBFSubscriptionIndex::FindSubscriptionNumber(const FGuid& SubscriptionId) const
{
	const FSubscriptionRecords* Records = BySubscription.Find(SubscriptionId);
	return Records ? Records->Number : 0;
}

void FBFSubscriptionIndex::ReserveMerges(std::size_t NumResults, std::size_t NumWatched)
{
	// Grown at least twofold, so that batch after batch does not move them each time.
	const auto Grown = [](int32 Num, std::size_t More) {
		const std::size_t Held = static_cast<std::size_t>(Num);
		return static_cast<int32>(std::min<std::size_t>(std::max(Held + More, 2 * Held), 1u << 30));
	};
	// The tables by object hold one entry per object, however many subscriptions watch it; a record of
	// its own is made at most for each merge of a watch aimed at the watched object.
	const std::size_t MoreObjects = std::min(NumResults, NumWatched);
	// A watched object's list starts with room for as many entries as the rebuild makes per object.
	constexpr std::size_t MostListRoom = 8;
	ListRoom = std::min(NumResults / std::max<std::size_t>(NumWatched, 1), MostListRoom);
	// A rebuild small beside the tables lets them grow as they do.
	if (MoreObjects * 4 < static_cast<std::size_t>(Watchers.Num()))
	{
		return;
	}
	LastWatchers = nullptr;
	RecordsByTarget.Reserve(Grown(RecordsByTarget.Num(), MoreObjects));
	Watchers.Reserve(Grown(Watchers.Num(), MoreObjects));
}

void FBFSubscriptionIndex::Merge(const FBFWatchResult& Result)
{
	// A record found by the evaluation stays live through the merges: they only add references.
	FBFTargetRecord* Record = Result.Record != nullptr && Result.Record->RefCount > 0
		? Result.Record
		: FindOrCreateRecord(Result.Target, Result.SubscriptionId, IsShared(Result));
	LastMerged = Record;
	++Record->RefCount;
	if (Record->Watched.empty() || !(Record->Watched.back() == Result.Watched))
	{
		Record->Watched.push_back(Result.Watched);
	}
	FBFWatcher Watcher;
	Watcher.Record = Record;
	Watcher.SubscriptionNumber = Record->SubscriptionNumber;
	Watcher.Generation = Record->Generation;
	Watcher.Mask = Result.Mask;
	Watcher.bTargetIsWatched = Result.Target == Result.Watched ? 1 : 0;
	if (LastWatchers == nullptr || !(LastWatched == Result.Watched))
	{
		LastWatchers = &Watchers.FindOrAdd(Result.Watched);
		LastWatched = Result.Watched;
		if (LastWatchers->capacity() == 0)
		{
			LastWatchers->reserve(ListRoom);
		}
	}
	LastWatchers->push_back(Watcher);
}

void FBFSubscriptionIndex::EndMerges()
{
	ListRoom = 0;
}

void FBFSubscriptionIndex::DropWatcher(const FBFDataObjectKey& Watched, std::vector<FBFWatcher>& List, std::size_t Position)
{
	(void)Watched;
	LastWatchers = nullptr;
	const FBFWatcher Watcher = List[Position];
	List[Position] = List.back();
	List.pop_back();
	if (Watcher.IsLive())
	{
		ReleaseReference(Watcher.Record);
	}
}

std::vector<FBFWatcher>* FBFSubscriptionIndex::FindWatchers(const FBFDataObjectKey& Watched)
{
	return Watchers.Find(Watched);
}

const std::vector<FBFWatcher>* FBFSubscriptionIndex::FindWatchers(const FBFDataObjectKey& Watched) const
{
	return Watchers.Find(Watched);
}

std::vector<FBFTargetRecord*> FBFSubscriptionIndex::GetLiveRecordsTargeting(const FBFDataObjectKey& Target) const
{
	std::vector<FBFTargetRecord*> Live;
	if (const std::vector<FRecordEntry>* Entries = RecordsByTarget.Find(Target))
	{
		for (const FRecordEntry& Entry : *Entries)
		{
			if (Entry.IsLive())
			{
				Live.push_back(Entry.Record);
			}
		}
	}
	return Live;
}

void FBFSubscriptionIndex::ReleaseReference(FBFTargetRecord* Record)
{
	if (--Record->RefCount >= 1)
	{
		CompactWatched(*Record);
		return;
	}
	FreeRecord(Record);
}

void FBFSubscriptionIndex::FreeRecord(FBFTargetRecord* Record)
{
	if (LastMerged == Record)
	{
		LastMerged = nullptr;
	}
	if (!Record->bSharedBySubscription)
	{
		if (std::vector<FRecordEntry>* Entries = RecordsByTarget.Find(Record->Target))
		{
			std::erase_if(*Entries, [Record](const FRecordEntry& Entry) {
				return Entry.Record == Record || Entry.Generation != Entry.Record->Generation;
			});
			if (Entries->empty())
			{
				RecordsByTarget.Remove(Record->Target);
			}
		}
	}
	if (FSubscriptionRecords* Records = BySubscription.FindByHash(Record->SubscriptionHash, Record->SubscriptionId))
	{
		// The last record takes the freed one's place.
		std::vector<FBFTargetRecord*>& List = Records->Records;
		FBFTargetRecord* Last = List.back();
		List[Record->PlaceInSubscription] = Last;
		Last->PlaceInSubscription = Record->PlaceInSubscription;
		List.pop_back();
		if (Records->Shared == Record)
		{
			Records->Shared = nullptr;
		}
		if (List.empty())
		{
			BySubscription.Remove(Record->SubscriptionId);
		}
	}
	Record->RefCount = 0;
	std::vector<FBFDataObjectKey>().swap(Record->Watched);
	FreeRecords.push_back(Record);
}

void FBFSubscriptionIndex::CompactWatched(FBFTargetRecord& Record) const
{
	if (Record.Watched.size() <= 2 * static_cast<std::size_t>(Record.RefCount) + 16)
	{
		return;
	}
	TSet<FBFDataObjectKey> Kept;
	std::erase_if(Record.Watched, [&](const FBFDataObjectKey& Watched) {
		const std::vector<FBFWatcher>* List = Watchers.Find(Watched);
		const bool bHolds = List != nullptr
			&& std::any_of(List->begin(), List->end(), [&](const FBFWatcher& Watcher) {
				   return Watcher.Record == &Record && Watcher.Generation == Record.Generation;
			   });
		if (!bHolds)
		{
			return true;
		}
		bool bAlreadyKept = false;
		Kept.Add(Watched, &bAlreadyKept);
		return bAlreadyKept;
	});
}

void FBFSubscriptionIndex::RemoveObjects(const std::vector<FBFDataObjectKey>& Objects)
{
	LastWatchers = nullptr;
	for (const FBFDataObjectKey& Object : Objects)
	{
		std::vector<FBFWatcher>* List = Watchers.Find(Object);
		if (List == nullptr)
		{
			continue;
		}
		// Every listed entry holds its record: none is dead.
		const std::vector<FBFWatcher> Entries = std::move(*List);
		Watchers.Remove(Object);
		for (const FBFWatcher& Watcher : Entries)
		{
			ReleaseReference(Watcher.Record);
		}
	}
}

void FBFSubscriptionIndex::RemoveSubscriptions(const std::vector<FGuid>& SubscriptionIds)
{
	LastWatchers = nullptr;
	for (const FGuid& SubscriptionId : SubscriptionIds)
	{
		FSubscriptionRecords* Records = BySubscription.Find(SubscriptionId);
		if (Records == nullptr)
		{
			continue;
		}
		// Each record goes with the last of its entries, and the subscription's entry with its last record.
		const std::vector<FBFTargetRecord*> Taken = Records->Records;
		for (FBFTargetRecord* Record : Taken)
		{
			const std::vector<FBFDataObjectKey> WatchedObjects = std::move(Record->Watched);
			Record->Watched.clear();
			const int32 Generation = Record->Generation;
			int32 NumTaken = 0;
			for (const FBFDataObjectKey& Watched : WatchedObjects)
			{
				std::vector<FBFWatcher>* List = Watchers.Find(Watched);
				if (List == nullptr)
				{
					continue;
				}
				NumTaken += static_cast<int32>(std::erase_if(*List, [&](const FBFWatcher& Watcher) {
					return Watcher.Record == Record && Watcher.Generation == Generation;
				}));
				if (List->empty())
				{
					Watchers.Remove(Watched);
				}
			}
			Record->RefCount -= NumTaken;
			if (Record->RefCount <= 0)
			{
				FreeRecord(Record);
			}
		}
	}
}

std::vector<FBFWatchResult> FBFSubscriptionIndex::Describe() const
{
	std::vector<FBFWatchResult> Result;
	for (const auto& [Watched, List] : Watchers)
	{
		for (const FBFWatcher& Watcher : List)
		{
			if (Watcher.IsLive())
			{
				Result.push_back(FBFWatchResult{Watched, Watcher.GetTarget(Watched), Watcher.Record->SubscriptionId, Watcher.Mask});
			}
		}
	}
	return Result;
}
