// EBFCanvasItemType: the kinds of items a canvas holds.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EBFCanvasItemType(X) \
	X(Polyline, 0)

BF_DECLARE_REFLECTED_ENUM(EBFCanvasItemType, uint8, BF_ENUM_EBFCanvasItemType)
