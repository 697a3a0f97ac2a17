// FBFTaggedPlanePoint: a plane point with an integer tag, as the measure tools keep their points.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Source/Brackenfold/Utils/Cursor/BFPlanePoint.h"

struct FBFTaggedPlanePoint : FBFPlanePoint
{
	int32 Tag = 0;

	FBFTaggedPlanePoint() = default;
	FBFTaggedPlanePoint(const FBFPlanePoint& Point, int32 InTag)
		: FBFPlanePoint(Point)
		, Tag(InTag)
	{
	}
};
