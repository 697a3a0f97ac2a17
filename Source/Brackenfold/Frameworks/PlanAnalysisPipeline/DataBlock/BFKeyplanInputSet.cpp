/*
 * Fills, empties and searches one run's segments. Segments tells A-B from B-A while SegmentHashes
 * does not, so the two directions are two segments sharing one hash.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanInputSet.h"

void FBFKeyplanInputSet::Reset()
{
	Graph.Reset();
	Segments.Empty();
	SegmentHashes.Empty();
	IntersectingNodes.Empty();
	Intersections.clear();
}

void FBFKeyplanInputSet::AddSegment(const FBFPlanSegment& Segment)
{
	Segments.Add(Segment);
	SegmentHashes.Add(BFHash::GetUnorderedGuidPairHash(Segment.NodeA, Segment.NodeB));
}

FBFPlanSegmentSet FBFKeyplanInputSet::CollectSegmentsAtNode(const FGuid& Node) const
{
	FBFPlanSegmentSet Result;
	for (const FBFPlanSegment& Segment : Segments)
	{
		// A segment with Node at both ends is added once.
		if (Segment.NodeA == Node || Segment.NodeB == Node)
		{
			Result.Add(Segment);
		}
	}
	return Result;
}
