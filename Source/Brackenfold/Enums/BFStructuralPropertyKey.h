// EBFStructuralPropertyKey: the keys of a precursor's properties.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

// Undefined takes 0, so a zeroed key names no property; the five real keys run from 1 to 5.
#define BF_ENUM_EBFStructuralPropertyKey(X) \
	X(Undefined, 0) \
	X(Interval, 1) \
	X(BracingPattern, 2) \
	X(IsContinuous, 3) \
	X(IsNotched, 4) \
	X(IsDouble, 5) \
	X(Count, 6)

BF_DECLARE_REFLECTED_ENUM(EBFStructuralPropertyKey, uint8, BF_ENUM_EBFStructuralPropertyKey)
