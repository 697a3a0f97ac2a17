// EBFOverlayUpdateType: what an overlay message does.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EBFOverlayUpdateType(X) \
	X(Add, 0) \
	X(Remove, 1) \
	X(Update, 2) \
	X(Focus, 3)

BF_DECLARE_REFLECTED_ENUM(EBFOverlayUpdateType, uint8, BF_ENUM_EBFOverlayUpdateType)
