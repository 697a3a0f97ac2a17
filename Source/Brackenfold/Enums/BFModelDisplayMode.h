// EBFModelDisplayMode: how the model is drawn. Max is one past the last mode.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EBFModelDisplayMode(X) \
	X(Analytical, 0) \
	X(Realistic, 1) \
	X(Max, 2)

BF_DECLARE_REFLECTED_ENUM(EBFModelDisplayMode, uint8, BF_ENUM_EBFModelDisplayMode)
