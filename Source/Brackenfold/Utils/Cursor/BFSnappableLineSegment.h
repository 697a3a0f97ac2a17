// FBFSnappableLineSegment: a snap candidate on a segment, with the segment's two end points.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappableObject.h"

struct FBFSnappableLineSegment : public FBFSnappableObject
{
	FVector2D Start;
	FVector2D End;
};
