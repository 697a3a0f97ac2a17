// FBFMarqueeCoverage: what an exclusive marquee covers, kept for its gesture. A volume tracker over
// the level's spatial cache tells each move which elements the volume now covers differently; each
// element turns into its selection key once, each key counts the elements that cover it, and the
// selection is brought to the covered keys by what changed since the last move, as long as nothing
// else changed the selection. The outcome is SetObjectsSelected's for the covered keys; the order
// of the entries may differ.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/ConvexVolume.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"
#include "Source/Brackenfold/Utils/Spatial/BFConvexVolumeTracker.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheQuery.h"

#include <array>
#include <deque>
#include <map>
#include <unordered_map>
#include <vector>

class UBFProjectData;
class UBFSelectionData;
class UObject;

class FBFMarqueeCoverage
{
public:
	// Keeps the kept keys when the cache query, the level, the visible layers, the project (and
	// its registered objects) and the focus chain are the ones they were made for; else starts over.
	void Prepare(const FBFSpatialCacheQuery& CacheQuery, const UObject* Level, uint64 VisibleLayers, const UBFProjectData* Project,
		const std::vector<UObject*>& Chain);
	// The keys of what the volume (in the level's space) covers, touched when partial, held
	// otherwise, each selection entry once.
	void Cover(const FConvexVolume& Volume, bool bPartial);
	// In the order the cache's walk meets them.
	std::vector<FBFSelectionKey> GetCoveredKeys() const;
	// The selection becomes exactly the covered keys.
	void SelectExclusively(UBFSelectionData& Selection);
	void Reset();

private:
	struct FEntry
	{
		FBFSelectionKey Key;
		// The entries that are one for SetObjectsSelected (same objects and indices).
		int32 Group = -1;
		int32 NextInGroup = -1;
		// The number of its grafted containers.
		int32 Hierarchy = -1;
		// How many elements cover the entry now.
		int32 Covers = 0;
		mutable uint64 Stamp = 0;
		bool bSelected = false;
		// Covered and not filtered out: it keeps its group's selected entries.
		bool bListed = false;
		bool bExamined = false;
	};
	struct FGroup
	{
		int32 FirstEntry = -1;
		int32 Size = 0;
		int32 Listed = 0;
		bool bExamined = false;
	};
	// What makes keys one for SetObjectsSelected: objects and indices.
	struct FObjects
	{
		const void* Main = nullptr;
		const void* First = nullptr;
		const void* Second = nullptr;
		int32 FirstIndex = -1;
		int32 SecondIndex = -1;
		bool operator==(const FObjects&) const = default;
	};
	struct FObjectsHash
	{
		size_t operator()(const FObjects& Objects) const;
	};
	// An element's entry under each cover but none: not made yet, or no key.
	static constexpr int32 Unmade = -2;
	static constexpr int32 NoKey = -1;
	using FElementEntries = std::array<int32, 3>;

	static size_t SlotOf(EBFVolumeCover Cover) { return static_cast<size_t>(Cover) - 1; }
	void AddKeys(const std::vector<std::pair<int32, EBFVolumeCover>>& Made);
	int32 AddEntry(FBFSelectionKey& Key, int32 Placement);
	// A key's containers are its placement's: grafted once per placement.
	int32 HierarchyOf(int32 Placement, const std::vector<TObjectPtr<UObject>>& Containers);
	void CoverEntry(int32 Index, int32 Change);
	// Whether the selection still holds exactly the entries marked selected.
	bool IsSelectionKnown(const UBFSelectionData& Selection) const;
	// Whether the selection holds the entry's key as selected; the entry remembers it.
	bool MarkSelected(const UBFSelectionData& Selection, FEntry& Entry);
	// Whether a covered entry keeps its group: a selected one does; one not selected unless filtered
	// out, which matters only for a group of several (a lone entry keeps nothing but itself, and
	// the selection filters the keys it is given).
	void List(const UBFSelectionData& Selection, int32 Index, std::vector<int32>& Emptied);
	bool IsAlone(const FEntry& Entry) const { return Groups[static_cast<size_t>(Entry.Group)].Size == 1; }
	void ReplaceSelection(UBFSelectionData& Selection);
	void RecordSelection(const UBFSelectionData& Selection, uint64 RevisionBefore, bool bAnnounced);

	FBFSpatialCacheQuery Query;
	bool bPrepared = false;
	const void* Tree = nullptr;
	const void* Graph = nullptr;
	const UObject* Level = nullptr;
	uint64 VisibleLayers = 0;
	const UBFProjectData* Project = nullptr;
	uint64 RegistryGeneration = 0;
	std::vector<UObject*> Chain;

	FBFConvexVolumeTracker Tracker;
	bool bTracking = false;
	std::vector<FElementEntries> ElementEntries;
	// A deque: growing it copies no key.
	std::deque<FEntry> Entries;
	std::vector<FGroup> Groups;
	// A driver map entry is a group's member with its grafted containers.
	std::unordered_map<FObjects, int32, FObjectsHash> GroupOfObjects;
	// Grafting depends on the key's containers alone, and equal grafted hierarchies share one number.
	std::vector<int32> HierarchyOfPlacement;
	std::map<std::vector<UObject*>, int32> HierarchyOfContainers;
	std::map<std::vector<UObject*>, int32> GraftedNumbers;
	std::vector<std::vector<TObjectPtr<UObject>>> Grafted;
	// The entries whose cover count went to or from zero since the selection last followed, and the
	// covered entries the selection does not hold (filtered out), asked again on every move.
	std::vector<int32> Changed;
	std::vector<int32> Waiting;
	mutable uint64 Stamp = 0;

	const UBFSelectionData* KnownSelection = nullptr;
	uint64 KnownRevision = 0;
	bool bSelectionKnown = false;
	int32 SelectedCount = 0;
};
