/*
 * Answers snap queries from lists that a test fills beforehand. AddPoint and AddSegment append
 * records keyed to the object itself, and the two query methods append copies of those records to
 * the caller's output without filtering them by the query. The point query also stores the cursor
 * point it received, so a test can read back what the caller passed.
 */
#include "SnapTestObjects.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnapQuery.h"

IMPLEMENT_CLASS(USnapScriptedObject, "/Script/BrackenfoldTests")
{
	Class.Interface<IBFPlaceableData>();
	Class.Interface<IBFSnappableData>();
	Class.Interface<IBFSelectableData>();
}

IMPLEMENT_CLASS(USnapScriptedTool, "/Script/BrackenfoldTests")
{
}

bool USnapScriptedObject::GetSnappablePoints(std::vector<FBFSnappablePoint>& OutPoints, const FBFSnapQuery& Query) const
{
	LastQueryPoint = Query.CursorPoint.Point2D;
	OutPoints.insert(OutPoints.end(), Points.begin(), Points.end());
	return !Points.empty();
}

bool USnapScriptedObject::GetSnappableLineSegments(std::vector<FBFSnappableLineSegment>& OutSegments, const FBFSnapQuery& Query) const
{
	(void)Query;
	OutSegments.insert(OutSegments.end(), Segments.begin(), Segments.end());
	return !Segments.empty();
}

bool USnapScriptedObject::GetDependentKeys(const FBFSelectionKey& Key, std::vector<FBFSelectionKey>& OutKeys) const
{
	(void)Key;
	// An unset list returns false and leaves OutKeys untouched, while a set but empty list returns
	// true and empties OutKeys.
	if (!Dependent.has_value())
	{
		return false;
	}
	OutKeys = *Dependent;
	return true;
}

// The returned reference points into Points, so a later AddPoint may reallocate the vector and
// leave it dangling; finish changing one record before adding the next.
FBFSnappablePoint& USnapScriptedObject::AddPoint(const FVector2D& Location, EBFSnappablePointType Type, float DistanceSquared)
{
	FBFSnappablePoint& Point = Points.emplace_back();
	Point.Key.MainObject = this;
	Point.Key.KeyType = EBFSelectionKeyType::Point;
	Point.Location = Location;
	Point.PointType = Type;
	Point.DistanceSquared = DistanceSquared;
	return Point;
}

FBFSnappableLineSegment& USnapScriptedObject::AddSegment(const FVector2D& Start, const FVector2D& End)
{
	FBFSnappableLineSegment& Segment = Segments.emplace_back();
	Segment.Key.MainObject = this;
	Segment.Key.KeyType = EBFSelectionKeyType::LineSegment;
	Segment.Start = Start;
	Segment.End = End;
	return Segment;
}
