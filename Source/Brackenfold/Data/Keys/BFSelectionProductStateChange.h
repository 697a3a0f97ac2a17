// FBFSelectionProductStateChange: one change of a product instance's selection state. Plain bytes.
#pragma once

#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceKey.h"
#include "Source/Brackenfold/Enums/BFSelectionState.h"

struct FBFSelectionProductStateChange
{
	DECLARE_STRUCT(FBFSelectionProductStateChange)

	FBFProductInstanceKey Key;
	EBFSelectionState PreviousState = EBFSelectionState::Unselected;
	EBFSelectionState NewState = EBFSelectionState::Unselected;
};
