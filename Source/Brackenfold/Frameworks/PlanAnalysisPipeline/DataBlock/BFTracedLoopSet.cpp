#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFTracedLoopSet.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFHalfEdgeSet.h"

#include <utility>

void FBFTracedLoopSet::AddLoop(FBFPlanarEdgeLoop Loop, const FBFHalfEdgeSet& HalfEdges, const FPositionLookup& PositionOf)
{
	for (const FBFHalfEdgeKey& Key : Loop.Key.HalfEdges)
	{
		const FBFHalfEdge* Record = HalfEdges.Find(Key);
		Loop.Bounds += PositionOf(Record != nullptr ? Record->Origin : Key.GetTail());
	}
	AddBoundedLoop(std::move(Loop));
}

void FBFTracedLoopSet::AddBoundedLoop(FBFPlanarEdgeLoop Loop)
{
	const FSetElementId Id = Loops.Add(std::move(Loop));
	for (const FBFHalfEdgeKey& Key : Loops[Id].Key.HalfEdges)
	{
		LoopByHalfEdge.Add(Key, Id);
	}
}

const FBFPlanarEdgeLoop* FBFTracedLoopSet::FindLoop(const FBFHalfEdgeKey& HalfEdge) const
{
	const FSetElementId* Id = LoopByHalfEdge.Find(HalfEdge);
	return Id != nullptr ? &Loops[*Id] : nullptr;
}

void FBFTracedLoopSet::Reset()
{
	Loops.Empty();
	LoopByHalfEdge.Empty();
}
