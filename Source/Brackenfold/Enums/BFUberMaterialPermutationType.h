// EBFUberMaterialPermutationType: material variations of imported product models.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EBFUberMaterialPermutationType(X) \
	X(Standard, 0) \
	X(DepthTestDisabled, 1) \
	X(Translucent, 2) \
	X(Count, 3)

BF_DECLARE_REFLECTED_ENUM(EBFUberMaterialPermutationType, uint8, BF_ENUM_EBFUberMaterialPermutationType)
