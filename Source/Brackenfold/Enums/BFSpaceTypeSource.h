// EBFSpaceTypeSource: where a space type comes from.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EBFSpaceTypeSource(X) \
	X(Korvexal, 0) \
	X(Custom, 1)

BF_DECLARE_REFLECTED_ENUM(EBFSpaceTypeSource, uint8, BF_ENUM_EBFSpaceTypeSource)
