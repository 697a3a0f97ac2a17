// EBFSelectionPlaneMode: which plane a selection is made on.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EBFSelectionPlaneMode(X) \
	X(Unset, 0) \
	X(Wysiwyg, 1) \
	X(LevelBottom, 2) \
	X(LevelTop, 3) \
	X(Custom, 4)

BF_DECLARE_REFLECTED_ENUM(EBFSelectionPlaneMode, uint8, BF_ENUM_EBFSelectionPlaneMode)
