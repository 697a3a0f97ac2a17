// EBFWallOffset: which side of its drawn line a wall lies on. The values are single bits.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EBFWallOffset(X) \
	X(None, 0) \
	X(Right, 1) \
	X(Center, 2) \
	X(Left, 4)

BF_DECLARE_REFLECTED_ENUM(EBFWallOffset, uint8, BF_ENUM_EBFWallOffset)
