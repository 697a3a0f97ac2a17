// FBFSnapOrigin: where the active tool measures from (its last placed point), and whether the
// cursor always snaps to whole length steps from it.
#pragma once

#include "Source/Brackenfold/Utils/Cursor/BFPlanePoint.h"

struct FBFSnapOrigin
{
	FBFPlanePoint Point;
	bool bAlwaysLengthSnap = false;
};
