// FBFPointSnapMap: the points of one data object that the cursor is snapped to.
#pragma once

#include "Source/Brackenfold/Utils/Cursor/BFSnappablePoint.h"

#include <vector>

struct FBFPointSnapMap
{
	std::vector<FBFSnappablePoint> Points;
};
