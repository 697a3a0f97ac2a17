// FBFSnapPlaneContext: the planes one snap evaluation searches and the level heights its plumb-bob
// lines use, built by the tools manager from the cursor, the focus and the active tool. Heights are
// -1 when there is no such level.
#pragma once

#include "Source/Brackenfold/Enums/BFSelectionPlaneMode.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnapOrigin.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnapPlane.h"

#include <optional>
#include <vector>

struct FBFSnapPlaneContext
{
	// The tip of the focus chain is a level.
	bool bLevelFocused = false;
	std::vector<FBFSnapPlane> Planes;
	EBFSelectionPlaneMode PlaneMode = EBFSelectionPlaneMode::Wysiwyg;
	bool bSkipPlaneFilter = false;
	float LevelTop = -1.0f;
	float LevelBottom = -1.0f;
	// Plumb-bob lines are drawn at the cursor even without a snap.
	int32 bAlwaysDrawPlumbBob = 0;
	float ReferenceBelowBottom = -1.0f;
	float ReferenceAboveTop = -1.0f;
	std::optional<FBFSnapOrigin> SnapOrigin;
	std::optional<float> LengthStep;

	// The height the cursor moves to before snapping: the focused level's bottom or top, or the
	// custom plane's, by the plane mode; none without a focused level or for other modes.
	std::optional<float> GetTargetHeight() const;
};
