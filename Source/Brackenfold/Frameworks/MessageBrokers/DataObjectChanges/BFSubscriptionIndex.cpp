#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFSubscriptionIndex.h"

#include <algorithm>

FBFTargetRecord* FBFSubscriptionIndex::FindOrCreateRecord(const FBFDataObjectKey& Target, const FGuid& SubscriptionId)
{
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
	Record->RefCount = 0;
	++Record->Generation;
	Bindings.Add(Binding, Record);
	RecordsByTarget.FindOrAdd(Target).push_back(FRecordEntry{Record, Record->Generation});
	return Record;
}

void FBFSubscriptionIndex::Merge(const FBFWatchResult& Result)
{
	FBFTargetRecord* Record = FindOrCreateRecord(Result.Target, Result.SubscriptionId);
	WatchedBySubscription.FindOrAdd(Result.SubscriptionId).push_back(FWatchedBySubscription{Result.Watched, Record, Record->Generation});
	++Record->RefCount;
	Watchers.FindOrAdd(Result.Watched).push_back(FBFWatcher{Record, Result.Mask, Record->Generation});
}

std::vector<FBFWatcher>* FBFSubscriptionIndex::FindWatchers(const FBFDataObjectKey& Watched)
{
	return Watchers.Find(Watched);
}

const std::vector<FBFWatcher>* FBFSubscriptionIndex::FindWatchers(const FBFDataObjectKey& Watched) const
{
	return Watchers.Find(Watched);
}

std::vector<FBFWatcher>* FBFSubscriptionIndex::CompactWatchers(const FBFDataObjectKey& Watched)
{
	std::vector<FBFWatcher>* List = Watchers.Find(Watched);
	return List ? CompactWatchers(Watched, *List) : nullptr;
}

std::vector<FBFWatcher>* FBFSubscriptionIndex::CompactWatchers(const FBFDataObjectKey& Watched, std::vector<FBFWatcher>& List)
{
	std::erase_if(List, [](const FBFWatcher& Watcher) { return !Watcher.IsLive(); });
	if (List.empty())
	{
		Watchers.Remove(Watched);
		return nullptr;
	}
	return &List;
}

std::vector<const FBFTargetRecord*> FBFSubscriptionIndex::GetLiveRecordsTargeting(const FBFDataObjectKey& Target) const
{
	std::vector<const FBFTargetRecord*> Live;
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

void FBFSubscriptionIndex::RemoveObjects(const std::vector<FBFDataObjectKey>& Objects)
{
	// Per subscription, the (watched, record) pairs to drop and the watched objects whose stale
	// entries go with them; each subscription's list is then walked once.
	struct FDropped
	{
		TSet<FBFWatchedRecord> Pairs;
		TSet<FBFDataObjectKey> Watched;
	};
	TMap<FGuid, FDropped> DroppedBySubscription;
	std::vector<FGuid> Order;
	for (const FBFDataObjectKey& Object : Objects)
	{
		std::vector<FBFWatcher>* List = CompactWatchers(Object);
		if (List == nullptr)
		{
			continue;
		}
		const std::vector<FBFWatcher> Entries = *List;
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
			Dropped->Watched.Add(Object);
			ReleaseReference(Record);
		}
	}
	for (const FGuid& SubscriptionId : Order)
	{
		std::vector<FWatchedBySubscription>* Watched = WatchedBySubscription.Find(SubscriptionId);
		if (Watched == nullptr)
		{
			continue;
		}
		const FDropped& Dropped = *DroppedBySubscription.Find(SubscriptionId);
		std::erase_if(*Watched, [&Dropped](const FWatchedBySubscription& Entry) {
			return Dropped.Watched.Contains(Entry.Watched)
				&& (Entry.Generation != Entry.Record->Generation || Dropped.Pairs.Contains(FBFWatchedRecord{Entry.Watched, Entry.Record}));
		});
		if (Watched->empty())
		{
			WatchedBySubscription.Remove(SubscriptionId);
		}
	}
}

void FBFSubscriptionIndex::RemoveSubscriptions(const std::vector<FGuid>& SubscriptionIds)
{
	for (const FGuid& SubscriptionId : SubscriptionIds)
	{
		std::vector<FWatchedBySubscription>* Watched = WatchedBySubscription.Find(SubscriptionId);
		if (Watched == nullptr)
		{
			continue;
		}
		const std::vector<FWatchedBySubscription> Entries = std::move(*Watched);
		WatchedBySubscription.Remove(SubscriptionId);
		for (const FWatchedBySubscription& Entry : Entries)
		{
			if (Entry.Generation != Entry.Record->Generation || Entry.Record->RefCount <= 0)
			{
				continue;
			}
			if (std::vector<FBFWatcher>* List = Watchers.Find(Entry.Watched))
			{
				std::erase_if(*List, [&](const FBFWatcher& Watcher) { return Watcher.Record == Entry.Record || !Watcher.IsLive(); });
				if (List->empty())
				{
					Watchers.Remove(Entry.Watched);
				}
			}
			ReleaseReference(Entry.Record);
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
