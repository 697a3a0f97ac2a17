// Queued subscription callbacks: a record names the target handed to the callback (held weakly, so
// a target collected before its turn is skipped) and the subscription. A group holds the records of
// one priority first in first out, each at most once while queued, and of a subscription heard once
// per action at most one; a group set maps priorities to groups and is served 2, 1, 0.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Hash/TypeHash.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"

#include <deque>
#include <map>

class UBFBaseDataObject;

struct FBFChangeDispatchRecord
{
	TWeakObjectPtr<UBFBaseDataObject> Target;
	// The target's GUID, for the id-only callbacks, which are called even when the target is gone.
	FGuid TargetId;
	FGuid SubscriptionId;
	// GetTypeHash(SubscriptionId) when known, else 0; not part of the record's identity.
	uint32 SubscriptionHash = 0;

	friend bool operator==(const FBFChangeDispatchRecord& A, const FBFChangeDispatchRecord& B)
	{
		return A.TargetId == B.TargetId && A.SubscriptionId == B.SubscriptionId && A.Target == B.Target;
	}
	friend uint32 GetTypeHash(const FBFChangeDispatchRecord& Record)
	{
		return HashCombine(GetTypeHash(Record.TargetId), GetTypeHash(Record.SubscriptionId));
	}
};

struct FBFChangeDispatchGroup
{
	struct FQueuedRecord
	{
		FBFChangeDispatchRecord Record;
		// Its entry in Queued.
		FSetElementId QueuedId;
		// Of a subscription heard once per action: its entry in WaitingOnce.
		FSetElementId OnceId;
	};

	uint8 Priority = 0;
	std::deque<FQueuedRecord> Records;
	TSet<FBFChangeDispatchRecord> Queued;
	// The subscriptions heard once per action that have a record here.
	TSet<FGuid> WaitingOnce;

	// False when the record is already queued here.
	bool Enqueue(const FBFChangeDispatchRecord& Record) { return EnqueueByHash(Record, GetTypeHash(Record)); }

	// As Enqueue, with GetTypeHash(Record) already known.
	bool EnqueueByHash(const FBFChangeDispatchRecord& Record, uint32 Hash)
	{
		if (Queued.FindIndexByHash(Hash, Record) != INDEX_NONE)
		{
			return false;
		}
		const int32 QueuedIndex = Queued.AddNewByHash(Hash, Record);
		Records.push_back(FQueuedRecord{Record, FSetElementId(QueuedIndex), FSetElementId()});
		return true;
	}

	// A record of this subscription heard once per action waits here.
	bool IsWaitingOnce(const FGuid& SubscriptionId, uint32 SubscriptionHash) const
	{
		return !WaitingOnce.IsEmpty() && WaitingOnce.FindIndexByHash(SubscriptionHash, SubscriptionId) != INDEX_NONE;
	}

	// As EnqueueByHash for a subscription heard once per action: false, queuing nothing, while a
	// record of the subscription waits here.
	bool EnqueueOnceByHash(const FBFChangeDispatchRecord& Record, uint32 Hash, uint32 SubscriptionHash)
	{
		if (IsWaitingOnce(Record.SubscriptionId, SubscriptionHash))
		{
			return false;
		}
		if (!EnqueueByHash(Record, Hash))
		{
			return false;
		}
		Records.back().OnceId = FSetElementId(WaitingOnce.AddNewByHash(SubscriptionHash, Record.SubscriptionId));
		return true;
	}

	FBFChangeDispatchRecord PopFront()
	{
		FQueuedRecord Front = std::move(Records.front());
		Records.pop_front();
		Queued.Remove(Front.QueuedId);
		if (Front.OnceId.IsValidId())
		{
			WaitingOnce.Remove(Front.OnceId);
		}
		return std::move(Front.Record);
	}
};

using FBFChangeDispatchGroupSet = std::map<uint8, FBFChangeDispatchGroup>;

namespace BFDispatchPriorities
{
// The priorities that are served, most urgent first.
inline constexpr uint8 Served[] = {2, 1, 0};
inline constexpr uint8 Highest = 2;
}
