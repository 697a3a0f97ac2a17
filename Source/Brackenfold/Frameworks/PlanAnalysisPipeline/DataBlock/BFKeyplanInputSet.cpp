#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanInputSet.h"

void FBFKeyplanInputSet::Reset()
{
	Graph.Reset();
	Segments.Empty();
	SegmentHashes.Empty();
	SegmentsByNode.Empty();
	IntersectingNodes.Empty();
	Intersections.clear();
}

void FBFKeyplanInputSet::AddSegment(const FBFPlanSegment& Segment)
{
	Segments.Add(Segment);
	SegmentsByNode.FindOrAdd(Segment.NodeA).Add(Segment);
	SegmentsByNode.FindOrAdd(Segment.NodeB).Add(Segment);
	SegmentHashes.Add(BFHash::GetUnorderedGuidPairHash(Segment.NodeA, Segment.NodeB));
}
