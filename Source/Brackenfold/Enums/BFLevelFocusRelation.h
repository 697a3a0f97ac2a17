// EBFLevelFocusRelation: how a level of a placed building stands to the focused level of a focus
// chain, which decides what of the level snapping offers.
#pragma once

#include "Platform/Core/CoreTypes.h"

enum class EBFLevelFocusRelation : uint8
{
	None = 0,
	// No level is focused, but the level's building placement is.
	InFocusedBuilding = 1,
	Focused = 2,
	DirectlyBelowFocused = 3,
	BelowFocused = 4,
	DirectlyAboveFocused = 5,
	AboveFocused = 6,
};
