// EBFLineStatus: the state a line is drawn in.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EBFLineStatus(X) \
	X(Normal, 0) \
	X(Unfocused, 1) \
	X(Invalid, 2)

BF_DECLARE_REFLECTED_ENUM(EBFLineStatus, uint8, BF_ENUM_EBFLineStatus)
