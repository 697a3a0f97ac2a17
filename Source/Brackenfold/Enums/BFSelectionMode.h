// EBFSelectionMode: how a pick changes the selection.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EBFSelectionMode(X) \
	X(Exclusive, 0) \
	X(Additive, 1) \
	X(Toggle, 2)

BF_DECLARE_REFLECTED_ENUM(EBFSelectionMode, uint8, BF_ENUM_EBFSelectionMode)
