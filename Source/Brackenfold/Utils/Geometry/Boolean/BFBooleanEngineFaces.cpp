// The face phases of the boolean engine: half-edges over the resolved vertex graph, their face
// loops, the connected pieces with their outer loops, the containment tree and the result polygons.
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFBooleanEngine.h"

#include "Platform/Core/Misc/AssertionMacros.h"
#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFPolygonBoolean.h"

#include <cmath>
#include <utility>

namespace
{
using FEdge = FBFBooleanArena::FEdge;

// Seeds of the result GUIDs, one per collection mode.
constexpr uint32 OuterBoundarySeed = 1;
constexpr uint32 FaceSeed = 2;

// The half-edge that follows the one arriving at Head along distinct edge D: the next edge of
// Head's angle order (after D's position there, or the first when Head does not hold D), leaving
// Head.
int32 FindNextHalfEdge(const FBFBooleanArena& Arena, int32 Head, int32 Position, int32 HalfEdge)
{
	// A head without edges offers nothing to turn to, so the walk goes back along the same edge.
	// The lowest bit tells the two directions apart: 6 is followed by 7, and 7 by 6.
	if (!Arena.HasNode(Head) || Arena.Nodes[static_cast<std::size_t>(Head)].Sorted.empty())
	{
		return HalfEdge ^ 1;
	}
	const std::vector<int32>& Around = Arena.Nodes[static_cast<std::size_t>(Head)].SortedDistinct;
	const std::size_t After = static_cast<std::size_t>(Position) + 1;
	// Wraps from the last edge to the first: with Around {4, 7, 2} and Position 2, After equals
	// the size, so edge 4 comes next, as half-edge 8 when Head is its A and as 9 otherwise. An
	// edge alone at its node follows itself, which turns the walk back.
	const int32 NextEdge = Around[Position == INDEX_NONE || After == Around.size() ? 0 : After];
	return 2 * NextEdge + (Arena.Distinct[static_cast<std::size_t>(NextEdge)].A == Head ? 0 : 1);
}

bool SameUnordered(const FEdge& X, const FEdge& Y)
{
	return (X.A == Y.A && X.B == Y.B) || (X.A == Y.B && X.B == Y.A);
}

// Every node's edges end at the node, each pair once, so a pair is held at most once by each of
// its two ends' nodes and by no other.
bool EdgesEndAtTheirNodes(const FBFBooleanArena& Arena)
{
	for (int32 Slot = 0; Slot < Arena.NodeOrder.NumSlots(); ++Slot)
	{
		if (!Arena.NodeOrder.IsUsed(Slot))
		{
			continue;
		}
		const int32 Vertex = Arena.NodeOrder[Slot];
		const std::vector<FEdge>& Sorted = Arena.Nodes[static_cast<std::size_t>(Vertex)].Sorted;
		for (std::size_t Index = 0; Index < Sorted.size(); ++Index)
		{
			if (Sorted[Index].A != Vertex && Sorted[Index].B != Vertex)
			{
				return false;
			}
			for (std::size_t Before = 0; Before < Index; ++Before)
			{
				if (SameUnordered(Sorted[Before], Sorted[Index]))
				{
					return false;
				}
			}
		}
	}
	return true;
}

// The distinct edge of a node's edge: the one made where the pair was first met in node order.
// With edges ending at their nodes, that is the other end's node when it comes earlier and holds
// the pair; otherwise any node may have met it first, and a map of pairs answers.
int32 FindOrAddDistinct(FBFBooleanArena& Arena, int32 Slot, int32 Vertex, const FEdge& Edge, bool bEdgesEndAtNodes)
{
	const int32 New = static_cast<int32>(Arena.Distinct.size());
	int32 D = INDEX_NONE;
	if (!bEdgesEndAtNodes)
	{
		D = Arena.DistinctOfPair.FindOrAdd(FBFIndexHashMap::PackUnorderedPair(Edge.A, Edge.B), New);
	}
	else
	{
		const int32 Other = Edge.A == Vertex ? Edge.B : Edge.A;
		const FBFBooleanArena::FNode& OtherNode = Arena.Nodes[static_cast<std::size_t>(Other)];
		// An earlier slot means BuildEdgeIndex has finished that node, so its SortedDistinct is
		// complete and parallel to Sorted. A later node is not filled yet; it looks this edge up
		// when its own turn comes.
		if (OtherNode.OrderSlot != INDEX_NONE && OtherNode.OrderSlot < Slot)
		{
			for (std::size_t Index = 0; Index < OtherNode.Sorted.size() && D == INDEX_NONE; ++Index)
			{
				if (SameUnordered(OtherNode.Sorted[Index], Edge))
				{
					D = OtherNode.SortedDistinct[Index];
				}
			}
		}
		if (D == INDEX_NONE)
		{
			D = New;
		}
	}
	if (D == New)
	{
		// The copy met first fixes the direction: half-edge 2 d runs from this A to this B even if
		// the other node holds the pair reversed.
		Arena.Distinct.push_back(Edge);
		Arena.PositionAtA.push_back(INDEX_NONE);
		Arena.PositionAtB.push_back(INDEX_NONE);
	}
	return D;
}

bool CheckHalfEdgesConsistent(bool bConsistent, int32 NumHalfEdges)
{
	return BF_ENSURE_MSGF(bConsistent, "Boolean engine: inconsistent half-edges (%d); the result is empty", NumHalfEdges);
}

bool CheckFaceWalk(bool bCloses)
{
	return BF_ENSURE_MSGF(bCloses, "Boolean engine: a face walk does not close; the result is empty");
}

float LoopArea(FBFBooleanArena& Arena, int32 Loop)
{
	float& Area = Arena.LoopAreas[static_cast<std::size_t>(Loop)];
	// A negative area marks a loop not yet measured. Measuring overwrites PointScratch.
	if (Area < 0.0f)
	{
		FBFBooleanEngine::GetLoopPoints(Arena, Loop, Arena.PointScratch);
		Area = BFPolygonBoolean::ComputeLoopArea(Arena.PointScratch);
	}
	return Area;
}

// Every loop that shares an edge with a loop already gathered, from one loop: its piece.
void GatherConnectedLoops(const FBFBooleanArena& Arena, int32 Start, std::vector<int32>& Members, std::vector<uint8>& Seen)
{
	Members.clear();
	Members.push_back(Start);
	Seen[static_cast<std::size_t>(Start)] = 1;
	// Members is both result and queue: it grows while it is walked, hence an index instead of
	// iterators, which push_back could invalidate. Its order becomes the order of the piece's
	// loops in FaceLoops.
	for (std::size_t Next = 0; Next < Members.size(); ++Next)
	{
		const int32 Loop = Members[Next];
		const int32* HalfEdges = Arena.LoopBegin(Loop);
		for (int32 Position = 0; Position < Arena.LoopSize(Loop); ++Position)
		{
			// Clearing the lowest bit gives the even half-edge of the pair, so 7 leads to a look
			// at 6 and 7. One of them is in Loop itself, already seen; the other may lead to the
			// loop across the edge.
			const int32 Side1 = HalfEdges[Position] & ~1;
			for (const int32 HalfEdge : {Side1, Side1 + 1})
			{
				const int32 Neighbour = Arena.LoopOf[static_cast<std::size_t>(HalfEdge)];
				if (Neighbour != INDEX_NONE && Seen[static_cast<std::size_t>(Neighbour)] == 0)
				{
					Seen[static_cast<std::size_t>(Neighbour)] = 1;
					Members.push_back(Neighbour);
				}
			}
		}
	}
}

// Every tail vertex of the loop lies inside the polygon of the container's points.
bool AllTailsInside(const FBFBooleanArena& Arena, const std::vector<FVector2D>& ContainerPoints, int32 Loop)
{
	return BFPolygonBoolean::AreAllInside(ContainerPoints, Arena.LoopTailsOf(Loop), Arena.Positions);
}

// One piece lies inside another when its box lies strictly inside the other's box and every tail
// vertex of its outer loop lies inside the other's outer loop.
bool IsPieceInside(const FBFBooleanArena& Arena, int32 InnerFace, int32 OuterFace, std::vector<FVector2D>& OuterPoints, bool& bPointsKnown)
{
	const FBFBooleanArena::FFace& Inner = Arena.Faces[static_cast<std::size_t>(InnerFace)];
	const FBFBooleanArena::FFace& Outer = Arena.Faces[static_cast<std::size_t>(OuterFace)];
	if (!BFPolygonBoolean::IsBoxStrictlyInside(Inner.Bounds, Outer.Bounds))
	{
		return false;
	}
	// The points are read only after a box test has passed and are kept by the caller, who must
	// clear the flag whenever OuterFace changes.
	if (!bPointsKnown)
	{
		FBFBooleanEngine::GetLoopPoints(Arena, Outer.Outer, OuterPoints);
		bPointsKnown = true;
	}
	return AllTailsInside(Arena, OuterPoints, Inner.Outer);
}

std::vector<FGuid> TailGuids(const FBFBooleanArena& Arena, int32 Loop)
{
	std::vector<FGuid> Tails;
	Tails.reserve(static_cast<std::size_t>(Arena.LoopSize(Loop)));
	for (const int32 Tail : Arena.LoopTailsOf(Loop))
	{
		Tails.push_back(Arena.Guids[static_cast<std::size_t>(Tail)]);
	}
	return Tails;
}

// A polygon from a loop's tail positions (Points): cleaned, wound not counter-clockwise; none when
// cleaning leaves 2 points or fewer.
bool MakeLoopPolygon(FBFBooleanArena& Arena, int32 Loop, std::vector<FVector2D> Points, uint32 Seed, FBFPolygon2D& OutPolygon)
{
	OutPolygon = FBFPolygon2D(std::vector<std::vector<FVector2D>>{std::move(Points)});
	if (OutPolygon.Points.size() <= 2)
	{
		return false;
	}
	// The id comes from the loop's vertex GUIDs, not from the cleaned points, so vertices dropped
	// by cleaning still count. The seed keeps an outer boundary and a face over the same vertices
	// from being mixed with the same value.
	OutPolygon.Guid = FBFGuidUtils::MixSeed(FBFGuidUtils::CombineAll(TailGuids(Arena, Loop)), Seed);
	return true;
}

void ListPiecesInPreOrder(const FBFBooleanArena& Arena, std::vector<int32>& Listed)
{
	Listed.clear();
	// Roots and children are pushed in reverse because the stack is taken from the back. With
	// roots {0, 2} and 1 below 0, Pending goes from {2, 0} to {2, 1} to {2}, which lists 0, 1, 2:
	// a piece before those it encloses.
	std::vector<int32> Pending(Arena.RootChildren.rbegin(), Arena.RootChildren.rend());
	while (!Pending.empty())
	{
		const int32 Face = Pending.back();
		Pending.pop_back();
		Listed.push_back(Face);
		const std::vector<int32>& Children = Arena.Tree[static_cast<std::size_t>(Face)].Children;
		Pending.insert(Pending.end(), Children.rbegin(), Children.rend());
	}
}
}

void FBFBooleanEngine::GetLoopPoints(const FBFBooleanArena& Arena, int32 Loop, std::vector<FVector2D>& Out)
{
	Out.clear();
	for (const int32 Tail : Arena.LoopTailsOf(Loop))
	{
		Out.push_back(Arena.PositionOf(Tail));
	}
}

bool FBFBooleanEngine::BuildEdgeIndex(FBFBooleanArena& Arena)
{
	// A single node with a foreign or repeated edge switches the whole graph to the pair map,
	// since a search of the other end's node could then miss a pair met earlier.
	const bool bEdgesEndAtNodes = EdgesEndAtTheirNodes(Arena);
	for (int32 Slot = 0; Slot < Arena.NodeOrder.NumSlots(); ++Slot)
	{
		if (!Arena.NodeOrder.IsUsed(Slot))
		{
			continue;
		}
		const int32 Vertex = Arena.NodeOrder[Slot];
		FBFBooleanArena::FNode& Node = Arena.Nodes[static_cast<std::size_t>(Vertex)];
		Node.SortedDistinct.clear();
		for (std::size_t Position = 0; Position < Node.Sorted.size(); ++Position)
		{
			const int32 D = FindOrAddDistinct(Arena, Slot, Vertex, Node.Sorted[Position], bEdgesEndAtNodes);
			Node.SortedDistinct.push_back(D);
			// The first place a node holds the edge, as a search of its order would find it.
			const FEdge& Edge = Arena.Distinct[static_cast<std::size_t>(D)];
			// Taken only after FindOrAddDistinct, which may grow these arrays and move their
			// elements.
			int32& AtA = Arena.PositionAtA[static_cast<std::size_t>(D)];
			int32& AtB = Arena.PositionAtB[static_cast<std::size_t>(D)];
			if (Edge.A == Vertex && AtA == INDEX_NONE)
			{
				AtA = static_cast<int32>(Position);
			}
			if (Edge.B == Vertex && AtB == INDEX_NONE)
			{
				AtB = static_cast<int32>(Position);
			}
		}
	}
	const int32 NumHalfEdges = 2 * static_cast<int32>(Arena.Distinct.size());
	Arena.Next.resize(static_cast<std::size_t>(NumHalfEdges));
	// Needs every node's SortedDistinct and both positions of every edge, so it cannot be merged
	// into the loop above. Half-edge 2 d arrives at B and 2 d + 1 at A.
	for (int32 D = 0; D < NumHalfEdges / 2; ++D)
	{
		const FEdge& Edge = Arena.Distinct[static_cast<std::size_t>(D)];
		Arena.Next[static_cast<std::size_t>(2 * D)] = FindNextHalfEdge(Arena, Edge.B, Arena.PositionAtB[static_cast<std::size_t>(D)], 2 * D);
		Arena.Next[static_cast<std::size_t>(2 * D + 1)] = FindNextHalfEdge(Arena, Edge.A, Arena.PositionAtA[static_cast<std::size_t>(D)], 2 * D + 1);
	}
	// No half-edge may follow itself or be named by two others, or a walk could miss its start.
	bool bConsistent = true;
	// Borrowed as scratch; ExtractFaces sizes and clears it again for the loops.
	std::vector<uint8>& Named = Arena.bLoopPlaced;
	Named.assign(static_cast<std::size_t>(NumHalfEdges), 0);
	for (int32 HalfEdge = 0; HalfEdge < NumHalfEdges && bConsistent; ++HalfEdge)
	{
		const int32 Next = Arena.Next[static_cast<std::size_t>(HalfEdge)];
		// Each half-edge names one successor, so when none is named twice, Next is a permutation
		// and every walk returns to its start. If 0 and 1 both led to 2, at least one of their
		// walks would circle without meeting its start again.
		bConsistent = Next != HalfEdge && Named[static_cast<std::size_t>(Next)] == 0;
		Named[static_cast<std::size_t>(Next)] = 1;
	}
	return CheckHalfEdgesConsistent(bConsistent, NumHalfEdges);
}

// Starts at the lowest half-edge not yet in a loop and follows Next back to it, so loops are
// numbered by their lowest half-edge. A lone square has 4 distinct edges and 8 half-edges, which
// form two loops of 4: LoopStarts grows from {0} to {0, 4} and then {0, 4, 8}. Without half-edges
// there are no loops and the answer is true.
bool FBFBooleanEngine::LinkFaces(FBFBooleanArena& Arena)
{
	const int32 NumHalfEdges = static_cast<int32>(Arena.Next.size());
	Arena.LoopOf.assign(static_cast<std::size_t>(NumHalfEdges), INDEX_NONE);
	for (int32 Start = 0; Start < NumHalfEdges; ++Start)
	{
		if (Arena.LoopOf[static_cast<std::size_t>(Start)] != INDEX_NONE)
		{
			continue;
		}
		const std::size_t First = Arena.LoopHalfEdges.size();
		int32 Current = Start;
		do
		{
			// LoopOf is written only once a walk has closed, so that test catches a walk entering
			// an earlier loop, while the length limit catches one that circles without meeting
			// Start. On false the unfinished walk stays in the arrays, so later phases must not
			// run.
			if (!CheckFaceWalk(static_cast<int32>(Arena.LoopHalfEdges.size() - First) < NumHalfEdges
					&& Arena.LoopOf[static_cast<std::size_t>(Current)] == INDEX_NONE))
			{
				return false;
			}
			Arena.LoopHalfEdges.push_back(Current);
			Arena.LoopTails.push_back(Arena.TailOf(Current));
			Current = Arena.Next[static_cast<std::size_t>(Current)];
		} while (Current != Start);
		const int32 Loop = Arena.NumLoops();
		Arena.LoopStarts.push_back(static_cast<int32>(Arena.LoopHalfEdges.size()));
		FBox2D Bounds;
		for (std::size_t Position = First; Position < Arena.LoopHalfEdges.size(); ++Position)
		{
			Bounds += Arena.PositionOf(Arena.LoopTails[Position]);
			Arena.LoopOf[static_cast<std::size_t>(Arena.LoopHalfEdges[Position])] = Loop;
		}
		Arena.LoopBounds.push_back(Bounds);
		Arena.LoopAreas.push_back(-1.0f);
	}
	return true;
}

void FBFBooleanEngine::ExtractFaces(FBFBooleanArena& Arena)
{
	const int32 NumLoops = Arena.NumLoops();
	Arena.bLoopPlaced.assign(static_cast<std::size_t>(NumLoops), 0);
	std::vector<uint8> Seen(static_cast<std::size_t>(NumLoops), 0);
	std::vector<int32>& Members = Arena.Members;
	for (int32 Loop = 0; Loop < NumLoops; ++Loop)
	{
		if (Arena.bLoopPlaced[static_cast<std::size_t>(Loop)] != 0)
		{
			continue;
		}
		GatherConnectedLoops(Arena, Loop, Members, Seen);
		// The outer loop is the one of largest area, the first on equal areas.
		float LargestArea = -1.0f;
		int32 Outer = Members.front();
		for (const int32 Member : Members)
		{
			const float Area = LoopArea(Arena, Member);
			// The strict comparison keeps the first on a tie, which is an ordinary case: both
			// loops of a lone square enclose the same area, so the first gathered becomes the
			// outer loop and the second the bounded face. Starting at -1 lets a loop of area 0
			// win.
			if (Area > LargestArea)
			{
				LargestArea = Area;
				Outer = Member;
			}
		}
		FBFBooleanArena::FFace Face;
		Face.Outer = Outer;
		Face.FirstLoop = static_cast<int32>(Arena.FaceLoops.size());
		for (const int32 Member : Members)
		{
			Arena.bLoopPlaced[static_cast<std::size_t>(Member)] = 1;
			if (Member == Outer)
			{
				continue;
			}
			if (Arena.LoopBounds[static_cast<std::size_t>(Member)].bIsValid)
			{
				// The box covers the bounded loops only. A piece without any, such as an open
				// chain of edges, gets NumLoops 0 and keeps the box it started with.
				Face.Bounds += Arena.LoopBounds[static_cast<std::size_t>(Member)];
			}
			Arena.FaceLoops.push_back(Member);
		}
		Face.NumLoops = static_cast<int32>(Arena.FaceLoops.size()) - Face.FirstLoop;
		Arena.Faces.push_back(Face);
	}
}

// Descends from the root's children, entering a child that contains the face as long as the face
// contains none of the children tested at that level. Where the descent stops, the face takes over
// the children it contains and joins the tree. Tree must already hold an entry for Face, without
// children.
void FBFBooleanEngine::InsertIntoContainmentTree(FBFBooleanArena& Arena, int32 Face)
{
	std::vector<FVector2D> FacePoints;
	FBFBooleanEngine::GetLoopPoints(Arena, Arena.Faces[static_cast<std::size_t>(Face)].Outer, FacePoints);
	bool bFacePointsKnown = true;
	std::vector<FVector2D> ChildPoints;
	std::vector<int32>* Current = &Arena.RootChildren;
	std::vector<int32> Contained;
	while (true)
	{
		Contained.clear();
		int32 Containing = INDEX_NONE;
		for (const int32 Child : *Current)
		{
			// ChildPoints is shared by all children, so the flag starts false for each; the face's
			// own points serve the whole descent.
			bool bChildPointsKnown = false;
			if (IsPieceInside(Arena, Child, Face, FacePoints, bFacePointsKnown))
			{
				Contained.push_back(Child);
			}
			else if (IsPieceInside(Arena, Face, Child, ChildPoints, bChildPointsKnown))
			{
				Containing = Child;
				break;
			}
		}
		if (Containing != INDEX_NONE && Contained.empty())
		{
			Current = &Arena.Tree[static_cast<std::size_t>(Containing)].Children;
			continue;
		}
		std::vector<int32>& Children = Arena.Tree[static_cast<std::size_t>(Face)].Children;
		std::size_t Kept = 0;
		std::size_t NextContained = 0;
		// Contained follows the order of Current, so one cursor matches it in a single pass while
		// kept entries move forward. With Current {3, 5, 8} and Contained {5}, the face gets child
		// 5 and Current shrinks to {3, 8}.
		for (const int32 Child : *Current)
		{
			if (NextContained < Contained.size() && Child == Contained[NextContained])
			{
				++NextContained;
				Children.push_back(Child);
			}
			else
			{
				(*Current)[Kept++] = Child;
			}
		}
		Current->resize(Kept);
		std::vector<int32>& Parent = Containing != INDEX_NONE ? Arena.Tree[static_cast<std::size_t>(Containing)].Children : *Current;
		Parent.push_back(Face);
		return;
	}
}

void FBFBooleanEngine::BuildContainmentTree(FBFBooleanArena& Arena)
{
	const std::size_t NumFaces = Arena.Faces.size();
	// Grows only, so child lists keep their storage between runs. Lists left from an earlier run
	// must be emptied before the first insertion, which follows them.
	if (Arena.Tree.size() < NumFaces)
	{
		Arena.Tree.resize(NumFaces);
	}
	for (std::size_t Face = 0; Face < NumFaces; ++Face)
	{
		Arena.Tree[Face].Children.clear();
	}
	Arena.RootChildren.clear();
	for (std::size_t Face = 0; Face < NumFaces; ++Face)
	{
		InsertIntoContainmentTree(Arena, static_cast<int32>(Face));
	}
}

// Only root pieces count, so a piece enclosed by another adds nothing: two separate squares, one
// with a third inside it, give two polygons.
std::vector<FBFPolygon2D> FBFBooleanEngine::CollectOuterBoundaries(FBFBooleanArena& Arena)
{
	std::vector<FBFPolygon2D> Results;
	for (const int32 Piece : Arena.RootChildren)
	{
		const int32 Outer = Arena.Faces[static_cast<std::size_t>(Piece)].Outer;
		std::vector<FVector2D> Points;
		GetLoopPoints(Arena, Outer, Points);
		FBFPolygon2D Polygon;
		if (MakeLoopPolygon(Arena, Outer, std::move(Points), OuterBoundarySeed, Polygon))
		{
			Results.push_back(std::move(Polygon));
		}
	}
	return Results;
}

// Turns the bounded loops of each piece into polygons, in pre-order of the tree and then in
// FaceLoops order, with the outer loops of directly enclosed pieces as holes. A loop that gives no
// polygon gets no flag either, which keeps OutRepeatsInputHole aligned with the results;
// TagResults pairs the two by index.
std::vector<FBFPolygon2D> FBFBooleanEngine::CollectFacesWithHoles(FBFBooleanArena& Arena, std::vector<uint8>& OutRepeatsInputHole)
{
	OutRepeatsInputHole.clear();
	const std::size_t NumHoles = Arena.HoleStarts.size() - 1;
	std::vector<std::vector<int32>> Holes(NumHoles);
	for (std::size_t Hole = 0; Hole < NumHoles; ++Hole)
	{
		for (int32 Position = Arena.HoleStarts[Hole]; Position < Arena.HoleStarts[Hole + 1]; ++Position)
		{
			// Hole corners are replaced by the vertices that stand for them after merging, so they
			// can be compared with the loops' tails.
			Holes[Hole].push_back(Arena.Resolve(Arena.HoleVertices[static_cast<std::size_t>(Position)]));
		}
	}
	BFPolygonBoolean::FVertexMarks Marks;
	Marks.Reset(static_cast<std::size_t>(Arena.NumVertices()));

	std::vector<int32> Pieces;
	ListPiecesInPreOrder(Arena, Pieces);
	std::vector<FBFPolygon2D> Results;
	std::vector<std::vector<FVector2D>> LoopPoints;
	std::vector<std::vector<int32>> ChildrenOfLoop;
	std::vector<FVector2D> HolePoints;
	for (const int32 Piece : Pieces)
	{
		const FBFBooleanArena::FFace& Face = Arena.Faces[static_cast<std::size_t>(Piece)];
		const std::size_t NumLoops = static_cast<std::size_t>(Face.NumLoops);
		const int32* Loops = Arena.FaceLoops.data() + Face.FirstLoop;
		LoopPoints.resize(std::max(LoopPoints.size(), NumLoops));
		ChildrenOfLoop.resize(std::max(ChildrenOfLoop.size(), NumLoops));
		for (std::size_t Index = 0; Index < NumLoops; ++Index)
		{
			GetLoopPoints(Arena, Loops[Index], LoopPoints[Index]);
			ChildrenOfLoop[Index].clear();
		}
		// Each enclosed piece becomes a hole of the last face that holds it.
		for (const int32 Child : Arena.Tree[static_cast<std::size_t>(Piece)].Children)
		{
			const int32 ChildOuter = Arena.Faces[static_cast<std::size_t>(Child)].Outer;
			// Testing before the decrement keeps the unsigned index from wrapping: 3 loops give 2,
			// 1, 0. The break gives a child to one face at most. A child that no loop holds
			// becomes no hole, but its own faces are still collected, as Pieces lists it too.
			for (std::size_t Index = NumLoops; Index-- > 0;)
			{
				if (BFPolygonBoolean::IsBoxStrictlyInside(Arena.LoopBounds[static_cast<std::size_t>(ChildOuter)],
						Arena.LoopBounds[static_cast<std::size_t>(Loops[Index])])
					&& AllTailsInside(Arena, LoopPoints[Index], ChildOuter))
				{
					ChildrenOfLoop[Index].push_back(Child);
					break;
				}
			}
		}
		for (std::size_t Index = 0; Index < NumLoops; ++Index)
		{
			bool bRepeatsHole = false;
			for (std::size_t Hole = 0; Hole < NumHoles && !bRepeatsHole; ++Hole)
			{
				bRepeatsHole = BFPolygonBoolean::RepeatsInputRing(Arena.LoopTailsOf(Loops[Index]), Holes[Hole], Arena.Positions, Marks);
			}
			// The loop's points are not read again for this piece.
			FBFPolygon2D Polygon;
			if (!MakeLoopPolygon(Arena, Loops[Index], std::move(LoopPoints[Index]), FaceSeed, Polygon))
			{
				continue;
			}
			for (const int32 Child : ChildrenOfLoop[Index])
			{
				// Pieces deeper inside the child are not cut out here; they are matched against
				// the child's own faces when its turn comes.
				GetLoopPoints(Arena, Arena.Faces[static_cast<std::size_t>(Child)].Outer, HolePoints);
				Polygon.AddHole(HolePoints);
			}
			Results.push_back(std::move(Polygon));
			OutRepeatsInputHole.push_back(bRepeatsHole ? 1 : 0);
		}
	}
	return Results;
}
