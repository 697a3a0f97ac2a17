#include "Source/Brackenfold/Tools/Utils/BFMarqueeCoverage.h"

#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKeys.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheResultSet.h"

void FBFMarqueeCoverage::Reset()
{
	*this = FBFMarqueeCoverage();
}

void FBFMarqueeCoverage::Prepare(const FBFSpatialCacheQuery& CacheQuery, const UObject* InLevel, uint64 InVisibleLayers,
	const UBFProjectData* InProject, const std::vector<UObject*>& InChain)
{
	const uint32 Signature = InProject != nullptr ? InProject->GetRegistrySignature() : 0;
	if (bPrepared && Tree == CacheQuery.GetElementTree().get() && Graph == CacheQuery.GetSource().get() && Level == InLevel &&
		VisibleLayers == InVisibleLayers && Project == InProject && RegistrySignature == Signature && Chain == InChain)
	{
		return;
	}
	Reset();
	bPrepared = true;
	Tree = CacheQuery.GetElementTree().get();
	Graph = CacheQuery.GetSource().get();
	Level = InLevel;
	VisibleLayers = InVisibleLayers;
	Project = InProject;
	RegistrySignature = Signature;
	Chain = InChain;
	// The owner filter makes a tree of its own, once; the other filters are applied while walking.
	Query = CacheQuery.OwnedBy(InLevel).VisibleIn(InVisibleLayers).ExcludeReadOnly();
}

void FBFMarqueeCoverage::Cover(const FConvexVolume& Volume, bool bPartial)
{
	++Stamp;
	Covered.clear();
	std::vector<FBFSpatialCacheElement> NewElements;
	std::vector<FElementId> NewIds;
	// A new element's key is not known yet: its place holds -1 - its index among the new ones.
	Query.ForEachInConvexVolume(Volume, bPartial, [&](const FBFSpatialCacheElement& Stored, const FBFSpatialCacheElement& Kept) {
		FElementId Id{&Stored, 0};
		if (&Stored != &Kept)
		{
			Id.Variant = Kept.StartNodeId == Stored.StartNodeId && Kept.StartIndex == Stored.StartIndex ? 1 : 2;
		}
		if (const auto Found = EntryOfElement.find(Id); Found != EntryOfElement.end())
		{
			Covered.push_back(Found->second);
			return;
		}
		Covered.push_back(-1 - static_cast<int32>(NewElements.size()));
		NewElements.push_back(Kept);
		NewIds.push_back(Id);
	});
	if (!NewElements.empty())
	{
		AddKeys(NewElements, NewIds);
	}
	// Each entry once, in the order first met.
	size_t Kept = 0;
	for (int32 Index : Covered)
	{
		if (Index < 0)
		{
			Index = EntryOfElement.at(NewIds[static_cast<size_t>(-1 - Index)]);
		}
		if (Index < 0 || Entries[static_cast<size_t>(Index)].CoveredStamp == Stamp)
		{
			continue;
		}
		Entries[static_cast<size_t>(Index)].CoveredStamp = Stamp;
		Covered[Kept++] = Index;
	}
	Covered.resize(Kept);
}

void FBFMarqueeCoverage::AddKeys(const std::vector<FBFSpatialCacheElement>& Elements, const std::vector<FElementId>& Ids)
{
	const FBFSpatialCacheResultSet Results = Query.ExecuteElements(Project, Elements);
	std::vector<FBFSelectionKey> Keys;
	if (Results.Source != nullptr)
	{
		BFSelectionKeys::AppendLineSegmentKeys(Keys, Results.Records, *Results.Source);
	}
	// Every record holds one node or two, so each gives one key.
	const bool bOneEach = Keys.size() == Elements.size();
	for (size_t Index = 0; Index < Ids.size(); ++Index)
	{
		EntryOfElement[Ids[Index]] = bOneEach ? AddEntry(std::move(Keys[Index])) : -1;
	}
}

int32 FBFMarqueeCoverage::AddEntry(FBFSelectionKey Key)
{
	// The keys of one placement come one after another with one hierarchy.
	if (LastGrafted == nullptr || Key.ParentHierarchy != LastHierarchy)
	{
		const std::vector<UObject*> Hierarchy(Key.ParentHierarchy.begin(), Key.ParentHierarchy.end());
		auto Grafted = GraftedHierarchies.find(Hierarchy);
		if (Grafted == GraftedHierarchies.end())
		{
			FBFSelectionKey Grafting;
			Grafting.ParentHierarchy = Key.ParentHierarchy;
			Grafting.GraftOntoFocusChain(Chain);
			Grafted = GraftedHierarchies.emplace(Hierarchy, std::move(Grafting.ParentHierarchy)).first;
		}
		LastHierarchy = Key.ParentHierarchy;
		LastGrafted = &Grafted->second;
	}
	Key.ParentHierarchy = *LastGrafted;
	if (const int32* Existing = EntryOfKey.Find(Key))
	{
		return *Existing;
	}
	const int32 Index = static_cast<int32>(Entries.size());
	int32 Group = static_cast<int32>(GroupStamps.size());
	if (const int32* SameObjects = GroupOfKey.Find(Key))
	{
		Group = *SameObjects;
	}
	else
	{
		GroupOfKey.Add(Key, Group);
		GroupStamps.push_back(0);
	}
	EntryOfKey.Add(Key, Index);
	Entries.push_back(FEntry{std::move(Key), Group});
	return Index;
}

std::vector<FBFSelectionKey> FBFMarqueeCoverage::GetCoveredKeys() const
{
	std::vector<FBFSelectionKey> Keys;
	Keys.reserve(Covered.size());
	for (const int32 Index : Covered)
	{
		Keys.push_back(Entries[static_cast<size_t>(Index)].Key);
	}
	return Keys;
}

bool FBFMarqueeCoverage::IsSelectionKnown(const UBFSelectionData& Selection) const
{
	return bSelectionKnown && KnownSelection == &Selection && KnownRevision == Selection.GetDriverRevision();
}

bool FBFMarqueeCoverage::MarkSelected(const UBFSelectionData& Selection, FEntry& Entry)
{
	const FBFSelectionDriverState* State = Selection.GetDriverStates().Find(Entry.Key);
	Entry.bSelected = State != nullptr && State->State == EBFSelectionState::Selected;
	return Entry.bSelected;
}

void FBFMarqueeCoverage::RecordSelection(const UBFSelectionData& Selection, uint64 RevisionBefore, bool bAnnounced)
{
	// Known only when the one announcement was the change itself (a listener that changed the
	// selection again moved the revision further) and nothing but the marked entries is left.
	const uint64 Expected = RevisionBefore + (bAnnounced ? 1 : 0);
	KnownSelection = &Selection;
	KnownRevision = Selection.GetDriverRevision();
	bSelectionKnown = KnownRevision == Expected && Selection.GetDriverStates().Num() == SelectedCount;
}

void FBFMarqueeCoverage::SelectExclusively(UBFSelectionData& Selection)
{
	const uint64 RevisionBefore = Selection.GetDriverRevision();
	if (!IsSelectionKnown(Selection))
	{
		Selection.SetObjectsSelected(GetCoveredKeys());
		SelectedCount = 0;
		for (FEntry& Entry : Entries)
		{
			Entry.bSelected = Entry.CoveredStamp == Stamp && MarkSelected(Selection, Entry);
			SelectedCount += Entry.bSelected ? 1 : 0;
		}
		RecordSelection(Selection, RevisionBefore, Selection.GetDriverRevision() != RevisionBefore);
		return;
	}
	// The covered entries that will be selected mark their group: an entry of a marked group stays,
	// as SetObjectsSelected keeps every entry with the objects of a listed key.
	std::vector<int32> Added;
	for (const int32 Index : Covered)
	{
		FEntry& Entry = Entries[static_cast<size_t>(Index)];
		if (!Entry.bSelected)
		{
			if (Selection.IsKeyFilteredOut(Entry.Key))
			{
				continue;
			}
			Added.push_back(Index);
		}
		GroupStamps[static_cast<size_t>(Entry.Group)] = Stamp;
	}
	std::vector<int32> Removed;
	for (size_t Index = 0; Index < Entries.size(); ++Index)
	{
		if (Entries[Index].bSelected && GroupStamps[static_cast<size_t>(Entries[Index].Group)] != Stamp)
		{
			Removed.push_back(static_cast<int32>(Index));
		}
	}
	if (Added.empty() && Removed.empty())
	{
		return;
	}
	std::vector<FBFSelectionKey> AddedKeys;
	std::vector<FBFSelectionKey> RemovedKeys;
	for (const int32 Index : Added)
	{
		AddedKeys.push_back(Entries[static_cast<size_t>(Index)].Key);
	}
	for (const int32 Index : Removed)
	{
		RemovedKeys.push_back(Entries[static_cast<size_t>(Index)].Key);
	}
	Selection.ChangeObjectsSelected(AddedKeys, RemovedKeys);
	for (const int32 Index : Added)
	{
		SelectedCount += MarkSelected(Selection, Entries[static_cast<size_t>(Index)]) ? 1 : 0;
	}
	for (const int32 Index : Removed)
	{
		Entries[static_cast<size_t>(Index)].bSelected = false;
		--SelectedCount;
	}
	RecordSelection(Selection, RevisionBefore, true);
}
