// FBFSelectionIdRegistry: hands out the 16-bit selection ids that meshes carry and the render
// module reads back, and turns them into keys again. Id 0 belongs to the empty key ("nothing");
// data-object keys get ids up to 55533, reused once an object of their key is gone; product
// instances get the ids from 55534 up, afresh after every reset. Game thread only.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Source/Brackenfold/Utils/SelectionIds/BFProductSelectionIdTable.h"
#include "Source/Brackenfold/Utils/SelectionIds/BFSelectionIdKey.h"

#include <optional>
#include <vector>

class UBFProjectData;

class FBFSelectionIdRegistry
{
public:
	// Ids 0 to MaxLiveIds - 1 are data-object ids.
	static constexpr int32 MaxLiveIds = FBFProductSelectionIdTable::FirstId;
	// Ids checked for staleness at each allocation.
	static constexpr int32 IncrementalChecks = 5;

	// Registers the empty key, which takes id 0.
	FBFSelectionIdRegistry();

	// The key's id, assigning one when it has none; 0 when every id is live and none can be
	// released (the piece cannot be picked then).
	uint16 GetOrAssignId(const UBFProjectData* Project, const FBFSelectionIdKey& Key);
	// 0 when the key has no id.
	uint16 FindId(const FBFSelectionIdKey& Key) const;
	// None for ids from MaxLiveIds up and for ids not handed out.
	std::optional<FBFSelectionIdKey> FindKey(uint16 Id) const;

	uint16 GetProductId(const FBFProductInstanceKey& Key) { return Products.GetOrAssignId(Key); }
	void ResetProductIds() { Products.Reset(); }
	const FBFProductSelectionIdTable& GetProductIds() const { return Products; }

	// Takes an id for a new key: a few live ids are first checked for staleness (all of them when
	// the registry is full), then the most recently freed id, else NextId. False when full.
	bool AllocateId(const UBFProjectData* Project, uint16& OutId);

	int32 NumLiveIds() const { return KeysById.Num(); }
	uint16 GetNextId() const { return NextId; }

private:
	// Releases the id when an object of its key no longer resolves in the project; never id 0.
	bool ReleaseIdIfStale(const UBFProjectData* Project, uint16 Id);
	void SweepIncrementally(const UBFProjectData* Project);

	TMap<FBFSelectionIdKey, uint16> IdsByKey;
	TMap<uint16, FBFSelectionIdKey> KeysById;
	TMap<uint16, TSet<FBFDataObjectKey>> ObjectsById;
	uint16 NextId = 0;
	uint16 ReleaseCursor = 0;
	std::vector<uint16> FreeIds;
	std::vector<bool> bIsFree = std::vector<bool>(MaxLiveIds, false);
	FBFProductSelectionIdTable Products;
};
