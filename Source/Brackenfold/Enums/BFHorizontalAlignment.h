// EBFHorizontalAlignment: horizontal alignment of a polyline role's label.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EBFHorizontalAlignment(X) \
	X(Left, 0) \
	X(Center, 1) \
	X(Right, 2)

BF_DECLARE_REFLECTED_ENUM(EBFHorizontalAlignment, int32, BF_ENUM_EBFHorizontalAlignment)
