// The objects a snapshot keeps whose ancestors changed from the previous snapshot's: linked into or
// unlinked from a container that stays, linked into a new one, or left behind by a container that
// went (a node two lines share, when one of them goes). Each comes with every object below it. The
// watches such an object inherits are those of its ancestors now, so its entries are made anew.
#pragma once

#include "Platform/Core/Guid.h"

#include <vector>

class FBFProjectSnapshot;
class FBFSnapshotDiff;

std::vector<FGuid> BFCollectObjectsWithNewAncestors(
	const FBFProjectSnapshot& Previous, const FBFProjectSnapshot& New, const FBFSnapshotDiff& Diff);
