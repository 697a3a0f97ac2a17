// EFacadePlacementType: how a facade piece is chosen.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EFacadePlacementType(X) \
	X(Fallback, 0) \
	X(WeightedRandom, 1) \
	X(DistributionCurve, 2)

BF_DECLARE_REFLECTED_ENUM(EFacadePlacementType, uint8, BF_ENUM_EFacadePlacementType)
