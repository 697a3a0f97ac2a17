// The graph phases on dense indices: vertices and edges of the inputs, groups of near vertices,
// vertices on edges, crossings, and the resolved vertex graph with its edges in angle order.
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFBooleanIndexEngine.h"

#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"
#include "Source/Brackenfold/Utils/Geometry/BFRing2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFEdgeBoxTree.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFPolygonBoolean.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFConnectedGroups.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace
{
using FEdge = FBFBooleanArena::FEdge;

// Seeds the GUID of the cleaned ring of a hole from its polygon (as the GUID-keyed engine does).
constexpr std::string_view HoleRingText = "BooleanHoleRing";

// Edges count as undirected here: (3, 7) and (7, 3) are the same edge. The stored direction still
// matters to SplitEdge, which works from A towards B.
bool SameUnordered(const FEdge& X, const FEdge& Y)
{
	return (X.A == Y.A && X.B == Y.B) || (X.A == Y.B && X.B == Y.A);
}

// Positions, Guids and Hashes run in parallel, so the three pushes must stay together; the new
// index is their length before the push. There is no search for the GUID here: both callers look
// it up first and come here when it is not known.
int32 AddVertex(FBFBooleanArena& Arena, const FGuid& Guid, uint32 Hash, const FVector2D& Point)
{
	const int32 Index = Arena.NumVertices();
	Arena.Positions.push_back(Point);
	Arena.Guids.push_back(Guid);
	Arena.Hashes.push_back(Hash);
	Arena.VertexOfGuid.Add(Index, Hash, Arena.Hashes);
	return Index;
}

// The vertex of a ring point: known GUIDs keep their first position.
int32 FindOrAddInputVertex(FBFBooleanArena& Arena, const FGuid& Guid, const FVector2D& Point)
{
	const uint32 Hash = GetTypeHash(Guid);
	const int32 Known = Arena.VertexOfGuid.Find(Guid, Hash, Arena.Guids);
	if (Known != INDEX_NONE)
	{
		return Known;
	}
	// Bounds and NumInputVertices change for new input vertices, not for crossings, which go
	// straight to AddVertex. The inputs thus hold the indices 0 to NumInputVertices - 1, which
	// ResolveGraph relies on, as long as all polygons are entered before any crossing.
	Arena.Bounds += Point;
	++Arena.NumInputVertices;
	return AddVertex(Arena, Guid, Hash, Point);
}

// Vertex ids come from the ring's GUID and the point's place in the ring, so two points at the
// same position are still two vertices. Three new points with indices 0, 1, 2 give the edges (0,
// 1), (1, 2), (2, 0); a single point gives an edge from a vertex to itself, which ResolveGraph
// leaves out.
void AddRing(FBFBooleanArena& Arena, const FGuid& RingGuid, const std::vector<FVector2D>& Points, bool bHole)
{
	const uint32 Num = static_cast<uint32>(Points.size());
	if (Num == 0)
	{
		return;
	}
	const int32 First = FindOrAddInputVertex(Arena, FBFGuidUtils::MixSeed(RingGuid, 0), Points[0]);
	int32 Start = First;
	for (uint32 Index = 0; Index < Num; ++Index)
	{
		const uint32 NextIndex = (Index + 1) % Num;
		const int32 End = NextIndex == 0 ? First : FindOrAddInputVertex(Arena, FBFGuidUtils::MixSeed(RingGuid, NextIndex), Points[NextIndex]);
		const int32 EdgeIndex = static_cast<int32>(Arena.Edges.size());
		// FindOrAdd hands back the index stored for the pair. EdgeIndex is the current length of
		// Edges, which no stored edge can have, so equality means the pair is new. The key is
		// directed: (0, 1) and (1, 0) are two entries.
		if (Arena.EdgeOfPair.FindOrAdd(FBFIndexHashMap::PackPair(Start, End), EdgeIndex) == EdgeIndex)
		{
			Arena.Edges.push_back(FEdge{Start, End});
		}
		if (bHole)
		{
			// Pushed even when the edge was known, so the hole's vertices stay complete and in
			// ring order.
			Arena.HoleVertices.push_back(Start);
		}
		Start = End;
	}
}

[[nodiscard]] bool ShareAnEnd(const FEdge& P, const FEdge& Q)
{
	return P.A == Q.A || P.A == Q.B || P.B == Q.A || P.B == Q.B;
}

// Puts two vertices into one group. If neither has one, a new group starts with A as its first
// member; if one has, the other joins at the end; if both have, nothing changes and different
// groups stay apart. The order of calls matters, as MergeGroup makes the first member the
// representative.
void AddConnection(FBFBooleanArena& Arena, int32 A, int32 B)
{
	int32& GroupOfA = Arena.GroupOf[static_cast<std::size_t>(A)];
	int32& GroupOfB = Arena.GroupOf[static_cast<std::size_t>(B)];
	if (GroupOfA != INDEX_NONE && GroupOfB != INDEX_NONE)
	{
		return;
	}
	if (GroupOfA == INDEX_NONE && GroupOfB == INDEX_NONE)
	{
		// When no further group is allowed, both vertices stay without one.
		if (!FBFConnectedGroups::CanAddGroup(Arena.NumGroups))
		{
			return;
		}
		// NumGroups, not the length of Groups, says how many groups are in use. Lists past it are
		// left from earlier use and keep their memory, hence the clear before filling.
		if (static_cast<std::size_t>(Arena.NumGroups) == Arena.Groups.size())
		{
			Arena.Groups.emplace_back();
		}
		std::vector<int32>& Members = Arena.Groups[static_cast<std::size_t>(Arena.NumGroups)];
		Members.clear();
		GroupOfA = Arena.NumGroups;
		GroupOfB = Arena.NumGroups;
		Members.push_back(A);
		// A and B can be the same vertex, from an edge with one vertex at both ends; it must be
		// listed once.
		if (B != A)
		{
			Members.push_back(B);
		}
		++Arena.NumGroups;
		return;
	}
	// Exactly one of the two has a group at this point, as the cases of both and neither have
	// returned.
	const int32 Unknown = GroupOfA == INDEX_NONE ? A : B;
	const int32 Group = GroupOfA == INDEX_NONE ? GroupOfB : GroupOfA;
	Arena.Groups[static_cast<std::size_t>(Group)].push_back(Unknown);
	Arena.GroupOf[static_cast<std::size_t>(Unknown)] = Group;
}

// The key is ordered, edge first and then vertex; swapping the two would ask about another record.
bool HasVertexOnEdge(const FBFBooleanArena& Arena, int32 Edge, int32 Vertex)
{
	return Arena.VertexOnEdgeSet.Find(FBFIndexHashMap::PackPair(Edge, Vertex)) != INDEX_NONE;
}

// Keeps each (edge, vertex) record once and in the order found. That order later decides the order
// of splits that tie in SplitEdgesAtVertices.
void AddVertexOnEdge(FBFBooleanArena& Arena, int32 Edge, int32 Vertex)
{
	const int32 Index = static_cast<int32>(Arena.VerticesOnEdges.size());
	if (Arena.VertexOnEdgeSet.FindOrAdd(FBFIndexHashMap::PackPair(Edge, Vertex), Index) == Index)
	{
		Arena.VerticesOnEdges.push_back(FBFBooleanArena::FVertexOnEdge{Edge, Vertex});
	}
}

// An end point near another edge joins the edge's end it is near to, or else splits the edge.
void ConnectEndPointToEdge(FBFBooleanArena& Arena, int32 Vertex, int32 EdgeIndex)
{
	const FEdge& Edge = Arena.Edges[static_cast<std::size_t>(EdgeIndex)];
	const FVector2D& Point = Arena.PositionOf(Vertex);
	const FVector2D& EdgeStart = Arena.PositionOf(Edge.A);
	const FVector2D& EdgeEnd = Arena.PositionOf(Edge.B);
	if (!BFPolygonBoolean::IsVertexNearEdge(Point, EdgeStart, EdgeEnd))
	{
		return;
	}
	// On a short edge the point can be near both ends; it is then connected to both, which can
	// bring the edge's two ends into one group. A split is recorded only when it is near neither,
	// since splitting next to an end would leave a tiny edge.
	const bool bNearStart = BFPolygonBoolean::IsVertexNearVertex(Point, EdgeStart);
	const bool bNearEnd = BFPolygonBoolean::IsVertexNearVertex(Point, EdgeEnd);
	if (bNearStart)
	{
		AddConnection(Arena, Vertex, Edge.A);
	}
	if (bNearEnd)
	{
		AddConnection(Arena, Vertex, Edge.B);
	}
	if (!bNearStart && !bNearEnd)
	{
		AddVertexOnEdge(Arena, EdgeIndex, Vertex);
	}
}

// The pairs of edges (i < j, ascending by i, then j) whose boxes, grown by the margin the pair
// tests need, overlap: the pairs that the box tree of the GUID-keyed engine gives, found once for
// both pair phases by a sweep along x. Edges with a coordinate that is not a number meet nothing.
void FindCandidatePairs(FBFBooleanArena& Arena)
{
	const double InMargin = FBFEdgeBoxTree::MarginFor(Arena.Bounds.Min, Arena.Bounds.Max);
	// With a margin that is not a number, the comparisons of the boxes would fail and no pair
	// would be found. An infinite margin makes the boxes of finite edges all overlap, so each pair
	// goes on to the exact tests.
	const double Margin = std::isnan(InMargin) ? std::numeric_limits<double>::infinity() : InMargin;
	std::vector<FBFBooleanArena::FBox>& Boxes = Arena.EdgeBoxes;
	// Members is borrowed as scratch here and again in SplitEdgesAtVertices; nothing in it is kept
	// between phases.
	std::vector<int32>& Order = Arena.Members;
	Boxes.clear();
	Order.clear();
	for (const FEdge& Edge : Arena.Edges)
	{
		const FVector2D& A = Arena.PositionOf(Edge.A);
		const FVector2D& B = Arena.PositionOf(Edge.B);
		// A box is pushed for each edge, even one left out of Order, so that the index of a box is
		// the index of its edge.
		Boxes.push_back(FBFBooleanArena::FBox{std::min(A.X, B.X) - Margin, std::min(A.Y, B.Y) - Margin, std::max(A.X, B.X) + Margin,
			std::max(A.Y, B.Y) + Margin});
		// Besides meeting nothing, such an edge could give the sort below a key that is not a
		// number, for which the comparison is no valid ordering.
		if (!(std::isnan(A.X) || std::isnan(A.Y) || std::isnan(B.X) || std::isnan(B.Y)))
		{
			Order.push_back(static_cast<int32>(Boxes.size()) - 1);
		}
	}
	std::sort(Order.begin(), Order.end(), [&Boxes](int32 X, int32 Y) {
		const double MinOfX = Boxes[static_cast<std::size_t>(X)].MinX;
		const double MinOfY = Boxes[static_cast<std::size_t>(Y)].MinX;
		return MinOfX < MinOfY || (MinOfX == MinOfY && X < Y);
	});
	std::vector<uint64>& Pairs = Arena.CandidatePairs;
	Pairs.clear();
	for (std::size_t First = 0; First < Order.size(); ++First)
	{
		const FBFBooleanArena::FBox& Box = Boxes[static_cast<std::size_t>(Order[First])];
		for (std::size_t Second = First + 1; Second < Order.size(); ++Second)
		{
			const FBFBooleanArena::FBox& Other = Boxes[static_cast<std::size_t>(Order[Second])];
			// Order ascends by MinX, so once one box starts to the right of this one, the rest do
			// too.
			if (Other.MinX > Box.MaxX)
			{
				break;
			}
			if (Box.MinY <= Other.MaxY && Other.MinY <= Box.MaxY)
			{
				// The smaller edge index goes into the high 32 bits, so sorting the packed numbers
				// sorts by i and then by j. BuildConnectivity reads the pairs with a single
				// forward cursor and would miss some in another order.
				Pairs.push_back(FBFIndexHashMap::PackPair(std::min(Order[First], Order[Second]), std::max(Order[First], Order[Second])));
			}
		}
	}
	std::sort(Pairs.begin(), Pairs.end());
}

// --- Graph resolution -------------------------------------------------------------------------

FBFBooleanArena::FNode& NodeOf(FBFBooleanArena& Arena, int32 Vertex)
{
	return Arena.Nodes[static_cast<std::size_t>(Vertex)];
}

// OrderSlot doubles as the mark that a vertex has a node: INDEX_NONE means none. NodeOrder keeps
// the nodes for the walk in SortEdgesAroundNodes.
void FindOrAddNode(FBFBooleanArena& Arena, int32 Vertex)
{
	FBFBooleanArena::FNode& Node = NodeOf(Arena, Vertex);
	if (Node.OrderSlot == INDEX_NONE)
	{
		Node.OrderSlot = Arena.NodeOrder.Add(Vertex);
	}
}

// The edge list is emptied with the node, so a node added again for this vertex starts without
// edges. Copies of those edges held by the far ends are not touched; MergeGroup has moved them
// before it calls this.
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

// An edge already held in either direction is kept as it is, so a node has one entry per neighbour
// and the first direction stays.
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

// An edge is stored twice, once in the list of each end. Whatever changes one copy must change the
// other, as MergeGroup and SplitEdge do.
void AddEdgeToNodes(FBFBooleanArena& Arena, const FEdge& Edge)
{
	FindOrAddNode(Arena, Edge.A);
	FindOrAddEdge(NodeOf(Arena, Edge.A).Edges, Edge);
	FindOrAddNode(Arena, Edge.B);
	FindOrAddEdge(NodeOf(Arena, Edge.B).Edges, Edge);
}

// Keeps the direction: moving 9 to 2 turns (4, 9) into (4, 2).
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
			const int32 FarEnd = Edge.A == Other ? Edge.B : Edge.A;
			const FEdge Moved = Repoint(Edge, Other, Representative);
			// An edge between this member and the representative would become an edge from a node
			// to itself, so it is removed from the far end and not moved.
			const bool bCollapsed = FarEnd == Representative;
			if (Arena.HasNode(FarEnd))
			{
				// The far end's copy is replaced along with this one, so both ends agree. If
				// vertex 5 had edges to both 1 and 2, and 2 merges into 1, FindOrAddEdge leaves 5
				// with the single edge to 1.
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
			NodeOf(Arena, Other).Edges.ForEach([&RepresentativeEdges](const FEdge& Edge) { FindOrAddEdge(RepresentativeEdges, Edge); });
		}
	}
	// Edges between two other members can survive the first loop. With the group 1, 2, 3 and the
	// edge (2, 3), member 2 turns it into (1, 3) in its own list and in that of 3; member 3 then
	// drops its copy as collapsed, but the one of member 2 has just been copied to 1. It still
	// names member 3, so it goes here.
	for (int32 Slot = 0; Slot < RepresentativeEdges.NumSlots(); ++Slot)
	{
		if (RepresentativeEdges.IsUsed(Slot) && (IsOther(RepresentativeEdges[Slot].A) || IsOther(RepresentativeEdges[Slot].B)))
		{
			RepresentativeEdges.RemoveAt(Slot);
		}
	}
	RepresentativeEdges.Compact();
	// The nodes go last, because their lists were needed above. The alias leads records that still
	// name a merged vertex, such as those in VerticesOnEdges, to the representative.
	for (std::size_t Member = 1; Member < Group.size(); ++Member)
	{
		const int32 Other = Group[Member];
		RemoveNode(Arena, Other);
		Arena.AliasOf[static_cast<std::size_t>(Other)] = Representative;
	}
}

// A crossing joins the first registered crossing closer than one unit, or gets a node and is
// registered itself.
void AddOrMergeCrossing(FBFBooleanArena& Arena, int32 Vertex)
{
	const FVector2D& Point = Arena.PositionOf(Vertex);
	const int32 FirstNear = Arena.RegisteredCells.FindFirstNear(
		Point, [&Arena](int32 Index) { return Arena.PositionOf(Arena.Registered[static_cast<std::size_t>(Index)]); });
	if (FirstNear != INDEX_NONE)
	{
		// The cells hold places in Registered, not vertex indices, so the result is looked up
		// there. The joining crossing gets an alias and no node; its own position is no longer
		// used for the graph.
		const int32 Target = Arena.Registered[static_cast<std::size_t>(FirstNear)];
		FindOrAddNode(Arena, Target);
		Arena.AliasOf[static_cast<std::size_t>(Vertex)] = Target;
		return;
	}
	FindOrAddNode(Arena, Vertex);
	// Added with the length of Registered before the push, which is the place the crossing takes
	// on the next line.
	Arena.RegisteredCells.Add(Point, static_cast<int32>(Arena.Registered.size()));
	Arena.Registered.push_back(Vertex);
}

// Splits the edge (A, B) at V when A's node holds it: A keeps (A, V), B keeps (V, B), V gets both.
void SplitEdge(FBFBooleanArena& Arena, const FEdge& Edge, int32 Vertex)
{
	// Nothing happens if the edge is not in the graph, for example when merging has brought both
	// its ends to one node: such an edge is in no list.
	if (!Arena.HasNode(Edge.A) || FindEdgeSlot(NodeOf(Arena, Edge.A).Edges, Edge) == INDEX_NONE)
	{
		return;
	}
	FindOrAddNode(Arena, Vertex);
	const FEdge First{Edge.A, Vertex};
	const FEdge Second{Vertex, Edge.B};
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

// Gathers the split vertices per resolved edge before splitting, because merging can turn several
// input edges into one. Each edge is then cut from its start to its end. It needs the aliases of
// both merged groups and merged crossings, so it runs after them.
void SplitEdgesAtVertices(FBFBooleanArena& Arena)
{
	if (Arena.VerticesOnEdges.empty())
	{
		return;
	}
	Arena.NumSplits = 0;
	Arena.SplitOfEdge.Clear();
	for (const FBFBooleanArena::FVertexOnEdge& Record : Arena.VerticesOnEdges)
	{
		const FEdge& Input = Arena.Edges[static_cast<std::size_t>(Record.Edge)];
		const FEdge Edge{Arena.Resolve(Input.A), Arena.Resolve(Input.B)};
		// The key ignores direction, so records for (A, B) and (B, A) share one split, which keeps
		// the direction of the first record. A returned value equal to NumSplits means the edge is
		// new.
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
		// Two records can resolve to one vertex, for example two crossings on this edge that were
		// joined; it must cut the edge once.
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
	// Edges with the fewest vertices are split first; ties keep the order in which the edges were
	// first recorded, so the result does not vary between runs.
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
			ByDistance.emplace_back(FVector2D::Distance(Start, Arena.PositionOf(Vertex)), Vertex);
		}
		// The vertices must come in order along the edge, as each cut leaves the rest from that
		// vertex to the end for the next one.
		std::stable_sort(ByDistance.begin(), ByDistance.end(), [](const auto& X, const auto& Y) { return X.first < Y.first; });

		// Current is the part not yet cut. With the edge (1, 2), vertex 7 at distance 3 and vertex
		// 5 at distance 8, the first cut gives (1, 7) and (7, 2), and the second cuts (7, 2) into
		// (7, 5) and (5, 2).
		FEdge Current = Split.Edge;
		for (const auto& [Distance, Vertex] : ByDistance)
		{
			// A vertex that resolved to an end of the edge would make an edge from a node to itself.
			if (Vertex == Current.A || Vertex == Current.B)
			{
				continue;
			}
			SplitEdge(Arena, Current, Vertex);
			Current = FEdge{Vertex, Split.Edge.B};
		}
	}
}

// Moves each node's edges from Edges to Sorted, by ascending angle of the direction from the node
// to the far end. Edges is empty afterwards, so no merge or split may follow. Edges with equal
// angles keep their earlier order.
void SortEdgesAroundNodes(FBFBooleanArena& Arena)
{
	std::vector<std::pair<float, FEdge>> ByAngle;
	for (int32 Slot = 0; Slot < Arena.NodeOrder.NumSlots(); ++Slot)
	{
		// Nodes removed by merging leave unused slots behind.
		if (!Arena.NodeOrder.IsUsed(Slot))
		{
			continue;
		}
		const int32 Vertex = Arena.NodeOrder[Slot];
		FBFBooleanArena::FNode& Node = NodeOf(Arena, Vertex);
		const FVector2D& Position = Arena.PositionOf(Vertex);
		ByAngle.clear();
		Node.Edges.ForEach([&](const FEdge& Edge) {
			ByAngle.emplace_back(BFPolygonBoolean::GetDirectionAngle(Position, Arena.PositionOf(Edge.A == Vertex ? Edge.B : Edge.A)), Edge);
		});
		Node.Edges.Clear();
		std::stable_sort(ByAngle.begin(), ByAngle.end(), [](const auto& X, const auto& Y) { return X.first < Y.first; });
		Node.Sorted.clear();
		for (const auto& [Angle, Edge] : ByAngle)
		{
			Node.Sorted.push_back(Edge);
		}
	}
}
}

void FBFBooleanIndexEngine::AddPolygons(const std::vector<FBFPolygon2D>& Polygons, FBFBooleanArena& Arena)
{
	for (const FBFPolygon2D& Polygon : Polygons)
	{
		AddRing(Arena, Polygon.Guid, Polygon.Points, /*bHole=*/false);
		uint32 HoleIndex = 0;
		for (const FBFHoleRing2D& Hole : Polygon.Holes)
		{
			FBFRing2D Cleaned(Hole.Points);
			// The index counts every hole of the polygon, including one that cleaning leaves
			// empty, so an empty hole does not shift the ids of those after it.
			Cleaned.Guid = FBFGuidUtils::HashString(Polygon.Guid, HoleRingText, HoleIndex++);
			AddRing(Arena, Cleaned.Guid, Cleaned.Points, /*bHole=*/true);
			// Written even for an empty hole, so there is one entry per input hole. Starting from
			// an empty HoleVertices, holes of 4, 0 and 3 vertices push 4, 4 and 7.
			Arena.HoleStarts.push_back(static_cast<int32>(Arena.HoleVertices.size()));
		}
	}
}

// Finds which vertices are to be merged and which lie on an edge. It needs all polygons entered,
// and SplitIntersections must come after it, since that phase reads the groups, the records and
// the candidate pairs made here.
void FBFBooleanIndexEngine::BuildConnectivity(FBFBooleanArena& Arena)
{
	Arena.GroupOf.assign(static_cast<std::size_t>(Arena.NumVertices()), INDEX_NONE);
	FindCandidatePairs(Arena);
	const std::vector<uint64>& Pairs = Arena.CandidatePairs;
	std::size_t Next = 0;
	const int32 NumEdges = static_cast<int32>(Arena.Edges.size());
	for (int32 I = 0; I < NumEdges; ++I)
	{
		const FEdge P = Arena.Edges[static_cast<std::size_t>(I)];
		// The ends of a very short edge are connected with each other before its pairs are looked
		// at, so they come first in the group if neither had one yet.
		if (BFPolygonBoolean::IsVertexNearVertex(Arena.PositionOf(P.A), Arena.PositionOf(P.B)))
		{
			AddConnection(Arena, P.A, P.B);
		}
		for (; Next < Pairs.size() && static_cast<int32>(Pairs[Next] >> 32) == I; ++Next)
		{
			const int32 J = static_cast<int32>(Pairs[Next] & 0xFFFFFFFFu);
			const FEdge Q = Arena.Edges[static_cast<std::size_t>(J)];
			// Edges that share a vertex already meet there; testing them would find that vertex
			// near the other edge again.
			if (ShareAnEnd(P, Q))
			{
				continue;
			}
			ConnectEndPointToEdge(Arena, P.A, J);
			ConnectEndPointToEdge(Arena, P.B, J);
			ConnectEndPointToEdge(Arena, Q.A, I);
			ConnectEndPointToEdge(Arena, Q.B, I);
		}
	}
}

void FBFBooleanIndexEngine::SplitIntersections(FBFBooleanArena& Arena)
{
	struct FCrossing
	{
		int32 P;
		int32 Q;
		FVector2D Point;
	};
	Arena.bIsCrossing.assign(static_cast<std::size_t>(Arena.NumVertices()), 0);
	std::vector<FCrossing> Crossings;
	// GroupOf covers the vertices that existed in BuildConnectivity. The ids passed here are ends
	// of input edges, so they are in range even once crossings have been added.
	auto AreConnected = [&Arena](int32 A, int32 B) {
		const int32 GroupOfA = Arena.GroupOf[static_cast<std::size_t>(A)];
		return GroupOfA != INDEX_NONE && GroupOfA == Arena.GroupOf[static_cast<std::size_t>(B)];
	};
	// The candidate pairs of BuildConnectivity: the edges and their positions have not changed.
	for (const uint64 Pair : Arena.CandidatePairs)
	{
		const int32 I = static_cast<int32>(Pair >> 32);
		const int32 J = static_cast<int32>(Pair & 0xFFFFFFFFu);
		const FEdge P = Arena.Edges[static_cast<std::size_t>(I)];
		{
			const FEdge Q = Arena.Edges[static_cast<std::size_t>(J)];
			if (ShareAnEnd(P, Q))
			{
				continue;
			}
			FVector2D Point;
			if (!BFUtils2D::IntersectSegments(Arena.PositionOf(P.A), Arena.PositionOf(P.B), Arena.PositionOf(Q.A), Arena.PositionOf(Q.B), Point, 0.0f))
			{
				continue;
			}
			// An end of one edge lying on the other already splits it there. A crossing as well
			// would put a second vertex next to the first.
			if (HasVertexOnEdge(Arena, I, Q.A) || HasVertexOnEdge(Arena, I, Q.B) || HasVertexOnEdge(Arena, J, P.A) || HasVertexOnEdge(Arena, J, P.B))
			{
				continue;
			}
			// Ends in one group become one node in ResolveGraph, so the two edges will meet there
			// without a crossing.
			if (AreConnected(P.A, Q.A) || AreConnected(P.A, Q.B) || AreConnected(P.B, Q.A) || AreConnected(P.B, Q.B))
			{
				continue;
			}
			Crossings.push_back(FCrossing{I, J, Point});
		}
	}

	for (const FCrossing& Crossing : Crossings)
	{
		const FEdge& P = Arena.Edges[static_cast<std::size_t>(Crossing.P)];
		const FEdge& Q = Arena.Edges[static_cast<std::size_t>(Crossing.Q)];
		// The ends are sorted so that the id does not depend on which edge is P or on the
		// direction of either.
		std::array<int32, 4> Ends{P.A, P.B, Q.A, Q.B};
		// Equal hashes of different GUIDs fall back to the GUIDs' order.
		std::sort(Ends.begin(), Ends.end(), [&Arena](int32 X, int32 Y) {
			const uint32 HashX = Arena.Hashes[static_cast<std::size_t>(X)];
			const uint32 HashY = Arena.Hashes[static_cast<std::size_t>(Y)];
			return HashX < HashY || (HashX == HashY && Arena.Guids[static_cast<std::size_t>(X)] < Arena.Guids[static_cast<std::size_t>(Y)]);
		});
		auto GuidOf = [&Arena](int32 Vertex) -> const FGuid& { return Arena.Guids[static_cast<std::size_t>(Vertex)]; };
		const FGuid CrossingId = FBFGuidUtils::Combine(
			FBFGuidUtils::Combine(FBFGuidUtils::Combine(GuidOf(Ends[0]), GuidOf(Ends[1])), GuidOf(Ends[2])), GuidOf(Ends[3]));
		const uint32 Hash = GetTypeHash(CrossingId);
		int32 Vertex = Arena.VertexOfGuid.Find(CrossingId, Hash, Arena.Guids);
		// The id can be known already: when both (0, 1) and (1, 0) are input edges and each
		// crosses (4, 5), the four ends are the same. One vertex then serves both crossings and is
		// recorded on all three edges.
		if (Vertex == INDEX_NONE)
		{
			Vertex = AddVertex(Arena, CrossingId, Hash, Crossing.Point);
			// AddVertex does not grow bIsCrossing, so it is done here to keep one entry per
			// vertex.
			Arena.bIsCrossing.push_back(0);
		}
		else
		{
			// A repeated id takes the new position, as a map entry would.
			Arena.Positions[static_cast<std::size_t>(Vertex)] = Crossing.Point;
		}
		if (Arena.bIsCrossing[static_cast<std::size_t>(Vertex)] == 0)
		{
			Arena.bIsCrossing[static_cast<std::size_t>(Vertex)] = 1;
			Arena.Crossings.push_back(Vertex);
		}
		AddVertexOnEdge(Arena, Crossing.P, Vertex);
		AddVertexOnEdge(Arena, Crossing.Q, Vertex);
	}
}

// Builds the nodes and their edges in a fixed order: input vertices, edges, merged groups,
// crossings, splits, and the sort by angle. Merging comes before splitting so that the splits act
// on the final nodes, and the sort comes last because it empties the lists the other steps work
// on.
void FBFBooleanIndexEngine::ResolveGraph(FBFBooleanArena& Arena)
{
	const std::size_t NumVertices = static_cast<std::size_t>(Arena.NumVertices());
	// Nodes grows to cover the crossings too before any step starts. The steps hold references
	// into it, and a later resize would break them.
	if (Arena.Nodes.size() < NumVertices)
	{
		Arena.Nodes.resize(NumVertices);
	}
	Arena.AliasOf.assign(NumVertices, INDEX_NONE);
	for (int32 Vertex = 0; Vertex < Arena.NumInputVertices; ++Vertex)
	{
		FindOrAddNode(Arena, Vertex);
	}
	// An edge whose two ends are one vertex encloses nothing and never enters the graph.
	for (const FEdge& Edge : Arena.Edges)
	{
		if (Edge.A != Edge.B)
		{
			AddEdgeToNodes(Arena, Edge);
		}
	}
	for (int32 Group = 0; Group < Arena.NumGroups; ++Group)
	{
		MergeGroup(Arena, Arena.Groups[static_cast<std::size_t>(Group)]);
	}
	// Crossings get their nodes after the input vertices, and their aliases must be set before the
	// splits resolve them.
	for (const int32 Crossing : Arena.Crossings)
	{
		AddOrMergeCrossing(Arena, Crossing);
	}
	SplitEdgesAtVertices(Arena);
	SortEdgesAroundNodes(Arena);
}
