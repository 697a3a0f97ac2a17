// EBFGravityTakeDownMessageCode: the messages of the gravity take-down.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

// Undefined is 0, so a zeroed code names no real message. Count (10) is registered by name too, so
// a lookup by name can return it.
#define BF_ENUM_EBFGravityTakeDownMessageCode(X) \
	X(Undefined, 0) \
	X(TakeDownGraphFailed, 1) \
	X(PanelizationFailed, 2) \
	X(BaysOverlap, 3) \
	X(BaysIntersect, 4) \
	X(UnsupportedInstance, 5) \
	X(ColumnsUnderPurlin, 6) \
	X(BeamsInvalidSupports, 7) \
	X(InternalError, 8) \
	X(ErrorListError, 9) \
	X(Count, 10)

BF_DECLARE_REFLECTED_ENUM(EBFGravityTakeDownMessageCode, uint8, BF_ENUM_EBFGravityTakeDownMessageCode)
