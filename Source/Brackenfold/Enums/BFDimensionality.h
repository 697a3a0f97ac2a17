// EBFDimensionality: the dimension of a product.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EBFDimensionality(X) \
	X(Undefined, 0) \
	X(Zero, 1) \
	X(One, 2) \
	X(Two, 3) \
	X(Count, 4)

BF_DECLARE_REFLECTED_ENUM(EBFDimensionality, uint8, BF_ENUM_EBFDimensionality)
