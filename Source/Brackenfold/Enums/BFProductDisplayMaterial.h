// EBFProductDisplayMaterial: the material a product is shown in.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EBFProductDisplayMaterial(X) \
	X(Undefined, 0) \
	X(Wood, 1) \
	X(Steel, 2) \
	X(Concrete, 3) \
	X(Count, 4)

BF_DECLARE_REFLECTED_ENUM(EBFProductDisplayMaterial, uint8, BF_ENUM_EBFProductDisplayMaterial)
