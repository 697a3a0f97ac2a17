// FBFSpaceSeed: what a run keeps of an existing space to match the newly found spaces against: its
// id, its edge loops, its topology hash, its space type, and a fingerprint of its node set that tells
// spaces apart when their topology hashes are equal.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Data/Structures/BFEdgeLoop.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"

#include <vector>

struct FBFSpaceSeed
{
	FGuid SpaceId;
	std::vector<FBFEdgeLoop> EdgeLoops;
	uint32 TopologyHash = 0;
	FBFDataObjectKey SpaceTypeKey;
	uint64 NodeSetFingerprint = 0;
};
