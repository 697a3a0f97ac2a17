// FBFProductSelectionIdTable: the selection ids of the product instances shown since the last
// reset: the key at list position i has the id 55534 + i. The table has room for 10002 keys (ids
// up to 65535); later keys get 0, so they cannot be picked, and never an id of a data object.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/CoreTypes.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceKey.h"

#include <vector>

struct FBFProductSelectionIdTable
{
	static constexpr int32 FirstId = 55534;
	static constexpr int32 Capacity = 65536 - FirstId;

	std::vector<FBFProductInstanceKey> Keys;
	TMap<FBFProductInstanceKey, uint16> Ids;

	// The key's id, adding the key when it is new; 0 once the table is full (reported once per reset).
	uint16 GetOrAssignId(const FBFProductInstanceKey& Key);
	// 0 when absent.
	uint16 FindId(const FBFProductInstanceKey& Key) const;
	// The key of a product id; null outside the table.
	const FBFProductInstanceKey* GetKey(uint16 Id) const;
	// Empties both, keeping the list's storage.
	void Reset();

private:
	bool bReportedFull = false;
};
