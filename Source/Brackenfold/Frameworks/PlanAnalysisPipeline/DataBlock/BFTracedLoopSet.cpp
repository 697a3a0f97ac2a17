#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFTracedLoopSet.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFHalfEdgeSet.h"

void FBFTracedLoopSet::AddLoop(FBFPlanarEdgeLoop Loop, const FBFHalfEdgeSet& HalfEdges, const FPositionLookup& PositionOf)
{
	for (const FBFHalfEdgeKey& Key : Loop.Key.HalfEdges)
	{
		const FBFHalfEdge* Record = HalfEdges.Find(Key);
		Loop.Bounds += PositionOf(Record != nullptr ? Record->Origin : Key.GetTail());
	}
	Loops.Add(Loop);
	for (const FBFHalfEdgeKey& Key : Loop.Key.HalfEdges)
	{
		LoopByHalfEdge.Add(Key, Loop);
	}
}

void FBFTracedLoopSet::Reset()
{
	Loops.Empty();
	LoopByHalfEdge.Empty();
}
