// EBFBracingPattern: the bracing of a bay.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

// Count is 6, one past Eccentric, so a new pattern goes before it and raises it.
#define BF_ENUM_EBFBracingPattern(X) \
	X(Undefined, 0) \
	X(V, 1) \
	X(InvertedV, 2) \
	X(Diagonal, 3) \
	X(Cross, 4) \
	X(Eccentric, 5) \
	X(Count, 6)

BF_DECLARE_REFLECTED_ENUM(EBFBracingPattern, uint8, BF_ENUM_EBFBracingPattern)
