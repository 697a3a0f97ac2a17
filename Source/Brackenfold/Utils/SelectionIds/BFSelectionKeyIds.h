// BFSelectionIds::GetSelectionKeyIds and GetProductKeyIds: the selection ids that the highlight
// passes mark for a list of selection keys and of product instance keys.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <vector>

class FBFSelectionIdRegistry;
struct FBFProductInstanceKey;
struct FBFSelectionKey;

namespace BFSelectionIds
{
	// One id for each key that can carry one (a roof-face key, or a wall-face key with both
	// sub-objects, inside at least one container): its registered id, else the id of the same key
	// without its main object, else 0. Other keys add nothing.
	std::vector<uint16> GetSelectionKeyIds(const FBFSelectionIdRegistry& Registry, const std::vector<FBFSelectionKey>& Keys);
	// The keys' non-zero product ids, in order.
	std::vector<uint16> GetProductKeyIds(const FBFSelectionIdRegistry& Registry, const std::vector<FBFProductInstanceKey>& Keys);
} // namespace BFSelectionIds
