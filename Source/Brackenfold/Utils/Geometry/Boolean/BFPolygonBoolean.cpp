// Graph resolution on the dense indices of the arena (merged groups, crossings, split edges, edges
// in angle order around each node) and the small tests of the engine's loops.
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFPolygonBoolean.h"

#include "Source/Brackenfold/Utils/Geometry/BFPolygonView.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFStableSortByKey.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace
{
using FEdge = FBFBooleanArena::FEdge;

// Source is not compared, so two input edges between the same vertices count as one edge of the
// graph, whichever way each runs.
bool SameUnordered(const FEdge& X, const FEdge& Y)
{
	return (X.A == Y.A && X.B == Y.B) || (X.A == Y.B && X.B == Y.A);
}

FBFBooleanArena::FNode& NodeOf(FBFBooleanArena& Arena, int32 Vertex)
{
	return Arena.Nodes[static_cast<std::size_t>(Vertex)];
}

// OrderSlot doubles as the membership mark: INDEX_NONE means the vertex has no place in NodeOrder,
// and a repeated call keeps the slot it already has.
void FindOrAddNode(FBFBooleanArena& Arena, int32 Vertex)
{
	FBFBooleanArena::FNode& Node = NodeOf(Arena, Vertex);
	if (Node.OrderSlot == INDEX_NONE)
	{
		Node.OrderSlot = Arena.NodeOrder.Add(Vertex);
	}
}

// The slot and the edges are reset together, so the vertex starts blank if it enters the graph
// again. Copies of its edges held by other nodes are not touched; the caller must have moved or
// removed them.
void RemoveNode(FBFBooleanArena& Arena, int32 Vertex)
{
	FBFBooleanArena::FNode& Node = NodeOf(Arena, Vertex);
	if (Node.OrderSlot != INDEX_NONE)
	{
		Arena.NodeOrder.RemoveAt(Node.OrderSlot);
		Node.OrderSlot = INDEX_NONE;
		Node.Edges.Clear();
	}
}

int32 FindEdgeSlot(const TBFSlotList<FEdge>& Edges, const FEdge& Edge)
{
	return Edges.FindSlot([&Edge](const FEdge& Other) { return SameUnordered(Other, Edge); });
}

// When the edge is already there, the stored one stays with its own Source, so the first input
// edge to arrive gives its index to the shared edge.
void FindOrAddEdge(TBFSlotList<FEdge>& Edges, const FEdge& Edge)
{
	if (FindEdgeSlot(Edges, Edge) == INDEX_NONE)
	{
		Edges.Add(Edge);
	}
}

void RemoveEdge(TBFSlotList<FEdge>& Edges, const FEdge& Edge)
{
	const int32 Slot = FindEdgeSlot(Edges, Edge);
	if (Slot != INDEX_NONE)
	{
		Edges.RemoveAt(Slot);
	}
}

// Both end nodes hold a copy of the edge. Code that later changes an edge has to change both
// copies, or a walk from one end would see an edge the other end lacks.
void AddEdgeToNodes(FBFBooleanArena& Arena, const FEdge& Edge)
{
	FindOrAddNode(Arena, Edge.A);
	FindOrAddEdge(NodeOf(Arena, Edge.A).Edges, Edge);
	FindOrAddNode(Arena, Edge.B);
	FindOrAddEdge(NodeOf(Arena, Edge.B).Edges, Edge);
}

// Only the matching end changes; the direction and Source of the edge survive the move.
FEdge Repoint(FEdge Edge, int32 From, int32 To)
{
	if (Edge.A == From)
	{
		Edge.A = To;
	}
	if (Edge.B == From)
	{
		Edge.B = To;
	}
	return Edge;
}

// Every other member's edges move to the representative (its first member), which keeps its own
// position; edges inside the group disappear.
void MergeGroup(FBFBooleanArena& Arena, const std::vector<int32>& Group)
{
	if (Group.size() < 2)
	{
		return;
	}
	const int32 Representative = Group.front();
	auto IsOther = [&Group](int32 Vertex) { return Vertex != Group.front() && std::find(Group.begin() + 1, Group.end(), Vertex) != Group.end(); };
	std::vector<FEdge>& Edges = Arena.EdgeScratch;
	for (std::size_t Member = 1; Member < Group.size(); ++Member)
	{
		const int32 Other = Group[Member];
		if (!Arena.HasNode(Other))
		{
			continue;
		}
		Edges.clear();
		NodeOf(Arena, Other).Edges.ForEach([&Edges](const FEdge& Edge) { Edges.push_back(Edge); });
		TBFSlotList<FEdge> Repointed;
		for (const FEdge& Edge : Edges)
		{
			// For the group {2, 5, 7}, member 5 with the edge (5, 9) makes node 9 swap it for (2,
			// 9), and 5 keeps (2, 9) for the second pass. The edge (5, 2) would join 2 to itself,
			// so it is dropped from both sides.
			const int32 FarEnd = Edge.A == Other ? Edge.B : Edge.A;
			const FEdge Moved = Repoint(Edge, Other, Representative);
			const bool bCollapsed = FarEnd == Representative;
			if (Arena.HasNode(FarEnd))
			{
				TBFSlotList<FEdge>& FarEdges = NodeOf(Arena, FarEnd).Edges;
				RemoveEdge(FarEdges, Edge);
				if (!bCollapsed)
				{
					FindOrAddEdge(FarEdges, Moved);
				}
			}
			if (!bCollapsed)
			{
				FindOrAddEdge(Repointed, Moved);
			}
		}
		// The member holds its moved edges until all members are done; only then are they gathered
		// into the representative.
		NodeOf(Arena, Other).Edges = std::move(Repointed);
	}

	if (!Arena.HasNode(Representative))
	{
		return;
	}
	TBFSlotList<FEdge>& RepresentativeEdges = NodeOf(Arena, Representative).Edges;
	for (std::size_t Member = 1; Member < Group.size(); ++Member)
	{
		const int32 Other = Group[Member];
		if (Arena.HasNode(Other))
		{
			// Two members may have had edges to the same far vertex, which are now equal, so they
			// are added without duplicates.
			NodeOf(Arena, Other).Edges.ForEach([&RepresentativeEdges](const FEdge& Edge) { FindOrAddEdge(RepresentativeEdges, Edge); });
		}
	}
	// An edge between two other members is caught only here. With the group {2, 5, 7}, the edge
	// (5, 7) becomes (2, 7) in the list of 5 and reaches the representative, although 7 is about
	// to vanish.
	for (int32 Slot = 0; Slot < RepresentativeEdges.NumSlots(); ++Slot)
	{
		if (RepresentativeEdges.IsUsed(Slot) && (IsOther(RepresentativeEdges[Slot].A) || IsOther(RepresentativeEdges[Slot].B)))
		{
			RepresentativeEdges.RemoveAt(Slot);
		}
	}
	RepresentativeEdges.Compact();
	for (std::size_t Member = 1; Member < Group.size(); ++Member)
	{
		const int32 Other = Group[Member];
		RemoveNode(Arena, Other);
		// The alias records where the member went, since its node is now gone while the input
		// edges and the vertex records still name it.
		Arena.AliasOf[static_cast<std::size_t>(Other)] = Representative;
	}
}

// A crossing joins the first registered crossing closer than one unit, or gets a node and is
// registered itself.
void AddOrMergeCrossing(FBFBooleanArena& Arena, int32 Vertex)
{
	const FVector2D& Point = Arena.PositionOf(Vertex);
	// Only crossings that stayed are registered, so merging does not chain: of crossings at 0, 0.8
	// and 1.6 along a line, the second joins the first, but the third is 1.6 from the first and
	// stays.
	const int32 FirstNear = Arena.RegisteredCells.FindFirstNear(
		Point, [&Arena](int32 Index) { return Arena.PositionOf(Arena.Registered[static_cast<std::size_t>(Index)]); });
	if (FirstNear != INDEX_NONE)
	{
		const int32 Target = Arena.Registered[static_cast<std::size_t>(FirstNear)];
		FindOrAddNode(Arena, Target);
		Arena.AliasOf[static_cast<std::size_t>(Vertex)] = Target;
		return;
	}
	FindOrAddNode(Arena, Vertex);
	// The cell stores the position the crossing is about to take in Registered, so this must come
	// before the push_back.
	Arena.RegisteredCells.Add(Point, static_cast<int32>(Arena.Registered.size()));
	Arena.Registered.push_back(Vertex);
}

// Splits the edge (A, B) at V when A's node holds it: A keeps (A, V), B keeps (V, B), V gets both.
void SplitEdge(FBFBooleanArena& Arena, const FEdge& Edge, int32 Vertex)
{
	if (!Arena.HasNode(Edge.A))
	{
		return;
	}
	// The list of A decides whether the edge still exists; one that a merge or an earlier split
	// took away is left alone.
	const int32 Slot = FindEdgeSlot(NodeOf(Arena, Edge.A).Edges, Edge);
	if (Slot == INDEX_NONE)
	{
		return;
	}
	// Source is read from the stored edge, before that is removed, because the edge passed in by
	// SplitEdgesAtVertices is built from its two ends only.
	const int32 Source = NodeOf(Arena, Edge.A).Edges[Slot].Source;
	FindOrAddNode(Arena, Vertex);
	const FEdge First{Edge.A, Vertex, Source};
	const FEdge Second{Vertex, Edge.B, Source};
	TBFSlotList<FEdge>& StartEdges = NodeOf(Arena, Edge.A).Edges;
	RemoveEdge(StartEdges, Edge);
	FindOrAddEdge(StartEdges, First);
	if (Arena.HasNode(Edge.B))
	{
		TBFSlotList<FEdge>& EndEdges = NodeOf(Arena, Edge.B).Edges;
		RemoveEdge(EndEdges, Edge);
		FindOrAddEdge(EndEdges, Second);
	}
	TBFSlotList<FEdge>& SplitEdges = NodeOf(Arena, Vertex).Edges;
	FindOrAddEdge(SplitEdges, First);
	FindOrAddEdge(SplitEdges, Second);
}

void SplitEdgesAtVertices(FBFBooleanArena& Arena)
{
	if (Arena.VerticesOnEdges.empty())
	{
		return;
	}
	// Only the count is reset; the entries of Splits stay, so their vertex lists can be reused
	// without allocating again.
	Arena.NumSplits = 0;
	Arena.SplitOfEdge.Clear();
	for (const FBFBooleanArena::FVertexOnEdge& Record : Arena.VerticesOnEdges)
	{
		const FEdge& Input = Arena.Edges[static_cast<std::size_t>(Record.Edge)];
		// The records were made before merging, so both ends are taken through their aliases;
		// otherwise the edge would not be found in the graph.
		const FEdge Edge{Arena.Resolve(Input.A), Arena.Resolve(Input.B)};
		// Stored values run from 0 to NumSplits - 1, so getting NumSplits back means the key is
		// new. The key ignores direction: (4, 7) and (7, 4) share one entry, which keeps the
		// direction seen first.
		const int32 Split = Arena.SplitOfEdge.FindOrAdd(FBFIndexHashMap::PackUnorderedPair(Edge.A, Edge.B), Arena.NumSplits);
		if (Split == Arena.NumSplits)
		{
			if (static_cast<std::size_t>(Arena.NumSplits) == Arena.Splits.size())
			{
				Arena.Splits.emplace_back();
			}
			Arena.Splits[static_cast<std::size_t>(Split)].Edge = Edge;
			Arena.Splits[static_cast<std::size_t>(Split)].Vertices.clear();
			++Arena.NumSplits;
		}
		std::vector<int32>& Vertices = Arena.Splits[static_cast<std::size_t>(Split)].Vertices;
		const int32 Vertex = Arena.Resolve(Record.Vertex);
		// Different vertices can resolve to the same one, and it should split the edge once.
		if (std::find(Vertices.begin(), Vertices.end(), Vertex) == Vertices.end())
		{
			Vertices.push_back(Vertex);
		}
	}

	std::vector<int32>& Order = Arena.Members;
	Order.resize(static_cast<std::size_t>(Arena.NumSplits));
	for (int32 Index = 0; Index < Arena.NumSplits; ++Index)
	{
		Order[static_cast<std::size_t>(Index)] = Index;
	}
	// Edges with the fewest vertices go first, and ties keep the order in which they were
	// recorded. The order can change the result, since splitting one edge may create an edge that
	// another entry names.
	std::stable_sort(Order.begin(), Order.end(), [&Arena](int32 X, int32 Y) {
		return Arena.Splits[static_cast<std::size_t>(X)].Vertices.size() < Arena.Splits[static_cast<std::size_t>(Y)].Vertices.size();
	});

	std::vector<std::pair<double, int32>> ByDistance;
	for (const int32 Index : Order)
	{
		const FBFBooleanArena::FSplit& Split = Arena.Splits[static_cast<std::size_t>(Index)];
		const FVector2D& Start = Arena.PositionOf(Split.Edge.A);
		ByDistance.clear();
		for (const int32 Vertex : Split.Vertices)
		{
			// Distances are measured from A, so the cuts run from A towards B and what remains to
			// be cut always ends at B.
			ByDistance.emplace_back(FVector2D::Distance(Start, Arena.PositionOf(Vertex)), Vertex);
		}
		BFStableSortByKey::SortAscending(ByDistance);

		FEdge Current = Split.Edge;
		for (const auto& [Distance, Vertex] : ByDistance)
		{
			// A vertex that resolved to an end of the edge would make an edge from a node to itself.
			if (Vertex == Current.A || Vertex == Current.B)
			{
				continue;
			}
			SplitEdge(Arena, Current, Vertex);
			// Cutting (1, 2) at 5 and then 6 leaves (1, 5), (5, 6) and (6, 2): after the first cut
			// the remainder is (5, 2), and that is what 6 splits.
			Current = FEdge{Vertex, Split.Edge.B};
		}
	}
}

// Directions closer than this in angle (radians; some twenty times the rounding of the
// single-precision angles), or this close above or below the +x axis where the angles wrap, are
// ordered by their angles themselves. So are directions too short to normalise.
constexpr double NearAngle = 1e-5;
// Compared with squared lengths, so directions of length 0.001 or less are too short.
constexpr double MinDirectionSquared = 1e-6;

// Direction points from the node being sorted to the far end, whichever way the edge itself is
// stored.
struct FDirectedEdge
{
	FVector2D Direction;
	FEdge Edge;
};

// On the half-turn of angles [0, 180) degrees.
bool IsOnUpperHalf(const FVector2D& Direction)
{
	return Direction.Y > 0.0 || (Direction.Y == 0.0 && Direction.X > 0.0);
}

// Directions in different halves are decided by the half alone. Within one half they are less than
// 180 degrees apart, so the sign of the cross product orders them: (1, 1) against (-1, 1) gives 2,
// so 45 degrees comes before 135.
bool IsAngleBelow(const FVector2D& A, const FVector2D& B)
{
	const bool bUpperA = IsOnUpperHalf(A);
	return bUpperA != IsOnUpperHalf(B) ? bUpperA : (A ^ B) > 0.0;
}

// The edges in ascending angle by their directions, without computing the angles, when no two
// directions lie near each other and none lies near the +x axis or is too short: the angles
// would then order them alike, each apart from the others. False, the edges left as they were,
// otherwise.
bool SortByDirections(std::vector<FDirectedEdge>& Edges)
{
	constexpr double NearSquared = NearAngle * NearAngle;
	for (std::size_t Index = 0; Index < Edges.size(); ++Index)
	{
		const FVector2D& A = Edges[Index].Direction;
		const double LengthSquared = A.SizeSquared();
		// The negated comparison also turns away a NaN length. The last part compares the squared
		// sine with the limit: (100, 0.0005) has a sine of about 0.000005 and is refused. The -x
		// axis needs no such test, as angles do not wrap there.
		if (!(LengthSquared > MinDirectionSquared) || !std::isfinite(LengthSquared) || (A.X > 0.0 && A.Y * A.Y <= NearSquared * LengthSquared))
		{
			return false;
		}
		for (std::size_t Other = 0; Other < Index; ++Other)
		{
			const FVector2D& B = Edges[Other].Direction;
			const double Cross = A ^ B;
			// The cross product is also near zero for opposite directions, which are far apart in
			// angle; the positive dot product leaves those out.
			if ((A | B) > 0.0 && Cross * Cross <= NearSquared * LengthSquared * B.SizeSquared())
			{
				return false;
			}
		}
	}
	// Sorting starts only after every edge and pair has passed, which is why a refusal can leave
	// the edges untouched. It is an insertion sort, suited to the few edges a node usually passes
	// in.
	for (std::size_t Index = 1; Index < Edges.size(); ++Index)
	{
		const FDirectedEdge Moving = Edges[Index];
		std::size_t Hole = Index;
		for (; Hole > 0 && IsAngleBelow(Moving.Direction, Edges[Hole - 1].Direction); --Hole)
		{
			Edges[Hole] = Edges[Hole - 1];
		}
		Edges[Hole] = Moving;
	}
	return true;
}

// Moves the edges of each node from Edges to Sorted, in ascending angle. Edges is empty
// afterwards, so everything that looks edges up there, such as merging and splitting, has to be
// finished first.
void SortEdgesAroundNodes(FBFBooleanArena& Arena)
{
	// Below this many edges the insertion sort by direction is cheaper than the angles.
	constexpr std::size_t MaxEdgesByDirection = 16;
	std::vector<std::pair<float, FEdge>> ByAngle;
	std::vector<FDirectedEdge> ByDirection;
	for (int32 Slot = 0; Slot < Arena.NodeOrder.NumSlots(); ++Slot)
	{
		if (!Arena.NodeOrder.IsUsed(Slot))
		{
			continue;
		}
		const int32 Vertex = Arena.NodeOrder[Slot];
		FBFBooleanArena::FNode& Node = NodeOf(Arena, Vertex);
		const FVector2D& Position = Arena.PositionOf(Vertex);
		ByDirection.clear();
		Node.Edges.ForEach([&](const FEdge& Edge) {
			// The far end is whichever end is not this vertex, which works because the graph holds
			// no edge from a node to itself.
			ByDirection.push_back(FDirectedEdge{Arena.PositionOf(Edge.A == Vertex ? Edge.B : Edge.A) - Position, Edge});
		});
		Node.Edges.Clear();
		Node.Sorted.clear();
		if (ByDirection.size() <= MaxEdgesByDirection && SortByDirections(ByDirection))
		{
			for (const FDirectedEdge& Item : ByDirection)
			{
				Node.Sorted.push_back(Item.Edge);
			}
			continue;
		}
		// Reached for nodes with many edges or with directions too close to call; rounded angles
		// may then be equal, and the stable sort keeps such edges in their list order.
		ByAngle.clear();
		for (const FDirectedEdge& Item : ByDirection)
		{
			const int32 FarEnd = Item.Edge.A == Vertex ? Item.Edge.B : Item.Edge.A;
			ByAngle.emplace_back(BFPolygonBoolean::GetDirectionAngle(Position, Arena.PositionOf(FarEnd)), Item.Edge);
		}
		BFStableSortByKey::SortAscending(ByAngle);
		for (const auto& [Angle, Edge] : ByAngle)
		{
			Node.Sorted.push_back(Edge);
		}
	}
}
}

namespace BFPolygonBoolean
{
// The steps depend on their order. Groups are merged while the graph holds whole input edges,
// crossings then get a node or an alias, and splitting needs both sets of aliases. Sorting comes
// last because it empties the edge lists.
void ResolveGraph(FBFBooleanArena& Arena)
{
	const std::size_t NumVertices = static_cast<std::size_t>(Arena.NumVertices());
	if (Arena.Nodes.size() < NumVertices)
	{
		Arena.Nodes.resize(NumVertices);
	}
	// Aliases are per call: each vertex starts without one, whatever an earlier call merged.
	Arena.AliasOf.assign(NumVertices, INDEX_NONE);
	// Input vertices get nodes even if no edge uses them. Crossings get theirs later, and only if
	// they do not join an earlier one.
	for (int32 Vertex = 0; Vertex < Arena.NumInputVertices; ++Vertex)
	{
		FindOrAddNode(Arena, Vertex);
	}
	// An edge whose two ends are one vertex encloses nothing and never enters the graph.
	const int32 NumEdges = static_cast<int32>(Arena.Edges.size());
	for (int32 Index = 0; Index < NumEdges; ++Index)
	{
		const FEdge& Edge = Arena.Edges[static_cast<std::size_t>(Index)];
		if (Edge.A != Edge.B)
		{
			// The input index becomes the Source, so every piece cut from this edge can still be
			// traced back to it.
			AddEdgeToNodes(Arena, FEdge{Edge.A, Edge.B, Index});
		}
	}
	for (int32 Group = 0; Group < Arena.NumGroups; ++Group)
	{
		MergeGroup(Arena, Arena.Groups[static_cast<std::size_t>(Group)]);
	}
	for (const int32 Crossing : Arena.Crossings)
	{
		AddOrMergeCrossing(Arena, Crossing);
	}
	SplitEdgesAtVertices(Arena);
	SortEdgesAroundNodes(Arena);
}

bool IsVertexNearVertex(const FVector2D& A, const FVector2D& B)
{
	// Strict: vertices exactly one unit apart are not near. Squared distance against squared limit
	// saves the root.
	return FVector2D::DistSquared(A, B) < 1.0;
}

bool IsVertexNearEdge(const FVector2D& Vertex, const FVector2D& EdgeStart, const FVector2D& EdgeEnd)
{
	// The closest point of the segment lies in its box, so a vertex clearly more than one unit
	// beside the box is not near, whatever the rounding of the distance.
	constexpr double Clear = 1.001;
	if (Vertex.X < std::min(EdgeStart.X, EdgeEnd.X) - Clear || Vertex.X > std::max(EdgeStart.X, EdgeEnd.X) + Clear
		|| Vertex.Y < std::min(EdgeStart.Y, EdgeEnd.Y) - Clear || Vertex.Y > std::max(EdgeStart.Y, EdgeEnd.Y) + Clear)
	{
		return false;
	}
	// Strict here, while RepeatsInputRing accepts a distance of exactly one unit.
	return BFUtils2D::DistanceToSegment(Vertex, EdgeStart, EdgeEnd) < 1.0f;
}

double PairTestMargin(const FVector2D& BoundsMin, const FVector2D& BoundsMax)
{
	const double Extent = std::max({std::abs(BoundsMin.X), std::abs(BoundsMin.Y), std::abs(BoundsMax.X), std::abs(BoundsMax.Y)});
	// The same formula as FBFEdgeBoxTree::MarginFor; an extent of 500000 gives 2. A margin that is
	// not finite becomes infinite, so that no pair is ruled out by it.
	const double Margin = 1.0 + 1.0e-6 * 2.0 * Extent;
	return std::isfinite(Margin) ? Margin : std::numeric_limits<double>::infinity();
}

float ComputeLoopArea(const std::vector<FVector2D>& Points)
{
	double Sum = 0.0;
	const std::size_t Num = Points.size();
	for (std::size_t Index = 0; Index < Num; ++Index)
	{
		const FVector2D& A = Points[Index];
		const FVector2D& B = Points[(Index + 1) % Num];
		// Shoelace sum, twice the signed area: a square of side 10 gives 200, or -200 the other
		// way round, and 100 is returned for both. An empty loop gives 0.
		Sum += A.X * B.Y - B.X * A.Y;
	}
	return static_cast<float>(std::abs(Sum) * 0.5);
}

float GetDirectionAngle(const FVector2D& From, const FVector2D& To)
{
	const FVector2D Direction = BFUtils2D::SafeNormal(To - From);
	const float Radians = static_cast<float>(std::atan2(Direction.Y, Direction.X));
	// Adding a full turn before the remainder maps -90 to 270 and leaves 90 as 90. An angle a hair
	// below zero rounds to 360 and comes out as 0, which is why SortByDirections refuses
	// directions that close to the +x axis.
	return std::fmod(Radians * 57.295776f + 360.0f, 360.0f);
}

// An empty list of vertices counts as inside.
bool AreAllInside(const std::vector<FVector2D>& ContainerPoints, std::span<const int32> Vertices, const std::vector<FVector2D>& Positions)
{
	const FBFPolygonView Container(ContainerPoints);
	for (const int32 Vertex : Vertices)
	{
		if (!Container.IsPointInside(Positions[static_cast<std::size_t>(Vertex)]))
		{
			return false;
		}
	}
	return true;
}

bool IsBoxStrictlyInside(const FBox2D& Inner, const FBox2D& Outer)
{
	// Boxes that share a side fail, so a box is never inside itself.
	return Outer.Min.X < Inner.Min.X && Inner.Max.X < Outer.Max.X && Outer.Min.Y < Inner.Min.Y && Inner.Max.Y < Outer.Max.Y;
}

// True when each ring vertex is a tail of the loop and each other tail lies within one unit of a
// ring side. For the ring 1, 2, 3, 4 the loop 1, 9, 2, 3, 4 passes if 9 lies on the side from 1 to
// 2.
bool RepeatsInputRing(std::span<const int32> LoopTails, std::span<const int32> Ring, const std::vector<FVector2D>& Positions,
	FVertexMarks& Marks)
{
	// Tails carry the first stamp; ring vertices among them the second.
	const uint32 TailMark = ++Marks.Stamp;
	// Fresh stamps make the marks of earlier calls stale, so the array need not be cleared.
	const uint32 RingMark = ++Marks.Stamp;
	for (const int32 Tail : LoopTails)
	{
		Marks.Marks[static_cast<std::size_t>(Tail)] = TailMark;
	}
	for (const int32 Vertex : Ring)
	{
		uint32& Mark = Marks.Marks[static_cast<std::size_t>(Vertex)];
		// RingMark is accepted too, so a vertex the ring visits twice does not fail the second
		// time.
		if (Mark != TailMark && Mark != RingMark)
		{
			return false;
		}
		Mark = RingMark;
	}
	const std::size_t NumRing = Ring.size();
	for (const int32 Tail : LoopTails)
	{
		// Tails that are ring vertices are settled already; only the extra ones pay for the search
		// along the sides.
		if (Marks.Marks[static_cast<std::size_t>(Tail)] == RingMark)
		{
			continue;
		}
		const FVector2D& Point = Positions[static_cast<std::size_t>(Tail)];
		bool bOnRing = false;
		for (std::size_t Index = 0; Index < NumRing && !bOnRing; ++Index)
		{
			const FVector2D& Start = Positions[static_cast<std::size_t>(Ring[Index])];
			const FVector2D& End = Positions[static_cast<std::size_t>(Ring[(Index + 1) % NumRing])];
			bOnRing = BFUtils2D::DistanceToSegment(Point, Start, End) <= 1.0f;
		}
		if (!bOnRing)
		{
			return false;
		}
	}
	return true;
}
}
