// EBFCameraMode: how the viewport camera looks at the model. Max equals the last mode.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EBFCameraMode(X) \
	X(Perspective, 0) \
	X(Plan, 1) \
	X(Parallel, 2) \
	X(Max, 2)

BF_DECLARE_REFLECTED_ENUM(EBFCameraMode, uint8, BF_ENUM_EBFCameraMode)
