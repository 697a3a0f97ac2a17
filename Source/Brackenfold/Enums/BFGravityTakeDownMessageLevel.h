// EBFGravityTakeDownMessageLevel: the severity of a gravity take-down message.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EBFGravityTakeDownMessageLevel(X) \
	X(Undefined, 0) \
	X(Info, 1) \
	X(Warning, 2) \
	X(Error, 3) \
	X(Count, 4)

BF_DECLARE_REFLECTED_ENUM(EBFGravityTakeDownMessageLevel, uint8, BF_ENUM_EBFGravityTakeDownMessageLevel)
