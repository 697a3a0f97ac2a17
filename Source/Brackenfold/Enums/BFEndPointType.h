// EBFEndPointType: how the end of a line is drawn.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EBFEndPointType(X) \
	X(NONE, 0) \
	X(Arrow, 1) \
	X(Tick, 2)

BF_DECLARE_REFLECTED_ENUM(EBFEndPointType, uint8, BF_ENUM_EBFEndPointType)
