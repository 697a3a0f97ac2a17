#include "Source/Brackenfold/Actors/DataViz/BFSegmentGroup.h"

FBFSegmentGroup FBFSegmentGroup::FromSegments(const std::vector<FBFKeyedLineSegment>& InSegments, uint8 InSides, float Thickness)
{
	FBFSegmentGroup Group;
	Group.Sides = InSides;
	Group.Segments.reserve(InSegments.size());
	for (const FBFKeyedLineSegment& Segment : InSegments)
	{
		Group.Segments.push_back({Segment, Thickness});
	}
	return Group;
}
