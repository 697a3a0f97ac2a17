/*
 * Stores half-edges and the loops they form, then finds connected pieces by walking between loops.
 * AddEdge fills the pair index and LinkFaceEdges gives each half-edge its loop id; the walks need
 * both, going from a loop's vertex pairs to the half-edges there and on to their loops. A
 * half-edge not yet linked leads nowhere, so linking comes before gathering.
 */
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFHalfEdgeGraph.h"

void FBFHalfEdgeGraph::AddEdge(const FBFHalfEdgeKey& Key, const FBFHalfEdgeRecord& Record)
{
	HalfEdges.Add(Key, Record);
	PairIndex.FindOrAdd(Key.Edge.GetVertexPair()).push_back(Key);
	Keys.Add(Key);
}

FSetElementId FBFHalfEdgeGraph::LinkFaceEdges(FBFPlanarEdgeLoop& Loop, const FPositionFunction& PositionOfTail)
{
	// Bounds must be complete before the loop is added, because the set keeps its own copy. A
	// half-edge without a record falls back on the tail in its key.
	for (const FBFHalfEdgeKey& Key : Loop.Key.HalfEdges)
	{
		const FBFHalfEdgeRecord* Record = HalfEdges.Find(Key);
		Loop.Bounds += PositionOfTail(Record != nullptr ? Record->Tail : Key.GetTail());
	}
	const FSetElementId LoopId = FaceLoops.Add(Loop);
	for (const FBFHalfEdgeKey& Key : Loop.Key.HalfEdges)
	{
		LoopOfHalfEdge.Add(Key, LoopId);
	}
	return LoopId;
}

void FBFHalfEdgeGraph::AddFace(const FBFLoopComponent& Face)
{
	Faces.push_back(Face);
	for (const FBFPlanarEdgeLoop& Loop : Face.Loops)
	{
		PlacedLoops.Add(Loop.Key);
	}
	PlacedLoops.Add(Face.Outer.Key);
}

template <typename VisitorType>
void FBFHalfEdgeGraph::ForEachNeighbourLoop(const FBFPlanarEdgeLoop& Loop, VisitorType&& Visit) const
{
	for (const FBFHalfEdgeKey& Key : Loop.Key.HalfEdges)
	{
		const std::vector<FBFHalfEdgeKey>* Between = PairIndex.Find(Key.Edge.GetVertexPair());
		if (Between == nullptr)
		{
			continue;
		}
		// The list includes the loop's own half-edge, so a linked loop is reported to itself, and
		// a neighbour sharing several edges is reported several times. Visitors have to filter
		// repeats.
		for (const FBFHalfEdgeKey& Other : *Between)
		{
			if (const FSetElementId* LoopId = LoopOfHalfEdge.Find(Other))
			{
				Visit(*LoopId);
			}
		}
	}
}

// Members are visited once each, in the order they joined: a member seen again in a later round adds
// nothing new, so the rounds give the same set, in the same order, as this single pass.
std::vector<FSetElementId> FBFHalfEdgeGraph::GatherConnectedLoopIds(FSetElementId StartLoop) const
{
	std::vector<FSetElementId> Members;
	if (!FaceLoops.IsValidId(StartLoop))
	{
		return Members;
	}
	TSet<int32> Seen;
	Members.push_back(StartLoop);
	Seen.Add(StartLoop.AsInteger());
	// Members is both result and work queue. It grows during the walk, so it is read by index;
	// iterators would not survive a reallocation. If loop 0 meets 2 and 2 meets 1, it grows from 0
	// to 0, 2 to 0, 2, 1.
	for (std::size_t Next = 0; Next < Members.size(); ++Next)
	{
		ForEachNeighbourLoop(FaceLoops[Members[Next]], [&](FSetElementId LoopId) {
			bool bAlreadyIn = false;
			Seen.Add(LoopId.AsInteger(), &bAlreadyIn);
			if (!bAlreadyIn)
			{
				Members.push_back(LoopId);
			}
		});
	}
	return Members;
}

void FBFHalfEdgeGraph::GatherConnectedLoops(FBFPlanarEdgeLoopSet& Loops) const
{
	std::vector<const FBFPlanarEdgeLoop*> Members;
	for (const FBFPlanarEdgeLoop& Loop : Loops)
	{
		Members.push_back(&Loop);
	}
	// New loops wait here until the walk ends, because Members points at elements of Loops and
	// inserting could move them.
	std::vector<FBFPlanarEdgeLoop> Added;
	// Loops are recognised by key, not id, as a loop passed in may have no id in FaceLoops.
	TSet<FBFEdgeLoopKey> Known;
	for (const FBFPlanarEdgeLoop& Loop : Loops)
	{
		Known.Add(Loop.Key);
	}
	// Loops of the set that are not face loops still lead to their neighbours through the pair index.
	std::vector<FSetElementId> Queue;
	auto VisitLoop = [&](FSetElementId LoopId) {
		const FBFPlanarEdgeLoop& Found = FaceLoops[LoopId];
		bool bAlreadyIn = false;
		Known.Add(Found.Key, &bAlreadyIn);
		if (!bAlreadyIn)
		{
			Added.push_back(Found);
			Queue.push_back(LoopId);
		}
	};
	for (const FBFPlanarEdgeLoop* Member : Members)
	{
		ForEachNeighbourLoop(*Member, VisitLoop);
	}
	for (std::size_t Next = 0; Next < Queue.size(); ++Next)
	{
		ForEachNeighbourLoop(FaceLoops[Queue[Next]], VisitLoop);
	}
	for (FBFPlanarEdgeLoop& Loop : Added)
	{
		Loops.Add(std::move(Loop));
	}
}

const FBFPlanarEdgeLoop* FBFHalfEdgeGraph::FindLoopOfHalfEdge(const FBFHalfEdgeKey& Key) const
{
	const FSetElementId* LoopId = LoopOfHalfEdge.Find(Key);
	// The pointer leads into FaceLoops, so it should not be held across changes to that set.
	return LoopId == nullptr ? nullptr : &FaceLoops[*LoopId];
}

void FBFHalfEdgeGraph::Reset()
{
	HalfEdges.Empty();
	PairIndex.Empty();
	Keys.Empty();
	FaceLoops.Empty();
	LoopOfHalfEdge.Empty();
	Faces.clear();
	PlacedLoops.Empty();
}
