// The watch index against a plain list of its live entries: merges, removed objects and removed subscriptions, with
// objects watched again after they went, so a subscription's list of watched objects is compacted on the way; and
// entries dropped one by one as a dispatch drops those of ended subscriptions and repeats. Entries aimed at their
// watched object share their subscription's record unless a kind of theirs reaches the ancestors' watchers.
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFSubscriptionIndex.h"

#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeFlags.h"

#include "tests/Source/Brackenfold/Events/Support/BrokerTestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace
{
FBFDataObjectKey ObjectKey(uint32 Number)
{
	return FBFDataObjectKey(FGuid(0x0B1EC700u, 0u, 0u, Number));
}

// Change kinds of merged entries: two that stay with the watched object, one that reaches its ancestors' watchers.
uint16 MaskOf(uint32 Choice)
{
	constexpr uint16 Masks[] = {1, 4, 1 | ToMask(EBFDataObjectChangeFlags::Geometry)};
	return Masks[Choice % 3];
}

// Whether descendants' entries may share the record of an entry aimed at Target: it has one of its own.
bool HasRecordOfItsOwn(const FBFWatchResult& Entry)
{
	return !(Entry.Watched == Entry.Target) || (Entry.Mask & BFChangeMasks::Hierarchical) != 0;
}

std::string Describe(const FBFWatchResult& Entry)
{
	return Entry.Watched.GetId().ToString() + ">" + Entry.Target.GetId().ToString() + " " + Entry.SubscriptionId.ToString() + " "
		+ std::to_string(Entry.Mask);
}

std::vector<std::string> Sorted(const std::vector<FBFWatchResult>& Entries)
{
	std::vector<std::string> Described;
	for (const FBFWatchResult& Entry : Entries)
	{
		Described.push_back(Describe(Entry));
	}
	std::sort(Described.begin(), Described.end());
	return Described;
}
// The index's entries and live records against the plain list; every listed entry is live and carries its
// subscription's number and whether the target is the watched object.
void ExpectIndexMatches(const FBFSubscriptionIndex& Index, const std::vector<FBFWatchResult>& Expected, uint32 NumObjects, int32 Step)
{
	ASSERT_EQ(Sorted(Index.Describe()), Sorted(Expected)) << "after step " << Step;
	for (uint32 Object = 0; Object < NumObjects; ++Object)
	{
		const FBFDataObjectKey Watched = ObjectKey(Object);
		if (const std::vector<FBFWatcher>* List = Index.FindWatchers(Watched))
		{
			for (const FBFWatcher& Watcher : *List)
			{
				ASSERT_TRUE(Watcher.IsLive()) << "after step " << Step;
				ASSERT_EQ(Watcher.SubscriptionNumber, Index.FindSubscriptionNumber(Watcher.Record->SubscriptionId)) << "after step " << Step;
				ASSERT_NE(Watcher.SubscriptionNumber, 0u) << "after step " << Step;
				ASSERT_EQ(Watcher.bTargetIsWatched != 0, Watcher.Record->bSharedBySubscription || Watcher.Record->Target == Watched)
					<< "after step " << Step;
				ASSERT_EQ(Watcher.Record->bSharedBySubscription, (Watcher.Mask & BFChangeMasks::Hierarchical) == 0 && Watcher.bTargetIsWatched != 0)
					<< "after step " << Step;
			}
		}
	}
	for (uint32 Target = 0; Target < 3; ++Target)
	{
		std::vector<std::string> Live;
		for (const FBFTargetRecord* Record : Index.GetLiveRecordsTargeting(ObjectKey(Target)))
		{
			Live.push_back(Record->SubscriptionId.ToString());
		}
		std::vector<std::string> ExpectedLive;
		for (const FBFWatchResult& Entry : Expected)
		{
			if (Entry.Target == ObjectKey(Target) && HasRecordOfItsOwn(Entry))
			{
				ExpectedLive.push_back(Entry.SubscriptionId.ToString());
			}
		}
		std::sort(Live.begin(), Live.end());
		std::sort(ExpectedLive.begin(), ExpectedLive.end());
		ExpectedLive.erase(std::unique(ExpectedLive.begin(), ExpectedLive.end()), ExpectedLive.end());
		ASSERT_EQ(Live, ExpectedLive) << "after step " << Step << ", target " << Target;
	}
}
}

TEST(SubscriptionIndex, KeepsExactlyTheEntriesOfAPlainListThroughMergesAndRemovals)
{
	FBFSubscriptionIndex Index;
	std::vector<FBFWatchResult> Expected;
	std::mt19937 Random(7);
	constexpr uint32 NumObjects = 40;
	constexpr uint32 NumSubscriptions = 4;
	for (int32 Step = 0; Step < 4000; ++Step)
	{
		const uint32 Choice = Random() % 10;
		if (Choice < 6)
		{
			// Mostly one broad subscription, so its list of watched objects grows long and is compacted.
			const uint32 Subscription = Random() % 3 == 0 ? 1 + Random() % NumSubscriptions : 0;
			const FBFWatchResult Entry{ObjectKey(Random() % NumObjects), ObjectKey(Random() % 3), TestKey(Subscription), MaskOf(Random())};
			Index.Merge(Entry);
			Expected.push_back(Entry);
		}
		else if (Choice < 9)
		{
			std::vector<FBFDataObjectKey> Removed{ObjectKey(Random() % NumObjects)};
			if (Random() % 2 == 0)
			{
				Removed.push_back(ObjectKey(Random() % NumObjects));
			}
			Index.RemoveObjects(Removed);
			std::erase_if(Expected, [&](const FBFWatchResult& Entry) { return std::find(Removed.begin(), Removed.end(), Entry.Watched) != Removed.end(); });
		}
		else
		{
			const FGuid Subscription = TestKey(Random() % (NumSubscriptions + 1));
			Index.RemoveSubscriptions({Subscription});
			std::erase_if(Expected, [&](const FBFWatchResult& Entry) { return Entry.SubscriptionId == Subscription; });
		}
		ExpectIndexMatches(Index, Expected, NumObjects, Step);
		if (HasFatalFailure())
		{
			return;
		}
	}
}

TEST(SubscriptionIndex, AnEntryDroppedAsADispatchDropsItReleasesItsRecordWithTheLastOne)
{
	FBFSubscriptionIndex Index;
	std::vector<FBFWatchResult> Expected;
	std::mt19937 Random(11);
	constexpr uint32 NumObjects = 12;
	for (int32 Step = 0; Step < 3000; ++Step)
	{
		const uint32 Choice = Random() % 10;
		const FBFDataObjectKey Watched = ObjectKey(Random() % NumObjects);
		std::vector<FBFWatcher>* List = Index.FindWatchers(Watched);
		if (Choice < 5 || List == nullptr || List->empty())
		{
			// Targets 0-2 stand for ancestors; merged again, an entry is a repeat.
			const FBFWatchResult Entry{Watched, Random() % 4 == 0 ? Watched : ObjectKey(Random() % 3), TestKey(Random() % 3), MaskOf(Random())};
			Index.Merge(Entry);
			Expected.push_back(Entry);
		}
		else if (Choice < 9)
		{
			const std::size_t Position = Random() % List->size();
			const FBFWatcher Dropped = (*List)[Position];
			const auto Match = std::find_if(Expected.begin(), Expected.end(), [&](const FBFWatchResult& Entry) {
				return Entry.Watched == Watched && Entry.Target == Dropped.GetTarget(Watched) && Entry.SubscriptionId == Dropped.Record->SubscriptionId
					&& Entry.Mask == Dropped.Mask;
			});
			ASSERT_NE(Match, Expected.end());
			Expected.erase(Match);
			Index.DropWatcher(Watched, *List, Position);
			if (List->empty())
			{
				Index.RemoveWatcherList(Watched);
			}
		}
		else if (Random() % 2 == 0)
		{
			Index.RemoveObjects({Watched});
			std::erase_if(Expected, [&](const FBFWatchResult& Entry) { return Entry.Watched == Watched; });
		}
		else
		{
			const FGuid Subscription = TestKey(Random() % 3);
			Index.RemoveSubscriptions({Subscription});
			std::erase_if(Expected, [&](const FBFWatchResult& Entry) { return Entry.SubscriptionId == Subscription; });
		}
		ExpectIndexMatches(Index, Expected, NumObjects, Step);
		if (HasFatalFailure())
		{
			return;
		}
	}
}
