// EBFStructuralPropertySelectType: the choice lists of select-type structural properties.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EBFStructuralPropertySelectType(X) \
	X(Undefined, 0) \
	X(BracingPattern, 1) \
	X(Count, 2)

BF_DECLARE_REFLECTED_ENUM(EBFStructuralPropertySelectType, uint8, BF_ENUM_EBFStructuralPropertySelectType)
