#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"

#include "Platform/Core/Misc/AssertionMacros.h"
#include "Platform/Core/Misc/PhaseMarks.h"
#include "Platform/Object/GC/ReferenceCollector.h"
#include "Platform/Object/ObjectArray.h"
#include "Platform/Object/ObjectHash.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDispatchScratch.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFObjectsWithNewAncestors.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFSnapshotDiff.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFSnapshotRefresh.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFSnapshotRefreshCheck.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFSubscriptionReach.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <algorithm>
#include <atomic>
#include <bit>

namespace
{
// A removal walk drops at most this many stale or repeated watcher entries; the rest wait.
constexpr int32 MaxWatcherRemovalsPerDispatch = 1024;

// A flush keeps the room of its queue for the next batch up to this many changes: a step moving a
// large selection reports every node again at each mouse trace.
constexpr std::size_t MaxKeptPendingRoom = 1 << 18;
// How many queued changes ahead of its dispatch a flush asks for an object's kept look-up, and for
// the watcher entries the look-up finds: the objects and lists are far apart. The entries are asked
// for later, so that the walks of lists of the same shape before them tell which are passed over.
constexpr std::size_t LookUpsAhead = 16;
constexpr std::size_t WatchersAhead = 4;
// And how many ahead, once the entries have come, the target records they name and their memo slots.
constexpr std::size_t RecordsAhead = 2;

FBFDataObjectKey KeyOf(const UBFBaseDataObject* Object)
{
	return Object ? FBFDataObjectKey(Object->GetObjectId()) : FBFDataObjectKey();
}

// The object's watcher list as the index holds it now and, when it lists any entry, the object's
// tracked mask: an object nobody watches costs one look-up.
FBFWatchLookup FindWatchLookup(
	FBFSubscriptionIndex& Index, const TMap<FBFDataObjectKey, uint16>& TrackedObjects, const FBFDataObjectKey& Key)
{
	FBFWatchLookup Found;
	Found.Id = Key.GetId();
	Found.IdHash = Key.GetHash();
	const std::vector<FBFWatcher>* Watchers = Index.FindWatchers(Key);
	if (Watchers == nullptr || Watchers->empty())
	{
		return Found;
	}
	Found.Entries = Watchers->data();
	Found.EntryBytes = static_cast<uint32>(Watchers->size() * sizeof(FBFWatcher));
	if (const uint16* TrackedMask = TrackedObjects.Find(Key))
	{
		Found.bTracked = true;
		Found.TrackedMask = *TrackedMask;
	}
	return Found;
}

// Whether two subscriptions of one id watch the same objects for the same kinds: the same
// lifetime, owner, change kinds and filters, so the index holds the same entries for both.
bool WatchesAlike(const FBFDataObjectChangeSubscription& A, const FBFDataObjectChangeSubscription& B)
{
	const auto SameFilters = [](const std::vector<std::shared_ptr<FBFDataObjectFilter>>& X, const std::vector<std::shared_ptr<FBFDataObjectFilter>>& Y) {
		return X.size() == Y.size()
			&& std::equal(X.begin(), X.end(), Y.begin(), [](const std::shared_ptr<FBFDataObjectFilter>& F, const std::shared_ptr<FBFDataObjectFilter>& G) {
				   return F->SameAs(*G);
			   });
	};
	return A.ChangeMask == B.ChangeMask && A.OwnerKey == B.OwnerKey && A.bLifetimeIsDataObject == B.bLifetimeIsDataObject
		&& A.LifetimeKey == B.LifetimeKey && A.Lifetime == B.Lifetime && A.OwnerKeys == B.OwnerKeys && SameFilters(A.Filters, B.Filters)
		&& SameFilters(A.ExclusionFilters, B.ExclusionFilters);
}

// Never the same twice in the process, never 0 (an object's look-up before it is kept).
uint64 NewLookUpRevision()
{
	static std::atomic<uint64> Last{0};
	return ++Last;
}
}

void UBFDataObjectChangeBroker::LookUpsChanged()
{
	LookUpRevision = NewLookUpRevision();
	ListShapes.Clear();
}

FBFWatchLookup UBFDataObjectChangeBroker::LookUpWatchers(const UBFBaseDataObject& Object, const FBFDataObjectKey& Key)
{
	const bool bKept = BFDispatchMemo::IsOn();
	FBFWatchLookup& Kept = Object.GetWatchLookup();
	if (bKept && Kept.Revision == LookUpRevision && Kept.Id == Key.GetId())
	{
		return Kept;
	}
	FBFWatchLookup Found = FindWatchLookup(Index, TrackedObjects, Key);
	Found.Revision = LookUpRevision;
	if (bKept)
	{
		Kept = Found;
	}
	return Found;
}

// Where the object kept its look-up, and its id after it, and the object table's slot its weak
// pointer is resolved through: the objects of a flush are far apart.
void UBFDataObjectChangeBroker::PrefetchLookUp(const FPendingChange& Change)
{
	const char* LookUp = static_cast<const char*>(Change.LookUpAddress);
	__builtin_prefetch(LookUp);
	__builtin_prefetch(LookUp + sizeof(FBFWatchLookup) + sizeof(FGuid) - 1);
	__builtin_prefetch(GetUObjectArray().IndexToItem(Change.Object.GetWeakPtr().GetObjectIndex()));
}

std::optional<FBFWatchLookup> UBFDataObjectChangeBroker::LookUpToPrefetch(const FPendingChange& Change)
{
	// What the object's look-up said when it reported may tell without a read of the object.
	const FBFQueuedLookUp& Queued = Change.LookUp;
	if (Queued.Revision == LookUpRevision
		&& (Queued.EntryBytes == 0
			|| (LastMergedCall.bWalkRepeatable && LastMergedCall.Pass == NumFlushPasses && FBFWatchListShapes::IsShape(Queued.Shape)
				&& Queued.Shape == LastMergedCall.Shape)))
	{
		return std::nullopt;
	}
	const UBFBaseDataObject* Object = Change.Object.Get();
	if (Object == nullptr || Object->GetObjectId() != Change.Key.GetId())
	{
		return std::nullopt;
	}
	const FBFWatchLookup Found = LookUpWatchers(*Object, Change.Key);
	// A list of the shape whose walk the last merged call repeats is mostly passed over without a
	// read of its entries (see RepeatsLastMergedWalk).
	const FMergedCall& Last = LastMergedCall;
	const bool bLikelyRepeat =
		Last.bWalkRepeatable && Last.Pass == NumFlushPasses && FBFWatchListShapes::IsShape(Found.Shape) && Found.Shape == Last.Shape;
	if (Found.EntryBytes == 0 || bLikelyRepeat)
	{
		return std::nullopt;
	}
	return Found;
}

// The watcher entries its dispatch will read, found through the object (whose look-up was fetched
// before) and, where a list of the same shape was walked, the places that walk did not pass over.
// Only fetches, and looks up what the object does not keep: a callback may change the lists before
// that dispatch.
bool UBFDataObjectChangeBroker::PrefetchWatchers(const FPendingChange& Change, const FBFEventContext* Context)
{
	constexpr std::size_t LineSize = 64;
	constexpr std::size_t MaxLines = 8;
	const std::optional<FBFWatchLookup> Looked = LookUpToPrefetch(Change);
	if (!Looked)
	{
		return false;
	}
	const FBFWatchLookup& Found = *Looked;
	const char* Begin = static_cast<const char*>(Found.Entries);
	const FBFDispatchMemo::FPassedOverPlaces* Passed =
		FBFWatchListShapes::IsShape(Found.Shape) ? Memo.FindPassedOver(Found.Shape, Change.Flags, Context, QueueRevision) : nullptr;
	if (Passed == nullptr)
	{
		const std::size_t Bytes = std::min<std::size_t>(Found.EntryBytes, MaxLines * LineSize);
		for (std::size_t Offset = 0; Offset < Bytes; Offset += LineSize)
		{
			__builtin_prefetch(Begin + Offset);
		}
		return true;
	}
	const std::size_t NumEntries = Found.EntryBytes / sizeof(FBFWatcher);
	for (std::size_t Place = 0; Place < NumEntries; ++Place)
	{
		if (!Passed->Has(Place))
		{
			__builtin_prefetch(Begin + Place * sizeof(FBFWatcher));
			__builtin_prefetch(Begin + (Place + 1) * sizeof(FBFWatcher) - 1);
		}
	}
	return true;
}

// The look-up is of the index as it is now, so its entries are there to read; nothing is kept.
void UBFDataObjectChangeBroker::PrefetchRecords(const FPendingChange& Change, const FBFEventContext* Context)
{
	const std::optional<FBFWatchLookup> Looked = LookUpToPrefetch(Change);
	if (!Looked || !BFDispatchMemo::IsOn())
	{
		return;
	}
	const FBFWatchLookup& Found = *Looked;
	const FBFDispatchMemo::FPassedOverPlaces* Passed =
		FBFWatchListShapes::IsShape(Found.Shape) ? Memo.FindPassedOver(Found.Shape, Change.Flags, Context, QueueRevision) : nullptr;
	const FBFWatcher* Entries = static_cast<const FBFWatcher*>(Found.Entries);
	const std::size_t NumEntries = Found.EntryBytes / sizeof(FBFWatcher);
	for (std::size_t Place = 0; Place < NumEntries; ++Place)
	{
		if ((Passed == nullptr || !Passed->Has(Place)) && !Entries[Place].bTargetIsWatched)
		{
			Memo.PrefetchRecordSlot(*Entries[Place].Record);
			__builtin_prefetch(Entries[Place].Record);
		}
	}
}

UBFDataObjectChangeBroker::UBFDataObjectChangeBroker()
	: Snapshot(std::make_unique<FBFProjectSnapshot>())
{
	LookUpRevision = NewLookUpRevision();
}

UBFDataObjectChangeBroker::~UBFDataObjectChangeBroker() = default;

UBFProjectData* UBFDataObjectChangeBroker::GetProject() const
{
	const uint64 Revision = FUObjectHashTables::Get().GetInnerListRevision();
	if (KnownDataOwnerRevision == 0 || Revision != KnownDataOwnerRevision)
	{
		KnownDataOwner = GetTypedOuter<UBFDataOwner>();
		KnownDataOwnerRevision = Revision;
	}
	return KnownDataOwner ? KnownDataOwner->ProjectData.Get() : nullptr;
}

void UBFDataObjectChangeBroker::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	// Objects stay alive until the refresh after they left the project, so their removal can be
	// announced with them as target.
	const UBFDataObjectChangeBroker* This = static_cast<UBFDataObjectChangeBroker*>(InThis);
	for (const auto& [Object, Node] : This->Snapshot->GetObjects())
	{
		if (UBFBaseDataObject* Live = Node->WeakObject.Get(/*bEvenIfGarbage=*/true))
		{
			Collector.HandleStableReference(Live, InThis);
		}
	}
	// Those an in-place refresh is announcing as removed.
	for (const FBFSnapshotNode* Node : This->Snapshot->GetReleasedNodes())
	{
		if (UBFBaseDataObject* Live = Node->WeakObject.Get(/*bEvenIfGarbage=*/true))
		{
			Collector.HandleStableReference(Live, InThis);
		}
	}
	Super::AddReferencedObjects(InThis, Collector);
}

// Reports ------------------------------------------------------------------------------------------

void UBFDataObjectChangeBroker::QueueChange(UBFBaseDataObject* Object, uint16 Flags)
{
	// An object reporting again takes its key's hash from its look-up, found under any revision.
	const FGuid Id = Object->GetObjectId();
	const FBFWatchLookup& Kept = Object->GetWatchLookup();
	const FBFDataObjectKey Key =
		Kept.Revision != 0 && Kept.Id == Id ? FBFDataObjectKey::WithKnownHash(Id, Kept.IdHash) : FBFDataObjectKey(Id);
	FBFQueuedLookUp LookUp;
	if (Kept.Revision != 0 && Kept.Id == Id)
	{
		LookUp = FBFQueuedLookUp{Kept.Revision, Kept.Shape, Kept.EntryBytes, Kept.TrackedMask, Kept.bTracked};
	}
	PendingChanges.push_back(FPendingChange{Object, Key, Flags, &Kept, LookUp});
}

void UBFDataObjectChangeBroker::PublishChange(UBFBaseDataObject* Object, uint16 Flags)
{
	if (Object == nullptr || GetProject() == nullptr)
	{
		return;
	}
	OnChangePublished.Broadcast(Object, Flags);
	if (BatchDepth > 0 || IsDispatching())
	{
		QueueChange(Object, Flags);
		return;
	}
	if (ImmediateDepth >= MaxNestedDispatches)
	{
		if (!bReportedDeepDispatch)
		{
			bReportedDeepDispatch = true;
			BF_REPORT_FAILED_ASSERTION("Change dispatches nested %d deep; further changes wait for a flush", ImmediateDepth);
		}
		QueueChange(Object, Flags);
		return;
	}
	++ImmediateDepth;
	DispatchChanges(/*bForce=*/false);
	if (Snapshot->Contains(Object->GetObjectId()))
	{
		DispatchChange(Object, Flags);
	}
	--ImmediateDepth;
	FlushLeftovers();
}

void UBFDataObjectChangeBroker::RequestSnapshotUpdate()
{
	if (GetProject() == nullptr)
	{
		return;
	}
	bSnapshotWalkDue = true;
	ScheduleSnapshotUpdate();
}

void UBFDataObjectChangeBroker::RequestSnapshotUpdateOf(const UBFBaseDataObject* Container)
{
	if (GetProject() == nullptr)
	{
		return;
	}
	AddSnapshotHint(Container, /*bLinkedObject=*/false);
	ScheduleSnapshotUpdate();
}

void UBFDataObjectChangeBroker::AddSnapshotHint(const UBFBaseDataObject* Object, bool bLinkedObject)
{
	if (Object == nullptr || bSnapshotWalkDue)
	{
		return;
	}
	if (!SnapshotHints.empty() && SnapshotHints.back().bLinkedObject == bLinkedObject && SnapshotHints.back().Object.Get() == Object)
	{
		return;
	}
	if (SnapshotHints.size() >= std::max<std::size_t>(MaxSnapshotHints, static_cast<std::size_t>(Snapshot->Num()) / 4))
	{
		// So many places are better found by a walk.
		SnapshotHints.clear();
		bSnapshotWalkDue = true;
		return;
	}
	SnapshotHints.push_back(FSnapshotHint{const_cast<UBFBaseDataObject*>(Object), bLinkedObject});
}

void UBFDataObjectChangeBroker::ScheduleSnapshotUpdate()
{
	// During a flush's dispatches the refresh runs at once, so objects removed meanwhile leave the
	// lists the flush is walking; only a refresh in progress makes it wait.
	if (BatchDepth > 0 || bRefreshing)
	{
		bSnapshotDirty = true;
		return;
	}
	// Forced like the refresh at the end of a batch: an object registered before it was linked
	// into its container is found only now, while the registry stays the same.
	++ImmediateDepth;
	DispatchChanges(/*bForce=*/true);
	--ImmediateDepth;
	FlushLeftovers();
}

void UBFDataObjectChangeBroker::FlushLeftovers()
{
	if (ImmediateDepth == 0 && BatchDepth == 0 && !IsDispatching() && (!PendingChanges.empty() || bSnapshotDirty))
	{
		bReportedDeepDispatch = false;
		FlushPendingChanges();
	}
}

void UBFDataObjectChangeBroker::EndBatch()
{
	if (BatchDepth > 0 && --BatchDepth == 0)
	{
		FlushPendingChanges();
	}
}

void UBFDataObjectChangeBroker::FlushPendingChanges()
{
	if (IsDispatching())
	{
		return;
	}
	// Callbacks that report again make another pass; a subscriber that reports on every delivery
	// is stopped after a bounded number of passes instead of running forever.
	for (int32 Pass = 1; !PendingChanges.empty() || bSnapshotDirty; ++Pass)
	{
		if (Pass == NestedFlushReportPass)
		{
			BF_REPORT_ASSERTION_FAILED();
		}
		if (Pass > MaxFlushPasses)
		{
			BF_REPORT_FAILED_ASSERTION("Change flush stopped after %d passes; %d changes wait for the next flush", MaxFlushPasses,
				NumPendingChanges());
			return;
		}
		FlushPass();
	}
}

void UBFDataObjectChangeBroker::FlushPass()
{
	bFlushing = true;
	++NumFlushPasses;
	std::vector<FPendingChange> Local = std::move(PendingChanges);
	PendingChanges.clear();
	InFlightLists.push_back(&Local);

	const bool bForce = bSnapshotDirty;
	bSnapshotDirty = false;
	DispatchChanges(bForce);

	const FBFEventContext* Context = FBFEventContext::GetThreadContext();
	const bool bMergingRepeats = BFDispatchMemo::IsMergingRepeats();
	for (std::size_t Ahead = 0; Ahead < std::min(Local.size(), LookUpsAhead); ++Ahead)
	{
		PrefetchLookUp(Local[Ahead]);
	}
	// Bit Position % 64: the change's entries were asked for, so its records are asked for next.
	uint64 RecordsDue = 0;
	const auto Due = [](std::size_t Position) { return uint64{1} << (Position % 64); };
	// A change whose list, as queued, has the shape of the one before it, with the same flags, most
	// likely repeats the walk that one repeats or makes: its entries are not asked for.
	const auto PrefetchWatchersOf = [&](std::size_t Position) {
		const FPendingChange& Change = Local[Position];
		if (Position > 0 && Change.LookUp.Revision == LookUpRevision && FBFWatchListShapes::IsShape(Change.LookUp.Shape))
		{
			const FPendingChange& Before = Local[Position - 1];
			if (Before.LookUp.Revision == LookUpRevision && Before.LookUp.Shape == Change.LookUp.Shape && Before.Flags == Change.Flags)
			{
				return false;
			}
		}
		return PrefetchWatchers(Change, Context);
	};
	for (std::size_t Ahead = 0; Ahead < std::min(Local.size(), WatchersAhead); ++Ahead)
	{
		RecordsDue |= PrefetchWatchersOf(Ahead) ? Due(Ahead) : 0;
	}
	// Removals during the dispatches below blank the entries of removed objects.
	for (std::size_t Position = 0; Position < Local.size(); ++Position)
	{
		if (Position + LookUpsAhead < Local.size())
		{
			PrefetchLookUp(Local[Position + LookUpsAhead]);
		}
		if (Position + WatchersAhead < Local.size())
		{
			RecordsDue |= PrefetchWatchersOf(Position + WatchersAhead) ? Due(Position + WatchersAhead) : 0;
		}
		if ((RecordsDue & Due(Position + RecordsAhead)) != 0)
		{
			RecordsDue &= ~Due(Position + RecordsAhead);
			PrefetchRecords(Local[Position + RecordsAhead], Context);
		}
		const FPendingChange Change = Local[Position];
		UBFBaseDataObject* Object = Change.Object.Get();
		if (Object == nullptr)
		{
			continue;
		}
		if (Object->GetObjectId() != Change.Key.GetId())
		{
			// The object took another GUID after it reported: tracked under the old, heard under the new.
			if (TrackedObjects.Contains(Change.Key))
			{
				DispatchChange(Object, Change.Flags);
			}
			continue;
		}
		if (Change.Flags == 0)
		{
			continue;
		}
		// Most objects of a large batch are watched by nobody, and most of the rest are the nodes of
		// lines, whose lists repeat: they cost one look-up, or none.
		if (HasNoWatchersAsQueued(Change) || (bMergingRepeats && RepeatsLastMergedWalkAsQueued(Change)))
		{
			continue;
		}
		const FBFWatchLookup Found = LookUpWatchers(*Object, Change.Key);
		if (Found.EntryBytes != 0 && Found.bTracked && !(bMergingRepeats && RepeatsLastMergedWalk(Found, Change.Flags)))
		{
			DispatchToWatchers(Change.Key, Object, Change.Flags, Found, bMergingRepeats);
		}
	}

	InFlightLists.pop_back();
	bFlushing = false;
	// The next batch is queued into this pass's room, unless it is of a size seldom seen again.
	if (PendingChanges.empty() && Local.capacity() <= MaxKeptPendingRoom)
	{
		Local.clear();
		PendingChanges.swap(Local);
	}
}

// The refresh ---------------------------------------------------------------------------------------

void UBFDataObjectChangeBroker::DispatchChanges(bool bForce)
{
	UBFProjectData* Project = GetProject();
	if (Project == nullptr)
	{
		return;
	}
	const bool bWasRefreshing = bRefreshing;
	bRefreshing = true;
	BFPhaseMarks::FScope Phase("broker: snapshot walk");

	const uint64 Generation = Project->GetRegistryGeneration();
	const bool bSameProject = Snapshot->IsPopulated() && Snapshot->GetProject() == Project;
	std::unique_ptr<FBFProjectSnapshot> Replaced;
	FBFSnapshotDiff Diff;
	std::vector<UBFBaseDataObject*> ToAnnounce;
	// Objects that stay but reach other ancestors than before (a refresh in place leaves none).
	std::vector<FGuid> NewAncestors;

	if (!bSameProject || bForce || bSnapshotDirty || Generation != Snapshot->GetRegistryGeneration())
	{
		const FBFRegistryChangeLog Log = Project->TakeRegistryChanges();
		std::vector<FSnapshotHint> Hints = std::move(SnapshotHints);
		SnapshotHints.clear();
		const bool bWalk = !bSameProject || bSnapshotWalkDue || Log.bOverflowed || !BFSnapshotRefreshCheck::IsRefreshInPlaceOn();
		bSnapshotWalkDue = false;
		Snapshot->ReuseReleasedNodes();

		std::unique_ptr<FBFProjectSnapshot> Before;
		if (!bWalk && BFSnapshotRefreshCheck::IsOn())
		{
			Before = std::make_unique<FBFProjectSnapshot>();
			Before->CopyFrom(*Snapshot);
		}
		if (!bWalk && RefreshInPlace(Hints, Log.Changes, Diff))
		{
			++RefreshCounts.InPlace;
			Snapshot->SetRegistryGeneration(Generation);
			if (Before != nullptr)
			{
				CheckRefresh(Project, *Before, Diff);
			}
			if (Diff.HasAny(BFSnapshotDiffFlags::Removed))
			{
				HandleRemovedObjects(Diff);
			}
		}
		else
		{
			++RefreshCounts.Walks;
			std::unique_ptr<FBFProjectSnapshot> NewSnapshot = SpareSnapshot ? std::move(SpareSnapshot) : std::make_unique<FBFProjectSnapshot>();
			NewSnapshot->Reset(Project, Project->GetRegistrySignature());
			// The walk meets about every registered object: its tables are sized once, not grown by rehashing.
			NewSnapshot->ReserveNodes(Project->NumRegisteredObjects() + 1);
			NewSnapshot->SetRegistryGeneration(Generation);
			NewSnapshot->Populate();
			Snapshot->Populate();
			Diff = FBFSnapshotDiff::Compute(*NewSnapshot, *Snapshot);
			NewAncestors = BFCollectObjectsWithNewAncestors(*Snapshot, *NewSnapshot, Diff);

			if (Diff.HasAny(BFSnapshotDiffFlags::Removed))
			{
				HandleRemovedObjects(Diff);
			}

			Replaced = std::move(Snapshot);
			Snapshot = std::move(NewSnapshot);
		}
		KeepUnfoundRegistrations(Project, Log.Changes);

		BFPhaseMarks::Enter("broker: tracking the added");
		const std::vector<const FBFSnapshotNode*>& Added = Diff.CollectObjects(BFSnapshotDiffFlags::Added);
		// A batch that at least doubles these tables (an open) grows them once, not by rehash after
		// rehash; smaller ones leave them to grow geometrically.
		if (const int32 Count = static_cast<int32>(Added.size()); Count >= 1024 && Count >= TrackedObjects.Num())
		{
			DirtyObjects.Reserve(DirtyObjects.Num() + Count);
			TrackedObjects.Reserve(TrackedObjects.Num() + Count);
			TrackedOrder.Reserve(TrackedOrder.Num() + Count);
			TrackedKeys.reserve(TrackedKeys.size() + Added.size());
		}
		ToAnnounce.reserve(Added.size());
		for (const FBFSnapshotNode* Node : Added)
		{
			const FBFDataObjectKey Key(Node->ObjectId);
			DirtyObjects.Add(Key);
			TrackObject(Key, BFChangeMasks::Tracked);
			if (UBFBaseDataObject* Object = Node->WeakObject.Get())
			{
				ToAnnounce.push_back(Object);
			}
		}
		for (const FBFSnapshotNode* Node : Diff.CollectObjects(BFSnapshotDiffFlags::OrderedChildrenChanged))
		{
			if (UBFBaseDataObject* Object = Node->WeakObject.Get())
			{
				DispatchChange(Object, ToMask(EBFDataObjectChangeFlags::ChildrenChanged));
			}
		}
	}

	if (bSubscriptionsChanged)
	{
		RemoveDeadSubscriptions(Project);
		bSubscriptionsChanged = false;
	}

	if (Diff.HasAny(BFSnapshotDiffFlags::Removed))
	{
		std::vector<FBFDataObjectKey> RemovedKeys;
		for (const FBFSnapshotNode* Node : Diff.CollectObjects(BFSnapshotDiffFlags::Removed))
		{
			RemovedKeys.emplace_back(Node->ObjectId);
		}
		Index.RemoveObjects(RemovedKeys);
		LookUpsChanged();
	}
	if (!NewAncestors.empty())
	{
		// Their entries are made anew, from the ancestors they have now.
		std::vector<FBFDataObjectKey> Keys;
		Keys.reserve(NewAncestors.size());
		for (const FGuid& Id : NewAncestors)
		{
			Keys.emplace_back(Id);
			if (TrackedObjects.Contains(Keys.back()))
			{
				DirtyObjects.Add(Keys.back());
			}
		}
		Index.RemoveObjects(Keys);
		LookUpsChanged();
	}
	BFPhaseMarks::Enter("broker: watch index");
	if ((!Diff.IsEmpty() && !DirtyObjects.IsEmpty()) || !NewSubscriptions.IsEmpty())
	{
		if (!DirtyObjects.IsEmpty())
		{
			RebuildSubscriptionIndex(ERebuildMode::DirtyObjects, Project);
			// Emptied to the size of this batch: a reset would clear the whole hash a large batch grew.
			DirtyObjects.Empty(DirtyObjects.Num());
		}
		if (!NewSubscriptions.IsEmpty())
		{
			RebuildSubscriptionIndex(ERebuildMode::NewSubscriptions, Project);
			NewSubscriptions.Reset();
		}
	}

	BFPhaseMarks::Enter("broker: renames and added dispatch");
	for (UBFBaseDataObject* Object : ToAnnounce)
	{
		if (IsValid(Object) && Project->FindObjectByGuid(Object->GetObjectId()) == Object)
		{
			if (Object->GetOuter() != nullptr)
			{
				Object->Rename(nullptr, nullptr, REN_None);
			}
			DispatchChange(Object, ToMask(EBFDataObjectChangeFlags::Added));
		}
	}

	if (Replaced != nullptr)
	{
		SpareSnapshot = std::move(Replaced);
	}
	// The difference that named them is gone.
	Snapshot->ReuseReleasedNodes();
	bRefreshing = bWasRefreshing;
}

bool UBFDataObjectChangeBroker::RefreshInPlace(
	const std::vector<FSnapshotHint>& Hints, const std::vector<FBFRegistryChange>& Changes, FBFSnapshotDiff& OutDiff)
{
	std::vector<FBFSnapshotRefreshHint> Containers;
	Containers.reserve(Hints.size() * 2);
	for (const FSnapshotHint& Hint : Hints)
	{
		const UBFBaseDataObject* Object = Hint.Object.Get();
		if (Object == nullptr)
		{
			continue;
		}
		if (!Hint.bLinkedObject)
		{
			Containers.push_back(FBFSnapshotRefreshHint{Object, nullptr});
			continue;
		}
		// Linked: most likely into its outer. Unlinked: from the node that made it.
		Containers.push_back(FBFSnapshotRefreshHint{Cast<UBFBaseDataObject>(Object->GetOuter()), Object});
		if (const FBFSnapshotNode* Node = Snapshot->FindNode(Object))
		{
			if (Node->Referrers != 1)
			{
				return false;
			}
			Containers.push_back(FBFSnapshotRefreshHint{Node->Maker, Object});
		}
	}
	for (const TWeakObjectPtr<UBFBaseDataObject>& Unfound : UnfoundRegistrations)
	{
		if (const UBFBaseDataObject* Object = Unfound.Get())
		{
			Containers.push_back(FBFSnapshotRefreshHint{Cast<UBFBaseDataObject>(Object->GetOuter()), Object});
		}
	}
	if (RefreshScratch == nullptr)
	{
		RefreshScratch = std::make_unique<FBFProjectSnapshot>();
	}
	FBFSnapshotRefreshStats Stats;
	// Objects are registered as they are made, before they are linked: within a user action a walk
	// for each of them is put off to the action's end, by when most are found where they were made.
	FBFEventContext* Context = FBFEventContext::GetThreadContext();
	const bool bAllowNotLinkedYet = Context != nullptr && (NotLinkedYetContext == nullptr || NotLinkedYetContext == Context);
	if (!FBFSnapshotRefresh::Apply(*Snapshot, *RefreshScratch, Containers, Changes, OutDiff, &Stats, bAllowNotLinkedYet))
	{
		return false;
	}
	RefreshCounts.ContainersFromItems += Stats.FromItems;
	RefreshCounts.ContainersFromAllReferences += Stats.FromAllReferences;
	if (Stats.NotLinkedYet > 0 && NotLinkedYetContext == nullptr)
	{
		NotLinkedYetContext = Context;
		Context->AddBrokerWithDeferredDispatches(this);
	}
	return true;
}

void UBFDataObjectChangeBroker::KeepUnfoundRegistrations(const UBFProjectData* Project, const std::vector<FBFRegistryChange>& Changes)
{
	std::vector<TWeakObjectPtr<UBFBaseDataObject>> Waiting;
	const auto KeepIfUnfound = [&](UBFBaseDataObject* Object) {
		if (Object != nullptr && Project->FindObjectByGuid(Object->GetObjectId()) == Object && !Snapshot->Contains(Object->GetObjectId())
			&& std::find(Waiting.begin(), Waiting.end(), TWeakObjectPtr<UBFBaseDataObject>(Object)) == Waiting.end())
		{
			Waiting.emplace_back(Object);
		}
	};
	for (const TWeakObjectPtr<UBFBaseDataObject>& Unfound : UnfoundRegistrations)
	{
		KeepIfUnfound(Unfound.Get());
	}
	for (const FBFRegistryChange& Change : Changes)
	{
		if (Change.Kind == EBFRegistryChangeKind::Registered)
		{
			KeepIfUnfound(Change.Object.Get());
		}
		if (Waiting.size() > MaxUnfoundRegistrations)
		{
			Waiting.clear();
			bSnapshotWalkDue = true;
			break;
		}
	}
	UnfoundRegistrations = std::move(Waiting);
}

void UBFDataObjectChangeBroker::CheckRefresh(UBFProjectData* Project, const FBFProjectSnapshot& Before, const FBFSnapshotDiff& Diff)
{
	FBFProjectSnapshot Walked(Project, 0);
	Walked.Populate();
	std::string Difference = FBFProjectSnapshot::DescribeDifference(*Snapshot, Walked);
	if (Difference.empty())
	{
		const FBFSnapshotDiff Expected = FBFSnapshotDiff::Compute(Walked, Before);
		Difference = FBFSnapshotDiff::DescribeDifference(Diff, Expected);
	}
	if (Difference.empty())
	{
		return;
	}
	++RefreshCounts.Mismatches;
	BFSnapshotRefreshCheck::ReportMismatch(Difference);
}

void UBFDataObjectChangeBroker::HandleRemovedObjects(const FBFSnapshotDiff& Diff)
{
	const std::vector<const FBFSnapshotNode*>& Removed = Diff.CollectObjects(BFSnapshotDiffFlags::Removed);
	for (const FBFSnapshotNode* Node : Removed)
	{
		DispatchChangeOfKey(FBFDataObjectKey(Node->ObjectId), Node->WeakObject.Get(/*bEvenIfGarbage=*/true),
			ToMask(EBFDataObjectChangeFlags::Removed));
	}

	TSet<FGuid> RemovedIds;
	for (const FBFSnapshotNode* Node : Removed)
	{
		RemovedIds.Add(Node->ObjectId);
	}
	for (const FBFSnapshotNode* Node : Removed)
	{
		const FBFDataObjectKey Key(Node->ObjectId);
		// Its entry in TrackedKeys stays behind, no longer matching the key's order.
		if (TrackedOrder.Remove(Key) > 0)
		{
			++NumGoneTrackedKeys;
		}
		TrackedObjects.Remove(Key);
		LookUpsChanged();
		UnsubscribeLifetime(Key);
	}
	if (NumGoneTrackedKeys * 2 > TrackedKeys.size())
	{
		std::erase_if(TrackedKeys, [this](const FTrackedKey& Entry) {
			const uint64* Order = TrackedOrder.Find(Entry.Key);
			return Order == nullptr || *Order != Entry.Order;
		});
		NumGoneTrackedKeys = 0;
	}

	auto IsGone = [&RemovedIds](const FPendingChange& Change) {
		return RemovedIds.Contains(Change.Key.GetId()) || !Change.Object.IsValid();
	};
	std::erase_if(PendingChanges, IsGone);
	// A flush is walking these lists: their entries are blanked in place, not erased.
	for (std::vector<FPendingChange>* List : InFlightLists)
	{
		for (FPendingChange& Change : *List)
		{
			if (IsGone(Change))
			{
				Change = FPendingChange();
			}
		}
	}
}

void UBFDataObjectChangeBroker::TrackObject(const FBFDataObjectKey& Key, uint16 Mask)
{
	const UBFProjectData* Project = GetProject();
	if (Project == nullptr || Project->ResolveKey(Key) == nullptr || TrackedObjects.Contains(Key))
	{
		return;
	}
	TrackedKeys.push_back(FTrackedKey{Key, NextTrackedOrder});
	TrackedObjects.Add(Key, Mask);
	LookUpsChanged();
	TrackedOrder.Add(Key, NextTrackedOrder++);
}

std::vector<FBFDataObjectKey> UBFDataObjectChangeBroker::CollectTrackedKeys() const
{
	std::vector<FBFDataObjectKey> Keys;
	Keys.reserve(static_cast<std::size_t>(TrackedObjects.Num()));
	for (const FTrackedKey& Entry : TrackedKeys)
	{
		const uint64* Order = TrackedOrder.Find(Entry.Key);
		if (Order != nullptr && *Order == Entry.Order)
		{
			Keys.push_back(Entry.Key);
		}
	}
	return Keys;
}

// Subscriptions -------------------------------------------------------------------------------------

FBFDataObjectChangeSubscriptionRequest& UBFDataObjectChangeBroker::Subscribe(UObject* Lifetime, const FGuid& Key)
{
	Request.bOpen = 1;
	Request.Broker = this;
	if (const UBFBaseDataObject* DataObject = Cast<UBFBaseDataObject>(Lifetime))
	{
		Request.Id = FBFGuidUtils::Combine(DataObject->GetObjectId(), Key);
		Request.LifetimeKey = KeyOf(DataObject);
		Request.OwnerKey = Request.LifetimeKey;
		Request.bLifetimeIsDataObject = 1;
		Request.Lifetime.Reset();
	}
	else
	{
		// The object's table slot and serial name it for the whole run, unlike its address.
		const uint32 Seed = Lifetime ? HashCombine(static_cast<uint32>(Lifetime->GetUniqueID()), static_cast<uint32>(Lifetime->GetSerialNumber())) : 0;
		Request.Id = FBFGuidUtils::MixSeed(Key, Seed);
		Request.Lifetime = Lifetime;
		Request.bLifetimeIsDataObject = 0;
	}
	return Request;
}

FGuid UBFDataObjectChangeBroker::CommitSubscriptionRequest(FBFDataObjectChangeSubscriptionRequest& InRequest)
{
	InRequest.OwnerKeys.clear();
	auto CollectOwnerKeys = [&InRequest](const std::vector<std::shared_ptr<FBFDataObjectFilter>>& Filters) {
		for (const std::shared_ptr<FBFDataObjectFilter>& Filter : Filters)
		{
			const FBFDataObjectKey OwnerKey = Filter->GetOwnerKey();
			if (OwnerKey.IsValid())
			{
				InRequest.OwnerKeys.push_back(OwnerKey);
			}
		}
	};
	CollectOwnerKeys(InRequest.Filters);
	CollectOwnerKeys(InRequest.ExclusionFilters);

	const bool bHasLifetime = InRequest.bLifetimeIsDataObject ? InRequest.LifetimeKey.IsValid() : !InRequest.Lifetime.IsExplicitlyNull();
	bool bValid = InRequest.OwnerKeys.size() <= 1 && InRequest.ChangeMask != 0 && InRequest.HasCallback()
		&& (!InRequest.Filters.empty() || !InRequest.ExclusionFilters.empty()) && bHasLifetime;
	if (bValid && InRequest.Priority > BFDispatchPriorities::Highest)
	{
		// Such a subscription would never be served.
		BF_REPORT_FAILED_ASSERTION("Subscription priority %d is above %d and would never be called", InRequest.Priority,
			BFDispatchPriorities::Highest);
		bValid = false;
	}

	FGuid Result;
	if (bValid)
	{
		Result = InRequest.Id;
		if (FBFDataObjectChangeSubscription* Existing = Subscriptions.Find(Result); Existing != nullptr && WatchesAlike(*Existing, InRequest))
		{
			// Renewed as it was: its watchers stand, only what it does with a change is new.
			*Existing = InRequest;
			Existing->bOpen = 0;
			++SubscriptionRevision;
			LookUpsChanged();
			InRequest = FBFDataObjectChangeSubscriptionRequest();
			return Result;
		}
		if (Subscriptions.Contains(Result))
		{
			// The replaced subscription's watchers must not serve the new one's filters.
			Unsubscribe(Result);
			Index.RemoveSubscriptions({Result});
			LookUpsChanged();
		}
		FBFDataObjectChangeSubscription& Stored = Subscriptions.Add(Result, InRequest);
		Stored.bOpen = 0;
		if (Stored.bLifetimeIsDataObject)
		{
			SubscriptionsByLifetime.FindOrAdd(Stored.LifetimeKey).Add(Result);
		}
		NewSubscriptions.Add(Result);
		++SubscriptionRevision;
	}
	InRequest = FBFDataObjectChangeSubscriptionRequest();
	return Result;
}

bool UBFDataObjectChangeBroker::Unsubscribe(const FGuid& SubscriptionId)
{
	const FBFDataObjectChangeSubscription* Subscription = Subscriptions.Find(SubscriptionId);
	if (Subscription == nullptr)
	{
		return false;
	}
	if (Subscription->bLifetimeIsDataObject)
	{
		if (TSet<FGuid>* Ids = SubscriptionsByLifetime.Find(Subscription->LifetimeKey))
		{
			Ids->Remove(SubscriptionId);
			if (Ids->IsEmpty())
			{
				SubscriptionsByLifetime.Remove(Subscription->LifetimeKey);
			}
		}
	}
	Subscriptions.Remove(SubscriptionId);
	NewSubscriptions.Remove(SubscriptionId);
	++SubscriptionRevision;
	return true;
}

void UBFDataObjectChangeBroker::UnsubscribeLifetime(const FBFDataObjectKey& LifetimeKey)
{
	const TSet<FGuid>* Ids = SubscriptionsByLifetime.Find(LifetimeKey);
	if (Ids == nullptr)
	{
		return;
	}
	for (const FGuid& Id : Ids->Array())
	{
		Unsubscribe(Id);
	}
}

bool UBFDataObjectChangeBroker::IsSubscriptionAlive(const FBFDataObjectChangeSubscription& Subscription, const UBFProjectData* Project) const
{
	UBFBaseDataObject* Lifetime = nullptr;
	return IsSubscriptionAliveResolving(Subscription, Project, Lifetime);
}

bool UBFDataObjectChangeBroker::IsSubscriptionAliveResolving(
	const FBFDataObjectChangeSubscription& Subscription, const UBFProjectData* Project, UBFBaseDataObject*& OutLifetime) const
{
	OutLifetime = nullptr;
	if (Project == nullptr)
	{
		return false;
	}
	if (Subscription.bLifetimeIsDataObject)
	{
		OutLifetime = Project->ResolveKey(Subscription.LifetimeKey);
	}
	const bool bLifetimeAlive = Subscription.bLifetimeIsDataObject ? OutLifetime != nullptr : Subscription.Lifetime.IsValid();
	if (!bLifetimeAlive)
	{
		return false;
	}
	return std::all_of(Subscription.OwnerKeys.begin(), Subscription.OwnerKeys.end(),
		[Project](const FBFDataObjectKey& Key) { return Project->ResolveKey(Key) != nullptr; });
}

bool UBFDataObjectChangeBroker::IsSubscriptionAliveRemembered(const FBFDataObjectChangeSubscription& Subscription,
	const UBFProjectData* Project, FBFDispatchMemo::FSubscriptionFacts& Facts, UBFBaseDataObject*& OutLifetime) const
{
	// A lifetime held weakly is asked each time: it may be marked as garbage with the registry unchanged.
	if (!Subscription.bLifetimeIsDataObject && !Subscription.Lifetime.IsValid())
	{
		OutLifetime = nullptr;
		return false;
	}
	if (Facts.Subscription != &Subscription)
	{
		Facts.Subscription = &Subscription;
		Facts.bRegisteredPartsAlive = IsSubscriptionAliveResolving(Subscription, Project, Facts.Lifetime);
	}
	OutLifetime = Facts.Lifetime;
	return Facts.bRegisteredPartsAlive;
}

bool UBFDataObjectChangeBroker::TakesTarget(
	const FBFDataObjectChangeSubscription& Subscription, UBFBaseDataObject* Target, FBFDispatchMemo::FSubscriptionFacts& Facts)
{
	// Only a member callback tests its target; the others are called with whatever comes.
	if (Target == nullptr || Subscription.AcceptsTarget == nullptr || Subscription.IdCallback || Subscription.TargetCallback)
	{
		return true;
	}
	const UClass* Class = Target->GetClass();
	if (Facts.TestedClass != Class)
	{
		Facts.TestedClass = Class;
		Facts.bTestedClassAccepted = Subscription.AcceptsTarget(Target);
	}
	return Facts.bTestedClassAccepted;
}

void UBFDataObjectChangeBroker::RemoveDeadSubscriptions(const UBFProjectData* Project)
{
	std::vector<FGuid> Dead;
	for (const auto& [Id, Subscription] : Subscriptions)
	{
		if (!IsSubscriptionAlive(Subscription, Project))
		{
			Dead.push_back(Id);
		}
	}
	for (const FGuid& Id : Dead)
	{
		Unsubscribe(Id);
	}
	Index.RemoveSubscriptions(Dead);
	LookUpsChanged();
}

// The watch index -----------------------------------------------------------------------------------

void UBFDataObjectChangeBroker::CheckSubscriptionLifetime(const FBFDataObjectChangeSubscription& Subscription) const
{
	if (Subscription.bLifetimeIsDataObject && !Snapshot->Contains(Subscription.LifetimeKey.GetId()))
	{
		LowLevelFatalError("Crashed Due to Subscription Lifetime Object not Existing in Proejct Snapshot, Guid %s",
			Subscription.LifetimeKey.GetId().ToString(EGuidFormats::Digits).c_str());
	}
	for (const FBFDataObjectKey& Key : Subscription.OwnerKeys)
	{
		if (!Snapshot->Contains(Key.GetId()))
		{
			LowLevelFatalError("Crashed Due to Filter Lifetime Object not Existing in Proejct Snapshot, Guid %s",
				Key.GetId().ToString(EGuidFormats::Digits).c_str());
		}
	}
}

void UBFDataObjectChangeBroker::RebuildSubscriptionIndex(ERebuildMode Mode, const UBFProjectData* Project)
{
	std::vector<const FBFDataObjectChangeSubscription*> ToEvaluate;
	for (const auto& [Id, Subscription] : Subscriptions)
	{
		// A new subscription is evaluated against every tracked object, the dirty ones among them,
		// right after the dirty objects: evaluating it here too would only merge its entries twice.
		const bool bNew = NewSubscriptions.Contains(Id);
		if ((Mode == ERebuildMode::DirtyObjects ? !bNew : bNew) && IsSubscriptionAlive(Subscription, Project))
		{
			ToEvaluate.push_back(&Subscription);
			for (const std::shared_ptr<FBFDataObjectFilter>& Filter : Subscription.Filters)
			{
				Filter->SetSnapshot(Snapshot.get());
			}
			for (const std::shared_ptr<FBFDataObjectFilter>& Filter : Subscription.ExclusionFilters)
			{
				Filter->SetSnapshot(Snapshot.get());
			}
		}
	}
	if (ToEvaluate.empty())
	{
		return;
	}
	std::vector<FBFDataObjectKey> Objects;
	if (Mode == ERebuildMode::DirtyObjects)
	{
		Objects = DirtyObjects.Array();
	}
	const std::size_t NumObjects = Mode == ERebuildMode::DirtyObjects ? Objects.size() : static_cast<std::size_t>(TrackedObjects.Num());
	if (NumObjects == 0)
	{
		return;
	}

	// Each object meets only the subscriptions whose filters can reach it, in the order of the list:
	// the entries come out as from a pass of every subscription over every object.
	std::optional<FBFSubscriptionReach> Reach;
	if (BFSnapshotRefreshCheck::IsNarrowSubscriptionEvaluationOn())
	{
		Reach.emplace(*Project, *Snapshot, ToEvaluate, NumObjects);
	}
	if (Mode == ERebuildMode::NewSubscriptions)
	{
		// New subscriptions that reach only some objects meet just those, in the order they were tracked.
		if (Reach.has_value() && Reach->GetBroad().empty())
		{
			std::vector<std::pair<uint64, FBFDataObjectKey>> Reached;
			for (const FGuid& Id : Reach->CollectReachedIds(*Snapshot))
			{
				const FBFDataObjectKey Key(Id);
				if (const uint64* Order = TrackedOrder.Find(Key))
				{
					Reached.emplace_back(*Order, Key);
				}
			}
			std::sort(Reached.begin(), Reached.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
			Objects.reserve(Reached.size());
			for (const auto& [Order, Key] : Reached)
			{
				Objects.push_back(Key);
			}
		}
		else
		{
			Objects = CollectTrackedKeys();
		}
		if (Objects.empty())
		{
			return;
		}
	}
	// The owners stay the same through the evaluation: for many objects they are resolved once.
	constexpr std::size_t OwnersResolvedFrom = 256;
	std::vector<const UBFBaseDataObject*> Owners;
	if (Objects.size() >= OwnersResolvedFrom)
	{
		Owners.reserve(ToEvaluate.size());
		for (const FBFDataObjectChangeSubscription* Subscription : ToEvaluate)
		{
			Owners.push_back(Subscription->OwnerKey.IsValid() ? Project->ResolveKey(Subscription->OwnerKey) : nullptr);
		}
	}
	const std::vector<const UBFBaseDataObject*>* KnownOwners = Owners.empty() ? nullptr : &Owners;
	constexpr std::size_t ObjectsPerChunk = 256;
	const std::size_t NumChunks = (Objects.size() + ObjectsPerChunk - 1) / ObjectsPerChunk;
	// New subscriptions read nothing of the index while evaluated, so their results are merged wave by
	// wave and never held all at once. Dirty objects inherit the records there were before the rebuild:
	// theirs are all evaluated first.
	constexpr std::size_t ChunksPerWave = 64;
	const std::size_t WaveChunks = Mode == ERebuildMode::NewSubscriptions ? std::min(NumChunks, ChunksPerWave) : NumChunks;
	std::vector<std::vector<FBFWatchResult>> Results(WaveChunks);
	std::size_t WaveStart = 0;
	const auto EvaluateChunk = [&](int32 WaveChunk) {
		std::vector<FBFWatchResult>& Out = Results[static_cast<std::size_t>(WaveChunk)];
		const std::size_t Chunk = WaveStart + static_cast<std::size_t>(WaveChunk);
		std::vector<int32> Positions;
		std::vector<const FBFDataObjectChangeSubscription*> Meeting;
		std::vector<const UBFBaseDataObject*> MeetingOwners;
		const std::size_t End = std::min(Objects.size(), (Chunk + 1) * ObjectsPerChunk);
		for (std::size_t ObjectIndex = Chunk * ObjectsPerChunk; ObjectIndex < End; ++ObjectIndex)
		{
			const FBFDataObjectKey& Key = Objects[ObjectIndex];
			if (!Reach.has_value())
			{
				EvaluateObject(Key, Mode, Project, ToEvaluate, KnownOwners, Out);
				continue;
			}
			const UBFBaseDataObject* Object = Project->ResolveKey(Key);
			if (Object == nullptr)
			{
				continue;
			}
			Reach->Collect(*Object, Positions);
			if (Positions.empty() && Mode == ERebuildMode::NewSubscriptions)
			{
				continue;
			}
			Meeting.clear();
			MeetingOwners.clear();
			for (const int32 Position : Positions)
			{
				Meeting.push_back(ToEvaluate[static_cast<std::size_t>(Position)]);
				if (KnownOwners != nullptr)
				{
					MeetingOwners.push_back(Owners[static_cast<std::size_t>(Position)]);
				}
			}
			EvaluateObject(Key, Mode, Project, Meeting, KnownOwners ? &MeetingOwners : nullptr, Out);
		}
	};
	for (; WaveStart < NumChunks; WaveStart += WaveChunks)
	{
		const int32 NumWaveChunks = static_cast<int32>(std::min(WaveChunks, NumChunks - WaveStart));
		const std::size_t WaveObjects = std::min(Objects.size() - WaveStart * ObjectsPerChunk, WaveChunks * ObjectsPerChunk);
		// A few new objects cost less than waking the workers.
		const std::size_t Pairs = WaveObjects * (Reach.has_value() ? Reach->GetBroad().size() + 1 : ToEvaluate.size());
		if (NumWaveChunks == 1 || Pairs <= static_cast<std::size_t>(std::max(0, BFSnapshotRefreshCheck::GetSerialEvaluationLimit())))
		{
			for (int32 Chunk = 0; Chunk < NumWaveChunks; ++Chunk)
			{
				EvaluateChunk(Chunk);
			}
		}
		else
		{
			ParallelFor("ParallelFor Task", NumWaveChunks, 1, EvaluateChunk);
		}

		if (WaveStart == 0)
		{
			std::size_t NumResults = 0;
			for (const std::vector<FBFWatchResult>& ChunkResults : Results)
			{
				NumResults += ChunkResults.size();
			}
			// As many again in each later wave, about. Small rebuilds keep the tables' room as it is.
			NumResults = NumResults * NumChunks / WaveChunks;
			constexpr std::size_t ReservedFrom = 4096;
			if (NumResults >= ReservedFrom)
			{
				Index.ReserveMerges(NumResults, Objects.size());
			}
		}
		for (std::vector<FBFWatchResult>& ChunkResults : Results)
		{
			for (const FBFWatchResult& Result : ChunkResults)
			{
				Index.Merge(Result);
			}
			ChunkResults.clear();
		}
	}
	Index.EndMerges();
	LookUpsChanged();
}

void UBFDataObjectChangeBroker::EvaluateObject(const FBFDataObjectKey& Key, ERebuildMode Mode, const UBFProjectData* Project,
	const std::vector<const FBFDataObjectChangeSubscription*>& ToEvaluate, const std::vector<const UBFBaseDataObject*>* Owners,
	std::vector<FBFWatchResult>& OutResults) const
{
	if (!TrackedObjects.Contains(Key) || (Mode == ERebuildMode::DirtyObjects && !DirtyObjects.Contains(Key)))
	{
		return;
	}
	const UBFBaseDataObject* Object = Project->ResolveKey(Key);
	const FBFSnapshotNode* Node = Snapshot->FindNode(Key.GetId());
	if (Object == nullptr)
	{
		return;
	}
	const bool bCheckLifetimes = FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::DebugSubscriptionLifetime);

	for (std::size_t Place = 0; Place < ToEvaluate.size(); ++Place)
	{
		const FBFDataObjectChangeSubscription* Subscription = ToEvaluate[Place];
		if (bCheckLifetimes)
		{
			CheckSubscriptionLifetime(*Subscription);
		}
		const UBFBaseDataObject* Owner = nullptr;
		if (Owners != nullptr)
		{
			Owner = (*Owners)[Place];
		}
		else if (Subscription->OwnerKey.IsValid())
		{
			Owner = Project->ResolveKey(Subscription->OwnerKey);
		}
		const bool bPasses =
			std::all_of(Subscription->Filters.begin(), Subscription->Filters.end(),
				[&](const std::shared_ptr<FBFDataObjectFilter>& Filter) { return Filter->Matches(Object, Owner); })
			&& std::none_of(Subscription->ExclusionFilters.begin(), Subscription->ExclusionFilters.end(),
				[&](const std::shared_ptr<FBFDataObjectFilter>& Filter) { return Filter->Matches(Object, Owner); });
		if (!bPasses)
		{
			continue;
		}
		OutResults.push_back(FBFWatchResult{Key, Key, Subscription->Id, Subscription->ChangeMask});
		const uint16 Hierarchical = Subscription->ChangeMask & BFChangeMasks::Hierarchical;
		if (Hierarchical != 0 && Node != nullptr)
		{
			for (const UBFBaseDataObject* Descendant : Node->Descendants)
			{
				if (const FBFSnapshotNode* DescendantNode = Snapshot->FindNode(Descendant))
				{
					OutResults.push_back(FBFWatchResult{FBFDataObjectKey(DescendantNode->ObjectId), Key, Subscription->Id, Hierarchical});
				}
			}
		}
	}

	// An object added below a watched one inherits the hierarchical watches of its ancestors.
	if (Mode != ERebuildMode::DirtyObjects || Node == nullptr)
	{
		return;
	}
	for (const UBFBaseDataObject* Ancestor : Node->Ancestors)
	{
		const FBFSnapshotNode* AncestorNode = Snapshot->FindNode(Ancestor);
		if (AncestorNode == nullptr)
		{
			continue;
		}
		const FBFDataObjectKey AncestorKey(AncestorNode->ObjectId);
		for (FBFTargetRecord* Record : Index.GetLiveRecordsTargeting(AncestorKey))
		{
			const FBFDataObjectChangeSubscription* Subscription = Subscriptions.Find(Record->SubscriptionId);
			if (Subscription == nullptr || (Subscription->ChangeMask & BFChangeMasks::Hierarchical) == 0
				|| !IsSubscriptionAlive(*Subscription, Project))
			{
				continue;
			}
			OutResults.push_back(FBFWatchResult{
				Key, AncestorKey, Subscription->Id, static_cast<uint16>(Subscription->ChangeMask & BFChangeMasks::Hierarchical), Record});
		}
	}
}

// Dispatch ------------------------------------------------------------------------------------------

void UBFDataObjectChangeBroker::DispatchChange(UBFBaseDataObject* Object, uint16 Flags)
{
	if (Object != nullptr)
	{
		DispatchChangeOfKey(KeyOf(Object), Object, Flags);
	}
}

void UBFDataObjectChangeBroker::DispatchChangeOfKey(const FBFDataObjectKey& Key, UBFBaseDataObject* ChangedObject, uint16 Flags)
{
	if (Flags == 0)
	{
		return;
	}
	const FBFWatchLookup Found = FindWatchLookup(Index, TrackedObjects, Key);
	if (Found.EntryBytes == 0)
	{
		return;
	}
	if (!Found.bTracked)
	{
		BF_REPORT_UNEXPECTED_CODE_ENTRY();
		return;
	}
	DispatchToWatchers(Key, ChangedObject, Flags, Found);
}

bool UBFDataObjectChangeBroker::IsLastMergedCall(const FBFChangeDispatchRecord& Record) const
{
	const FMergedCall& Last = LastMergedCall;
	return Last.Pass == NumFlushPasses && Last.Deliveries == NumDeliveries && Last.SubscriptionId == Record.SubscriptionId
		&& Last.TargetId == Record.TargetId && Last.Target == Record.Target.Get();
}

bool UBFDataObjectChangeBroker::RepeatsLastMergedWalk(const FBFWatchLookup& Found, uint16 Flags)
{
	const FMergedCall& Last = LastMergedCall;
	if (!Last.bWalkRepeatable || Last.Pass != NumFlushPasses || Last.Deliveries != NumDeliveries || Found.Shape != Last.Shape
		|| Flags != Last.Flags || (Flags & ~Found.TrackedMask) != 0 || Found.Revision != LookUpRevision || Last.LookUpRevision != LookUpRevision
		|| Last.QueueRevision != QueueRevision || Found.EntryBytes != Last.NumEntries * sizeof(FBFWatcher) || !BFDispatchMemo::IsOn())
	{
		return false;
	}
	const FBFEventContext* Context = FBFEventContext::GetThreadContext();
	if (Context != Last.Context)
	{
		return false;
	}
	// The stamp was checked after the call; nothing that could change it has run since.
	if (Memo.GetEpoch() != Last.MemoEpoch)
	{
		return false;
	}
	// Every place but the call's passed over as before, each weakly held lifetime among them still there.
	const FBFDispatchMemo::FPassedOverPlaces* Passed = Memo.FindPassedOver(Last.Shape, Flags, Context, QueueRevision);
	if (Passed == nullptr || Passed->Places != Last.PassedPlaces)
	{
		return false;
	}
	// The list has the walked list's shape under the same look-up revision: place by place the same
	// record at the same generation with the same mask, so the call's entry is the same one.
	return Last.Subscription->bLifetimeIsDataObject || Last.Subscription->Lifetime.IsValid();
}

bool UBFDataObjectChangeBroker::HasNoWatchersAsQueued(const FPendingChange& Change) const
{
	const FBFQueuedLookUp& Queued = Change.LookUp;
	return Queued.Revision == LookUpRevision && (Queued.EntryBytes == 0 || !Queued.bTracked);
}

bool UBFDataObjectChangeBroker::RepeatsLastMergedWalkAsQueued(const FPendingChange& Change)
{
	const FBFQueuedLookUp& Queued = Change.LookUp;
	const FMergedCall& Last = LastMergedCall;
	if (Queued.Revision != LookUpRevision || !Last.bWalkRepeatable || Last.Pass != NumFlushPasses || Queued.Shape != Last.Shape
		|| !FBFWatchListShapes::IsShape(Queued.Shape))
	{
		return false;
	}
	const FRepeatedWalk Walk{NumFlushPasses, NumDeliveries, LookUpRevision, QueueRevision, Memo.GetEpoch(), Queued.Shape, Queued.EntryBytes,
		Change.Flags, Queued.TrackedMask};
	if (Walk == LastRepeatedWalk)
	{
		return true;
	}
	// The object's look-up, as LookUpWatchers would hand it out now.
	FBFWatchLookup Found;
	Found.Revision = Queued.Revision;
	Found.Id = Change.Key.GetId();
	Found.IdHash = Change.Key.GetHash();
	Found.EntryBytes = Queued.EntryBytes;
	Found.Shape = Queued.Shape;
	Found.TrackedMask = Queued.TrackedMask;
	Found.bTracked = Queued.bTracked;
	if (!RepeatsLastMergedWalk(Found, Change.Flags))
	{
		return false;
	}
	LastRepeatedWalk = Walk;
	return true;
}

void UBFDataObjectChangeBroker::DispatchToWatchers(
	const FBFDataObjectKey& Key, UBFBaseDataObject* ChangedObject, uint16 Flags, const FBFWatchLookup& Found, bool bMergingRepeats)
{
	const std::size_t NumEntries = Found.EntryBytes / sizeof(FBFWatcher);
	if ((Flags & ~Found.TrackedMask) != 0 || NumEntries == 0)
	{
		return;
	}
	// Every listed entry holds its record: the list has no dead entries to skip. A dropped entry's
	// place takes the list's last one, which the walk (from the back) has met already, so the entries
	// before it stay where they were found.
	const FBFWatcher* const Entries = static_cast<const FBFWatcher*>(Found.Entries);
	// Found only to drop an entry.
	std::vector<FBFWatcher>* Watchers = nullptr;

	const UBFProjectData* Project = GetProject();
	FBFEventContext* Context = FBFEventContext::GetThreadContext();
	const bool bRemembering = BFDispatchMemo::IsOn();
	if (bRemembering)
	{
		RevalidateMemo(Project);
	}
	const bool bRemovedOnly = Flags == ToMask(EBFDataObjectChangeFlags::Removed);
	FBFChangeDispatchGroupSet* Deferred = nullptr;
	// Its groups met so far, by priority: nothing runs during the walk, so they stay where they are.
	FBFChangeDispatchGroup* DeferredGroups[BFDispatchPriorities::Highest + 1] = {};
	FBFLocalDispatch Local(LocalDispatchPool);
	FBFSeenWatchers Seen(NumEntries);
	// The subscriptions queued to run at once, as found in the walk below with their lifetimes: the
	// first callback served needs no second look, nothing having run since.
	FBFCheckedSubscriptions Checked;
	int32 NumRemovals = 0;
	auto RemoveAt = [&](std::size_t Position) {
		if (NumRemovals >= MaxWatcherRemovalsPerDispatch)
		{
			return;
		}
		if (Watchers == nullptr)
		{
			Watchers = Index.FindWatchers(Key);
		}
		if (Watchers == nullptr || Watchers->data() != Entries)
		{
			// Every change of the lists takes a new look-up revision, which no kept look-up holds.
			BF_REPORT_UNEXPECTED_CODE_ENTRY();
			return;
		}
		++NumRemovals;
		Index.DropWatcher(Key, *Watchers, Position);
	};
	// The list's shape, numbered at the first walk of a kept look-up, which reads every entry anyway.
	uint32 Shape = bRemembering ? Found.Shape : 0;
	if (Shape == 0 && bRemembering && ChangedObject != nullptr && Found.Revision == LookUpRevision)
	{
		FBFWatchLookup& Kept = ChangedObject->GetWatchLookup();
		if (Kept.Revision == LookUpRevision && Kept.Id == Found.Id)
		{
			Shape = Kept.Shape = ListShapes.Find(Entries, NumEntries);
		}
	}
	const bool bShaped = FBFWatchListShapes::IsShape(Shape);
	// The places a walk of a list of this shape passed over under the same conditions, then those of
	// this walk too.
	const FBFDispatchMemo::FPassedOverPlaces* PassedBefore = bShaped ? Memo.FindPassedOver(Shape, Flags, Context, QueueRevision) : nullptr;
	const FBFDispatchMemo::FPassedOverPlaces Skipped = PassedBefore ? *PassedBefore : FBFDispatchMemo::FPassedOverPlaces();
	FBFDispatchMemo::FPassedOverPlaces Passed = Skipped;
	// The calls queued to run at once: those of a live subscription that merges repeats, to a target
	// other than the changed object, and any other.
	int32 NumMergingCalls = 0;
	int32 NumOtherCalls = 0;
	FMergedCall Walk;

	// What the previous entry's subscription was found to be: the entries of one subscription stand
	// together, and nothing runs during the walk.
	struct FPreviousSubscription
	{
		uint32 Number = 0;
		uint32 Hash = 0;
		const FBFDataObjectChangeSubscription* Subscription = nullptr;
		FBFDispatchMemo::FSubscriptionFacts* Facts = nullptr;
		bool bAlive = false;
		UBFBaseDataObject* Lifetime = nullptr;
	} Previous;

	for (std::size_t Position = NumEntries; Position-- > 0;)
	{
		if (Skipped.Has(Position))
		{
			continue;
		}
		// Not copied: RemoveAt is the last use.
		const FBFWatcher& Watcher = Entries[Position];
		if (bRemembering)
		{
			const FBFDataObjectChangeSubscription* Known = Memo.FindNoEffect(Watcher, Flags, Context, QueueRevision);
			// A lifetime held weakly is asked each time, as the liveness check does.
			if (Known != nullptr && (Known->bLifetimeIsDataObject || Known->Lifetime.IsValid()))
			{
				Passed.Add(Position, *Known);
				continue;
			}
		}
		const bool bAsPrevious = bRemembering && Previous.Subscription != nullptr && Watcher.SubscriptionNumber == Previous.Number;
		const FBFDataObjectChangeSubscription* Subscription = nullptr;
		FBFDispatchMemo::FSubscriptionFacts* Facts = nullptr;
		uint32 SubscriptionHash = 0;
		if (bAsPrevious)
		{
			Subscription = Previous.Subscription;
			Facts = Previous.Facts;
			SubscriptionHash = Previous.Hash;
		}
		else
		{
			// The subscription's id by the entry's number; read from the record when not kept.
			const FBFDispatchMemo::FSubscriptionName* Name = Memo.FindSubscriptionName(Watcher.SubscriptionNumber);
			if (Name == nullptr)
			{
				Memo.KeepSubscriptionName(Watcher.SubscriptionNumber, Watcher.Record->SubscriptionId, Watcher.Record->SubscriptionHash);
			}
			const FGuid& SubscriptionId = Name ? Name->Id : Watcher.Record->SubscriptionId;
			SubscriptionHash = Name ? Name->Hash : Watcher.Record->SubscriptionHash;
			Facts = bRemembering ? &Memo.SubscriptionSlot(SubscriptionHash, SubscriptionId) : nullptr;
			Subscription = Facts ? Facts->Subscription : nullptr;
			if (Subscription == nullptr)
			{
				Subscription = Subscriptions.FindByHash(SubscriptionHash, SubscriptionId);
			}
		}
		if (Subscription == nullptr)
		{
			RemoveAt(Position);
			continue;
		}
		if (!Seen.Add(Watcher))
		{
			RemoveAt(Position);
			continue;
		}
		UBFBaseDataObject* Lifetime = nullptr;
		bool bAlive = false;
		if (bAsPrevious)
		{
			bAlive = Previous.bAlive;
			Lifetime = Previous.Lifetime;
		}
		else
		{
			bAlive = Facts ? IsSubscriptionAliveRemembered(*Subscription, Project, *Facts, Lifetime)
						   : IsSubscriptionAliveResolving(*Subscription, Project, Lifetime);
			Previous = FPreviousSubscription{Watcher.SubscriptionNumber, SubscriptionHash, Subscription, Facts, bAlive, Lifetime};
		}
		if (!bAlive)
		{
			bSubscriptionsChanged = true;
			if (!Subscription->IdCallback)
			{
				continue;
			}
		}
		// The walk ends for this entry having changed nothing, as it would again under the same conditions.
		const auto NoEffect = [&] {
			if (bRemembering && bAlive)
			{
				Memo.KeepNoEffect(Watcher, *Subscription, Flags, Context, QueueRevision);
				Passed.Add(Position, *Subscription);
			}
		};
		if ((Watcher.Mask & Flags) == 0)
		{
			NoEffect();
			continue;
		}
		const bool bDeferred = Subscription->bDeferToEventEnd && Context != nullptr && !bRemovedOnly;
		if (bDeferred && Subscription->bOncePerAction && Facts != nullptr)
		{
			// Its one call was seen waiting in the context's group, and nothing was taken since:
			// whatever the target, nothing more is queued. The group is the one met earlier in this
			// walk, or else the context's group of that priority, which then exists already.
			FBFChangeDispatchGroup*& Known = DeferredGroups[std::min<uint8>(Subscription->Priority, BFDispatchPriorities::Highest)];
			if ((Known == nullptr || Known->Priority != Subscription->Priority) && Facts->OnceWaitingIn != nullptr
				&& Facts->OnceWaitingAt == QueueRevision)
			{
				const auto ContextGroups = DeferredDispatches.find(Context);
				if (ContextGroups != DeferredDispatches.end())
				{
					const auto Group = ContextGroups->second.find(Subscription->Priority);
					if (Group != ContextGroups->second.end())
					{
						Deferred = &ContextGroups->second;
						Known = &Group->second;
					}
				}
			}
			if (Known != nullptr && Known->Priority == Subscription->Priority && Facts->IsOnceWaitingIn(*Known, QueueRevision))
			{
				NoEffect();
				continue;
			}
		}
		UBFBaseDataObject* Target = nullptr;
		// Watchers of other objects than the changed one are shared by many: their answers are kept.
		FBFDispatchMemo::FRecordFacts* RecordFacts =
			!Watcher.bTargetIsWatched && bRemembering ? &Memo.RecordSlot(*Watcher.Record, Watcher.Generation) : nullptr;
		// The record is read only for a target other than the changed object, and then once while its facts are kept.
		const FBFDataObjectKey* ReadTarget = Watcher.bTargetIsWatched ? &Key : RecordFacts == nullptr ? &Watcher.Record->Target : nullptr;
		const FGuid& TargetId = ReadTarget != nullptr ? ReadTarget->GetId() : RecordFacts->TargetId;
		const uint32 TargetHash = ReadTarget != nullptr ? ReadTarget->GetHash() : RecordFacts->TargetHash;
		if (Watcher.bTargetIsWatched)
		{
			Target = ChangedObject;
		}
		else
		{
			if (RecordFacts != nullptr && RecordFacts->bTargetResolved)
			{
				Target = RecordFacts->Target;
			}
			else
			{
				// A subscriber watching itself was resolved by the liveness check.
				const bool bTargetIsLifetime = Lifetime != nullptr && TargetId == Subscription->LifetimeKey.GetId();
				Target = bTargetIsLifetime ? Lifetime : (Project ? Project->ResolveKey(Watcher.Record->Target) : nullptr);
				if (RecordFacts != nullptr && (bTargetIsLifetime || Project != nullptr))
				{
					RecordFacts->bTargetResolved = true;
					RecordFacts->Target = Target;
				}
			}
			if (Target == nullptr)
			{
				NoEffect();
				continue;
			}
		}
		if (Target == nullptr && !Subscription->IdCallback)
		{
			continue;
		}
		if (Facts != nullptr && !TakesTarget(*Subscription, Target, *Facts))
		{
			// Of the changed object's class, or of the record's target, the same each time.
			if (!Watcher.bTargetIsWatched)
			{
				NoEffect();
			}
			continue;
		}
		if (bDeferred)
		{
			if (Deferred == nullptr)
			{
				// A context's entry is made together with its note of this broker and both go when its
				// dispatches run: a context that has one knows the broker already.
				const auto [Entry, bNew] = DeferredDispatches.try_emplace(Context);
				if (bNew)
				{
					Context->AddBrokerWithDeferredDispatches(this);
				}
				Deferred = &Entry->second;
			}
			FBFChangeDispatchGroup*& Known = DeferredGroups[std::min<uint8>(Subscription->Priority, BFDispatchPriorities::Highest)];
			if (Known == nullptr || Known->Priority != Subscription->Priority)
			{
				Known = &(*Deferred)[Subscription->Priority];
				Known->Priority = Subscription->Priority;
			}
			FBFChangeDispatchGroup& Group = *Known;
			if (RecordFacts != nullptr && RecordFacts->IsQueuedIn(Group, Target, QueueRevision))
			{
				// Queued by an earlier object and not taken since.
				NoEffect();
				continue;
			}
			if (Subscription->bOncePerAction)
			{
				if (Facts != nullptr && Facts->IsOnceWaitingIn(Group, QueueRevision))
				{
					// Its one call was seen waiting and nothing was taken since.
					NoEffect();
					continue;
				}
				if (Group.IsWaitingOnce(Subscription->Id, SubscriptionHash))
				{
					// Its one call already waits.
					if (Facts != nullptr)
					{
						Facts->SetOnceWaitingIn(Group, QueueRevision);
					}
					NoEffect();
					continue;
				}
			}
			const FBFChangeDispatchRecord Record{Target, TargetId, Subscription->Id, SubscriptionHash};
			const uint32 RecordHash = HashCombine(TargetHash, SubscriptionHash);
			if (Subscription->bOncePerAction)
			{
				if (Group.EnqueueOnceByHash(Record, RecordHash, SubscriptionHash) && Facts != nullptr)
				{
					Facts->SetOnceWaitingIn(Group, QueueRevision);
				}
				// Its call waits now: the next walk meets it waiting.
				NoEffect();
				continue;
			}
			Group.EnqueueByHash(Record, RecordHash);
			if (RecordFacts != nullptr)
			{
				RecordFacts->SetQueuedIn(Group, Target, QueueRevision);
				NoEffect();
			}
		}
		else
		{
			Local.Add(Subscription->Priority, FBFChangeDispatchRecord{Target, TargetId, Subscription->Id, SubscriptionHash});
			Checked.Add(Subscription, bAlive ? Lifetime : nullptr);
			if (bMergingRepeats && bAlive && Subscription->bMergeRepeats && !Watcher.bTargetIsWatched)
			{
				++NumMergingCalls;
				Walk.Place = Position;
				Walk.Subscription = Subscription;
				Walk.SubscriptionId = Subscription->Id;
			}
			else
			{
				++NumOtherCalls;
			}
		}
	}
	// A walk that dropped entries found another list; one that passed over no more than the one before
	// leaves its slot as it is.
	if (bShaped && NumRemovals == 0 && (PassedBefore == nullptr || Passed.Places != Skipped.Places))
	{
		Memo.KeepPassedOver(Shape, Flags, Context, QueueRevision, Passed);
	}
	if (NumRemovals > 0)
	{
		// The list is shorter than any look-up of it kept.
		if (Watchers->empty())
		{
			Index.RemoveWatcherList(Key);
		}
		LookUpsChanged();
	}

	// A walk whose every entry changed nothing but for one merged call, with nothing dropped: a list of
	// the same shape walked under the same conditions right after its call does the same.
	const bool bRepeatableWalk = bMergingRepeats && bShaped && NumRemovals == 0 && NumMergingCalls == 1 && NumOtherCalls == 0
		&& NumEntries <= FBFDispatchMemo::FPassedOverPlaces::MaxPlaces && !Passed.Has(Walk.Place)
		&& static_cast<std::size_t>(std::popcount(Passed.Places)) + 1 == NumEntries;
	if (bRepeatableWalk)
	{
		Walk.bWalkRepeatable = true;
		Walk.Shape = Shape;
		Walk.Flags = Flags;
		Walk.Context = Context;
		Walk.QueueRevision = QueueRevision;
		Walk.LookUpRevision = LookUpRevision;
		Walk.MemoEpoch = Memo.GetEpoch();
		Walk.PassedPlaces = Passed.Places;
		Walk.NumEntries = NumEntries;
	}

	// As RunDispatchGroups does: each record is checked when its turn comes, since an earlier
	// callback may have ended its subscription; before the first one nothing has run.
	FBFChangeDispatchRecord Next;
	bool bAnyDelivered = false;
	// A call of a subscription that merges repeats, made now: the last one while no other follows.
	const auto Call = [&](const FBFChangeDispatchRecord& Record, const FBFDataObjectChangeSubscription& Subscription,
						  const std::optional<UObject*>& KnownLifetime) {
		const uint64 ThisCall = NumDeliveries + 1;
		// Read before the callback, which may subscribe and so move the subscriptions.
		const bool bMerging = bMergingRepeats && Subscription.bMergeRepeats;
		DeliverTo(Record, Subscription, KnownLifetime);
		if (bMerging)
		{
			FMergedCall Made = bRepeatableWalk && Record.SubscriptionId == Walk.SubscriptionId ? Walk : FMergedCall();
			Made.bWalkRepeatable = Made.bWalkRepeatable && NumDeliveries == ThisCall;
			if (Made.bWalkRepeatable)
			{
				// What the call changed of the memo's stamp is seen now, once: until the next call
				// the pass runs nothing that could change it.
				RevalidateMemo(GetProject());
				Made.bWalkRepeatable = Memo.GetEpoch() == Made.MemoEpoch;
			}
			Made.Pass = NumFlushPasses;
			Made.Deliveries = ThisCall;
			Made.SubscriptionId = Record.SubscriptionId;
			Made.TargetId = Record.TargetId;
			Made.Target = Record.Target.Get();
			LastMergedCall = Made;
		}
	};
	while (Local.PopNext(Next))
	{
		if (!bAnyDelivered)
		{
			if (const FBFCheckedSubscriptions::FEntry* Known = Checked.Find(Next.SubscriptionId))
			{
				bAnyDelivered = true;
				const FBFDataObjectChangeSubscription& Subscription = *Known->Subscription;
				if (bMergingRepeats && Subscription.bMergeRepeats && IsLastMergedCall(Next))
				{
					continue;
				}
				// A data-object lifetime was resolved by the liveness check (of a live subscription: an
				// id callback needs none); any other is read as Deliver reads it.
				const std::optional<UObject*> KnownLifetime =
					Subscription.bLifetimeIsDataObject && Known->Lifetime != nullptr ? std::optional<UObject*>(Known->Lifetime) : std::nullopt;
				Call(Next, Subscription, KnownLifetime);
				continue;
			}
		}
		const FBFDataObjectChangeSubscription* Subscription = Subscriptions.Find(Next.SubscriptionId);
		if (Subscription != nullptr && (Subscription->IdCallback || IsSubscriptionAlive(*Subscription, GetProject())))
		{
			bAnyDelivered = true;
			if (bMergingRepeats && Subscription->bMergeRepeats && IsLastMergedCall(Next))
			{
				continue;
			}
			Call(Next, *Subscription, std::nullopt);
		}
	}
}

bool UBFDataObjectChangeBroker::PopNextDispatchRecord(FBFChangeDispatchGroupSet& Groups, FBFChangeDispatchRecord& OutRecord)
{
	FServedSubscription Served;
	return PopNextLiveRecord(Groups, OutRecord, Served);
}

bool UBFDataObjectChangeBroker::PopNextLiveRecord(
	FBFChangeDispatchGroupSet& Groups, FBFChangeDispatchRecord& OutRecord, FServedSubscription& OutServed)
{
	const UBFProjectData* Project = GetProject();
	const bool bRemembering = BFDispatchMemo::IsOn();
	if (bRemembering)
	{
		RevalidateMemo(Project);
	}
	for (const uint8 Priority : BFDispatchPriorities::Served)
	{
		for (auto Group = Groups.find(Priority); Group != Groups.end(); Group = Groups.find(Priority))
		{
			if (Group->second.Records.empty())
			{
				Groups.erase(Group);
				continue;
			}
			FBFChangeDispatchRecord Record = Group->second.PopFront();
			++QueueRevision;
			if (Group->second.Records.empty())
			{
				Groups.erase(Group);
			}
			if (!bRemembering)
			{
				const FBFDataObjectChangeSubscription* Subscription = Subscriptions.Find(Record.SubscriptionId);
				if (Subscription != nullptr && (Subscription->IdCallback || IsSubscriptionAlive(*Subscription, Project)))
				{
					OutRecord = std::move(Record);
					OutServed = FServedSubscription();
					return true;
				}
				continue;
			}
			const uint32 Hash = Record.SubscriptionHash != 0 ? Record.SubscriptionHash : GetTypeHash(Record.SubscriptionId);
			FBFDispatchMemo::FSubscriptionFacts& Facts = Memo.SubscriptionSlot(Hash, Record.SubscriptionId);
			const FBFDataObjectChangeSubscription* Subscription =
				Facts.Subscription ? Facts.Subscription : Subscriptions.FindByHash(Hash, Record.SubscriptionId);
			if (Subscription == nullptr)
			{
				continue;
			}
			UBFBaseDataObject* Lifetime = nullptr;
			if (!Subscription->IdCallback && !IsSubscriptionAliveRemembered(*Subscription, Project, Facts, Lifetime))
			{
				continue;
			}
			OutRecord = std::move(Record);
			OutServed.Subscription = Subscription;
			// As DispatchToWatchers hands it on: a data-object lifetime resolved by the liveness check.
			OutServed.KnownLifetime =
				Subscription->bLifetimeIsDataObject && Lifetime != nullptr ? std::optional<UObject*>(Lifetime) : std::nullopt;
			return true;
		}
	}
	return false;
}

void UBFDataObjectChangeBroker::RunDispatchGroups(FBFChangeDispatchGroupSet& Groups)
{
	FBFChangeDispatchRecord Record;
	FServedSubscription Served;
	while (PopNextLiveRecord(Groups, Record, Served))
	{
		if (Served.Subscription != nullptr)
		{
			// Found just now, with nothing run since.
			DeliverTo(Record, *Served.Subscription, Served.KnownLifetime);
		}
		else
		{
			Deliver(Record);
		}
	}
}

void UBFDataObjectChangeBroker::RevalidateMemo(const UBFProjectData* Project)
{
	Memo.Revalidate(FBFDispatchMemo::FStamp{
		Project, Project ? Project->GetRegistryGeneration() : 0, BFDispatchMemo::NumCollections(), SubscriptionRevision});
}

void UBFDataObjectChangeBroker::Deliver(const FBFChangeDispatchRecord& Record)
{
	const FBFDataObjectChangeSubscription* Subscription = Subscriptions.Find(Record.SubscriptionId);
	if (Subscription == nullptr)
	{
		return;
	}
	DeliverTo(Record, *Subscription, std::nullopt);
}

void UBFDataObjectChangeBroker::DeliverTo(
	const FBFChangeDispatchRecord& Record, const FBFDataObjectChangeSubscription& Subscription, const std::optional<UObject*>& KnownLifetime)
{
	++NumDeliveries;
	// The callback may subscribe or unsubscribe: call a copy, not the stored one.
	if (Subscription.IdCallback)
	{
		const auto Callback = Subscription.IdCallback;
		Callback(Record.TargetId);
		return;
	}
	UBFBaseDataObject* Target = Record.Target.Get();
	if (Target == nullptr)
	{
		return;
	}
	if (Subscription.TargetCallback)
	{
		const auto Callback = Subscription.TargetCallback;
		Callback(Target);
		return;
	}
	UObject* Lifetime = nullptr;
	if (KnownLifetime.has_value())
	{
		Lifetime = *KnownLifetime;
	}
	else if (Subscription.bLifetimeIsDataObject)
	{
		const UBFProjectData* Project = GetProject();
		Lifetime = Project ? Project->ResolveKey(Subscription.LifetimeKey) : nullptr;
	}
	else
	{
		Lifetime = Subscription.Lifetime.Get();
	}
	if (Lifetime != nullptr && Subscription.MemberCallback)
	{
		const auto Callback = Subscription.MemberCallback;
		Callback(Lifetime, Target);
	}
}

void UBFDataObjectChangeBroker::FindObjectsNotLinkedYet()
{
	NotLinkedYetContext = nullptr;
	if (UnfoundRegistrations.empty() || GetProject() == nullptr)
	{
		return;
	}
	// Where they were made first; any still unfound may be linked elsewhere, which a walk tells.
	ScheduleSnapshotUpdate();
	const bool bAnyUnfound = std::any_of(UnfoundRegistrations.begin(), UnfoundRegistrations.end(),
		[](const TWeakObjectPtr<UBFBaseDataObject>& Unfound) { return Unfound.IsValid(); });
	if (bAnyUnfound)
	{
		RequestSnapshotUpdate();
	}
}

void UBFDataObjectChangeBroker::RunDeferredDispatches(FBFEventContext* Context)
{
	if (Context == NotLinkedYetContext)
	{
		FindObjectsNotLinkedYet();
	}
	const auto Found = DeferredDispatches.find(Context);
	if (Found == DeferredDispatches.end())
	{
		return;
	}
	BFPhaseMarks::FScope Phase("broker: deferred dispatch");
	FBFChangeDispatchGroupSet Groups = std::move(Found->second);
	DeferredDispatches.erase(Found);
	++QueueRevision;
	RunDispatchGroups(Groups);
}

IMPLEMENT_CLASS(UBFDataObjectChangeBroker, "/Script/Brackenfold")
{
}
