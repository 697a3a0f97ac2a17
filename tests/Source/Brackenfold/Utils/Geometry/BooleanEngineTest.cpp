// The phases of the boolean engine: connectivity, crossings, graph resolution, face loops, the
// containment tree, and the small tests its loops run.
#include "BooleanTestSupport.h"

#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygonView.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFBooleanArena.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFBooleanEngine.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFPolygonBoolean.h"
#include "tests/Dependencies/CaseRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <utility>

namespace
{
using namespace BooleanTest;

// The same number gives the same id each time, so tests can name vertices by small numbers.
FGuid Id(uint32 Number)
{
	return FGuid(Number, 0xE001, 0xE002, 0xE003);
}

// An arena with the polygons added and the phases before resolution run.
FBFBooleanArena Prepare(const std::vector<FBFPolygon2D>& Polygons)
{
	FBFBooleanArena Arena;
	Arena.Reset();
	// The order matters: connectivity and crossings are found among the vertices and edges entered
	// here.
	FBFBooleanEngine::AddPolygons(Polygons, Arena);
	FBFBooleanEngine::BuildConnectivity(Arena);
	FBFBooleanEngine::SplitIntersections(Arena);
	return Arena;
}

// Continues from Prepare through resolution, edge index, linking and face extraction, each step
// working on what the one before left in the arena.
FBFBooleanArena PrepareFaces(const std::vector<FBFPolygon2D>& Polygons)
{
	FBFBooleanArena Arena = Prepare(Polygons);
	BFPolygonBoolean::ResolveGraph(Arena);
	// EXPECT and not ASSERT, because the fatal form cannot be used in a function that returns a
	// value.
	EXPECT_TRUE(FBFBooleanEngine::BuildEdgeIndex(Arena));
	EXPECT_TRUE(FBFBooleanEngine::LinkFaces(Arena));
	FBFBooleanEngine::ExtractFaces(Arena);
	return Arena;
}

// Works out the id the engine gives an outline vertex, from the polygon's id and the index of the
// point as the polygon now stores it.
FGuid VertexOf(const FBFPolygon2D& Polygon, uint32 Index)
{
	return FBFGuidUtils::MixSeed(Polygon.Guid, Index);
}

// The id of the outline vertex at a point (the polygon may have reversed its points).
FGuid VertexAt(const FBFPolygon2D& Polygon, const FVector2D& Point)
{
	// Compares coordinates exactly, so callers must pass the very numbers the polygon was built
	// from.
	const auto Found = std::find(Polygon.Points.begin(), Polygon.Points.end(), Point);
	return VertexOf(Polygon, static_cast<uint32>(Found - Polygon.Points.begin()));
}

// For vertices that must exist: a miss fails the test. HasNode does its own lookup, because there
// absence is a valid answer.
int32 IndexOf(const FBFBooleanArena& Arena, const FGuid& Vertex)
{
	const int32 Index = Arena.FindVertex(Vertex);
	EXPECT_NE(Index, INDEX_NONE);
	return Index;
}

// The reference points into the arena and holds only while the arena lives and its id array is not
// changed.
const FGuid& GuidOf(const FBFBooleanArena& Arena, int32 Vertex)
{
	return Arena.Guids[static_cast<std::size_t>(Vertex)];
}

FVector2D PositionOf(const FBFBooleanArena& Arena, const FGuid& Vertex)
{
	return Arena.PositionOf(IndexOf(Arena, Vertex));
}

// A vertex and a node are different things: a vertex merged into another stays in the arena but
// has no node. The size check comes first because Nodes may not reach as far as the vertex index.
bool HasNode(const FBFBooleanArena& Arena, const FGuid& Vertex)
{
	const int32 Index = Arena.FindVertex(Vertex);
	return Index != INDEX_NONE && static_cast<std::size_t>(Index) < Arena.Nodes.size() && Arena.HasNode(Index);
}

// The id of the vertex that stands for this one after merging; a vertex that was not merged gives
// its own id.
FGuid ResolvedId(const FBFBooleanArena& Arena, const FGuid& Vertex)
{
	return GuidOf(Arena, Arena.Resolve(IndexOf(Arena, Vertex)));
}

// The vertices merged into a node, without the node itself: when 2 is merged into 1, the aliases
// of 1 are just 2.
std::vector<FGuid> AliasesOf(const FBFBooleanArena& Arena, const FGuid& Node)
{
	std::vector<FGuid> Aliases;
	for (const int32 Alias : Arena.AliasesOf(IndexOf(Arena, Node)))
	{
		Aliases.push_back(GuidOf(Arena, Alias));
	}
	return Aliases;
}

// False either when no edge joins the two ends or when the vertex is not recorded on it. All three
// vertices must exist.
bool IsOnEdge(const FBFBooleanArena& Arena, const FGuid& EdgeA, const FGuid& EdgeB, const FGuid& Vertex)
{
	const int32 Edge = Arena.FindEdge(IndexOf(Arena, EdgeA), IndexOf(Arena, EdgeB));
	return Edge != INDEX_NONE && Arena.HasVertexOnEdge(Edge, IndexOf(Arena, Vertex));
}

int32 NumNodes(const FBFBooleanArena& Arena)
{
	int32 Num = 0;
	// Slots can be unused, so NumSlots alone could count too many nodes.
	for (int32 Slot = 0; Slot < Arena.NodeOrder.NumSlots(); ++Slot)
	{
		Num += Arena.NodeOrder.IsUsed(Slot) ? 1 : 0;
	}
	return Num;
}

// The neighbours of a node, in its angle order.
std::vector<FGuid> Neighbours(const FBFBooleanArena& Arena, const FGuid& Node)
{
	std::vector<FGuid> Result;
	if (!HasNode(Arena, Node))
	{
		return Result;
	}
	const int32 Vertex = IndexOf(Arena, Node);
	// Reads Sorted because ResolveGraph leaves Edges empty. An edge stores its ends without regard
	// to the node that holds it, so the neighbour is whichever end is not this vertex.
	for (const FBFBooleanArena::FEdge& Edge : Arena.Nodes[static_cast<std::size_t>(Vertex)].Sorted)
	{
		Result.push_back(GuidOf(Arena, Edge.A == Vertex ? Edge.B : Edge.A));
	}
	return Result;
}

TEST(BooleanEngineTest, DropsOutlinesOfFewerThanThreePoints)
{
	FBFPolygon2D Segment = MakePolygon({{FVector2D(0, 0), FVector2D(100, 0)}}, 7);
	// Makes sure the two points survived building; otherwise the checks below would not be about a
	// two-point outline.
	ASSERT_EQ(Segment.Points.size(), 2u);
	EXPECT_EQ(FBFBooleanEngine::Compute({Segment}, false).Num(), 0);
	EXPECT_EQ(FBFBooleanEngine::Compute({}, true).Num(), 0);
	// The short outline is dropped without disturbing the square beside it, whose id is then the
	// only one listed.
	const FBFBooleanResult Result = FBFBooleanEngine::Compute({Segment, Square(0, 0, 100, 1)}, false);
	ASSERT_EQ(Result.Num(), 1);
	EXPECT_EQ(Result.begin()->Value, (std::vector<FGuid>{Square(0, 0, 100, 1).Guid}));
}

TEST(BooleanEngineTest, NamesVerticesAfterTheirRingAndIndex)
{
	const FBFPolygon2D A = Square(0, 0, 100, 1);
	FBFBooleanArena Arena;
	Arena.Reset();
	FBFBooleanEngine::AddPolygons({A}, Arena);
	ASSERT_EQ(Arena.NumVertices(), 4);
	for (uint32 Index = 0; Index < 4; ++Index)
	{
		EXPECT_EQ(GuidOf(Arena, static_cast<int32>(Index)), VertexOf(A, Index));
		EXPECT_EQ(PositionOf(Arena, VertexOf(A, Index)), A.Points[Index]);
	}
	// The closing edge, from the last point back to the first, has to be there too.
	EXPECT_NE(Arena.FindEdge(IndexOf(Arena, VertexOf(A, 3)), IndexOf(Arena, VertexOf(A, 0))), INDEX_NONE);
	EXPECT_EQ(Arena.Edges.size(), 4u);
	EXPECT_EQ(Arena.Bounds.Max, FVector2D(100, 100));

	// The same polygon again adds nothing; its hole ids repeat from call to call.
	const FBFPolygon2D WithHole = MakePolygon({Rectangle(0, 0, 100, 100), Rectangle(40, 40, 60, 60)}, 2);
	// HoleStarts holds offsets into HoleVertices: hole h runs from HoleStarts[h] up to, but not
	// including, HoleStarts[h + 1]. There is therefore one more start than there are holes.
	auto HoleIds = [](const FBFBooleanArena& State, std::size_t Hole) {
		std::vector<FGuid> Ids;
		for (int32 Position = State.HoleStarts[Hole]; Position < State.HoleStarts[Hole + 1]; ++Position)
		{
			Ids.push_back(GuidOf(State, State.HoleVertices[static_cast<std::size_t>(Position)]));
		}
		return Ids;
	};
	FBFBooleanArena First;
	First.Reset();
	FBFBooleanEngine::AddPolygons({WithHole, WithHole}, First);
	// Four outline and four hole vertices, entered once although the polygon came twice. The hole
	// itself is listed twice, which gives three starts, and both entries hold the same ids.
	EXPECT_EQ(First.NumVertices(), 8);
	EXPECT_EQ(First.Edges.size(), 8u);
	ASSERT_EQ(First.HoleStarts.size(), 3u);
	EXPECT_EQ(HoleIds(First, 0).size(), 4u);
	EXPECT_EQ(HoleIds(First, 0), HoleIds(First, 1));
	// A fresh arena shows that hole ids depend on the polygon and not on what the arena held
	// before.
	FBFBooleanArena Second;
	Second.Reset();
	FBFBooleanEngine::AddPolygons({WithHole}, Second);
	EXPECT_EQ(HoleIds(Second, 0), HoleIds(First, 0));
}

// The limit is strict: a gap of 0.999 splits the edge and 1.0 does not.
TEST(BooleanEngineTest, AVertexWithinOneUnitOfAnEdgeSplitsIt)
{
	struct FCase
	{
		double Gap;
		bool bSplits;
	};
	for (const FCase Case : {FCase{0.0, true}, FCase{0.5, true}, FCase{0.999, true}, FCase{1.0, false}, FCase{1.5, false}})
	{
		const FBFPolygon2D A = Square(0, 0, 100, 1);
		// A triangle hanging below A with its tip just under the middle of A's bottom edge. The
		// tip is 50 units from either corner, so no group can form, and even at gap 0 it touches
		// the edge without crossing it.
		const FBFPolygon2D B = MakePolygon({{FVector2D(50, -Case.Gap), FVector2D(80, -60), FVector2D(20, -60)}}, 2);
		const FBFBooleanArena Arena = Prepare({A, B});
		EXPECT_EQ(IsOnEdge(Arena, VertexOf(A, 0), VertexOf(A, 1), VertexAt(B, FVector2D(50, -Case.Gap))), Case.bSplits) << Case.Gap;
		EXPECT_TRUE(Arena.Crossings.empty()) << Case.Gap;
		EXPECT_EQ(Arena.NumGroups, 0) << Case.Gap;
	}
}

TEST(BooleanEngineTest, NearVerticesJoinAGroupInsteadOfSplitting)
{
	const FBFPolygon2D A = Square(0, 0, 100, 1);
	// The first point is 0.5 from A's corner at (100, 100), so it is also within one unit of both
	// edges that end there. The group takes precedence, and neither edge is split.
	const FBFPolygon2D B = MakePolygon({{FVector2D(100.4, 100.3), FVector2D(200, 150), FVector2D(150, 200)}}, 2);
	const FGuid Near = VertexAt(B, FVector2D(100.4, 100.3));
	FBFBooleanArena Arena = Prepare({A, B});
	EXPECT_TRUE(Arena.AreConnected(IndexOf(Arena, VertexOf(A, 2)), IndexOf(Arena, Near)));
	EXPECT_TRUE(Arena.VerticesOnEdges.empty());

	BFPolygonBoolean::ResolveGraph(Arena);
	EXPECT_EQ(ResolvedId(Arena, Near), VertexOf(A, 2));
	// The merged node keeps both edges of A's corner and gains both edges of B's.
	EXPECT_EQ(Neighbours(Arena, VertexOf(A, 2)).size(), 4u);
}

TEST(BooleanEngineTest, NearlyParallelEdgesNeverCross)
{
	// B's lower edge crosses A's upper edge at the origin at an angle whose cosine is given; B's left
	// edge crosses it plainly at x = -900.
	for (const auto& [Cosine, NumCrossings] : {std::pair<double, std::size_t>{0.9999, 1}, std::pair<double, std::size_t>{0.9998, 2}})
	{
		// The tangent of the angle is the slope of B's lower edge, so over 900 units it rises
		// about 12.7 for 0.9999 and about 18 for 0.9998. At the first cosine the edges count as
		// parallel and only the plain crossing remains.
		const double Rise = 900.0 * std::tan(std::acos(Cosine));
		const FBFPolygon2D A = MakePolygon({Rectangle(-1000, -300, 1000, 0)}, 1);
		const FBFPolygon2D B = MakePolygon({{FVector2D(-900, -Rise), FVector2D(900, Rise), FVector2D(900, 300), FVector2D(-900, 300)}}, 2);
		const FBFBooleanArena Arena = Prepare({A, B});
		EXPECT_EQ(Arena.Crossings.size(), NumCrossings) << Cosine;
		// The segments are kept in step with the crossings, one for each.
		EXPECT_EQ(Arena.CrossingSegments.size(), NumCrossings) << Cosine;
	}
}

TEST(BooleanEngineTest, CrossingVerticesAreNamedByTheirFourEnds)
{
	const FBFPolygon2D A = Square(0, 0, 100, 1);
	const FBFPolygon2D B = Square(50, 50, 100, 2);
	const FBFBooleanArena Arena = Prepare({A, B});
	// One crossing lies at (100, 50) and the other at (50, 100). A's corner 2 and B's corner 0 are
	// ends of both, which is why six vertices, not eight, are marked as crossing ends.
	ASSERT_EQ(Arena.Crossings.size(), 2u);
	// A's right edge (1, 2) crosses B's bottom edge (0, 1) at (100, 50).
	std::array<FGuid, 4> Ends{VertexOf(A, 1), VertexOf(A, 2), VertexOf(B, 0), VertexOf(B, 1)};
	// Sorting by hash makes the name the same whichever edge, or whichever end of an edge, comes
	// first; the ids are then combined in that order.
	std::sort(Ends.begin(), Ends.end(), [](const FGuid& X, const FGuid& Y) { return GetTypeHash(X) < GetTypeHash(Y); });
	const FGuid Expected = FBFGuidUtils::Combine(FBFGuidUtils::Combine(FBFGuidUtils::Combine(Ends[0], Ends[1]), Ends[2]), Ends[3]);
	const int32 Crossing = Arena.FindVertex(Expected);
	ASSERT_NE(Crossing, INDEX_NONE);
	EXPECT_EQ(Arena.bIsCrossing[static_cast<std::size_t>(Crossing)], 1);
	EXPECT_EQ(Arena.PositionOf(Crossing), FVector2D(100, 50));
	// The crossing is recorded on both edges it cuts, so that resolution can split each of them
	// there.
	EXPECT_TRUE(IsOnEdge(Arena, VertexOf(A, 1), VertexOf(A, 2), Expected));
	EXPECT_TRUE(IsOnEdge(Arena, VertexOf(B, 0), VertexOf(B, 1), Expected));
	// The two crossings have the ends A1, A2, B0, B1 and A2, A3, B3, B0.
	EXPECT_EQ(std::count(Arena.bIsCrossingEnd.begin(), Arena.bIsCrossingEnd.end(), 1), 6);
}

TEST(BooleanEngineTest, CrossingsAtOnePointBecomeOneNode)
{
	// Each triangle has one side through the origin: one horizontal and two diagonal. The three
	// pairs of sides give three crossings at the same place, with different ids because their ends
	// differ.
	const std::vector<FBFPolygon2D> Triangles = {
		MakePolygon({{FVector2D(-100, 0), FVector2D(100, 0), FVector2D(0, -1000)}}, 1),
		MakePolygon({{FVector2D(-100, -100), FVector2D(100, 100), FVector2D(-1000, 1000)}}, 2),
		MakePolygon({{FVector2D(-100, 100), FVector2D(100, -100), FVector2D(1000, 1000)}}, 3),
	};
	FBFBooleanArena Arena = Prepare(Triangles);
	std::vector<FGuid> AtOrigin;
	for (const int32 Crossing : Arena.Crossings)
	{
		// The distance is squared, so 1e-6 means within 0.001 units; it leaves out crossings
		// elsewhere on the triangles.
		if (FVector2D::DistSquared(Arena.PositionOf(Crossing), FVector2D(0, 0)) < 1e-6)
		{
			AtOrigin.push_back(GuidOf(Arena, Crossing));
		}
	}
	ASSERT_EQ(AtOrigin.size(), 3u);
	EXPECT_NE(AtOrigin[0], AtOrigin[1]);
	BFPolygonBoolean::ResolveGraph(Arena);
	EXPECT_TRUE(HasNode(Arena, AtOrigin[0]));
	// The crossing added first stands for the others.
	EXPECT_EQ(ResolvedId(Arena, AtOrigin[1]), AtOrigin[0]);
	EXPECT_EQ(ResolvedId(Arena, AtOrigin[2]), AtOrigin[0]);
	// Three lines through one point leave it in six directions.
	EXPECT_EQ(Neighbours(Arena, AtOrigin[0]).size(), 6u);
}

// Graph resolution on arrangements entered by hand.
class BooleanResolveGraphTest : public testing::Test
{
protected:
	FBFBooleanArena Arena;

	// The tests fill the arena by hand, so it has to be reset before the first vertex is added.
	void SetUp() override { Arena.Reset(); }
	void AddVertex(uint32 Number, double X, double Y) { FBFBooleanEngine::AddVertex(Arena, Id(Number), FVector2D(X, Y)); }
	void AddEdge(uint32 A, uint32 B) { FBFBooleanEngine::AddEdge(Arena, Id(A), Id(B)); }
	void Connect(uint32 A, uint32 B) { FBFBooleanEngine::AddConnection(Arena, Id(A), Id(B)); }
	std::vector<FGuid> NeighboursOf(uint32 Number) const { return Neighbours(Arena, Id(Number)); }
	bool HasNodeOf(uint32 Number) const { return HasNode(Arena, Id(Number)); }
	FGuid ResolvedOf(uint32 Number) const { return ResolvedId(Arena, Id(Number)); }
};

// Vertices 1 to 4 lie 0.3 apart in a row, each with an edge to 5. The order of the Connect calls
// decides the groups.
TEST_F(BooleanResolveGraphTest, GroupsMergeIntoTheirFirstMemberAndAreNeverJoined)
{
	AddVertex(1, 0, 0);
	AddVertex(2, 0.3, 0);
	AddVertex(3, 0.6, 0);
	AddVertex(4, 0.9, 0);
	AddVertex(5, 0, 100);
	for (uint32 Number = 1; Number <= 4; ++Number)
	{
		AddEdge(Number, 5);
	}
	Connect(1, 2);
	Connect(3, 4);
	// Both ends already belong to a group by now, so this connection has no effect: 1, 2 and 3, 4
	// stay separate although 2 and 3 are just as close.
	Connect(2, 3);
	BFPolygonBoolean::ResolveGraph(Arena);

	// The nodes are 1, 3 and 5. The four edges to 5 collapse into two, one for each group.
	EXPECT_EQ(NumNodes(Arena), 3);
	EXPECT_TRUE(HasNodeOf(1));
	EXPECT_TRUE(HasNodeOf(3));
	EXPECT_FALSE(HasNodeOf(2));
	EXPECT_EQ(ResolvedOf(2), Id(1));
	EXPECT_EQ(ResolvedOf(4), Id(3));
	EXPECT_EQ(AliasesOf(Arena, Id(1)), (std::vector<FGuid>{Id(2)}));
	EXPECT_EQ(NeighboursOf(5).size(), 2u);
	// The representative keeps its own position.
	EXPECT_EQ(PositionOf(Arena, Id(3)), FVector2D(0.6, 0));
}

TEST_F(BooleanResolveGraphTest, AShortEdgeInsideAGroupDisappears)
{
	AddVertex(1, 0, 0);
	AddVertex(2, 0.5, 0);
	AddVertex(3, 100, 0);
	AddVertex(4, 0, 100);
	// Both ends fall into the same group, so after merging this edge would run from node 1 to
	// itself; it is dropped.
	AddEdge(1, 2);
	AddEdge(2, 3);
	AddEdge(4, 1);
	AddEdge(4, 2);
	Connect(1, 2);
	BFPolygonBoolean::ResolveGraph(Arena);

	// Given in angle order: 3 lies at 0 degrees and 4 at 90.
	EXPECT_EQ(NeighboursOf(1), (std::vector<FGuid>{Id(3), Id(4)}));
	EXPECT_EQ(NeighboursOf(3), (std::vector<FGuid>{Id(1)}));
	// The two edges from 4 to the group are one edge now.
	EXPECT_EQ(NeighboursOf(4), (std::vector<FGuid>{Id(1)}));
	for (int32 Slot = 0; Slot < Arena.NodeOrder.NumSlots(); ++Slot)
	{
		if (Arena.NodeOrder.IsUsed(Slot))
		{
			// Resolution moves the edges into Sorted, so no node may have any left in Edges.
			EXPECT_EQ(Arena.Nodes[static_cast<std::size_t>(Arena.NodeOrder[Slot])].Edges.Num(), 0);
		}
	}
}

TEST_F(BooleanResolveGraphTest, CrossingVerticesMergeOnlyWithEachOther)
{
	AddVertex(1, 0, 0);
	AddVertex(2, 100, 0);
	AddEdge(1, 2);
	const FGuid First = Id(10);
	const FGuid Second = Id(11);
	const FGuid NearInput = Id(12);
	// No Connect is needed here: crossing vertices merge by distance alone, into the one added
	// first. The second is 0.5 from the first and merges; the third is 0.5 from input vertex 1 and
	// still keeps its own node.
	FBFBooleanEngine::AddCrossingVertex(Arena, First, FVector2D(50, 0));
	FBFBooleanEngine::AddCrossingVertex(Arena, Second, FVector2D(50.5, 0));
	FBFBooleanEngine::AddCrossingVertex(Arena, NearInput, FVector2D(0.5, 0));
	BFPolygonBoolean::ResolveGraph(Arena);

	EXPECT_TRUE(HasNode(Arena, First));
	EXPECT_EQ(ResolvedId(Arena, Second), First);
	EXPECT_EQ(AliasesOf(Arena, First), (std::vector<FGuid>{Second}));
	EXPECT_TRUE(HasNode(Arena, NearInput));
	EXPECT_EQ(ResolvedId(Arena, NearInput), NearInput);
}

TEST_F(BooleanResolveGraphTest, AnEdgeSplitsInOrderOfDistanceFromItsStart)
{
	AddVertex(1, 0, 0);
	AddVertex(2, 100, 0);
	AddVertex(3, 25, 0);
	AddVertex(4, 50, 0);
	AddVertex(5, 75, 0);
	AddEdge(1, 2);
	// Entered out of order on purpose, so the chain 1, 3, 4, 5, 2 can only come from sorting by
	// distance.
	for (const uint32 Number : {5u, 3u, 4u})
	{
		FBFBooleanEngine::AddVertexOnEdge(Arena, Id(1), Id(2), Id(Number));
	}
	BFPolygonBoolean::ResolveGraph(Arena);

	EXPECT_EQ(NeighboursOf(1), (std::vector<FGuid>{Id(3)}));
	// The next piece along the edge points to +x at 0 degrees, so it comes before the one leading
	// back at 180.
	EXPECT_EQ(NeighboursOf(3), (std::vector<FGuid>{Id(4), Id(1)}));
	EXPECT_EQ(NeighboursOf(4), (std::vector<FGuid>{Id(5), Id(3)}));
	EXPECT_EQ(NeighboursOf(5), (std::vector<FGuid>{Id(2), Id(4)}));
	EXPECT_EQ(NeighboursOf(2), (std::vector<FGuid>{Id(5)}));
	// Every piece keeps the input edge it came from.
	const int32 Input = Arena.FindEdge(IndexOf(Arena, Id(1)), IndexOf(Arena, Id(2)));
	// Vertex 4 lies between two pieces, and both must still point to the edge from 1 to 2.
	for (const FBFBooleanArena::FEdge& Piece : Arena.Nodes[static_cast<std::size_t>(IndexOf(Arena, Id(4)))].Sorted)
	{
		EXPECT_EQ(Piece.Source, Input);
	}
}

TEST_F(BooleanResolveGraphTest, AVertexMergedIntoAnEndDoesNotSplitTheEdge)
{
	AddVertex(1, 0, 0);
	AddVertex(2, 100, 0);
	AddVertex(3, 0.5, 0.5);
	AddVertex(4, 0, 100);
	AddEdge(1, 2);
	AddEdge(4, 3);
	Connect(1, 3);
	// Vertex 3 is on the edge and also merged into its end 1. Splitting there would create a piece
	// from 1 to itself, so the edge must stay whole.
	FBFBooleanEngine::AddVertexOnEdge(Arena, Id(1), Id(2), Id(3));
	BFPolygonBoolean::ResolveGraph(Arena);

	EXPECT_EQ(NeighboursOf(1), (std::vector<FGuid>{Id(2), Id(4)}));
	// Indexing and linking must also succeed on the merged graph.
	EXPECT_TRUE(FBFBooleanEngine::BuildEdgeIndex(Arena));
	EXPECT_TRUE(FBFBooleanEngine::LinkFaces(Arena));
}

TEST_F(BooleanResolveGraphTest, EdgesRunCounterClockwiseFromPositiveX)
{
	AddVertex(1, 0, 0);
	AddVertex(2, 0, -10);
	AddVertex(3, -10, 0);
	AddVertex(4, 10, 0);
	AddVertex(5, 0, 10);
	AddVertex(6, 7, 7);
	for (const uint32 Number : {2u, 3u, 4u, 5u, 6u})
	{
		AddEdge(1, Number);
	}
	BFPolygonBoolean::ResolveGraph(Arena);
	// The angles are 0 for 4, 45 for 6, 90 for 5, 180 for 3 and 270 for 2, while the edges were
	// added in number order.
	EXPECT_EQ(NeighboursOf(1), (std::vector<FGuid>{Id(4), Id(6), Id(5), Id(3), Id(2)}));
	EXPECT_EQ(NeighboursOf(5), (std::vector<FGuid>{Id(1)}));

	// An edge to a vertex at the same place has the zero direction, whose angle is 0: it goes
	// with the edges along +x, in either order.
	Arena.Reset();
	AddVertex(1, 0, 0);
	AddVertex(2, 0, 10);
	AddVertex(3, 10, 0);
	AddVertex(4, 0, 0);
	for (const uint32 Number : {2u, 3u, 4u})
	{
		AddEdge(1, Number);
	}
	BFPolygonBoolean::ResolveGraph(Arena);
	const std::vector<FGuid> WithZeroLength = NeighboursOf(1);
	ASSERT_EQ(WithZeroLength.size(), 3u);
	EXPECT_EQ(std::set<FGuid>(WithZeroLength.begin(), WithZeroLength.begin() + 2), (std::set<FGuid>{Id(3), Id(4)}));
	EXPECT_EQ(WithZeroLength[2], Id(2));
}

// However a node's edges are put in order, it is the order of their single-precision angles, equal
// angles in the order the edges came: directions a hair apart, on both sides of the +x axis where
// the angles wrap, shorter than the normalisation guard, and in no particular pattern.
TEST_F(BooleanResolveGraphTest, NodesOrderTheirEdgesAsTheirAnglesDo)
{
	// About 5.7e-6 degrees as an angle. Near 360 neighbouring floats are about 3.05e-5 apart, so a
	// direction this close below +x can round to a full turn.
	const double Hair = 1e-7;
	std::vector<std::vector<FVector2D>> Stars = {
		{FVector2D(100, 100 * Hair), FVector2D(-50, 30), FVector2D(100, 0), FVector2D(0, -70)},
		{FVector2D(100, -100 * Hair), FVector2D(0, 80), FVector2D(100, 100 * Hair), FVector2D(100, 0)},
		{FVector2D(60, 60), FVector2D(60, 60 + 60 * Hair), FVector2D(-60, -60 + 60 * Hair), FVector2D(-60, -60)},
		{FVector2D(1e-5, 1e-5), FVector2D(40, 3), FVector2D(-3, 40)},
		{FVector2D(-80, 1e-9), FVector2D(-80, -1e-9), FVector2D(-80, 0), FVector2D(5, 90)},
	};
	// The fixed seed repeats the same stars in every run, so a failure can be reproduced.
	case_random::CaseRandom Random(0xA461);
	for (int32 Star = 0; Star < 20; ++Star)
	{
		std::vector<FVector2D> Ends;
		for (int64 End = Random.integer(2, 20); End > 0; --End)
		{
			Ends.emplace_back(Random.uniform(-100, 100), Random.uniform(-100, 100));
		}
		Stars.push_back(Ends);
	}
	for (const std::vector<FVector2D>& Ends : Stars)
	{
		// The stars reuse the same vertex numbers, so each needs an empty arena.
		Arena.Reset();
		AddVertex(1, 0, 0);
		std::vector<std::pair<float, uint32>> ByAngle;
		for (std::size_t Index = 0; Index < Ends.size(); ++Index)
		{
			// Number 1 is the centre, so the ends are numbered from 2.
			const uint32 Number = static_cast<uint32>(Index) + 2;
			AddVertex(Number, Ends[Index].X, Ends[Index].Y);
			AddEdge(1, Number);
			// Uses the engine's own angle function, so the expected order contains the same
			// rounding and the same ties.
			ByAngle.emplace_back(BFPolygonBoolean::GetDirectionAngle(FVector2D(0, 0), Ends[Index]), Number);
		}
		// Has to be the stable sort: equal angles must stay in the order the edges were added,
		// which std::sort does not promise.
		std::stable_sort(ByAngle.begin(), ByAngle.end(), [](const auto& X, const auto& Y) { return X.first < Y.first; });
		std::vector<FGuid> Expected;
		for (const auto& [Angle, Number] : ByAngle)
		{
			Expected.push_back(Id(Number));
		}
		BFPolygonBoolean::ResolveGraph(Arena);
		EXPECT_EQ(NeighboursOf(1), Expected) << Ends.size() << " edges, the first to " << Ends[0].X << ", " << Ends[0].Y;
	}
}

TEST(BooleanEngineTest, DirectionAnglesAndNearness)
{
	// A start away from the origin shows that the angle is taken from the difference of the
	// points.
	const FVector2D O(3, 4);
	EXPECT_EQ(BFPolygonBoolean::GetDirectionAngle(O, O), 0.0f);
	EXPECT_EQ(BFPolygonBoolean::GetDirectionAngle(O, O + FVector2D(5, 0)), 0.0f);
	EXPECT_NEAR(BFPolygonBoolean::GetDirectionAngle(O, O + FVector2D(0, 5)), 90.0f, 1e-4f);
	EXPECT_NEAR(BFPolygonBoolean::GetDirectionAngle(O, O + FVector2D(-5, 0)), 180.0f, 1e-4f);
	EXPECT_NEAR(BFPolygonBoolean::GetDirectionAngle(O, O + FVector2D(0, -5)), 270.0f, 1e-4f);
	// This direction is shorter than the guard, so it counts as zero and gives 0 degrees, not 45.
	EXPECT_EQ(BFPolygonBoolean::GetDirectionAngle(O, O + FVector2D(1e-5, 1e-5)), 0.0f);

	EXPECT_TRUE(BFPolygonBoolean::IsVertexNearVertex(FVector2D(0, 0), FVector2D(0.999, 0)));
	EXPECT_FALSE(BFPolygonBoolean::IsVertexNearVertex(FVector2D(0, 0), FVector2D(1.0, 0)));
	EXPECT_TRUE(BFPolygonBoolean::IsVertexNearEdge(FVector2D(5, 0.999), FVector2D(0, 0), FVector2D(10, 0)));
	EXPECT_FALSE(BFPolygonBoolean::IsVertexNearEdge(FVector2D(5, 1.0), FVector2D(0, 0), FVector2D(10, 0)));
	// Distance is measured to the segment, not to the endless line: this point is on the line but
	// a full unit before the start.
	EXPECT_FALSE(BFPolygonBoolean::IsVertexNearEdge(FVector2D(-1.0, 0), FVector2D(0, 0), FVector2D(10, 0)));

	const FBox2D Box(FVector2D(0, 0), FVector2D(10, 10));
	EXPECT_TRUE(BFPolygonBoolean::IsBoxStrictlyInside(FBox2D(FVector2D(1, 1), FVector2D(9, 9)), Box));
	// Touching on a single side is enough to fail, as the two boxes below show: one shares the
	// left side, the other the top.
	EXPECT_FALSE(BFPolygonBoolean::IsBoxStrictlyInside(Box, Box));
	EXPECT_FALSE(BFPolygonBoolean::IsBoxStrictlyInside(FBox2D(FVector2D(0, 1), FVector2D(9, 9)), Box));
	EXPECT_FALSE(BFPolygonBoolean::IsBoxStrictlyInside(FBox2D(FVector2D(1, 1), FVector2D(9, 10)), Box));
}

TEST(BooleanEngineTest, WalksBoundedFacesAndOneOuterLoopPerPiece)
{
	const FBFBooleanArena Arena = PrepareFaces({Square(0, 0, 100, 1), Square(50, 50, 100, 2), Square(500, 0, 100, 3)});
	// 10 nodes and 12 edges for the crossing squares, 4 and 4 for the far one.
	EXPECT_EQ(Arena.Next.size(), 2u * (12 + 4));
	// The crossing squares have three bounded loops and one outer loop, the far square one of
	// each. NumLoops of a face counts the bounded ones, so it is 3 and 1.
	EXPECT_EQ(Arena.NumLoops(), 4 + 2);
	ASSERT_EQ(Arena.Faces.size(), 2u);
	const FBFBooleanArena::FFace& Crossing = Arena.Faces[0];
	EXPECT_EQ(Crossing.NumLoops, 3);
	// Six corners, three from each square, and the two crossings; the other two corners lie inside
	// the other square.
	EXPECT_EQ(Arena.LoopSize(Crossing.Outer), 8);
	// The outline of the whole piece: 10000 + 10000 less the shared 2500.
	EXPECT_NEAR(Arena.LoopAreas[static_cast<std::size_t>(Crossing.Outer)], 17500.0f, 0.01f);
	EXPECT_EQ(Crossing.Bounds.Max, FVector2D(150, 150));
	EXPECT_EQ(Arena.Faces[1].NumLoops, 1);
	EXPECT_NEAR(Arena.LoopAreas[static_cast<std::size_t>(Arena.Faces[1].Outer)], 10000.0f, 0.01f);
	// Every loop belongs to one piece, and every half-edge lies on exactly one loop.
	EXPECT_EQ(std::count(Arena.bLoopPlaced.begin(), Arena.bLoopPlaced.end(), 1), Arena.NumLoops());
	EXPECT_EQ(Arena.LoopHalfEdges.size(), Arena.Next.size());
	// Equal totals could still hide one half-edge listed twice and another left out. Sorting puts
	// repeats side by side, where adjacent_find sees them.
	std::vector<int32> Looped = Arena.LoopHalfEdges;
	std::sort(Looped.begin(), Looped.end());
	EXPECT_EQ(std::adjacent_find(Looped.begin(), Looped.end()), Looped.end());
}

TEST(BooleanEngineTest, NestedSquaresFormTheSameTreeInEitherInsertionOrder)
{
	const std::vector<FBFPolygon2D> Squares = {Square(0, 0, 300, 1), Square(50, 50, 200, 2), Square(100, 100, 100, 3)};
	const FBFBooleanArena Faces = PrepareFaces(Squares);
	ASSERT_EQ(Faces.Faces.size(), 3u);

	// The depth of each piece, by the size of its bounds, after inserting in the given order.
	auto DepthsAfterInserting = [&Faces](const std::vector<int32>& Order) {
		// Works on a copy, so each order starts from the same faces; the tree and the root's
		// children are cleared to leave only what the insertions below build.
		FBFBooleanArena Arena = Faces;
		Arena.Tree.assign(Arena.Faces.size(), FBFBooleanArena::FTreeNode{});
		Arena.RootChildren.clear();
		for (const int32 Index : Order)
		{
			FBFBooleanEngine::InsertIntoContainmentTree(Arena, Index);
		}
		std::vector<std::pair<double, int32>> Depths;
		// A std::function, because the walk has to call itself.
		std::function<void(const std::vector<int32>&, int32)> Walk = [&](const std::vector<int32>& Children, int32 Depth) {
			for (const int32 Child : Children)
			{
				const FBox2D& Bounds = Arena.Faces[static_cast<std::size_t>(Child)].Bounds;
				Depths.emplace_back(Bounds.Max.X - Bounds.Min.X, Depth);
				Walk(Arena.Tree[static_cast<std::size_t>(Child)].Children, Depth + 1);
			}
		};
		Walk(Arena.RootChildren, 0);
		// Sorting by width removes the order of the walk, so only the nesting is compared.
		std::sort(Depths.begin(), Depths.end());
		return Depths;
	};
	const std::vector<std::pair<double, int32>> Expected = {{100, 2}, {200, 1}, {300, 0}};
	// Some of these orders insert a larger square after a smaller one that it contains. The
	// smaller one then has to move below the newcomer, and the depths come out the same.
	EXPECT_EQ(DepthsAfterInserting({0, 1, 2}), Expected);
	EXPECT_EQ(DepthsAfterInserting({2, 1, 0}), Expected);
	EXPECT_EQ(DepthsAfterInserting({1, 2, 0}), Expected);
	EXPECT_EQ(DepthsAfterInserting({2, 0, 1}), Expected);
}

TEST(BooleanEngineTest, CollectsPiecesByMode)
{
	const FBFPolygon2D Large = Square(0, 0, 300, 1);
	const FBFPolygon2D Small = Square(100, 100, 100, 2);
	const FBFPolygon2D Far = Square(1000, 0, 100, 3);

	// In this mode only outer outlines come back: Small is swallowed by Large, whose area stays
	// 90000.
	const FBFBooleanResult Outer = FBFBooleanEngine::Compute({Large, Small, Far}, true);
	ASSERT_EQ(Outer.Num(), 2);
	EXPECT_NEAR(PolygonArea(Outer.Array()[0].Key), 90000.0, 1e-6);
	EXPECT_NEAR(PolygonArea(Outer.Array()[1].Key), 10000.0, 1e-6);

	// In this mode each face comes back with the ids of the inputs that cover it. Large loses the
	// area of Small and gets a hole there (90000 - 10000), while Small's face lists both ids.
	const std::vector<TPair<FBFPolygon2D, std::vector<FGuid>>> Faces = FBFBooleanEngine::Compute({Large, Small, Far}, false).Array();
	ASSERT_EQ(Faces.size(), 3u);
	EXPECT_EQ(Faces[0].Key.Holes.size(), 1u);
	EXPECT_NEAR(PolygonArea(Faces[0].Key), 80000.0, 1e-6);
	EXPECT_EQ(Faces[0].Value, (std::vector<FGuid>{Large.Guid}));
	EXPECT_NEAR(PolygonArea(Faces[1].Key), 10000.0, 1e-6);
	EXPECT_EQ(Faces[1].Value, (std::vector<FGuid>{Large.Guid, Small.Guid}));
	EXPECT_EQ(Faces[2].Value, (std::vector<FGuid>{Far.Guid}));

	// A hole with nothing in it is no face of its own.
	const FBFPolygon2D Framed = MakePolygon({Rectangle(0, 0, 300, 300), Rectangle(100, 100, 200, 200)}, 4);
	const FBFBooleanResult Framing = FBFBooleanEngine::Compute({Framed}, false);
	ASSERT_EQ(Framing.Num(), 1);
	EXPECT_EQ(Framing.begin()->Key.Holes.size(), 1u);
	EXPECT_NEAR(PolygonArea(Framing.begin()->Key), 80000.0, 1e-6);
	// The outer mode also gives one piece for a polygon with a hole.
	EXPECT_EQ(FBFBooleanEngine::Compute({Framed}, true).Num(), 1);
}

TEST(BooleanEngineTest, FacesThatRepeatAnInputRingAreRecognised)
{
	// A hole whose lower edge carries an extra vertex 1.0 from it and one exactly on it: vertices
	// 0 to 3 are the ring, 4 lies 1.0 above its lower edge, 5 lies 1.5 above it.
	const std::vector<FVector2D> Positions = {FVector2D(0, 0), FVector2D(100, 0), FVector2D(100, 100), FVector2D(0, 100),
		FVector2D(50, 1.0), FVector2D(50, 1.5)};
	const std::vector<int32> Ring = {0, 1, 2, 3};
	BFPolygonBoolean::FVertexMarks Marks;
	// The marks are indexed by vertex, so there must be one for each position, not just for those
	// in the ring.
	Marks.Reset(Positions.size());
	auto Repeats = [&](const std::vector<int32>& Tails, const std::vector<int32>& InputRing) {
		return BFPolygonBoolean::RepeatsInputRing(Tails, InputRing, Positions, Marks);
	};
	EXPECT_TRUE(Repeats({0, 1, 2, 3}, Ring));
	// An extra vertex is accepted up to and including 1.0 from the ring; vertex 5, at 1.5, is too
	// far away.
	EXPECT_TRUE(Repeats({0, 4, 1, 2, 3}, Ring));
	EXPECT_FALSE(Repeats({0, 5, 1, 2, 3}, Ring));
	// Corner 3 of the ring is missing, so the loop does not repeat it. An empty ring is repeated
	// by no loop.
	EXPECT_FALSE(Repeats({0, 1, 2}, Ring));
	EXPECT_FALSE(Repeats({0, 1}, {}));
	// Marks of an earlier test never leak into a later one.
	EXPECT_TRUE(Repeats({0, 1, 2, 3}, Ring));

	// No vertices lie inside every loop; a vertex on the container's boundary is not inside.
	const std::vector<FVector2D> Square = {Positions[0], Positions[1], Positions[2], Positions[3]};
	EXPECT_TRUE(BFPolygonBoolean::AreAllInside(Square, {}, Positions));
	EXPECT_TRUE(BFPolygonBoolean::AreAllInside(Square, std::vector<int32>{4, 5}, Positions));
	// Vertex 5 is inside, but vertex 0 is a corner of the container, and one vertex that is not
	// inside decides the answer.
	EXPECT_FALSE(BFPolygonBoolean::AreAllInside(Square, std::vector<int32>{5, 0}, Positions));
}
}

namespace
{
// The corner-area simplification the engine's polygon simplification uses walks from the last point
// down and never revisits a point it passed.
TEST(BooleanEngineTest, SmallCornersGoWalkingBackwards)
{
	// The triangle at (5, 0.1) has an area of 10 * 0.1 / 2 = 0.5, below the limit of 1. Removing a
	// corner leaves two points, too few for an outline, so the result is empty. With a limit of 0
	// nothing is small enough to go.
	const std::vector<FVector2D> Sliver = {FVector2D(0, 0), FVector2D(10, 0), FVector2D(5, 0.1)};
	EXPECT_TRUE(BFUtils2D::RemoveSmallCorners(Sliver, 1.0f).empty());
	EXPECT_EQ(BFUtils2D::RemoveSmallCorners(Sliver, 0.0f), Sliver);
	// Only the corner at (5, 0.1) of the square's bottom edge is small.
	const std::vector<FVector2D> Notched = {FVector2D(0, 0), FVector2D(5, 0.1), FVector2D(10, 0), FVector2D(10, 10), FVector2D(0, 10)};
	// The notch has the same area of 0.5, while the corners beside it are far larger, so only that
	// point goes and the full square remains.
	EXPECT_EQ(BFUtils2D::RemoveSmallCorners(Notched, 1.0f), (std::vector<FVector2D>{FVector2D(0, 0), FVector2D(10, 0), FVector2D(10, 10), FVector2D(0, 10)}));
}

// A loop lies inside another when the centre of its first triangle does.
TEST(BooleanEngineTest, LoopInsideLoopSamplesTheFirstTriangle)
{
	const std::vector<FVector2D> Outer = Rectangle(0, 0, 100, 100);
	const std::vector<FVector2D> Inner = Rectangle(40, 40, 60, 60);
	const std::vector<FVector2D> Far = Rectangle(200, 0, 300, 100);
	// Whichever three corners of Inner form the triangle, its centre has coordinates of about 46.7
	// or 53.3, well inside Outer.
	EXPECT_TRUE(BFUtils2D::IsLoopInsideLoop(0.0f, FBFPolygonView(Inner), nullptr, FBFPolygonView(Outer), nullptr));
	EXPECT_FALSE(BFUtils2D::IsLoopInsideLoop(0.0f, FBFPolygonView(Far), nullptr, FBFPolygonView(Outer), nullptr));
	// The larger square is not inside the smaller one: the centre of any three of its corners has
	// coordinates of about 33.3 or 66.7, outside the range from 40 to 60.
	EXPECT_FALSE(BFUtils2D::IsLoopInsideLoop(0.0f, FBFPolygonView(Outer), nullptr, FBFPolygonView(Inner), nullptr));
}
}
