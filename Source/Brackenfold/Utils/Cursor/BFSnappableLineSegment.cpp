#include "Source/Brackenfold/Utils/Cursor/BFSnappableLineSegment.h"

#include "Source/Brackenfold/Utils/BFPlacementUtils.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappablePoint.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

bool FBFSnappableLineSegment::IntersectWith(const FBFSnappableLineSegment& Other, FBFSnappablePoint& OutPoint) const
{
	using BFPlacementUtils::PlacementToCanvas;
	FVector2D Crossing;
	if (!BFUtils2D::IntersectSegments(PlacementToCanvas(Key.ParentHierarchy, Start), PlacementToCanvas(Key.ParentHierarchy, End),
			PlacementToCanvas(Other.Key.ParentHierarchy, Other.Start), PlacementToCanvas(Other.Key.ParentHierarchy, Other.End), Crossing,
			/*Margin=*/0.0f))
	{
		return false;
	}
	const FBFSnappableLineSegment& Chosen = bOutOfFocus && !Other.bOutOfFocus ? Other : *this;
	OutPoint.Key = Chosen.Key;
	OutPoint.Key.KeyType = EBFSelectionKeyType::Point;
	OutPoint.bOutOfFocus = bOutOfFocus || Other.bOutOfFocus;
	OutPoint.Location = BFPlacementUtils::CanvasToPlacement(Chosen.Key.ParentHierarchy, Crossing);
	OutPoint.PointType = EBFSnappablePointType::IntersectionPoint;
	return true;
}
