// FBFSelectionKeyStateChange: one change of a key's selection state, as the selection data reports it.
#pragma once

#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"
#include "Source/Brackenfold/Enums/BFSelectionState.h"

struct FBFSelectionKeyStateChange
{
	DECLARE_STRUCT(FBFSelectionKeyStateChange)

	FBFSelectionKey Key;
	EBFSelectionState PreviousState = EBFSelectionState::Unselected;
	EBFSelectionState NewState = EBFSelectionState::Unselected;
};
