// EBFOverlayDrawingFlags: a bit set: where an overlay is drawn.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EBFOverlayDrawingFlags(X) \
	X(None, 0) \
	X(TopOfLevel, 1)

BF_DECLARE_REFLECTED_ENUM(EBFOverlayDrawingFlags, uint8, BF_ENUM_EBFOverlayDrawingFlags)
ENUM_CLASS_FLAGS(EBFOverlayDrawingFlags)
