// FMinimalViewInfo: the engine's minimal description of a camera view. An empty stand-in until a
// camera reads one.
#pragma once

#include "Platform/Object/ObjectMacros.h"

struct FMinimalViewInfo
{
	DECLARE_STRUCT(FMinimalViewInfo)
};
