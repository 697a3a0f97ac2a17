// EBFSpineOffset: which side of a building spine the building lies on.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EBFSpineOffset(X) \
	X(Centered, 0) \
	X(Right, 1) \
	X(Left, 2) \
	X(Count, 3)

BF_DECLARE_REFLECTED_ENUM(EBFSpineOffset, uint8, BF_ENUM_EBFSpineOffset)
