// The face steps of the boolean engine on its GUID-keyed state: half-edges over the resolved vertex
// graph, their face loops, the connected pieces with their outer loops and the placing of a piece
// in the containment tree.
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFBooleanEngine.h"

#include "Platform/Core/Misc/AssertionMacros.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFPolygonBoolean.h"

#include <utility>

namespace
{
FBFHalfEdgeKey MakeKey(const FBFSnappedEdge& Edge, uint8 bFromA)
{
	return FBFHalfEdgeKey(FBFPlanEdge(Edge.GetA(), Edge.GetB()), bFromA);
}

// The half-edge that follows the one arriving at Head along Edge: the next edge of Head's angle
// order, leaving Head. Keys are built from the one stored orientation of each edge.
FBFHalfEdgeKey FindNextHalfEdge(const FBFBooleanEngineState& State, const FBFSnappedEdgeSet& Distinct, const FBFSnappedEdge& Edge,
	const FGuid& Head, uint8 bFromA)
{
	const FBFSnappedVertex* HeadNode = State.VertexGraph.FindVertex(Head);
	if (HeadNode == nullptr || HeadNode->SortedEdges.empty())
	{
		return MakeKey(Edge, bFromA ? 0 : 1);
	}
	const std::vector<FBFSnappedEdge>& Around = HeadNode->SortedEdges;
	std::size_t Found = Around.size();
	for (std::size_t Index = 0; Index < Around.size(); ++Index)
	{
		if (Around[Index].Edge.Equals(Edge.Edge))
		{
			Found = Index;
			break;
		}
	}
	const FBFSnappedEdge& Next = Around[Found == Around.size() ? 0 : (Found + 1) % Around.size()];
	const FBFSnappedEdge* Stored = Distinct.Find(Next);
	const FBFSnappedEdge& Oriented = Stored != nullptr ? *Stored : Next;
	return MakeKey(Oriented, Oriented.GetA() == Head ? 1 : 0);
}

bool AreHalfEdgesConsistent(const FBFHalfEdgeGraph& Graph)
{
	TSet<FBFHalfEdgeKey> NextKeys;
	NextKeys.Reserve(Graph.HalfEdges.Num());
	for (const auto& Pair : Graph.HalfEdges)
	{
		bool bNamedTwice = false;
		NextKeys.Add(Pair.Value.Next, &bNamedTwice);
		if (Pair.Value.Next == Pair.Key || !Graph.HalfEdges.Contains(Pair.Value.Next) || bNamedTwice)
		{
			return false;
		}
	}
	return true;
}

void FinishFace(const FBFBooleanEngineState& State, FBFLoopComponent& Face)
{
	float LargestArea = -1.0f;
	std::size_t OuterIndex = 0;
	for (std::size_t Index = 0; Index < Face.Loops.size(); ++Index)
	{
		FBFPlanarEdgeLoop& Loop = Face.Loops[Index];
		if (Loop.Area < 0.0f)
		{
			Loop.Area = BFPolygonBoolean::ComputeLoopArea(FBFBooleanEngine::GetLoopPoints(State, Loop));
		}
		if (Loop.Area > LargestArea)
		{
			LargestArea = Loop.Area;
			OuterIndex = Index;
		}
	}
	if (!Face.Loops.empty())
	{
		Face.Outer = Face.Loops[OuterIndex];
	}
	std::vector<FBFPlanarEdgeLoop> Bounded;
	Bounded.reserve(Face.Loops.size());
	Face.Bounds = FBox2D();
	for (FBFPlanarEdgeLoop& Loop : Face.Loops)
	{
		if (Loop.Key == Face.Outer.Key)
		{
			continue;
		}
		if (Loop.Bounds.bIsValid)
		{
			Face.Bounds += Loop.Bounds;
		}
		Bounded.push_back(std::move(Loop));
	}
	Face.Loops = std::move(Bounded);
	Face.bFinalized = true;
}

// One piece lies inside another when its box lies strictly inside the other's box and every tail
// vertex of its outer loop lies inside the other's outer loop.
bool IsPieceInside(const FBFBooleanEngineState& State, const FBFLoopComponent& Inner, const FBFLoopComponent& Outer,
	const std::vector<FVector2D>& OuterPoints)
{
	return BFPolygonBoolean::IsBoxStrictlyInside(Inner.Bounds, Outer.Bounds)
		&& BFPolygonBoolean::AllEdgesPassFilter(OuterPoints, Inner.Outer, State);
}
}

bool FBFBooleanEngine::BuildEdgeIndex(FBFBooleanEngineState& State)
{
	FBFSnappedEdgeSet Distinct;
	for (const auto& Pair : State.VertexGraph.Vertices)
	{
		for (const FBFSnappedEdge& Edge : Pair.Value.SortedEdges)
		{
			Distinct.FindOrAdd(Edge);
		}
	}
	FBFHalfEdgeGraph& Graph = State.HalfEdgeGraph;
	Graph.HalfEdges.Reserve(2 * Distinct.Num());
	for (const FBFSnappedEdge& Edge : Distinct)
	{
		for (const uint8 bFromA : {uint8(1), uint8(0)})
		{
			const FGuid& Head = bFromA ? Edge.GetB() : Edge.GetA();
			const FGuid& Tail = bFromA ? Edge.GetA() : Edge.GetB();
			Graph.AddEdge(MakeKey(Edge, bFromA), FBFHalfEdgeRecord{Tail, FindNextHalfEdge(State, Distinct, Edge, Head, bFromA)});
		}
	}
	// Without this every walk of LinkFaces could miss its start and never end.
	return CheckHalfEdgesConsistent(AreHalfEdgesConsistent(Graph), Graph.HalfEdges.Num());
}

bool FBFBooleanEngine::CheckHalfEdgesConsistent(bool bConsistent, int32 NumHalfEdges)
{
	return BF_ENSURE_MSGF(bConsistent, "Boolean engine: inconsistent half-edges (%d); the result is empty", NumHalfEdges);
}

bool FBFBooleanEngine::CheckFaceWalk(bool bCloses)
{
	return BF_ENSURE_MSGF(bCloses, "Boolean engine: a face walk does not close; the result is empty");
}

bool FBFBooleanEngine::LinkFaces(FBFBooleanEngineState& State)
{
	FBFHalfEdgeGraph& Graph = State.HalfEdgeGraph;
	const int32 NumHalfEdges = Graph.HalfEdges.Num();
	auto PositionOfTail = [&State](const FGuid& Tail) { return State.GetPoint(Tail); };
	std::vector<FBFHalfEdgeKey> Starts;
	Graph.HalfEdges.GetKeys(Starts);
	for (const FBFHalfEdgeKey& Start : Starts)
	{
		if (Graph.LoopOfHalfEdge.Contains(Start))
		{
			continue;
		}
		FBFPlanarEdgeLoop Loop;
		FBFHalfEdgeKey Current = Start;
		do
		{
			const FBFHalfEdgeRecord* Record = Graph.HalfEdges.Find(Current);
			if (!CheckFaceWalk(Record != nullptr && Loop.Num() < NumHalfEdges && !Graph.LoopOfHalfEdge.Contains(Current)))
			{
				return false;
			}
			Loop.Key.HalfEdges.push_back(Current);
			Current = Record->Next;
		} while (!(Current == Start));
		Graph.LinkFaceEdges(Loop, PositionOfTail);
	}
	return true;
}

void FBFBooleanEngine::ExtractFaces(FBFBooleanEngineState& State)
{
	FBFHalfEdgeGraph& Graph = State.HalfEdgeGraph;
	Graph.Faces.clear();
	Graph.PlacedLoops.Empty();
	for (auto It = Graph.FaceLoops.CreateConstIterator(); It; ++It)
	{
		if (Graph.IsLoopPlaced(It->Key))
		{
			continue;
		}
		FBFLoopComponent Face;
		for (const FSetElementId LoopId : Graph.GatherConnectedLoopIds(It.GetId()))
		{
			Face.Loops.push_back(Graph.FaceLoops[LoopId]);
		}
		FinishFace(State, Face);
		Graph.AddFace(Face);
	}
}

void FBFBooleanEngine::InsertIntoContainmentTree(FBFBooleanEngineState& State, const std::shared_ptr<FBFLoopComponentNode>& Node)
{
	const std::vector<FVector2D> NodePoints = GetLoopPoints(State, Node->Component.Outer);
	std::shared_ptr<FBFLoopComponentNode> Current = State.ContainmentRoot;
	while (true)
	{
		std::vector<std::shared_ptr<FBFLoopComponentNode>> Contained;
		std::shared_ptr<FBFLoopComponentNode> Containing;
		for (const std::shared_ptr<FBFLoopComponentNode>& Child : Current->Children)
		{
			if (IsPieceInside(State, Child->Component, Node->Component, NodePoints))
			{
				Contained.push_back(Child);
			}
			else if (IsPieceInside(State, Node->Component, Child->Component, GetLoopPoints(State, Child->Component.Outer)))
			{
				Containing = Child;
				break;
			}
		}
		if (Containing && Contained.empty())
		{
			Current = Containing;
			continue;
		}
		std::vector<std::shared_ptr<FBFLoopComponentNode>> Kept;
		Kept.reserve(Current->Children.size());
		std::size_t NextContained = 0;
		for (std::shared_ptr<FBFLoopComponentNode>& Child : Current->Children)
		{
			if (NextContained < Contained.size() && Child == Contained[NextContained])
			{
				++NextContained;
				Child->Parent = Node;
				Node->Children.push_back(std::move(Child));
			}
			else
			{
				Kept.push_back(std::move(Child));
			}
		}
		Current->Children = std::move(Kept);
		const std::shared_ptr<FBFLoopComponentNode>& Parent = Containing ? Containing : Current;
		Node->Parent = Parent;
		Parent->Children.push_back(Node);
		return;
	}
}
