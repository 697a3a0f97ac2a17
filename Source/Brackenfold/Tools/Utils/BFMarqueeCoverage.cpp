/*
 * Turns the changing volume of a marquee drag into selection updates without rebuilding the
 * covered set on each move. Prepare sets the query and decides whether earlier work still holds,
 * Cover adjusts how many elements cover each entry, and SelectExclusively passes the differences
 * on to the selection. Element slots hold entry indices, entries with the same objects are chained
 * into a group, and Changed and Waiting carry the entries to look at again between calls. Prepare
 * must run before Cover, because the tracker and the keys are built from its query.
 */
#include "Source/Brackenfold/Tools/Utils/BFMarqueeCoverage.h"

#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKeys.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheResultSet.h"

// Assigning a fresh object returns each field to its initializer, so a new field needs one of its
// own to take part in the reset.
void FBFMarqueeCoverage::Reset()
{
	*this = FBFMarqueeCoverage();
}

void FBFMarqueeCoverage::Prepare(const FBFSpatialCacheQuery& CacheQuery, const UObject* InLevel, uint64 InVisibleLayers,
	const UBFProjectData* InProject, const std::vector<UObject*>& InChain)
{
	// The generation stands for the project's registered objects: the same project pointer with
	// another generation starts over.
	const uint64 Generation = InProject != nullptr ? InProject->GetRegistryGeneration() : 0;
	if (bPrepared && Tree == CacheQuery.GetElementTree().get() && Graph == CacheQuery.GetSource().get() && Level == InLevel &&
		VisibleLayers == InVisibleLayers && Project == InProject && RegistryGeneration == Generation && Chain == InChain)
	{
		return;
	}
	// Has to come before the assignments, which it would wipe. It also drops the entries and
	// element slots, whose indices belong to the old tracker.
	Reset();
	bPrepared = true;
	Tree = CacheQuery.GetElementTree().get();
	Graph = CacheQuery.GetSource().get();
	Level = InLevel;
	VisibleLayers = InVisibleLayers;
	Project = InProject;
	RegistryGeneration = Generation;
	Chain = InChain;
	// The owner filter makes a tree of its own, once; the other filters are applied while walking.
	Query = CacheQuery.OwnedBy(InLevel).VisibleIn(InVisibleLayers).ExcludeReadOnly();
}

void FBFMarqueeCoverage::Cover(const FConvexVolume& Volume, bool bPartial)
{
	// The tracker numbers the elements of Query and ElementEntries is indexed by those numbers, so
	// the two are made together, on the first Cover after a reset.
	if (!bTracking)
	{
		Tracker = FBFConvexVolumeTracker(Query);
		ElementEntries.assign(static_cast<size_t>(Tracker.Num()), FElementEntries{Unmade, Unmade, Unmade});
		// Most elements give one key of their own.
		GroupOfObjects.reserve(static_cast<size_t>(Tracker.Num()));
		bTracking = true;
	}
	// The elements covered in a way that has no entry yet get their keys together, in walk order.
	std::vector<std::pair<int32, EBFVolumeCover>> Made;
	Tracker.Update(Volume, bPartial, [&](int32 Element, EBFVolumeCover Before, EBFVolumeCover After) {
		FElementEntries& Slots = ElementEntries[static_cast<size_t>(Element)];
		// An element that passes from one cover to another gives up the old entry and then takes
		// the new one. If both slots hold the same entry, a count of 1 goes to 0 and back to 1;
		// the entry lands in Changed, but examining it finds its cover as before.
		if (Before != EBFVolumeCover::None && Slots[SlotOf(Before)] >= 0)
		{
			CoverEntry(Slots[SlotOf(Before)], -1);
		}
		if (After == EBFVolumeCover::None)
		{
			return;
		}
		// Unmade asks for a key. NoKey matches neither branch, so an element that gave no key is
		// not tried again.
		if (Slots[SlotOf(After)] == Unmade)
		{
			Made.emplace_back(Element, After);
		}
		else if (Slots[SlotOf(After)] >= 0)
		{
			CoverEntry(Slots[SlotOf(After)], 1);
		}
	});
	if (!Made.empty())
	{
		AddKeys(Made);
	}
}

void FBFMarqueeCoverage::AddKeys(const std::vector<std::pair<int32, EBFVolumeCover>>& Made)
{
	std::vector<FBFSpatialCacheElement> Kept;
	Kept.reserve(Made.size());
	for (const auto& [Element, Cover] : Made)
	{
		Kept.push_back(Tracker.GetKept(Element, Cover));
	}
	// Keys are matched to elements by position below, so the records must come back in the order
	// of Kept.
	const FBFSpatialCacheResultSet Results = Query.ExecuteElements(Project, Kept);
	std::vector<FBFSelectionKey> Keys;
	if (Results.Source != nullptr)
	{
		BFSelectionKeys::AppendLineSegmentKeys(Keys, Results.Records, *Results.Source);
	}
	// Every record holds one node or two, so each gives one key.
	const bool bOneEach = Keys.size() == Kept.size();
	for (size_t Index = 0; Index < Made.size(); ++Index)
	{
		const auto& [Element, Cover] = Made[Index];
		// When the counts differ, position no longer tells which key belongs to which element, so
		// the whole batch gets NoKey: three elements and two keys make no entry. A result without
		// a source ends the same way.
		const int32 Entry = bOneEach ? AddEntry(Keys[Index], Tracker.GetElement(Element).PlacementIndex) : NoKey;
		ElementEntries[static_cast<size_t>(Element)][SlotOf(Cover)] = Entry;
		// This is the element's first count on the entry, as Cover only noted the element while
		// its slot was unmade.
		if (Entry >= 0)
		{
			CoverEntry(Entry, 1);
		}
	}
}

size_t FBFMarqueeCoverage::FObjectsHash::operator()(const FObjects& Objects) const
{
	size_t Hash = std::hash<const void*>()(Objects.Main);
	// The indices pass through uint32, so -1 goes in as 4294967295 without sign extension. Equal
	// hashes are still told apart by operator==.
	for (const size_t Part : {std::hash<const void*>()(Objects.First), std::hash<const void*>()(Objects.Second),
			 static_cast<size_t>(static_cast<uint32>(Objects.FirstIndex)), static_cast<size_t>(static_cast<uint32>(Objects.SecondIndex))})
	{
		Hash = (Hash ^ Part) * 0x100000001b3ull;
	}
	return Hash;
}

// Looks up the placement first, then the plain containers, and grafts only when both are new.
// Different containers that graft to the same hierarchy get the same number, which lets AddEntry
// compare hierarchies as integers.
int32 FBFMarqueeCoverage::HierarchyOf(int32 Placement, const std::vector<TObjectPtr<UObject>>& Containers)
{
	const size_t Slot = static_cast<size_t>(Placement);
	if (Placement >= 0 && Slot < HierarchyOfPlacement.size() && HierarchyOfPlacement[Slot] >= 0)
	{
		return HierarchyOfPlacement[Slot];
	}
	const std::vector<UObject*> Plain(Containers.begin(), Containers.end());
	auto Known = HierarchyOfContainers.find(Plain);
	if (Known == HierarchyOfContainers.end())
	{
		FBFSelectionKey Grafting;
		Grafting.ParentHierarchy = Containers;
		Grafting.GraftOntoFocusChain(Chain);
		const std::vector<UObject*> GraftedPlain(Grafting.ParentHierarchy.begin(), Grafting.ParentHierarchy.end());
		// The proposed number is the next index into Grafted. If the hierarchy is already known,
		// the proposal is dropped and Grafted does not grow, so numbers and positions stay in
		// step.
		const auto [Number, bNew] = GraftedNumbers.try_emplace(GraftedPlain, static_cast<int32>(Grafted.size()));
		if (bNew)
		{
			Grafted.push_back(Grafting.ParentHierarchy);
		}
		Known = HierarchyOfContainers.emplace(Plain, Number->second).first;
	}
	if (Placement >= 0)
	{
		if (Slot >= HierarchyOfPlacement.size())
		{
			// Slots skipped by the growth get -1, which the check at the top takes as not resolved
			// yet.
			HierarchyOfPlacement.resize(Slot + 1, -1);
		}
		HierarchyOfPlacement[Slot] = Known->second;
	}
	return Known->second;
}

// Returns the existing entry when the objects, indices and hierarchy all match, so several
// elements can count on one entry. When a new entry is made, Key is left without its
// ParentHierarchy.
int32 FBFMarqueeCoverage::AddEntry(FBFSelectionKey& Key, int32 Placement)
{
	const int32 Hierarchy = HierarchyOf(Placement, Key.ParentHierarchy);
	const FObjects Objects{Key.MainObject.Get(), Key.SubObject1.Get(), Key.SubObject2.Get(), Key.SubObjIndex1, Key.SubObjIndex2};
	const auto [SameObjects, bNewGroup] = GroupOfObjects.try_emplace(Objects, static_cast<int32>(Groups.size()));
	if (bNewGroup)
	{
		Groups.emplace_back();
	}
	const int32 Group = SameObjects->second;
	for (int32 Member = Groups[static_cast<size_t>(Group)].FirstEntry; Member >= 0; Member = Entries[static_cast<size_t>(Member)].NextInGroup)
	{
		FEntry& Other = Entries[static_cast<size_t>(Member)];
		if (Other.Hierarchy == Hierarchy)
		{
			return Member;
		}
		// No longer alone: whether it keeps the group now depends on the filter.
		if (!Other.bExamined)
		{
			Other.bExamined = true;
			Changed.push_back(Member);
		}
	}
	const int32 Index = static_cast<int32>(Entries.size());
	FEntry& Entry = Entries.emplace_back();
	// The key is copied without its containers, which come grafted in the buffer they leave.
	std::vector<TObjectPtr<UObject>> Containers;
	Containers.swap(Key.ParentHierarchy);
	const std::vector<TObjectPtr<UObject>>& Into = Grafted[static_cast<size_t>(Hierarchy)];
	Containers.assign(Into.begin(), Into.end());
	Entry.Key = Key;
	Entry.Key.ParentHierarchy.swap(Containers);
	Entry.Group = Group;
	Entry.Hierarchy = Hierarchy;
	FGroup& Members = Groups[static_cast<size_t>(Group)];
	// New entries go to the front of the chain, which therefore runs from newest to oldest.
	Entry.NextInGroup = Members.FirstEntry;
	Members.FirstEntry = Index;
	// Growing from 1 to 2 is what makes IsAlone false for the earlier member; the loop above has
	// already put that member in Changed.
	++Members.Size;
	return Index;
}

void FBFMarqueeCoverage::CoverEntry(int32 Index, int32 Change)
{
	FEntry& Entry = Entries[static_cast<size_t>(Index)];
	// Only a step to or from zero matters: 2 to 1 leaves the entry covered and records nothing, 1
	// to 0 puts it in Changed. The bExamined flag keeps an index from entering Changed twice.
	const bool bWasCovered = Entry.Covers > 0;
	Entry.Covers += Change;
	if (bWasCovered != (Entry.Covers > 0) && !Entry.bExamined)
	{
		Entry.bExamined = true;
		Changed.push_back(Index);
	}
}

std::vector<FBFSelectionKey> FBFMarqueeCoverage::GetCoveredKeys() const
{
	std::vector<FBFSelectionKey> Keys;
	if (!bTracking)
	{
		return Keys;
	}
	// A higher stamp makes the marks of earlier calls stale at once, so no entry has to be
	// cleared. Entries start at 0 and the first call uses 1.
	++Stamp;
	for (int32 Element = 0; Element < Tracker.Num(); ++Element)
	{
		const EBFVolumeCover Cover = Tracker.GetCover(Element);
		const int32 Index = Cover != EBFVolumeCover::None ? ElementEntries[static_cast<size_t>(Element)][SlotOf(Cover)] : NoKey;
		if (Index >= 0 && Entries[static_cast<size_t>(Index)].Stamp != Stamp)
		{
			Entries[static_cast<size_t>(Index)].Stamp = Stamp;
			Keys.push_back(Entries[static_cast<size_t>(Index)].Key);
		}
	}
	return Keys;
}

bool FBFMarqueeCoverage::IsSelectionKnown(const UBFSelectionData& Selection) const
{
	if (bSelectionKnown && KnownSelection == &Selection && KnownRevision == Selection.GetDriverRevision())
	{
		return true;
	}
	// Nothing selected on either side: the difference from nothing is the whole selection.
	return SelectedCount == 0 && Selection.GetDriverStates().Num() == 0;
}

// Leaves SelectedCount alone; callers add the result themselves.
bool FBFMarqueeCoverage::MarkSelected(const UBFSelectionData& Selection, FEntry& Entry)
{
	const FBFSelectionDriverState* State = Selection.GetDriverStates().Find(Entry.Key);
	Entry.bSelected = State != nullptr && State->State == EBFSelectionState::Selected;
	return Entry.bSelected;
}

void FBFMarqueeCoverage::List(const UBFSelectionData& Selection, int32 Index, std::vector<int32>& Emptied)
{
	FEntry& Entry = Entries[static_cast<size_t>(Index)];
	const bool bCovered = Entry.Covers > 0;
	// The filter is asked last, and only for a covered entry that is neither selected nor alone in
	// its group.
	const bool bListed = bCovered && (Entry.bSelected || IsAlone(Entry) || !Selection.IsKeyFilteredOut(Entry.Key));
	// Leaving here when nothing changed keeps Listed from counting an entry twice.
	if (bListed == Entry.bListed)
	{
		return;
	}
	Entry.bListed = bListed;
	FGroup& Group = Groups[static_cast<size_t>(Entry.Group)];
	Group.Listed += bListed ? 1 : -1;
	// Only a candidate: another entry of the group may still be listed in the same pass, so
	// SelectExclusively checks the count again.
	if (Group.Listed == 0 && !Group.bExamined)
	{
		Group.bExamined = true;
		Emptied.push_back(Entry.Group);
	}
}

void FBFMarqueeCoverage::RecordSelection(const UBFSelectionData& Selection, uint64 RevisionBefore, bool bAnnounced)
{
	// Known only when the one announcement was the change itself (a listener that changed the
	// selection again moved the revision further) and nothing but the marked entries is left.
	const uint64 Expected = RevisionBefore + (bAnnounced ? 1 : 0);
	// With a revision of 7 before an announced change, 8 is accepted and 9 is not. SelectedCount
	// must be up to date before this call, because the size of the selection is compared with it.
	KnownSelection = &Selection;
	KnownRevision = Selection.GetDriverRevision();
	bSelectionKnown = KnownRevision == Expected && Selection.GetDriverStates().Num() == SelectedCount;
}

void FBFMarqueeCoverage::ReplaceSelection(UBFSelectionData& Selection)
{
	const uint64 RevisionBefore = Selection.GetDriverRevision();
	Selection.SetObjectsSelected(GetCoveredKeys());
	SelectedCount = 0;
	Waiting.clear();
	for (FGroup& Group : Groups)
	{
		Group.Listed = 0;
	}
	for (size_t Index = 0; Index < Entries.size(); ++Index)
	{
		FEntry& Entry = Entries[Index];
		const bool bCovered = Entry.Covers > 0;
		// The mark is read back from the selection, which may have filtered out keys it was given.
		// It must be set before bListed, which depends on it.
		Entry.bSelected = bCovered && MarkSelected(Selection, Entry);
		Entry.bListed = bCovered && (Entry.bSelected || IsAlone(Entry) || !Selection.IsKeyFilteredOut(Entry.Key));
		Entry.bExamined = false;
		Groups[static_cast<size_t>(Entry.Group)].Listed += Entry.bListed ? 1 : 0;
		SelectedCount += Entry.bSelected ? 1 : 0;
		if (bCovered && !Entry.bSelected)
		{
			Waiting.push_back(static_cast<int32>(Index));
		}
	}
	// Every entry has just been examined and its flag cleared, so the pending list has nothing
	// left to say.
	Changed.clear();
	RecordSelection(Selection, RevisionBefore, Selection.GetDriverRevision() != RevisionBefore);
}

void FBFMarqueeCoverage::SelectExclusively(UBFSelectionData& Selection)
{
	if (!IsSelectionKnown(Selection))
	{
		ReplaceSelection(Selection);
		return;
	}
	const uint64 RevisionBefore = Selection.GetDriverRevision();
	// Only entries whose cover went to or from zero, and the covered ones still waiting on the
	// filter, can change how they stand; a group whose listed entries all left takes its selected
	// entries out with it, as SetObjectsSelected keeps every entry with the objects of a listed key.
	std::vector<int32> Examined;
	// Entries taken from Changed keep bExamined set, so the loop over Waiting does not add them a
	// second time.
	Examined.swap(Changed);
	for (const int32 Index : Waiting)
	{
		if (!Entries[static_cast<size_t>(Index)].bExamined)
		{
			Entries[static_cast<size_t>(Index)].bExamined = true;
			Examined.push_back(Index);
		}
	}
	std::vector<int32> Emptied;
	std::vector<int32> Added;
	for (const int32 Index : Examined)
	{
		List(Selection, Index, Emptied);
		const FEntry& Entry = Entries[static_cast<size_t>(Index)];
		// A lone entry counts as listed even when the filter rejects it. It is offered here,
		// turned down by the selection, and ends up in Waiting.
		if (Entry.bListed && !Entry.bSelected)
		{
			Added.push_back(Index);
		}
	}
	std::vector<int32> Removed;
	for (const int32 GroupIndex : Emptied)
	{
		FGroup& Group = Groups[static_cast<size_t>(GroupIndex)];
		Group.bExamined = false;
		// Listed is tested again because the group may have filled up since it was noted. If
		// selected entry A loses its cover while B of the same group gains one, the count goes 1,
		// 0, 1 and A stays selected.
		for (int32 Index = Group.FirstEntry; Group.Listed == 0 && Index >= 0; Index = Entries[static_cast<size_t>(Index)].NextInGroup)
		{
			if (Entries[static_cast<size_t>(Index)].bSelected)
			{
				Removed.push_back(Index);
			}
		}
	}
	// With nothing to add or remove, the selection is not called and the recorded revision stays
	// as it was.
	if (!Added.empty() || !Removed.empty())
	{
		std::vector<const FBFSelectionKey*> AddedKeys;
		std::vector<const FBFSelectionKey*> RemovedKeys;
		AddedKeys.reserve(Added.size());
		RemovedKeys.reserve(Removed.size());
		for (const int32 Index : Added)
		{
			// These pointers stay good because the deque does not move its entries and none are
			// added before the call.
			AddedKeys.push_back(&Entries[static_cast<size_t>(Index)].Key);
		}
		for (const int32 Index : Removed)
		{
			RemovedKeys.push_back(&Entries[static_cast<size_t>(Index)].Key);
		}
		Selection.ChangeObjectsSelected(AddedKeys, RemovedKeys);
		for (const int32 Index : Added)
		{
			// Added entries are read back, as the filter may refuse some; only those accepted
			// raise the count.
			SelectedCount += MarkSelected(Selection, Entries[static_cast<size_t>(Index)]) ? 1 : 0;
		}
		for (const int32 Index : Removed)
		{
			Entries[static_cast<size_t>(Index)].bSelected = false;
			--SelectedCount;
		}
		// Keys that are all filtered out change nothing and announce nothing.
		RecordSelection(Selection, RevisionBefore, Selection.GetDriverRevision() != RevisionBefore);
	}
	Waiting.clear();
	for (const int32 Index : Examined)
	{
		FEntry& Entry = Entries[static_cast<size_t>(Index)];
		// Clearing the flag lets CoverEntry record the entry again on the next move. It stays set
		// until here so that no index is examined twice in one pass.
		Entry.bExamined = false;
		if (Entry.Covers > 0 && !Entry.bSelected)
		{
			Waiting.push_back(Index);
		}
	}
}
