// EBFSpaceTypeContributionsFlags: a bit set: which totals a space type counts towards. There is no zero enumerator.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EBFSpaceTypeContributionsFlags(X) \
	X(Rentable, 1) \
	X(GrossFloorArea, 2) \
	X(FloorAreaRatio, 4) \
	X(Any, 255)

BF_DECLARE_REFLECTED_ENUM(EBFSpaceTypeContributionsFlags, uint8, BF_ENUM_EBFSpaceTypeContributionsFlags)
ENUM_CLASS_FLAGS(EBFSpaceTypeContributionsFlags)
