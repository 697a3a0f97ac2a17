// EBFVerticalAlignment: vertical alignment of a polyline role's label.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EBFVerticalAlignment(X) \
	X(Top, 0) \
	X(Middle, 1) \
	X(Bottom, 2)

BF_DECLARE_REFLECTED_ENUM(EBFVerticalAlignment, int32, BF_ENUM_EBFVerticalAlignment)
