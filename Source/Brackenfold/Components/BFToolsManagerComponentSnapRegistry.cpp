// The snap registry of the tools manager: per data object, the segments and points the cursor is
// engaged with, kept in step with the candidates of every snap evaluation, with the snap and
// unsnap events, the snap indicator and the plumb-bob overlays.
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Interfaces/BFSnappableData.h"
#include "Source/Brackenfold/Enums/BFOverlayType.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnapUtils.h"

#include <algorithm>

namespace
{
// A plain distance, not a squared one.
constexpr double CoincidentPointDistance = 0.002;

// The identity test for registered segments. Where a segment lies is not compared separately, so
// one owner holds no two segments that this test calls parallel.
bool AreParallel(const FBFSnappableLineSegment& A, const FBFSnappableLineSegment& B)
{
	return BFSnapUtils::AreSegmentsParallel(A.Start, A.End, B.Start, B.End);
}

// The identity test for registered points: 0.0015 apart is the same point, 0.003 apart is another.
bool Coincide(const FBFSnappablePoint& A, const FBFSnappablePoint& B)
{
	return FVector2D::Distance(A.Location, B.Location) <= CoincidentPointDistance;
}

// The data object a candidate belongs to, as the snappable side and as the registry's key.
IBFSnappableData* FindOwner(const FBFSnappableObject& Candidate)
{
	// Gives null when the main object does not offer the snappable interface; UpdateSnaps passes
	// over such candidates.
	return Cast<IBFSnappableData>(Candidate.Key.MainObject.Get());
}

UBFBaseDataObject* AsObject(IBFSnappableData* Owner)
{
	return Cast<UBFBaseDataObject>(Owner);
}

// One update of a registry map: the incoming candidates are added (the add refuses duplicates),
// then every registered element that no incoming element of its owner matches is removed.
template <typename RecordType, typename EntryType, typename AddType, typename RemoveType, typename MatchType>
void UpdateSnaps(const std::vector<RecordType>& Candidates, const TMap<TObjectPtr<UBFBaseDataObject>, EntryType>& Active,
	std::vector<RecordType> EntryType::*Elements, AddType&& Add, RemoveType&& Remove, MatchType&& Match)
{
	TMap<TObjectPtr<UBFBaseDataObject>, std::vector<RecordType>> Incoming;
	for (const RecordType& Candidate : Candidates)
	{
		if (IBFSnappableData* Owner = FindOwner(Candidate))
		{
			// New elements are added before old ones are removed, so snap events come ahead of the
			// unsnap events of the same update. Add changes the map that Active refers to, so the
			// loop below compares the new entries as well.
			Add(Owner, Candidate);
			// Recorded even when Add refused the candidate as a duplicate: that match is what
			// keeps the registered element alive.
			Incoming.FindOrAdd(AsObject(Owner)).push_back(Candidate);
		}
	}
	// Removals are collected first because Remove changes the map, which must not happen while it
	// is being iterated.
	TMap<TObjectPtr<UBFBaseDataObject>, std::vector<RecordType>> Removals;
	for (const auto& [Owner, Entry] : Active)
	{
		const std::vector<RecordType>* Kept = Incoming.Find(Owner);
		for (const RecordType& Registered : Entry.*Elements)
		{
			// A matched element keeps its old record and raises no event. A point registered at
			// (100, 0) and offered again at (100.001, 0) is 0.001 away, within 0.002, so it stays
			// as registered.
			const bool bStillOffered =
				Kept != nullptr && std::any_of(Kept->begin(), Kept->end(), [&](const RecordType& New) { return Match(New, Registered); });
			if (!bStillOffered)
			{
				Removals.FindOrAdd(Owner).push_back(Registered);
			}
		}
	}
	for (const auto& [Owner, Removed] : Removals)
	{
		Remove(Cast<IBFSnappableData>(Owner.Get()), Removed);
	}
}

// An object deleted while the cursor was snapped to it leaves its entry behind, keyed by an
// address that may already be freed: the entry goes, each of its elements unsnapped globally,
// without a word to the object.
template <typename RecordType, typename EntryType, typename UnsnapType>
void DropEntriesOfGoneOwners(TMap<TObjectPtr<UBFBaseDataObject>, EntryType>& Active, std::vector<RecordType> EntryType::*Elements, UnsnapType&& Unsnap)
{
	std::vector<TObjectPtr<UBFBaseDataObject>> Gone;
	for (const auto& [Owner, Entry] : Active)
	{
		// Validity is asked of the entry's own reference to the owner, never by following the map
		// key.
		if (!Entry.Owner.IsValid())
		{
			Gone.push_back(Owner);
		}
	}
	for (const TObjectPtr<UBFBaseDataObject>& Owner : Gone)
	{
		// Copied out because removing the entry destroys its elements, which are still needed for
		// the events.
		const std::vector<RecordType> Dropped = Active.Find(Owner)->*Elements;
		// Removed before the events go out, so a listener that asks for the active snaps no longer
		// finds these.
		Active.Remove(Owner);
		for (const RecordType& Element : Dropped)
		{
			Unsnap(Element);
		}
	}
}
}

// Returns false, with no event raised, when the owner is not a data object or already has a
// parallel segment registered.
bool UBFToolsManagerComponent::AddLineSnap(IBFSnappableData* Owner, const FBFSnappableLineSegment& Segment)
{
	UBFBaseDataObject* Object = AsObject(Owner);
	if (Object == nullptr)
	{
		return false;
	}
	if (const FBFLineSnapMap* Entry = ActiveSnapLines.Find(Object))
	{
		if (std::any_of(Entry->Segments.begin(), Entry->Segments.end(), [&](const FBFSnappableLineSegment& Registered) { return AreParallel(Registered, Segment); }))
		{
			return false;
		}
	}
	// The owner hears of the snap first, then the global listeners. Both are told before the
	// segment is registered, so GetActiveSnaps does not list it yet during these calls.
	Owner->OnSnappedToLineSegment.Broadcast("UBFToolsManagerComponent::AddLineSnap::InOwner->OnSnappedToLineSegment", Segment);
	OnSnappedToLineSegmentGlobal.Broadcast("UBFToolsManagerComponent::AddLineSnap::OnSnappedToLineSegmentGlobal", Segment);
	// The entry is looked up after the events, so no reference into the map is held while
	// listeners run.
	FBFLineSnapMap& Entry = ActiveSnapLines.FindOrAdd(Object);
	// This reference is how DropSnapsOfGoneObjects later notices that the object is gone.
	Entry.Owner = Object;
	Entry.Segments.push_back(Segment);
	return true;
}

// Works like AddLineSnap with coincidence as the duplicate test, except that only the global event
// is raised and the owner is not told.
bool UBFToolsManagerComponent::AddPointSnap(IBFSnappableData* Owner, const FBFSnappablePoint& Point)
{
	UBFBaseDataObject* Object = AsObject(Owner);
	if (Object == nullptr)
	{
		return false;
	}
	if (const FBFPointSnapMap* Entry = ActiveSnapPoints.Find(Object))
	{
		if (std::any_of(Entry->Points.begin(), Entry->Points.end(), [&](const FBFSnappablePoint& Registered) { return Coincide(Registered, Point); }))
		{
			return false;
		}
	}
	OnSnappedToPointGlobal.Broadcast("UBFToolsManagerComponent::AddPointSnap::OnSnappedToPointGlobal", Point);
	FBFPointSnapMap& Entry = ActiveSnapPoints.FindOrAdd(Object);
	Entry.Owner = Object;
	Entry.Points.push_back(Point);
	return true;
}

// The list must not be the registry's own vector for this owner, since the loop erases from that
// vector while it walks the list.
void UBFToolsManagerComponent::RemoveLineSnap(IBFSnappableData* Owner, const std::vector<FBFSnappableLineSegment>& Segments)
{
	UBFBaseDataObject* Object = AsObject(Owner);
	if (Object == nullptr)
	{
		return;
	}
	for (const FBFSnappableLineSegment& Segment : Segments)
	{
		Owner->OnUnsnappedFromLineSegment.Broadcast("UBFToolsManagerComponent::RemoveLineSnap::InOwner->OnUnsnappedFromLineSegment", Segment);
		OnUnsnappedFromLineSegmentGlobal.Broadcast("UBFToolsManagerComponent::RemoveLineSnap::OnUnsnappedFromLineSegmentGlobal", Segment);
		// Looked up afresh for each segment because listeners have just run and could have changed
		// the registry.
		if (FBFLineSnapMap* Entry = ActiveSnapLines.Find(Object))
		{
			std::erase_if(Entry->Segments, [&](const FBFSnappableLineSegment& Registered) { return AreParallel(Registered, Segment); });
		}
	}
	// An entry left empty is taken out, so that an empty map means nothing is snapped, which
	// GetActiveSnaps relies on.
	if (const FBFLineSnapMap* Entry = ActiveSnapLines.Find(Object); Entry != nullptr && Entry->Segments.empty())
	{
		ActiveSnapLines.Remove(Object);
	}
}

// The point counterpart of RemoveLineSnap, with the same demand on the list passed in; only the
// global event is raised.
void UBFToolsManagerComponent::RemovePointSnap(IBFSnappableData* Owner, const std::vector<FBFSnappablePoint>& Points)
{
	UBFBaseDataObject* Object = AsObject(Owner);
	if (Object == nullptr)
	{
		return;
	}
	for (const FBFSnappablePoint& Point : Points)
	{
		OnUnsnappedFromPointGlobal.Broadcast("UBFToolsManagerComponent::RemovePointSnap::OnUnsnappedFromPointGlobal", Point);
		if (FBFPointSnapMap* Entry = ActiveSnapPoints.Find(Object))
		{
			std::erase_if(Entry->Points, [&](const FBFSnappablePoint& Registered) { return Coincide(Registered, Point); });
		}
	}
	if (const FBFPointSnapMap* Entry = ActiveSnapPoints.Find(Object); Entry != nullptr && Entry->Points.empty())
	{
		ActiveSnapPoints.Remove(Object);
	}
}

// Has to run before code that casts the map keys back to objects, as UpdateSnaps and ClearAllSnaps
// do.
void UBFToolsManagerComponent::DropSnapsOfGoneObjects()
{
	DropEntriesOfGoneOwners(ActiveSnapPoints, &FBFPointSnapMap::Points, [this](const FBFSnappablePoint& Point) {
		OnUnsnappedFromPointGlobal.Broadcast("UBFToolsManagerComponent::DropSnapsOfGoneObjects::OnUnsnappedFromPointGlobal", Point);
	});
	DropEntriesOfGoneOwners(ActiveSnapLines, &FBFLineSnapMap::Segments, [this](const FBFSnappableLineSegment& Segment) {
		OnUnsnappedFromLineSegmentGlobal.Broadcast("UBFToolsManagerComponent::DropSnapsOfGoneObjects::OnUnsnappedFromLineSegmentGlobal", Segment);
	});
}

// Whether a segment was really added is of no interest here, so the result of AddLineSnap is
// dropped.
void UBFToolsManagerComponent::UpdateLineSnaps(const std::vector<FBFSnappableLineSegment>& Segments)
{
	UpdateSnaps(
		Segments, ActiveSnapLines, &FBFLineSnapMap::Segments, [this](IBFSnappableData* Owner, const FBFSnappableLineSegment& Segment) { AddLineSnap(Owner, Segment); },
		[this](IBFSnappableData* Owner, const std::vector<FBFSnappableLineSegment>& Removed) { RemoveLineSnap(Owner, Removed); }, AreParallel);
}

void UBFToolsManagerComponent::UpdatePointSnaps(const std::vector<FBFSnappablePoint>& Points)
{
	UpdateSnaps(
		Points, ActiveSnapPoints, &FBFPointSnapMap::Points, [this](IBFSnappableData* Owner, const FBFSnappablePoint& Point) { AddPointSnap(Owner, Point); },
		[this](IBFSnappableData* Owner, const std::vector<FBFSnappablePoint>& Removed) { RemovePointSnap(Owner, Removed); }, Coincide);
}

// Unsnaps element by element, so that listeners get their events, instead of just emptying the
// maps.
void UBFToolsManagerComponent::ClearAllSnaps()
{
	DropSnapsOfGoneObjects();
	// A copy, because RemovePointSnap changes the map and erases from the very vectors that would
	// otherwise be passed to it. The lines below are copied for the same reason.
	const TMap<TObjectPtr<UBFBaseDataObject>, FBFPointSnapMap> Points = ActiveSnapPoints;
	for (const auto& [Owner, Entry] : Points)
	{
		RemovePointSnap(Cast<IBFSnappableData>(Owner.Get()), Entry.Points);
	}
	// Takes out whatever is still there, such as an entry whose owner could not be cast and was
	// therefore skipped.
	ActiveSnapPoints.Empty();
	const TMap<TObjectPtr<UBFBaseDataObject>, FBFLineSnapMap> Lines = ActiveSnapLines;
	for (const auto& [Owner, Entry] : Lines)
	{
		RemoveLineSnap(Cast<IBFSnappableData>(Owner.Get()), Entry.Segments);
	}
	ActiveSnapLines.Empty();
}

void UBFToolsManagerComponent::SetAppSnapState(const FBFAppSnapState& State)
{
	// Comes first because the updates that follow hand the registered owners to the remove
	// methods.
	DropSnapsOfGoneObjects();
	UpdateLineSnaps(State.Segments);
	UpdatePointSnaps(State.Points);
	if (!State.bValid)
	{
		// Also unsnaps the candidates that the two updates above have just registered.
		ClearAllSnaps();
		OnRemoveSnapWidget.Broadcast("UBFToolsManagerComponent::SetAppSnapState::OnRemoveSnapWidget");
	}
	else if (!State.SnapType.has_value())
	{
		// The snap holds and the registry stays, but without a type there is no indicator to show.
		OnRemoveSnapWidget.Broadcast("UBFToolsManagerComponent::SetAppSnapState::OnRemoveSnapWidget");
	}
	else
	{
		// A missing location or screen position is sent as a default-constructed vector. The type
		// can be read directly, since the branch above has handled its absence.
		OnDisplaySnapWidget.Broadcast("UBFToolsManagerComponent::SetAppSnapState::OnDisplaySnapWidget", State.WorldLocation.value_or(FVector()),
			State.ScreenPosition.value_or(FVector2D()), FVector2D(0.0, 0.0), *State.SnapType, State.DebugLabel);
	}
	// Set on all three paths, with empty lists when the evaluation produced no lines.
	Overlays.SetLines(EBFOverlayType::PlumbBob, State.PlumbBobLines);
	Overlays.SetLines(EBFOverlayType::ExtendedPlumbBob, State.ExtendedPlumbBobLines);
	// Stored last, so a listener called during this method still sees the previous state in
	// AppSnapState.
	AppSnapState = State;
}

// Appends to both lists without clearing them, and leaves them untouched when it returns false.
bool UBFToolsManagerComponent::GetActiveSnaps(std::vector<FBFSnappableLineSegment>& OutSegments, std::vector<FBFSnappablePoint>& OutPoints) const
{
	if (ActiveSnapLines.Num() == 0 && ActiveSnapPoints.Num() == 0)
	{
		return false;
	}
	for (const auto& [Owner, Entry] : ActiveSnapLines)
	{
		OutSegments.insert(OutSegments.end(), Entry.Segments.begin(), Entry.Segments.end());
	}
	for (const auto& [Owner, Entry] : ActiveSnapPoints)
	{
		OutPoints.insert(OutPoints.end(), Entry.Points.begin(), Entry.Points.end());
	}
	return true;
}
