// EBFHatchingPattern: hatching of a product mesh.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

// This list has no Count marker: the last value is Opaque (5), so a range check must name it.
#define BF_ENUM_EBFHatchingPattern(X) \
	X(None, 0) \
	X(DiagonalDotsMedium, 1) \
	X(DiagonalDotsFine, 2) \
	X(DiagonalDotsBold, 3) \
	X(DiagonalWoodGrain, 4) \
	X(Opaque, 5)

BF_DECLARE_REFLECTED_ENUM(EBFHatchingPattern, uint8, BF_ENUM_EBFHatchingPattern)
