// FBFProductInstancePoolStorageChunk: one block of a pool's instances. Its map is reserved for
// Capacity instances when the chunk is made and never holds more, so its instances never move.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"

struct FBFProductInstancePoolStorageChunk
{
	DECLARE_STRUCT(FBFProductInstancePoolStorageChunk)

	FBFProductInstancePoolStorageChunk() = default;
	explicit FBFProductInstancePoolStorageChunk(int32 InCapacity) : Capacity(InCapacity) { Map.Reserve(InCapacity); }
	// A copy again holds room for its capacity, so adding to it moves nothing.
	FBFProductInstancePoolStorageChunk(const FBFProductInstancePoolStorageChunk& Other);
	FBFProductInstancePoolStorageChunk& operator=(const FBFProductInstancePoolStorageChunk& Other);
	FBFProductInstancePoolStorageChunk(FBFProductInstancePoolStorageChunk&&) = default;
	FBFProductInstancePoolStorageChunk& operator=(FBFProductInstancePoolStorageChunk&&) = default;

	int32 GetCapacity() const { return Capacity; }
	int32 Num() const { return Map.Num(); }
	bool IsFull() const { return Map.Num() >= Capacity; }
	FBFProductInstance* Find(const FGuid& Id) { return Map.Find(Id); }
	const FBFProductInstance* Find(const FGuid& Id) const { return Map.Find(Id); }
	bool Contains(const FGuid& Id) const { return Map.Contains(Id); }
	FBFProductInstance& Add(const FBFProductInstance& Instance) { return Map.Add(Instance.InstanceId, Instance); }
	int32 Remove(const FGuid& Id) { return Map.Remove(Id); }
	const TMap<FGuid, FBFProductInstance>& GetMap() const { return Map; }
	TMap<FGuid, FBFProductInstance>& GetMap() { return Map; }

private:
	TMap<FGuid, FBFProductInstance> Map;
	int32 Capacity = 0;
};
