// EBFProductPlane: the plane of a product's section.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EBFProductPlane(X) \
	X(Undefined, 0) \
	X(WidthLength, 1) \
	X(WidthDepth, 2) \
	X(DepthLength, 3) \
	X(Count, 4)

BF_DECLARE_REFLECTED_ENUM(EBFProductPlane, uint8, BF_ENUM_EBFProductPlane)
