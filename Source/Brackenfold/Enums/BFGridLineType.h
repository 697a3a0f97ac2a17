// EBFGridLineType: the kinds of grid lines.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EBFGridLineType(X) \
	X(NONE, 0) \
	X(Major, 1) \
	X(Minor, 2)

BF_DECLARE_REFLECTED_ENUM(EBFGridLineType, int32, BF_ENUM_EBFGridLineType)
