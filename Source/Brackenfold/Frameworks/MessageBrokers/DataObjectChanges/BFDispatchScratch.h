// Working sets of one dispatch of a change: the watcher entries met so far and the callbacks to
// run at once. Small dispatches (the usual case) compare by walking a short array and reuse
// arrays kept by the broker, so they allocate nothing; large ones fall back to hashing.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeDispatchGroup.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFSubscriptionIndex.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/FluentApi/BFDataObjectChangeSubscriptionRequest.h"

#include <algorithm>
#include <array>
#include <vector>

namespace BFDispatchScratch
{
// Up to this many entries, finding a repeat walks the array.
inline constexpr std::size_t LinearLimit = 16;
}

// The watcher entries one dispatch has met.
class FBFSeenWatchers
{
public:
	explicit FBFSeenWatchers(std::size_t NumWatchers) : bHashed(NumWatchers > BFDispatchScratch::LinearLimit) {}

	// False when the entry was met before.
	bool Add(const FBFWatcher& Watcher)
	{
		if (bHashed)
		{
			bool bAlreadySeen = false;
			Hashed.Add(Watcher, &bAlreadySeen);
			return !bAlreadySeen;
		}
		for (std::size_t Index = 0; Index < NumLinear; ++Index)
		{
			if (Linear[Index].Watcher == Watcher)
			{
				return false;
			}
		}
		Linear[NumLinear++].Watcher = Watcher;
		return true;
	}

private:
	// Left unset until used: a dispatch per changed object need not clear the whole array.
	union FSlot
	{
		FSlot() {}
		FBFWatcher Watcher;
	};

	bool bHashed = false;
	std::size_t NumLinear = 0;
	FSlot Linear[BFDispatchScratch::LinearLimit];
	TSet<FBFWatcher> Hashed;
};

struct FBFLocalDispatchEntry
{
	uint8 Priority = 0;
	FBFChangeDispatchRecord Record;
};

// The callbacks one dispatch runs at once: served by priority 2, 1, 0, first in first out, each
// record at most once per priority. The array comes from the broker's pool and goes back to it.
class FBFLocalDispatch
{
public:
	using FEntry = FBFLocalDispatchEntry;
	using FPool = std::vector<std::vector<FEntry>>;

	explicit FBFLocalDispatch(FPool& InPool) : Pool(InPool)
	{
		if (!Pool.empty())
		{
			Entries = std::move(Pool.back());
			Pool.pop_back();
		}
	}
	~FBFLocalDispatch()
	{
		Entries.clear();
		Pool.push_back(std::move(Entries));
	}
	FBFLocalDispatch(const FBFLocalDispatch&) = delete;
	FBFLocalDispatch& operator=(const FBFLocalDispatch&) = delete;

	void Add(uint8 Priority, const FBFChangeDispatchRecord& Record)
	{
		if (Entries.size() < BFDispatchScratch::LinearLimit && Hashed.IsEmpty())
		{
			const bool bQueued = std::any_of(Entries.begin(), Entries.end(),
				[&](const FEntry& Entry) { return Entry.Priority == Priority && Entry.Record == Record; });
			if (!bQueued)
			{
				Entries.push_back(FEntry{Priority, Record});
			}
			return;
		}
		if (Hashed.IsEmpty())
		{
			for (const FEntry& Entry : Entries)
			{
				Hashed.Add(FKeyed{Entry.Priority, Entry.Record});
			}
		}
		bool bQueued = false;
		Hashed.Add(FKeyed{Priority, Record}, &bQueued);
		if (!bQueued)
		{
			Entries.push_back(FEntry{Priority, Record});
		}
	}

	// The next record to serve, false when none is left.
	bool PopNext(FBFChangeDispatchRecord& OutRecord)
	{
		while (PriorityIndex < std::size(BFDispatchPriorities::Served))
		{
			const uint8 Priority = BFDispatchPriorities::Served[PriorityIndex];
			for (; Position < Entries.size(); ++Position)
			{
				if (Entries[Position].Priority == Priority)
				{
					OutRecord = Entries[Position++].Record;
					return true;
				}
			}
			++PriorityIndex;
			Position = 0;
		}
		return false;
	}

private:
	struct FKeyed
	{
		uint8 Priority = 0;
		FBFChangeDispatchRecord Record;
		friend bool operator==(const FKeyed& A, const FKeyed& B) { return A.Priority == B.Priority && A.Record == B.Record; }
		friend uint32 GetTypeHash(const FKeyed& Keyed) { return HashCombine(GetTypeHash(Keyed.Record), Keyed.Priority); }
	};

	FPool& Pool;
	std::vector<FEntry> Entries;
	TSet<FKeyed> Hashed;
	std::size_t PriorityIndex = 0;
	std::size_t Position = 0;
};

// The subscriptions one dispatch queued to run at once, each with the lifetime data object its
// liveness check resolved (null when not alive or not a data object). Holds the first few only;
// one not held is looked up again.
class FBFCheckedSubscriptions
{
public:
	struct FEntry
	{
		const FBFDataObjectChangeSubscription* Subscription = nullptr;
		UBFBaseDataObject* Lifetime = nullptr;
	};

	void Add(const FBFDataObjectChangeSubscription* Subscription, UBFBaseDataObject* Lifetime)
	{
		if (NumEntries < BFDispatchScratch::LinearLimit && Find(Subscription->Id) == nullptr)
		{
			Entries[NumEntries++].Entry = FEntry{Subscription, Lifetime};
		}
	}

	const FEntry* Find(const FGuid& SubscriptionId) const
	{
		for (std::size_t Index = 0; Index < NumEntries; ++Index)
		{
			if (Entries[Index].Entry.Subscription->Id == SubscriptionId)
			{
				return &Entries[Index].Entry;
			}
		}
		return nullptr;
	}

private:
	// Left unset until used, as FBFSeenWatchers' slots.
	union FSlot
	{
		FSlot() {}
		FEntry Entry;
	};

	FSlot Entries[BFDispatchScratch::LinearLimit];
	std::size_t NumEntries = 0;
};
