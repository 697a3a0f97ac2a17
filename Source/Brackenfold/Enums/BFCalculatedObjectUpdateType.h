// EBFCalculatedObjectUpdateType: the kinds of calculated-object updates.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

// The only kind has value 0, so a zero-initialised update type already reads as
// CalculatedStructuralProductsByKeyplan.
#define BF_ENUM_EBFCalculatedObjectUpdateType(X) \
	X(CalculatedStructuralProductsByKeyplan, 0)

BF_DECLARE_REFLECTED_ENUM(EBFCalculatedObjectUpdateType, uint8, BF_ENUM_EBFCalculatedObjectUpdateType)
