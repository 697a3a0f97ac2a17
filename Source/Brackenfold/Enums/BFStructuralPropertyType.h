// EBFStructuralPropertyType: the value kinds of structural properties.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

// Real kinds run from 1 to 5, so a usable value lies above Undefined and below Count (6).
#define BF_ENUM_EBFStructuralPropertyType(X) \
	X(Undefined, 0) \
	X(Boolean, 1) \
	X(Decimal, 2) \
	X(Integer, 3) \
	X(String, 4) \
	X(Select, 5) \
	X(Count, 6)

BF_DECLARE_REFLECTED_ENUM(EBFStructuralPropertyType, uint8, BF_ENUM_EBFStructuralPropertyType)
