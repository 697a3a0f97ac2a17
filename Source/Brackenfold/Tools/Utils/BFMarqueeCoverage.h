// FBFMarqueeCoverage: what an exclusive marquee covers, kept for its gesture. Each element of the
// level's spatial cache turns into its selection key once; each move walks the cache's tree with
// the new volume and brings the selection to the covered keys by what changed since the last move,
// as long as nothing else changed the selection. The outcome is SetObjectsSelected's for the
// covered keys; the order of the entries may differ.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/ConvexVolume.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionDriverKeyFuncs.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheQuery.h"

#include <deque>
#include <map>
#include <memory>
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
		uint64 CoveredStamp = 0;
		bool bSelected = false;
	};
	// The stored element and how it is kept: whole (0), as its start (1) or its end (2).
	struct FElementId
	{
		const FBFSpatialCacheElement* Stored = nullptr;
		int32 Variant = 0;
		bool operator==(const FElementId&) const = default;
	};
	// One entry per driver map entry (objects, indices and containers).
	struct FEntryKeyFuncs : TDefaultMapKeyFuncs<FBFSelectionKey, int32>
	{
		static bool Matches(const FBFSelectionKey& A, const FBFSelectionKey& B) { return BFSelectionDriverKey::Matches(A, B); }
		static uint32 GetKeyHash(const FBFSelectionKey& Key) { return BFSelectionDriverKey::GetKeyHash(Key); }
	};
	struct FElementIdHash
	{
		size_t operator()(const FElementId& Id) const { return std::hash<const void*>()(Id.Stored) * 3 + static_cast<size_t>(Id.Variant); }
	};

	void AddKeys(const std::vector<FBFSpatialCacheElement>& Elements, const std::vector<FElementId>& Ids);
	int32 AddEntry(FBFSelectionKey Key);
	// Whether the selection still holds exactly the entries marked selected.
	bool IsSelectionKnown(const UBFSelectionData& Selection) const;
	// Whether the selection holds the entry's key as selected; the entry remembers it.
	static bool MarkSelected(const UBFSelectionData& Selection, FEntry& Entry);
	void RecordSelection(const UBFSelectionData& Selection, uint64 RevisionBefore, bool bAnnounced);

	FBFSpatialCacheQuery Query;
	bool bPrepared = false;
	const void* Tree = nullptr;
	const void* Graph = nullptr;
	const UObject* Level = nullptr;
	uint64 VisibleLayers = 0;
	const UBFProjectData* Project = nullptr;
	uint32 RegistrySignature = 0;
	std::vector<UObject*> Chain;

	// A deque: growing it copies no key.
	std::deque<FEntry> Entries;
	std::unordered_map<FElementId, int32, FElementIdHash> EntryOfElement;
	TMap<FBFSelectionKey, int32, FEntryKeyFuncs> EntryOfKey;
	TMap<FBFSelectionKey, int32> GroupOfKey;
	std::vector<uint64> GroupStamps;
	// Grafting depends on the key's containers alone: done once per distinct hierarchy.
	std::map<std::vector<UObject*>, std::vector<TObjectPtr<UObject>>> GraftedHierarchies;
	std::vector<TObjectPtr<UObject>> LastHierarchy;
	const std::vector<TObjectPtr<UObject>>* LastGrafted = nullptr;
	std::vector<int32> Covered;
	uint64 Stamp = 0;

	const UBFSelectionData* KnownSelection = nullptr;
	uint64 KnownRevision = 0;
	bool bSelectionKnown = false;
	int32 SelectedCount = 0;
};
