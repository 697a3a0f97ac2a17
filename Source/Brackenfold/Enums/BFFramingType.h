// EBFFramingType: how a frame is built.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EBFFramingType(X) \
	X(Undefined, 0) \
	X(Platform, 1) \
	X(Continuous, 2) \
	X(Count, 3)

BF_DECLARE_REFLECTED_ENUM(EBFFramingType, uint8, BF_ENUM_EBFFramingType)
