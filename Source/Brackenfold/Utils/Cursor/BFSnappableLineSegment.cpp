/*
 * Takes both segments through their placements and hands the crossing test, with the filling of
 * OutPoint, to BFSnapUtils.
 */
#include "Source/Brackenfold/Utils/Cursor/BFSnappableLineSegment.h"

#include "Source/Brackenfold/Utils/Cursor/BFSnapUtils.h"

bool FBFSnappableLineSegment::IntersectWith(const FBFSnappableLineSegment& Other, FBFSnappablePoint& OutPoint) const
{
	return BFSnapUtils::IntersectOnCanvas(*this, BFSnapUtils::SegmentOnCanvas(*this), Other, BFSnapUtils::SegmentOnCanvas(Other), OutPoint);
}
