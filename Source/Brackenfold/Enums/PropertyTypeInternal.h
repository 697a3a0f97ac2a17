// EPropertyTypeInternal: the kind of a precursor property value.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EPropertyTypeInternal(X) \
	X(Unset, 0) \
	X(Float, 1) \
	X(Bracing, 2) \
	X(Bool, 3) \
	X(Count, 4)

BF_DECLARE_REFLECTED_ENUM(EPropertyTypeInternal, uint8, BF_ENUM_EPropertyTypeInternal)
