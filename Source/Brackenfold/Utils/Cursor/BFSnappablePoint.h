// FBFSnappablePoint: a snap candidate at a point: a node, a midpoint, a perpendicular foot, ...
#pragma once

#include "Source/Brackenfold/Enums/BFSnappablePointType.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappableObject.h"

struct FBFSnappablePoint : public FBFSnappableObject
{
	EBFSnappablePointType PointType = EBFSnappablePointType::NormalPoint;
	// The point was found from the query's inference origin rather than from the cursor alone.
	bool bFromInferenceOrigin = false;
};
