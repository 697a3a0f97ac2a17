// The planar graph containers: connectivity groups, half-edge and loop keys, the half-edge graph and
// the insertion rules of the planar and snapped vertex graphs.
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFConnectedGroups.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFHalfEdgeGraph.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFPlanarGraph.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFSnappedVertexGraph.h"

#include "Platform/Core/Misc/AssertionMacros.h"

#include <gtest/gtest.h>

#include <limits>

#include <utility>

namespace
{
// The number goes into all four lanes, so two different ids differ in each lane.
FGuid Id(uint32 Number)
{
	return FGuid(Number, 0x1000 + Number, 0x2000 + Number, 0x3000 + Number);
}

const FGuid A = Id(1);
const FGuid B = Id(2);
const FGuid C = Id(3);
const FGuid D = Id(4);

TEST(PlanarGraphConnectedGroupsTest, GroupsAreNeverMerged)
{
	FBFConnectedGroups Groups;
	Groups.AddConnection(A, B);
	Groups.AddConnection(C, D);
	// B and C are already in different groups. The connection neither joins the groups nor is
	// remembered, so B and C count as unconnected right after it was added. The order in which
	// connections arrive therefore decides the groups.
	Groups.AddConnection(B, C);

	ASSERT_EQ(Groups.NumGroups(), 2);
	EXPECT_EQ(Groups.GetGroup(0).Array(), (std::vector<FGuid>{A, B}));
	EXPECT_EQ(Groups.GetGroup(1).Array(), (std::vector<FGuid>{C, D}));
	EXPECT_TRUE(Groups.AreConnected(A, B));
	EXPECT_TRUE(Groups.AreConnected(D, C));
	EXPECT_FALSE(Groups.AreConnected(A, D));
	EXPECT_FALSE(Groups.AreConnected(B, C));
}

TEST(PlanarGraphConnectedGroupsTest, JoinsTheKnownVertexGroupAndKnowsItself)
{
	FBFConnectedGroups Groups;
	// Connecting an id to itself registers it alone, once. B, which has not been added yet, is not
	// even connected to itself.
	Groups.AddConnection(A, A);
	ASSERT_EQ(Groups.NumGroups(), 1);
	EXPECT_EQ(Groups.GetGroup(0).Array(), (std::vector<FGuid>{A}));
	EXPECT_TRUE(Groups.AreConnected(A, A));
	EXPECT_FALSE(Groups.AreConnected(B, B));

	// The known id may be either argument: B joins through the second, C through the first.
	// Members stay in order of joining, and B and C are connected only by sharing the group.
	Groups.AddConnection(B, A);
	Groups.AddConnection(A, C);
	EXPECT_EQ(Groups.GetGroup(0).Array(), (std::vector<FGuid>{A, B, C}));
	EXPECT_TRUE(Groups.AreConnected(B, C));
	EXPECT_EQ(Groups.FindGroup(C), 0);
	EXPECT_EQ(Groups.FindGroup(D), INDEX_NONE);
}

TEST(PlanarGraphConnectedGroupsTest, RefusesAGroupBeyondSixteenBits)
{
	FBFConnectedGroups Groups;
	// Fills every group with a pair of its own. The fatal check ends the test at the first refusal
	// instead of reporting thousands of failures.
	for (uint32 Index = 0; Index < FBFConnectedGroups::MaxGroups; ++Index)
	{
		ASSERT_TRUE(Groups.AddConnection(FGuid(Index, 1, 0, 0), FGuid(Index, 2, 0, 0)));
	}
	// The refusal reports an assertion, so a silent handler is in place for that one call. The
	// check in between is non-fatal, because a fatal one would leave the test before the earlier
	// handler is restored.
	const FAssertionHandler Previous = FDebug::SetAssertionHandler([](const FAssertionFailure&) {});
	EXPECT_FALSE(Groups.AddConnection(FGuid(7, 7, 7, 7), FGuid(8, 8, 8, 8)));
	FDebug::SetAssertionHandler(Previous);
	EXPECT_EQ(Groups.NumGroups(), FBFConnectedGroups::MaxGroups);
	// The refused pair left nothing behind, otherwise its id would be connected to itself.
	EXPECT_FALSE(Groups.AreConnected(FGuid(7, 7, 7, 7), FGuid(7, 7, 7, 7)));
	// Joining an existing group still works when the groups are full.
	EXPECT_TRUE(Groups.AddConnection(FGuid(9, 9, 9, 9), FGuid(0, 1, 0, 0)));
	EXPECT_TRUE(Groups.AreConnected(FGuid(9, 9, 9, 9), FGuid(0, 2, 0, 0)));
}

TEST(PlanarGraphKeysTest, HalfEdgeKeysCompareTheDirection)
{
	// Flag 1 runs from the stored first end to the second, here A to B, and flag 0 runs the other
	// way.
	const FBFHalfEdgeKey Forward(FBFPlanEdge(A, B), 1);
	FBFPlanEdge Reversed(B, A);
	// A different polyline id is set to show that it plays no part in comparing half-edges.
	Reversed.PolylineId = C;
	// The same direction from the other stored orientation is the same half-edge; the same flag on
	// it is the opposite one.
	EXPECT_EQ(Forward, FBFHalfEdgeKey(Reversed, 0));
	EXPECT_EQ(GetTypeHash(Forward), GetTypeHash(FBFHalfEdgeKey(Reversed, 0)));
	EXPECT_NE(Forward, FBFHalfEdgeKey(Reversed, 1));
	// The twin is the same edge run backwards, so it can be reached by turning the flag or by
	// swapping the stored ends.
	EXPECT_EQ(FBFHalfEdgeKey(Reversed, 1), Forward.GetTwin());
	EXPECT_NE(Forward, Forward.GetTwin());
	EXPECT_NE(Forward, FBFHalfEdgeKey(FBFPlanEdge(A, C), 1));
	EXPECT_EQ(Forward.GetTail(), A);
	EXPECT_EQ(Forward.GetHead(), B);
	EXPECT_EQ(Forward.GetTwin().GetTail(), B);
}

TEST(PlanarGraphKeysTest, LoopKeysDependOnTheStartingHalfEdge)
{
	const FBFHalfEdgeKey AB(FBFPlanEdge(A, B), 1);
	const FBFHalfEdgeKey BC(FBFPlanEdge(B, C), 1);
	const FBFHalfEdgeKey CA(FBFPlanEdge(C, A), 1);
	// The key is a plain list of half-edges. Tracing the same loop from another start gives
	// another key, so code that looks loops up must begin at the same half-edge.
	const FBFEdgeLoopKey Loop{{AB, BC, CA}};
	const FBFEdgeLoopKey Rotated{{BC, CA, AB}};
	EXPECT_EQ(Loop, (FBFEdgeLoopKey{{AB, BC, CA}}));
	EXPECT_NE(Loop, Rotated);
	EXPECT_NE(Loop, (FBFEdgeLoopKey{{AB, BC}}));
	// The hashes are folded from the left in loop order, so order matters here as it does for
	// equality.
	EXPECT_EQ(GetTypeHash(Loop), HashCombine(HashCombine(GetTypeHash(AB), GetTypeHash(BC)), GetTypeHash(CA)));
}

TEST(PlanarGraphKeysTest, GuidPairKeysAreOrderedUnlessAskedOtherwise)
{
	const FBFGuidPairKey AB(A, B);
	const FBFGuidPairKey BA(B, A);
	EXPECT_NE(AB, BA);
	EXPECT_TRUE(AB.Equals(BA));
	EXPECT_FALSE(AB.Equals(FBFGuidPairKey(A, C)));
	EXPECT_EQ(BFHash::GetUnorderedGuidPairHash(AB), BFHash::GetUnorderedGuidPairHash(BA));
	EXPECT_EQ(GetTypeHash(AB), HashCombine(GetTypeHash(A), GetTypeHash(B)));
	EXPECT_TRUE(FBFGuidPairKey(A, A).Equals(FBFGuidPairKey(A, A)));
	// Both ends of (A, A) occur in (A, B), but B has no partner; the ends must pair up one to one.
	EXPECT_FALSE(FBFGuidPairKey(A, A).Equals(AB));

	// The key functions make this map ignore direction. Adding the reversed pair finds the
	// existing entry and replaces its value, leaving one entry that holds 2.
	TMap<FBFGuidPairKey, int32, TBFUnorderedGuidPairMapKeyFuncs<int32>> Undirected;
	Undirected.Add(AB, 1);
	Undirected.Add(BA, 2);
	EXPECT_EQ(Undirected.Num(), 1);
	EXPECT_EQ(Undirected.FindRef(AB), 2);
}

TEST(PlanarGraphTest, AddsVerticesAndOrderedEdges)
{
	FBFPlanarGraph Graph;
	EXPECT_FALSE(Graph.Bounds.bIsValid);
	Graph.AddVertex(A, FVector2D(1, 5));
	Graph.AddVertex(B, FVector2D(-2, 3));
	EXPECT_TRUE(Graph.Bounds.bIsValid);
	// The box takes the extremes of each axis on its own: the smallest X is B's -2 and the largest
	// Y is A's 5.
	EXPECT_EQ(Graph.Bounds.Min, FVector2D(-2, 3));
	EXPECT_EQ(Graph.Bounds.Max, FVector2D(1, 5));

	Graph.AddUndirectedEdge(FBFGuidPairKey(A, B));
	Graph.AddUndirectedEdge(FBFGuidPairKey(B, A));
	// The edge list keeps both orientations as separate entries, while the hash set is unordered
	// and holds one. A's incident edges likewise count both.
	EXPECT_EQ(Graph.Edges.Num(), 2);
	EXPECT_EQ(Graph.EdgeHashes.Num(), 1);
	EXPECT_TRUE(Graph.EdgeHashes.Contains(BFHash::GetUnorderedGuidPairHash(A, B)));
	ASSERT_NE(Graph.IncidentEdges.Find(A), nullptr);
	EXPECT_EQ(Graph.IncidentEdges.Find(A)->Num(), 2);

	// An id without an owner yields a default GUID, and an unknown owner a count of 0. The two
	// maps are then filled by hand: the count is a stored number and not worked out from the
	// owners.
	EXPECT_EQ(Graph.GetVertexOwner(A), FGuid());
	EXPECT_EQ(Graph.GetOwnerVertexCount(C), 0);
	Graph.VertexOwners.Add(A, C);
	Graph.OwnerVertexCounts.Add(C, 1);
	EXPECT_EQ(Graph.GetVertexOwner(A), C);
	EXPECT_EQ(Graph.GetOwnerVertexCount(C), 1);
}

TEST(PlanarGraphTest, CopiesDuplicateAndMovesEmpty)
{
	FBFPlanarGraph Graph;
	Graph.AddVertex(A, FVector2D(1, 1));
	Graph.AddVertex(B, FVector2D(2, 2));
	Graph.AddUndirectedEdge(FBFGuidPairKey(A, B));
	Graph.IntersectionVertexIds.Add(C);

	FBFPlanarGraph Copy(Graph);
	// The copy has containers of its own: a third vertex at (9, 9) leaves the source with two
	// vertices and its box at (2, 2).
	Copy.AddVertex(C, FVector2D(9, 9));
	EXPECT_EQ(Graph.VertexIds.Num(), 2);
	EXPECT_EQ(Copy.VertexIds.Num(), 3);
	EXPECT_EQ(Graph.Bounds.Max, FVector2D(2, 2));

	FBFPlanarGraph Moved(std::move(Graph));
	EXPECT_EQ(Moved.VertexIds.Num(), 2);
	EXPECT_EQ(Moved.Edges.Num(), 1);
	EXPECT_TRUE(Moved.Bounds.bIsValid);
	// A moved-from standard container is generally left in an unspecified state. This graph
	// promises more: all parts are empty and the box is invalid again, so it can be filled anew.
	EXPECT_TRUE(Graph.VertexIds.IsEmpty());
	EXPECT_TRUE(Graph.VertexPoints.IsEmpty());
	EXPECT_TRUE(Graph.IntersectionVertexIds.IsEmpty());
	EXPECT_TRUE(Graph.Edges.IsEmpty());
	EXPECT_TRUE(Graph.IncidentEdges.IsEmpty());
	EXPECT_TRUE(Graph.EdgeHashes.IsEmpty());
	EXPECT_FALSE(Graph.Bounds.bIsValid);
}

TEST(PlanarGraphSnappedVertexGraphTest, MergesIntoTheFirstRegisteredVertexWithinOneUnit)
{
	struct FCase
	{
		const char* Name;
		std::vector<double> Xs;
		// For each point, the index of the point that stands for it.
		std::vector<int32> Representatives;
	};
	// Merging needs a distance below 1.0 to a registered vertex. In the chain, 1.6 is only 0.8
	// from the second point, but that one was merged away, and 1.6 from the first is too far. In
	// the next row 0.8 is nearer to 1.5, yet 0.0 was registered earlier and wins.
	const FCase Cases[] = {
		{"0.9 apart merge", {0.0, 0.9}, {0, 0}},
		{"1.0 apart stay", {0.0, 1.0}, {0, 1}},
		{"chain compares with the first only", {0.0, 0.8, 1.6}, {0, 0, 2}},
		{"first, not nearest", {0.0, 1.5, 0.8}, {0, 1, 0}},
		{"far apart", {0.0, 100.0, -100.0, 100.5}, {0, 1, 2, 1}},
	};
	for (const FCase& Case : Cases)
	{
		FBFPlanarGraph Source;
		FBFSnappedVertexGraph Graph;
		for (std::size_t Index = 0; Index < Case.Xs.size(); ++Index)
		{
			// The whole source is filled first, because the snapped graph reads each position from
			// it by id. Y is the same for all points, so X alone decides the distance.
			Source.AddVertex(Id(static_cast<uint32>(Index)), FVector2D(Case.Xs[Index], 0.25));
		}
		for (std::size_t Index = 0; Index < Case.Xs.size(); ++Index)
		{
			const FGuid Expected = Id(static_cast<uint32>(Case.Representatives[Index]));
			EXPECT_EQ(Graph.AddOrMergeVertex(Id(static_cast<uint32>(Index)), Source), Expected) << Case.Name << " point " << Index;
			EXPECT_EQ(Graph.Resolve(Id(static_cast<uint32>(Index))), Expected) << Case.Name;
		}
		int32 NumDistinct = 0;
		for (std::size_t Index = 0; Index < Case.Xs.size(); ++Index)
		{
			// A point that stands for itself remains a vertex; the sum is the number of vertices
			// left after merging.
			NumDistinct += Case.Representatives[Index] == static_cast<int32>(Index) ? 1 : 0;
		}
		EXPECT_EQ(Graph.Vertices.Num(), NumDistinct) << Case.Name;
		EXPECT_EQ(static_cast<int32>(Graph.Positions.size()), NumDistinct) << Case.Name;
	}

	FBFSnappedVertexGraph Graph;
	Graph.AddOrMergeVertex(A, FVector2D(0, 0));
	// B and C each lie about 0.71 from A and so become its aliases, in the order they came. A
	// merged id has no vertex of its own and is found only through the alias map.
	Graph.AddOrMergeVertex(B, FVector2D(0.5, 0.5));
	Graph.AddOrMergeVertex(C, FVector2D(-0.5, 0.5));
	EXPECT_EQ(Graph.FindVertex(A)->Aliases, (std::vector<FGuid>{B, C}));
	EXPECT_EQ(Graph.AliasToVertex.FindRef(C), A);
	EXPECT_EQ(Graph.FindVertex(B), nullptr);
}

TEST(PlanarGraphSnappedVertexGraphTest, PointsThatAreNotFiniteNeverMerge)
{
	FBFSnappedVertexGraph Graph;
	const double NaN = std::numeric_limits<double>::quiet_NaN();
	// A distance to NaN is NaN and compares false with the limit, so even two points with the same
	// coordinates stay apart.
	EXPECT_EQ(Graph.AddOrMergeVertex(A, FVector2D(NaN, 0)), A);
	EXPECT_EQ(Graph.AddOrMergeVertex(B, FVector2D(NaN, 0)), B);
	EXPECT_EQ(Graph.AddOrMergeVertex(C, FVector2D(1e300, -1e300)), C);
	// Huge but finite equal points do merge, since their difference is zero. That leaves three
	// positions: A, B and C.
	EXPECT_EQ(Graph.AddOrMergeVertex(D, FVector2D(1e300, -1e300)), C);
	EXPECT_EQ(Graph.Positions.size(), 3u);
}

TEST(PlanarGraphSnappedVertexGraphTest, AnEdgeAndItsReverseAreOneEdge)
{
	FBFSnappedVertexGraph Graph;
	// No vertex is registered beforehand, so adding an edge must create the nodes at its ends.
	Graph.AddEdge(FBFGuidPairKey(A, B));
	Graph.AddEdge(FBFGuidPairKey(B, A));
	Graph.AddEdge(FBFGuidPairKey(B, C));
	EXPECT_EQ(Graph.FindVertex(A)->Edges.Num(), 1);
	EXPECT_EQ(Graph.FindVertex(B)->Edges.Num(), 2);
	// An edge is held by the nodes at both ends, so collecting has to report it once: A-B and B-C
	// make two.
	const FBFSnappedEdgeSet Edges = Graph.CollectEdges();
	ASSERT_EQ(Edges.Num(), 2);
	// The first added orientation is kept, with its source.
	EXPECT_EQ(Edges.Array()[0].Edge, FBFGuidPairKey(A, B));
	EXPECT_EQ(Edges.Array()[0].Source, FBFGuidPairKey(A, B));
	EXPECT_EQ(Graph.FindVertex(A)->Id, A);
}

// Two loops over the path D-A-B-C, one for each direction: they share vertex pairs, so each gathers
// the other into its piece.
TEST(PlanarGraphHalfEdgeGraphTest, LinksLoopsAndGathersTheirPieces)
{
	FBFHalfEdgeGraph Graph;
	const FBFPlanEdge AB(A, B);
	const FBFPlanEdge BC(B, C);
	const FBFPlanEdge DA(D, A);
	// The second argument gives the tail vertex and the half-edge that follows. The walk turns
	// round at D and at C, so the successors form one cycle of six, while the two loops below list
	// three half-edges each.
	Graph.AddEdge(FBFHalfEdgeKey(DA, 1), {D, FBFHalfEdgeKey(AB, 1)});
	Graph.AddEdge(FBFHalfEdgeKey(DA, 0), {A, FBFHalfEdgeKey(DA, 1)});
	Graph.AddEdge(FBFHalfEdgeKey(AB, 1), {A, FBFHalfEdgeKey(BC, 1)});
	Graph.AddEdge(FBFHalfEdgeKey(AB, 0), {B, FBFHalfEdgeKey(DA, 0)});
	Graph.AddEdge(FBFHalfEdgeKey(BC, 1), {B, FBFHalfEdgeKey(BC, 0)});
	Graph.AddEdge(FBFHalfEdgeKey(BC, 0), {C, FBFHalfEdgeKey(AB, 0)});

	// Looked up as (B, A) although the edge was stored as (A, B): the index ignores direction and
	// lists both half-edges in the order they were added.
	const std::vector<FBFHalfEdgeKey>* Between = Graph.PairIndex.Find(FBFGuidPairKey(B, A));
	ASSERT_NE(Between, nullptr);
	EXPECT_EQ(*Between, (std::vector<FBFHalfEdgeKey>{FBFHalfEdgeKey(AB, 1), FBFHalfEdgeKey(AB, 0)}));
	EXPECT_EQ(Graph.Keys.Num(), 6);

	const TMap<FGuid, FVector2D> Points{{A, FVector2D(0, 0)}, {B, FVector2D(10, 0)}, {C, FVector2D(10, 5)}, {D, FVector2D(-3, -1)}};
	auto Position = [&Points](const FGuid& Tail) { return Points.FindRef(Tail); };

	FBFPlanarEdgeLoop First;
	// The box is built from the tails D, A and B. The last head, C at (10, 5), is left out, which
	// is why the maximum below is (10, 0).
	First.Key.HalfEdges = {FBFHalfEdgeKey(DA, 1), FBFHalfEdgeKey(AB, 1), FBFHalfEdgeKey(BC, 1)};
	FBFPlanarEdgeLoop Second;
	Second.Key.HalfEdges = {FBFHalfEdgeKey(BC, 0), FBFHalfEdgeKey(AB, 0), FBFHalfEdgeKey(DA, 0)};
	// Linking also writes the box into the loop passed in, and the returned id is needed for
	// gathering by id later.
	const FSetElementId FirstId = Graph.LinkFaceEdges(First, Position);
	Graph.LinkFaceEdges(Second, Position);
	EXPECT_EQ(First.Bounds.Min, FVector2D(-3, -1));
	EXPECT_EQ(First.Bounds.Max, FVector2D(10, 0));
	EXPECT_EQ(Graph.FindLoopOfHalfEdge(FBFHalfEdgeKey(AB, 0))->Key, Second.Key);

	FBFPlanarEdgeLoopSet Gathered;
	// Gathering starts from the first loop alone and extends the set in place with the loops it
	// reaches through shared vertex pairs.
	Gathered.Add(First);
	Graph.GatherConnectedLoops(Gathered);
	ASSERT_EQ(Gathered.Num(), 2);
	EXPECT_EQ(Gathered.Array()[1].Key, Second.Key);
	EXPECT_EQ(Graph.GatherConnectedLoopIds(FirstId).size(), 2u);

	FBFLoopComponent Face;
	Face.Outer = First;
	// The loop is copied here, so it has to be linked first for the face to carry its box.
	Face.Loops = {Second};
	// Adding the face marks its outer loop and its inner loops alike as placed.
	Graph.AddFace(Face);
	EXPECT_TRUE(Graph.IsLoopPlaced(First.Key));
	EXPECT_TRUE(Graph.IsLoopPlaced(Second.Key));
	ASSERT_EQ(Graph.Faces.size(), 1u);
	EXPECT_EQ(Graph.Faces[0].Loops[0].Bounds.Max, FVector2D(10, 5));
}
}
