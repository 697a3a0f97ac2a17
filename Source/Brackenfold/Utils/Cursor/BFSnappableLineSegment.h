// FBFSnappableLineSegment: a snap candidate on a segment, with the segment's two end points in the
// local space of its placement.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappableObject.h"

struct FBFSnappablePoint;

struct FBFSnappableLineSegment : public FBFSnappableObject
{
	FVector2D Start;
	FVector2D End;

	// Where this segment and the other cross on the canvas (both taken through their placements,
	// ends included, nearly parallel ones never cross), as an intersection point keyed by this
	// segment, or by the other when only this one is out of focus. False, and OutPoint untouched,
	// when they do not cross.
	bool IntersectWith(const FBFSnappableLineSegment& Other, FBFSnappablePoint& OutPoint) const;
};
