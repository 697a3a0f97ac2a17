// UBFDataObjectChangeBroker: tells interested parties which data objects of the open project changed
// and how. One broker lives in each data owner; data objects reach it through their outer chain.
//
// Reports arrive through PublishChange. Inside a batch scope, or while the broker dispatches, they
// wait; the end of the outermost batch flushes them. Each dispatch first refreshes the broker's
// snapshot of the project when its registry changed, announcing removed objects (against the old
// watch index), reordered children, then, once the index knows them, added objects. A change is
// delivered to the subscriptions watching the object by priority 2, 1, 0, at once or at the end
// of the current event context.
//
// Game thread only, except the parallel evaluation of subscriptions while the index is rebuilt.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Delegates/MulticastDelegate.h"
#include "Platform/Core/Guid.h"
#include "Platform/Object/Object.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Data/BFRegistryChange.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeDispatchGroup.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeFlags.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDispatchMemo.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDispatchScratch.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFProjectSnapshot.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFSubscriptionIndex.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFWatchListShapes.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFWatchLookup.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/FluentApi/BFDataObjectChangeSubscriptionRequest.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class FBFEventContext;
class FBFSnapshotDiff;
class UBFBaseDataObject;
class UBFDataOwner;
class UBFProjectData;

class UBFDataObjectChangeBroker : public UObject
{
	DECLARE_CLASS(UBFDataObjectChangeBroker, UObject)

public:
	// A flush that needs this many passes reports the developer assertion and goes on.
	static constexpr int32 NestedFlushReportPass = 5;
	// A flush stops after this many passes, reports, and leaves the rest for the next flush.
	static constexpr int32 MaxFlushPasses = 64;
	// Immediate dispatches nested this deep queue further reports instead of recursing.
	static constexpr int32 MaxNestedDispatches = 64;
	// More containers named before one refresh than this, and than a quarter of the snapshot's
	// objects, make it walk the project instead.
	static constexpr std::size_t MaxSnapshotHints = 256;
	// More registered objects waiting to be found make the next refresh walk the project.
	static constexpr std::size_t MaxUnfoundRegistrations = 256;

	UBFDataObjectChangeBroker();
	~UBFDataObjectChangeBroker() override;

	void PublishChange(UBFBaseDataObject* Object, uint16 Flags);
	// Every report as it arrives, before it is queued or dispatched (for tracing and tests).
	TMulticastDelegate<void(UBFBaseDataObject*, uint16)> OnChangePublished;
	void PublishChange(UBFBaseDataObject* Object, EBFDataObjectChangeFlags Flags) { PublishChange(Object, ToMask(Flags)); }
	// After objects were registered, unregistered or linked: refresh now, or at the next flush while
	// batching; either way the snapshot is rebuilt from nothing even when the registry looks the same.
	void RequestSnapshotUpdate();
	// The same for a change whose place is known: Container's references changed (null when only
	// the registry changed; its change log names the objects). The refresh then looks at the named
	// containers instead of the whole project where it can.
	void RequestSnapshotUpdateOf(const UBFBaseDataObject* Container);
	// Where nothing asked for a refresh before: notes for the next refresh, whenever it comes, that
	// Container's references changed, or that Object was linked into or unlinked from a container
	// (its outer, or the one it was found in). Nothing is refreshed now.
	void NoteReferencesChanged(const UBFBaseDataObject* Container) { AddSnapshotHint(Container, /*bLinkedObject=*/false); }
	void NoteLinked(const UBFBaseDataObject* Object) { AddSnapshotHint(Object, /*bLinkedObject=*/true); }
	void FlushPendingChanges();

	// Starts the one request under construction; finish it with Done.
	FBFDataObjectChangeSubscriptionRequest& Subscribe(UObject* Lifetime, const FGuid& Key);
	// The subscription id, or the zero GUID for a refused request; the request is reset either way.
	FGuid CommitSubscriptionRequest(FBFDataObjectChangeSubscriptionRequest& Request);
	bool Unsubscribe(const FGuid& SubscriptionId);
	void UnsubscribeLifetime(const FBFDataObjectKey& LifetimeKey);
	// The lifetime object exists and every filter target resolves in the project.
	bool IsSubscriptionAlive(const FBFDataObjectChangeSubscription& Subscription, const UBFProjectData* Project) const;

	// Used by FBFChangeBrokerBatchScope.
	void BeginBatch() { ++BatchDepth; }
	void EndBatch();
	int32 GetBatchDepth() const { return BatchDepth; }

	// Delivers queued records by priority 2, 1, 0, first in first out.
	void RunDispatchGroups(FBFChangeDispatchGroupSet& Groups);
	bool PopNextDispatchRecord(FBFChangeDispatchGroupSet& Groups, FBFChangeDispatchRecord& OutRecord);
	// Called by an event context when it finishes: the records deferred to it.
	void RunDeferredDispatches(FBFEventContext* Context);

	const FBFProjectSnapshot& GetSnapshot() const { return *Snapshot; }
	struct FRefreshCounts
	{
		int32 Walks = 0;
		int32 InPlace = 0;
		// In-place refreshes that bf.Debug.CheckSnapshotRefresh found to differ from a walk.
		int32 Mismatches = 0;
		// The containers in-place refreshes looked at: only where the items named for them stand, or
		// at every reference.
		int32 ContainersFromItems = 0;
		int32 ContainersFromAllReferences = 0;
	};
	const FRefreshCounts& GetRefreshCounts() const { return RefreshCounts; }
	const FBFDataObjectChangeSubscription* FindSubscription(const FGuid& SubscriptionId) const { return Subscriptions.Find(SubscriptionId); }
	int32 NumSubscriptions() const { return Subscriptions.Num(); }
	int32 NumPendingChanges() const { return static_cast<int32>(PendingChanges.size()); }
	bool IsTracked(const FBFDataObjectKey& Key) const { return TrackedObjects.Contains(Key); }
	// The watch index's live entries in index order.
	std::vector<FBFWatchResult> DescribeWatchIndex() const { return Index.Describe(); }

	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

private:
	struct FPendingChange
	{
		TWeakObjectPtr<UBFBaseDataObject> Object;
		// Of the object's GUID when it reported.
		FBFDataObjectKey Key;
		uint16 Flags = 0;
		// Where the object kept its look-up when it reported: only ever fetched, never read.
		const void* LookUpAddress = nullptr;
		// What that look-up said when it reported, where it was kept for the object's id: while the
		// broker's look-up revision is still the one it names, the flush knows the object's list
		// without reading the object again.
		FBFQueuedLookUp LookUp;
	};
	enum class ERebuildMode
	{
		DirtyObjects,
		NewSubscriptions,
	};

	// The data owner's project; the owner is found again only after some object's outer changed.
	UBFProjectData* GetProject() const;
	bool IsDispatching() const { return bFlushing || bRefreshing; }
	void QueueChange(UBFBaseDataObject* Object, uint16 Flags);
	// Flushes what waited while an immediate dispatch ran.
	void FlushLeftovers();
	void FlushPass();

	void ScheduleSnapshotUpdate();
	void AddSnapshotHint(const UBFBaseDataObject* Object, bool bLinkedObject);
	void KeepUnfoundRegistrations(const UBFProjectData* Project, const std::vector<FBFRegistryChange>& Changes);
	void DispatchChanges(bool bForce);
	// The in-place refresh of the snapshot from the hints and the registry's log; false when it
	// cannot follow them and the project must be walked.
	struct FSnapshotHint
	{
		TWeakObjectPtr<UBFBaseDataObject> Object;
		// The object was linked or unlinked, rather than its references changed.
		bool bLinkedObject = false;
	};
	bool RefreshInPlace(const std::vector<FSnapshotHint>& Hints, const std::vector<FBFRegistryChange>& Changes, FBFSnapshotDiff& OutDiff);
	// At the end of the context during which registered objects were taken as not linked yet: those
	// still not found where they were made are looked for by a walk.
	void FindObjectsNotLinkedYet();
	// Under bf.Debug.CheckSnapshotRefresh: the refreshed snapshot and its difference against a walk.
	void CheckRefresh(UBFProjectData* Project, const FBFProjectSnapshot& Before, const FBFSnapshotDiff& Diff);
	void HandleRemovedObjects(const FBFSnapshotDiff& Diff);
	void TrackObject(const FBFDataObjectKey& Key, uint16 Mask);
	void RemoveDeadSubscriptions(const UBFProjectData* Project);
	void RebuildSubscriptionIndex(ERebuildMode Mode, const UBFProjectData* Project);
	// Owners: the subscriptions' owner objects, place by place, resolved before; null to resolve each here.
	void EvaluateObject(const FBFDataObjectKey& Key, ERebuildMode Mode, const UBFProjectData* Project,
		const std::vector<const FBFDataObjectChangeSubscription*>& ToEvaluate, const std::vector<const UBFBaseDataObject*>* Owners,
		std::vector<FBFWatchResult>& OutResults) const;
	void CheckSubscriptionLifetime(const FBFDataObjectChangeSubscription& Subscription) const;

	// The object's watcher list and tracked mask under Key: kept on the object while they hold
	// (only while the dispatch reuse is on), else looked up.
	FBFWatchLookup LookUpWatchers(const UBFBaseDataObject& Object, const FBFDataObjectKey& Key);
	// Ask for what the dispatch of a queued change will read first: the object's look-up, then its entries.
	static void PrefetchLookUp(const FPendingChange& Change);
	// False when nothing was asked for: the change is likely passed over without a read of its entries.
	bool PrefetchWatchers(const FPendingChange& Change, const FBFEventContext* Context);
	// Then, once the entries have come, what its walk reads of their target records and their memo slots.
	void PrefetchRecords(const FPendingChange& Change, const FBFEventContext* Context);
	// The object's look-up, found or kept for a prefetch, when its change is not passed over at once.
	std::optional<FBFWatchLookup> LookUpToPrefetch(const FPendingChange& Change);
	// Any change of the index's lists or of the tracked objects: every kept look-up is stale.
	void LookUpsChanged();

	void DispatchChange(UBFBaseDataObject* Object, uint16 Flags);
	// ChangedObject may be null for a removed object that is already gone.
	void DispatchChangeOfKey(const FBFDataObjectKey& Key, UBFBaseDataObject* ChangedObject, uint16 Flags);
	// The rest of DispatchChangeOfKey once the object's watchers and tracked mask are found: the walk
	// reads the entries where the look-up found them and touches the list itself only to drop some.
	// A first walk of a kept look-up's list numbers its shape there.
	// bMergingRepeats: called from a flush's walk of its queue, where nothing runs between two
	// dispatches, so the calls of subscriptions that merge repeats may be merged (see FBFMergedCall).
	void DispatchToWatchers(
		const FBFDataObjectKey& Key, UBFBaseDataObject* ChangedObject, uint16 Flags, const FBFWatchLookup& Found, bool bMergingRepeats = false);
	// The record repeats the last call made, of a subscription that merges repeats, in this flush pass.
	bool IsLastMergedCall(const FBFChangeDispatchRecord& Record) const;
	// A dispatch of the object found so would be the last merged walk again: each of its entries
	// changing nothing, but for the one call it repeats. It may then be left out as a whole.
	bool RepeatsLastMergedWalk(const FBFWatchLookup& Found, uint16 Flags);
	// The same for a queued change by what its object's look-up said when it reported, when that
	// still holds: then its object's look-up is not read. A change passed over so answers the next
	// one of the same list at once, nothing having run in between.
	bool RepeatsLastMergedWalkAsQueued(const FPendingChange& Change);
	// A queued change whose object's list, as its look-up said when it reported and still holds, has
	// no entry its dispatch would walk.
	bool HasNoWatchersAsQueued(const FPendingChange& Change) const;
	void Deliver(const FBFChangeDispatchRecord& Record);
	// Deliver for a subscription found just before, with nothing run since; a member callback is
	// handed KnownLifetime when given, else the lifetime resolved now.
	void DeliverTo(const FBFChangeDispatchRecord& Record, const FBFDataObjectChangeSubscription& Subscription,
		const std::optional<UObject*>& KnownLifetime);
	// IsSubscriptionAlive, handing out the resolved lifetime data object (null when it was not asked).
	bool IsSubscriptionAliveResolving(
		const FBFDataObjectChangeSubscription& Subscription, const UBFProjectData* Project, UBFBaseDataObject*& OutLifetime) const;
	// The same through the memo's facts of the subscription (filled on first use).
	bool IsSubscriptionAliveRemembered(const FBFDataObjectChangeSubscription& Subscription, const UBFProjectData* Project,
		FBFDispatchMemo::FSubscriptionFacts& Facts, UBFBaseDataObject*& OutLifetime) const;
	// The subscription a popped record is served from, when found by PopNextLiveRecord.
	struct FServedSubscription
	{
		const FBFDataObjectChangeSubscription* Subscription = nullptr;
		std::optional<UObject*> KnownLifetime;
	};
	// PopNextDispatchRecord, handing out the subscription found and the lifetime its liveness check
	// resolved (no subscription when the memo is off: Deliver looks it up).
	bool PopNextLiveRecord(FBFChangeDispatchGroupSet& Groups, FBFChangeDispatchRecord& OutRecord, FServedSubscription& OutServed);
	void RevalidateMemo(const UBFProjectData* Project);
	// Whether a member callback would take the target; true for the other kinds of callback.
	static bool TakesTarget(const FBFDataObjectChangeSubscription& Subscription, UBFBaseDataObject* Target,
		FBFDispatchMemo::FSubscriptionFacts& Facts);

	mutable const UBFDataOwner* KnownDataOwner = nullptr;
	// The inner-list revision the owner was found under, 0 before it was looked for.
	mutable uint64 KnownDataOwnerRevision = 0;
	FBFDataObjectChangeSubscriptionRequest Request;
	TMap<FBFDataObjectKey, uint16> TrackedObjects;
	// Rising with each tracked object: TrackedKeys' order.
	TMap<FBFDataObjectKey, uint64> TrackedOrder;
	uint64 NextTrackedOrder = 0;
	// The tracked objects in the order they came. An entry whose order is no longer the key's
	// stands for an object that went; such entries are dropped once they are half of the list.
	struct FTrackedKey
	{
		FBFDataObjectKey Key;
		uint64 Order = 0;
	};
	std::vector<FTrackedKey> TrackedKeys;
	std::size_t NumGoneTrackedKeys = 0;
	// The keys of TrackedKeys' live entries, in order.
	std::vector<FBFDataObjectKey> CollectTrackedKeys() const;
	TMap<FGuid, FBFDataObjectChangeSubscription> Subscriptions;
	TMap<FBFDataObjectKey, TSet<FGuid>> SubscriptionsByLifetime;
	TSet<FGuid> NewSubscriptions;
	TSet<FBFDataObjectKey> DirtyObjects;
	bool bSubscriptionsChanged = false;
	FBFSubscriptionIndex Index;
	std::unordered_map<const FBFEventContext*, FBFChangeDispatchGroupSet> DeferredDispatches;
	std::unique_ptr<FBFProjectSnapshot> Snapshot;
	// The snapshot the last refresh replaced, kept for its room: the next refresh fills it.
	std::unique_ptr<FBFProjectSnapshot> SpareSnapshot;
	// Room for the subtrees an in-place refresh walks.
	std::unique_ptr<FBFProjectSnapshot> RefreshScratch;
	// Containers named since the last refresh, and whether one asked for a walk from nothing.
	std::vector<FSnapshotHint> SnapshotHints;
	// Objects registered since a refresh that did not find them: they may be linked later without
	// a word, so each in-place refresh looks into their outers again.
	std::vector<TWeakObjectPtr<UBFBaseDataObject>> UnfoundRegistrations;
	// The context at whose end objects taken as not linked yet are looked for (null: none are).
	const FBFEventContext* NotLinkedYetContext = nullptr;
	bool bSnapshotWalkDue = false;
	FRefreshCounts RefreshCounts;
	// Arrays reused by the dispatches of single changes (see FBFLocalDispatch).
	std::vector<std::vector<FBFLocalDispatchEntry>> LocalDispatchPool;
	// What the dispatches found about watchers, reused while its stamp holds.
	FBFDispatchMemo Memo;
	// Counts the subscriptions stored and removed.
	uint64 SubscriptionRevision = 0;
	// Counts the records taken from deferred groups and the groups handed to their dispatch.
	uint64 QueueRevision = 0;
	// The revision the objects' kept look-ups are checked against (see FBFWatchLookup).
	uint64 LookUpRevision = 0;
	// The numbers of the shapes kept look-ups carry, cleared with each new revision.
	FBFWatchListShapes ListShapes;

	// Every callback the broker called so far, and the flush passes begun.
	uint64 NumDeliveries = 0;
	uint64 NumFlushPasses = 0;
	// The last call of a subscription that merges repeats made by a flush pass, while it is the last
	// call made, and the walk that made it when every other entry of its list changed nothing.
	struct FMergedCall
	{
		uint64 Pass = 0;
		uint64 Deliveries = 0;
		FGuid SubscriptionId;
		FGuid TargetId;
		const UBFBaseDataObject* Target = nullptr;
		bool bWalkRepeatable = false;
		// Of the walk: its list's shape and the conditions its memo answers hold under.
		uint32 Shape = 0;
		uint16 Flags = 0;
		const FBFEventContext* Context = nullptr;
		uint64 QueueRevision = 0;
		uint64 LookUpRevision = 0;
		uint64 MemoEpoch = 0;
		uint64 PassedPlaces = 0;
		std::size_t NumEntries = 0;
		// The place of the entry that made the call.
		std::size_t Place = 0;
		const FBFDataObjectChangeSubscription* Subscription = nullptr;
	};
	FMergedCall LastMergedCall;
	// What the last queued change RepeatsLastMergedWalkAsQueued passed over found: a change of a
	// list of the same shape, size and tracked mask, with the same flags, is passed over too while
	// nothing has been called and none of the conditions the answer holds under has changed.
	struct FRepeatedWalk
	{
		uint64 Pass = 0;
		uint64 Deliveries = 0;
		uint64 LookUpRevision = 0;
		uint64 QueueRevision = 0;
		uint64 MemoEpoch = 0;
		uint32 Shape = 0;
		uint32 EntryBytes = 0;
		uint16 Flags = 0;
		uint16 TrackedMask = 0;
		bool operator==(const FRepeatedWalk&) const = default;
	};
	FRepeatedWalk LastRepeatedWalk;

	int32 BatchDepth = 0;
	std::vector<FPendingChange> PendingChanges;
	std::vector<std::vector<FPendingChange>*> InFlightLists;
	bool bSnapshotDirty = false;
	bool bFlushing = false;
	bool bRefreshing = false;
	int32 ImmediateDepth = 0;
	bool bReportedDeepDispatch = false;
};
