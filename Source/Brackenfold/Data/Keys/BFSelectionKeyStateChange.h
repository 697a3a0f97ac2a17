// FBFSelectionKeyStateChange: one change of a key's selection state, as the selection data reports it.
// A change toggles the selected status when exactly one of its two states is selected
// (SelectedMinimum or above); hovering alone never does.
#pragma once

#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"
#include "Source/Brackenfold/Enums/BFSelectionState.h"

#include <span>

struct FBFSelectionKeyStateChange
{
	DECLARE_STRUCT(FBFSelectionKeyStateChange)

	FBFSelectionKey Key;
	EBFSelectionState PreviousState = EBFSelectionState::Unselected;
	EBFSelectionState NewState = EBFSelectionState::Unselected;

	[[nodiscard]] bool TogglesSelectedStatus() const;
	// The first change of the batch that toggles the selected status; null when none does.
	[[nodiscard]] static const FBFSelectionKeyStateChange* FindFirstSelectedStatusChange(std::span<const FBFSelectionKeyStateChange> Changes);
};
