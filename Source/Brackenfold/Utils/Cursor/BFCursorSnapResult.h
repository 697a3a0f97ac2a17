// FBFCursorSnapResult: what the tools manager's snapping answers for a cursor context: the snapped
// point, when a candidate won.
#pragma once

#include "Source/Brackenfold/Utils/Cursor/BFPlanePoint.h"

#include <optional>

struct FBFCursorSnapResult
{
	std::optional<FBFPlanePoint> SnappedPoint;
};
