// FBFProductInstancePool: the product instances a structural plan places. A new pool holds no
// chunks, so the first addition resets it.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Object/ObjectMacros.h"

struct FBFProductInstancePool
{
	DECLARE_STRUCT(FBFProductInstancePool)

	bool HasChunks() const { return NumChunks > 0; }

	int32 NumChunks = 0;
};
