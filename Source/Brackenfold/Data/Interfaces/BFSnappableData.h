// IBFSnappableData: the points and segments the cursor can snap to. The tools manager broadcasts the
// segment events when the cursor snaps to one of the object's segments and releases it.
#pragma once

#include "Platform/Object/Interface.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"

#include <vector>

struct FBFSnappableLineSegment;
struct FBFSnappablePoint;
struct FBFSnappingQuery;

class UBFSnappableData : public UInterface
{
	DECLARE_CLASS(UBFSnappableData, UInterface)
};

class IBFSnappableData
{
	DECLARE_INTERFACE(IBFSnappableData, UBFSnappableData)

public:
	virtual void GetSnappablePoints(std::vector<FBFSnappablePoint>& OutPoints, const FBFSnappingQuery& Query) const
	{
		(void)OutPoints;
		(void)Query;
	}
	virtual void GetSnappableLineSegments(std::vector<FBFSnappableLineSegment>& OutSegments, const FBFSnappingQuery& Query) const
	{
		(void)OutSegments;
		(void)Query;
	}

	TBFNamedEvent<const FBFSnappableLineSegment&> OnUnsnappedFromLineSegment;
	TBFNamedEvent<const FBFSnappableLineSegment&> OnSnappedToLineSegment;
	// Made like the others; the snapping flow does not broadcast them.
	TBFNamedEvent<const FBFSnappableLineSegment&> OnUnsnappedFromLineSegmentEnd;
	TBFNamedEvent<const FBFSnappableLineSegment&> OnSnappedToLineSegmentEnd;
};
