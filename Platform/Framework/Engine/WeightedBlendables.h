// FWeightedBlendables: the engine's weighted list of post-process materials. An empty stand-in
// until post-processing exists.
#pragma once

#include "Platform/Object/ObjectMacros.h"

struct FWeightedBlendables
{
	DECLARE_STRUCT(FWeightedBlendables)
};
