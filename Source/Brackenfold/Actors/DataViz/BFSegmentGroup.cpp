/*
 * Builds segment groups. One factory pairs every given segment with a single thickness; the other
 * collects an object's spatial segments and hands them to the first with the centre side and
 * thickness 0.
 */
#include "Source/Brackenfold/Actors/DataViz/BFSegmentGroup.h"

#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialData.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"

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

FBFSegmentGroup FBFSegmentGroup::CentreOfSpatialSegments(UObject* Shown)
{
	std::vector<FBFKeyedLineSegment> Segments;
	// An object that fails the cast leaves the list empty, so the caller still gets a group, with
	// Centre set and no segments.
	if (IBFHasSpatialData* SpatialData = Cast<IBFHasSpatialData>(Shown))
	{
		for (const BFSpatialGraph::FSegmentRecord& Record : BFSpatialGraph::GatherSegments(SpatialData, -1, ~0ull))
		{
			Segments.push_back(FBFKeyedLineSegment::FromNodes(Record.First, Record.Second));
		}
	}
	return FromSegments(Segments, BFSegmentSides::Centre, 0.0f);
}
