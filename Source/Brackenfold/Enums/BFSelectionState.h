// EBFSelectionState: the selection state of a key. Values up to UnselectedMaximum count as not selected, values from SelectedMinimum up as selected.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EBFSelectionState(X) \
	X(Unselected, 0) \
	X(Hovered, 1) \
	X(Selected, 2) \
	X(HoveredAndSelected, 3) \
	X(UnselectedMaximum, 1) \
	X(SelectedMinimum, 2)

BF_DECLARE_REFLECTED_ENUM(EBFSelectionState, int32, BF_ENUM_EBFSelectionState)
