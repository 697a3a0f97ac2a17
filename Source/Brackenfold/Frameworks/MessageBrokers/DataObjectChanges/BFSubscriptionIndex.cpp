#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFSubscriptionIndex.h"

#include <algorithm>

FBFTargetRecord* FBFSubscriptionIndex::FindOrCreateRecord(const FBFDataObjectKey& Target, const FGuid& SubscriptionId)
{
	// A live record is the one bound to its target and subscription.
	if (LastMerged != nullptr && LastMerged->RefCount > 0 && LastMerged->Target == Target && LastMerged->SubscriptionId == SubscriptionId)
	{
		return LastMerged;
	}
	const FBFTargetBinding Binding{Target, SubscriptionId};
	if (FBFTargetRecord** Found = Bindings.Find(Binding))
	{
		return *Found;
	}
	FBFTargetRecord* Record = nullptr;
	if (!FreeRecords.empty())
	{
		Record = FreeRecords.back();
		FreeRecords.pop_back();
	}
	else
	{
		Record = &RecordBlock.emplace_back();
	}
	Record->Target = Target;
	Record->SubscriptionId = SubscriptionId;
	Record->SubscriptionHash = GetTypeHash(SubscriptionId);
	// Made here, the list lives as long as any record of the subscription.
	Record->SubscriptionNumber = FindOrAddWatchList(SubscriptionId).Number;
	Record->RefCount = 0;
	++Record->Generation;
	Bindings.Add(Binding, Record);
	RecordsByTarget.FindOrAdd(Target).push_back(FRecordEntry{Record, Record->Generation});
	return Record;
}

FBFSubscriptionIndex::FSubscriptionWatchList& FBFSubscriptionIndex::FindOrAddWatchList(const FGuid& SubscriptionId)
{
	FSubscriptionWatchList& List = WatchedBySubscription.FindOrAdd(SubscriptionId);
	if (List.Number == 0)
	{
		List.Number = ++LastSubscriptionNumber;
	}
	return List;
}

uint32 FBFSubscriptionIndex::FindSubscriptionNumber(const FGuid& SubscriptionId) const
{
	const FSubscriptionWatchList* List = WatchedBySubscription.Find(SubscriptionId);
	return List ? List->Number : 0;
}

void FBFSubscriptionIndex::ReserveMerges(std::size_t NumResults, std::size_t NumWatched)
{
	// A rebuild small beside the tables lets them grow as they do.
	if (NumResults * 4 < static_cast<std::size_t>(WatchEntries.Num()))
	{
		return;
	}
	// Grown at least twofold, so that batch after batch does not move them each time.
	const auto Grown = [](int32 Num, std::size_t More) {
		const std::size_t Held = static_cast<std::size_t>(Num);
		return static_cast<int32>(std::min<std::size_t>(std::max(Held + More, 2 * Held), 1u << 30));
	};
	// The tables by object hold one entry per object, however many subscriptions watch it.
	const std::size_t MoreObjects = std::min(NumResults, NumWatched);
	LastWatchers = nullptr;
	Bindings.Reserve(Grown(Bindings.Num(), NumResults));
	WatchEntries.Reserve(Grown(WatchEntries.Num(), NumResults));
	RecordsByTarget.Reserve(Grown(RecordsByTarget.Num(), MoreObjects));
	Watchers.Reserve(Grown(Watchers.Num(), MoreObjects));
}

void FBFSubscriptionIndex::Merge(const FBFWatchResult& Result)
{
	// A record found by the evaluation stays live through the merges: they only add references.
	FBFTargetRecord* Record = Result.Record != nullptr && Result.Record->RefCount > 0 ? Result.Record
																					  : FindOrCreateRecord(Result.Target, Result.SubscriptionId);
	LastMerged = Record;
	const FRecordEntry Entry{Record, Record->Generation};
	const FSubscriptionWatch Watch{Result.SubscriptionId, Record->SubscriptionHash, Result.Watched};
	if (FSubscriptionWatchEntries* Entries = WatchEntries.Find(Watch))
	{
		Entries->More.push_back(Entry);
	}
	else
	{
		WatchEntries.Add(Watch, FSubscriptionWatchEntries{Entry, {}});
		FSubscriptionWatchList& List = FindOrAddWatchList(Result.SubscriptionId);
		List.Watched.push_back(Result.Watched);
		++List.NumWatched;
	}
	++Record->RefCount;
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
	}
	LastWatchers->push_back(Watcher);
}

void FBFSubscriptionIndex::DropWatcher(const FBFDataObjectKey& Watched, std::vector<FBFWatcher>& List, std::size_t Position)
{
	LastWatchers = nullptr;
	const FBFWatcher Watcher = List[Position];
	List[Position] = List.back();
	List.pop_back();
	if (!Watcher.IsLive())
	{
		return;
	}
	// The merge the entry came from: one of the subscription's entries for this object and record.
	const FGuid SubscriptionId = Watcher.Record->SubscriptionId;
	const uint32 SubscriptionHash = Watcher.Record->SubscriptionHash;
	const FSubscriptionWatch Watch{SubscriptionId, SubscriptionHash, Watched};
	if (FSubscriptionWatchEntries* Entries = WatchEntries.Find(Watch))
	{
		const auto IsMerge = [&Watcher](const FRecordEntry& Entry) {
			return Entry.Record == Watcher.Record && Entry.Generation == Watcher.Generation;
		};
		const auto More = std::find_if(Entries->More.rbegin(), Entries->More.rend(), IsMerge);
		if (More != Entries->More.rend())
		{
			Entries->More.erase(std::next(More).base());
		}
		else if (IsMerge(Entries->First))
		{
			if (Entries->More.empty())
			{
				WatchEntries.Remove(Watch);
				if (FSubscriptionWatchList* Watching = WatchedBySubscription.Find(SubscriptionId))
				{
					if (--Watching->NumWatched == 0)
					{
						WatchedBySubscription.Remove(SubscriptionId);
					}
					else
					{
						CompactWatchList(SubscriptionId, SubscriptionHash, *Watching);
					}
				}
			}
			else
			{
				Entries->First = Entries->More.front();
				Entries->More.erase(Entries->More.begin());
			}
		}
	}
	ReleaseReference(Watcher.Record);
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
			if (Entry.Record->RefCount > 0 && Entry.Record->Generation == Entry.Generation)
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
		return;
	}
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
	Bindings.Remove(FBFTargetBinding{Record->Target, Record->SubscriptionId});
	Record->RefCount = 0;
	FreeRecords.push_back(Record);
}

void FBFSubscriptionIndex::CompactWatchList(const FGuid& SubscriptionId, uint32 SubscriptionHash, FSubscriptionWatchList& List) const
{
	if (List.Watched.size() <= 2 * static_cast<std::size_t>(List.NumWatched) + 16)
	{
		return;
	}
	TSet<FBFDataObjectKey> Kept;
	std::erase_if(List.Watched, [&](const FBFDataObjectKey& Watched) {
		bool bAlreadyKept = false;
		if (!WatchEntries.Contains(FSubscriptionWatch{SubscriptionId, SubscriptionHash, Watched}))
		{
			return true;
		}
		Kept.Add(Watched, &bAlreadyKept);
		return bAlreadyKept;
	});
}

void FBFSubscriptionIndex::RemoveObjects(const std::vector<FBFDataObjectKey>& Objects)
{
	LastWatchers = nullptr;
	// Per subscription, the (watched, record) pairs to drop and the watched objects whose stale
	// entries go with them.
	struct FDropped
	{
		TSet<FBFWatchedRecord> Pairs;
		std::vector<FBFDataObjectKey> Watched;
	};
	TMap<FGuid, FDropped> DroppedBySubscription;
	std::vector<FGuid> Order;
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
			FBFTargetRecord* Record = Watcher.Record;
			FDropped* Dropped = DroppedBySubscription.FindByHash(Record->SubscriptionHash, Record->SubscriptionId);
			if (Dropped == nullptr)
			{
				Order.push_back(Record->SubscriptionId);
				Dropped = &DroppedBySubscription.Add(Record->SubscriptionId, FDropped());
			}
			Dropped->Pairs.Add(FBFWatchedRecord{Object, Record});
			if (Dropped->Watched.empty() || !(Dropped->Watched.back() == Object))
			{
				Dropped->Watched.push_back(Object);
			}
			ReleaseReference(Record);
		}
	}
	for (const FGuid& SubscriptionId : Order)
	{
		FSubscriptionWatchList* List = WatchedBySubscription.Find(SubscriptionId);
		if (List == nullptr)
		{
			continue;
		}
		const uint32 SubscriptionHash = GetTypeHash(SubscriptionId);
		const FDropped& Dropped = *DroppedBySubscription.Find(SubscriptionId);
		for (const FBFDataObjectKey& Watched : Dropped.Watched)
		{
			const FSubscriptionWatch Watch{SubscriptionId, SubscriptionHash, Watched};
			FSubscriptionWatchEntries* Entries = WatchEntries.Find(Watch);
			if (Entries == nullptr)
			{
				continue;
			}
			const auto IsDropped = [&](const FRecordEntry& Entry) {
				return Entry.Generation != Entry.Record->Generation || Dropped.Pairs.Contains(FBFWatchedRecord{Watched, Entry.Record});
			};
			std::erase_if(Entries->More, IsDropped);
			if (IsDropped(Entries->First))
			{
				if (Entries->More.empty())
				{
					WatchEntries.Remove(Watch);
					--List->NumWatched;
					continue;
				}
				Entries->First = Entries->More.front();
				Entries->More.erase(Entries->More.begin());
			}
		}
		if (List->NumWatched == 0)
		{
			WatchedBySubscription.Remove(SubscriptionId);
			continue;
		}
		CompactWatchList(SubscriptionId, SubscriptionHash, *List);
	}
}

void FBFSubscriptionIndex::RemoveSubscriptions(const std::vector<FGuid>& SubscriptionIds)
{
	LastWatchers = nullptr;
	for (const FGuid& SubscriptionId : SubscriptionIds)
	{
		FSubscriptionWatchList* List = WatchedBySubscription.Find(SubscriptionId);
		if (List == nullptr)
		{
			continue;
		}
		const std::vector<FBFDataObjectKey> WatchedObjects = std::move(List->Watched);
		WatchedBySubscription.Remove(SubscriptionId);
		const uint32 SubscriptionHash = GetTypeHash(SubscriptionId);
		std::vector<FRecordEntry> Entries;
		for (const FBFDataObjectKey& Watched : WatchedObjects)
		{
			const FSubscriptionWatch Watch{SubscriptionId, SubscriptionHash, Watched};
			FSubscriptionWatchEntries* Found = WatchEntries.Find(Watch);
			if (Found == nullptr)
			{
				continue;
			}
			Entries.clear();
			Entries.push_back(Found->First);
			Entries.insert(Entries.end(), Found->More.begin(), Found->More.end());
			WatchEntries.Remove(Watch);
			for (const FRecordEntry& Entry : Entries)
			{
				if (Entry.Generation != Entry.Record->Generation || Entry.Record->RefCount <= 0)
				{
					continue;
				}
				if (std::vector<FBFWatcher>* WatcherList = Watchers.Find(Watched))
				{
					std::erase_if(*WatcherList, [&](const FBFWatcher& Watcher) { return Watcher.Record == Entry.Record || !Watcher.IsLive(); });
					if (WatcherList->empty())
					{
						Watchers.Remove(Watched);
					}
				}
				ReleaseReference(Entry.Record);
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
				Result.push_back(FBFWatchResult{Watched, Watcher.Record->Target, Watcher.Record->SubscriptionId, Watcher.Mask});
			}
		}
	}
	return Result;
}
