// The two state-change records, registered without reflected fields, and the selected-status test.
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKeyStateChange.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionProductStateChange.h"

#include <algorithm>

namespace
{
// Relies on the enum's order: each state at or above SelectedMinimum counts as selected.
bool IsSelected(EBFSelectionState State)
{
	return static_cast<int32>(State) >= static_cast<int32>(EBFSelectionState::SelectedMinimum);
}
}

// Moving between two states on the same side of the threshold, such as from one selected state to
// another, gives false.
bool FBFSelectionKeyStateChange::TogglesSelectedStatus() const
{
	return IsSelected(PreviousState) != IsSelected(NewState);
}

// The result points into the caller's array and holds only as long as that array does; an empty
// batch gives null.
const FBFSelectionKeyStateChange* FBFSelectionKeyStateChange::FindFirstSelectedStatusChange(std::span<const FBFSelectionKeyStateChange> Changes)
{
	const auto Found = std::find_if(Changes.begin(), Changes.end(), [](const FBFSelectionKeyStateChange& Change) { return Change.TogglesSelectedStatus(); });
	return Found != Changes.end() ? &*Found : nullptr;
}

IMPLEMENT_STRUCT(FBFSelectionKeyStateChange, "/Script/Brackenfold")
{
}

IMPLEMENT_STRUCT(FBFSelectionProductStateChange, "/Script/Brackenfold")
{
}
