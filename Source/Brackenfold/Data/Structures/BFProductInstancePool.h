// FBFProductInstancePool: the product instances of one level, in chunks whose room is reserved
// when they are made, so a pointer to an instance stays valid until the instance is removed or
// the pool is reset. A new pool holds no chunks; the first addition resets it.
#pragma once

#include "Platform/Core/Containers/BitArray.h"
#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstancePoolStorageChunk.h"

#include <vector>

class UBFProjectData;

struct FBFProductInstancePool
{
	DECLARE_STRUCT(FBFProductInstancePool)

	FBFProductInstancePool() = default;
	FBFProductInstancePool(const FBFProductInstancePool&) = default;
	FBFProductInstancePool& operator=(const FBFProductInstancePool&) = default;
	FBFProductInstancePool(FBFProductInstancePool&&) = default;
	FBFProductInstancePool& operator=(FBFProductInstancePool&&) = default;
	virtual ~FBFProductInstancePool() = default;

	// One empty chunk with room for twice max(1024, the slack rounded up to a power of two).
	void Reset(int32 Slack);
	// Empty as after Reset, but without a chunk: the first Add or Reserve makes it as Reset(0) would.
	void Clear();
	// Stores a copy under its id. An id the pool already holds, in whichever chunk, has its
	// instance replaced in place: address and order stay. A full last chunk is followed by one of
	// twice its capacity.
	FBFProductInstance* Add(const FBFProductInstance& Instance);
	FBFProductInstance* Get(const FGuid& Id);
	const FBFProductInstance* Get(const FGuid& Id) const;
	// Null, with a report, for an index outside the ordered ids.
	FBFProductInstance* GetByOrderedIndex(int32 Index);
	const FBFProductInstance* GetByOrderedIndex(int32 Index) const;
	bool Contains(const FGuid& Id) const;
	// Every stored instance, chunk by chunk, then the instances of other levels' pools that this
	// level refers to (ids no level or pool knows are skipped).
	void GetInstances(std::vector<FBFProductInstance*>& OutInstances, const UBFProjectData* Project);

	// Equal in every compared field, or one of the two ids missing. The instance id, the 2D cache,
	// the additional levels and the overrides are not compared.
	bool AreInstancesEquivalent(const FGuid& Id, const FBFProductInstancePool& Other, const FGuid& OtherId) const;
	// Every instance into one chunk of max(1024, the count rounded up to a power of two), in the
	// order they were added; the ordered ids and external references stay.
	void Compact();

	// Removes the instance from the first chunk that holds it, and every entry of the id from the
	// ordered ids. External references stay.
	void Remove(const FGuid& Id);
	// Room for Count more instances without moving any: a new chunk unless the last has more than
	// Count places free.
	void Reserve(int32 Count);
	// An id this pool holds takes the other pool's instance member by member, keeping its address
	// and place (-1); an id only the other holds is added (its place in the order); else -1.
	int32 CopyInstanceFrom(const FBFProductInstancePool& Other, const FGuid& Id);
	int32 CopyOrderedInstanceFrom(const FBFProductInstancePool& Other, int32 Index);
	void CopyExternalReferencesFrom(const FBFProductInstancePool& Other);
	// Keeps the instances at the ordered positions whose bit is set, in their order, in a new chunk;
	// every instance moves and the external references are cleared.
	void KeepOrderedIndices(const TBitArray& Keep);

	// Empties the set kept for the pool's owner.
	void ResetOwnerSet() { OwnerSet.Reset(); }
	bool HasChunks() const { return !Chunks.empty(); }
	const std::vector<FBFProductInstancePoolStorageChunk>& GetChunks() const { return Chunks; }
	const std::vector<FGuid>& GetOrderedStructIds() const { return OrderedStructIds; }
	const TMap<FGuid, FGuid>& GetExternalProductInstanceReferences() const { return ExternalProductInstanceReferences; }
	void AddExternalProductInstanceReference(const FGuid& InstanceId, const FGuid& LevelId)
	{
		ExternalProductInstanceReferences.Add(InstanceId, LevelId);
	}

protected:
	// Kept for the pool's owner: copied with the pool, read by none of its operations.
	TSet<FGuid> OwnerSet;
	std::vector<FBFProductInstancePoolStorageChunk> Chunks;
	std::vector<FGuid> OrderedStructIds;
	TMap<FGuid, FGuid> ExternalProductInstanceReferences;
};
