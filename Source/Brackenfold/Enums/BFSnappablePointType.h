// EBFSnappablePointType: the kind of a snap point.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EBFSnappablePointType(X) \
	X(NormalPoint, 0) \
	X(IntersectionPoint, 1) \
	X(PerpendicularPoint, 2) \
	X(Midpoint, 3) \
	X(NearPoint, 4) \
	X(GridPoint, 5)

BF_DECLARE_REFLECTED_ENUM(EBFSnappablePointType, int32, BF_ENUM_EBFSnappablePointType)
