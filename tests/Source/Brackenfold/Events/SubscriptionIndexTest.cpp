// The watch index against a plain list of its live entries: merges, removed objects and removed subscriptions, with
// objects watched again after they went, so a subscription's list of watched objects is compacted on the way.
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFSubscriptionIndex.h"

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
			const FBFWatchResult Entry{ObjectKey(Random() % NumObjects), ObjectKey(Random() % 3), TestKey(Subscription), uint16(1 + Random() % 3)};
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
		ASSERT_EQ(Sorted(Index.Describe()), Sorted(Expected)) << "after step " << Step;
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
				if (Entry.Target == ObjectKey(Target))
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
