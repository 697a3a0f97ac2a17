// FBFSelectionPlaneState: the plane the active tool works on, as the tools manager answers it for
// a cursor context: the mode and the elevation it implies (the focused level's bottom or top, or
// the custom plane's), none for Unset and Wysiwyg.
#pragma once

#include "Source/Brackenfold/Enums/BFSelectionPlaneMode.h"

#include <optional>

struct FBFSelectionPlaneState
{
	EBFSelectionPlaneMode Mode = EBFSelectionPlaneMode::Unset;
	std::optional<float> Elevation;
};
