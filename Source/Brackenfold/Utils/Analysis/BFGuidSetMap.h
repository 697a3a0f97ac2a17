// FBFGuidSetMap: a set of GUIDs per GUID key. The map gives each key the position of its set in
// the array; a present key's set may be empty.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"

#include <vector>

struct FBFGuidSetMap
{
	bool Contains(const FGuid& Id) const { return IndexById.Contains(Id); }
	// The key's set; for a key that is not present, a report and an empty set.
	const TSet<FGuid>& FindSet(const FGuid& Id) const;
	// The key's set, made empty when the key is new.
	TSet<FGuid>& FindOrAddSet(const FGuid& Id);
	// Same keys, and the same set under every key.
	bool Equals(const FBFGuidSetMap& Other) const;
	int32 Num() const { return IndexById.Num(); }
	void Empty();

	TMap<FGuid, int32> IndexById;
	std::vector<TSet<FGuid>> Sets;
};
