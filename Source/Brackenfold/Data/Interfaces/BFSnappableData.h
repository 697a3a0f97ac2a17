// IBFSnappableData: the points and segments the cursor can snap to. The tools manager broadcasts the
// segment events when the cursor snaps to one of the object's segments and releases it.
#pragma once

#include "Platform/Object/Interface.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"

#include <vector>

struct FBFSnapQuery;
struct FBFSnappableLineSegment;
struct FBFSnappablePoint;

class UBFSnappableData : public UInterface
{
	DECLARE_CLASS(UBFSnappableData, UInterface)
};

class IBFSnappableData
{
	DECLARE_INTERFACE(IBFSnappableData, UBFSnappableData)

public:
	// Appends the object's snap points near the query's cursor point; whether the object handled
	// the query (for most objects: whether it added any).
	virtual bool GetSnappablePoints(std::vector<FBFSnappablePoint>& OutPoints, const FBFSnapQuery& Query) const
	{
		(void)OutPoints;
		(void)Query;
		return false;
	}
	// The same with the snap segments within the query's tolerance.
	virtual bool GetSnappableLineSegments(std::vector<FBFSnappableLineSegment>& OutSegments, const FBFSnapQuery& Query) const
	{
		(void)OutSegments;
		(void)Query;
		return false;
	}

	TBFNamedEvent<const FBFSnappableLineSegment&> OnUnsnappedFromLineSegment;
	TBFNamedEvent<const FBFSnappableLineSegment&> OnSnappedToLineSegment;
	// Made like the others; the snapping flow does not broadcast them.
	TBFNamedEvent<const FBFSnappableLineSegment&> OnUnsnappedFromLineSegmentEnd;
	TBFNamedEvent<const FBFSnappableLineSegment&> OnSnappedToLineSegmentEnd;
};
