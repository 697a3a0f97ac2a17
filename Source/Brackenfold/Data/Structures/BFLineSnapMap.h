// FBFLineSnapMap: the line segments of one data object that the cursor is snapped to.
#pragma once

#include "Source/Brackenfold/Utils/Cursor/BFSnappableLineSegment.h"

#include <vector>

struct FBFLineSnapMap
{
	std::vector<FBFSnappableLineSegment> Segments;
};
