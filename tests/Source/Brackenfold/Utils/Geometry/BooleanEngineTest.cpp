// The phases of the boolean engine: connectivity, crossings, graph resolution, face loops, the
// containment tree, and the small tests its loops run.
#include "BooleanTestSupport.h"

#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygonView.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFBooleanEngine.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFPolygonBoolean.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>

namespace
{
using namespace BooleanTest;

FGuid Id(uint32 Number)
{
	return FGuid(Number, 0xE001, 0xE002, 0xE003);
}

// A state with the polygons added and the phases before resolution run.
FBFBooleanEngineState Prepare(const std::vector<FBFPolygon2D>& Polygons)
{
	FBFBooleanEngineState State;
	FBFBooleanEngine::AddPolygons(Polygons, State);
	FBFBooleanEngine::BuildConnectivity(State);
	FBFBooleanEngine::SplitIntersections(State);
	return State;
}

FBFBooleanEngineState PrepareFaces(const std::vector<FBFPolygon2D>& Polygons)
{
	FBFBooleanEngineState State = Prepare(Polygons);
	BFPolygonBoolean::ResolveGraph(State);
	EXPECT_TRUE(FBFBooleanEngine::BuildEdgeIndex(State));
	EXPECT_TRUE(FBFBooleanEngine::LinkFaces(State));
	FBFBooleanEngine::ExtractFaces(State);
	return State;
}

FGuid VertexOf(const FBFPolygon2D& Polygon, uint32 Index)
{
	return FBFGuidUtils::MixSeed(Polygon.Guid, Index);
}

// The id of the outline vertex at a point (the polygon may have reversed its points).
FGuid VertexAt(const FBFPolygon2D& Polygon, const FVector2D& Point)
{
	const auto Found = std::find(Polygon.Points.begin(), Polygon.Points.end(), Point);
	return VertexOf(Polygon, static_cast<uint32>(Found - Polygon.Points.begin()));
}

// The neighbours of a node, in its angle order.
std::vector<FGuid> Neighbours(const FBFBooleanEngineState& State, const FGuid& Node)
{
	std::vector<FGuid> Result;
	const FBFSnappedVertex* Vertex = State.VertexGraph.FindVertex(Node);
	if (Vertex != nullptr)
	{
		for (const FBFSnappedEdge& Edge : Vertex->SortedEdges)
		{
			Result.push_back(Edge.GetOtherEnd(Node));
		}
	}
	return Result;
}

TEST(BooleanEngineTest, DropsOutlinesOfFewerThanThreePoints)
{
	FBFPolygon2D Segment = MakePolygon({{FVector2D(0, 0), FVector2D(100, 0)}}, 7);
	ASSERT_EQ(Segment.Points.size(), 2u);
	EXPECT_EQ(FBFBooleanEngine::Compute({Segment}, false).Num(), 0);
	EXPECT_EQ(FBFBooleanEngine::Compute({}, true).Num(), 0);
	const FBFBooleanResult Result = FBFBooleanEngine::Compute({Segment, Square(0, 0, 100, 1)}, false);
	ASSERT_EQ(Result.Num(), 1);
	EXPECT_EQ(Result.begin()->Value, (std::vector<FGuid>{Square(0, 0, 100, 1).Guid}));
}

TEST(BooleanEngineTest, NamesVerticesAfterTheirRingAndIndex)
{
	const FBFPolygon2D A = Square(0, 0, 100, 1);
	FBFBooleanEngineState State;
	FBFBooleanEngine::AddPolygons({A}, State);
	ASSERT_EQ(State.VertexIds.Num(), 4);
	for (uint32 Index = 0; Index < 4; ++Index)
	{
		EXPECT_EQ(State.VertexIds.Array()[Index], VertexOf(A, Index));
		EXPECT_EQ(State.GetPoint(VertexOf(A, Index)), A.Points[Index]);
	}
	EXPECT_TRUE(State.Edges.Contains(FBFGuidPairKey(VertexOf(A, 3), VertexOf(A, 0))));
	EXPECT_EQ(State.EdgeHashes.Num(), 4);
	EXPECT_EQ(State.Bounds.Max, FVector2D(100, 100));

	// The same polygon again adds nothing; its hole ids repeat from call to call.
	const FBFPolygon2D WithHole = MakePolygon({Rectangle(0, 0, 100, 100), Rectangle(40, 40, 60, 60)}, 2);
	FBFBooleanEngineState First;
	FBFBooleanEngine::AddPolygons({WithHole, WithHole}, First);
	EXPECT_EQ(First.VertexIds.Num(), 8);
	EXPECT_EQ(First.Edges.Num(), 8);
	ASSERT_EQ(First.HoleLoops.size(), 2u);
	EXPECT_EQ(First.HoleLoops[0], First.HoleLoops[1]);
	FBFBooleanEngineState Second;
	FBFBooleanEngine::AddPolygons({WithHole}, Second);
	EXPECT_EQ(Second.HoleLoops[0], First.HoleLoops[0]);
}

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
		const FBFPolygon2D B = MakePolygon({{FVector2D(50, -Case.Gap), FVector2D(80, -60), FVector2D(20, -60)}}, 2);
		const FBFBooleanEngineState State = Prepare({A, B});
		const FBFBooleanVertexOnEdge Record{FBFGuidPairKey(VertexOf(A, 0), VertexOf(A, 1)), VertexAt(B, FVector2D(50, -Case.Gap))};
		EXPECT_EQ(State.VerticesOnEdges.Contains(Record), Case.bSplits) << Case.Gap;
		EXPECT_TRUE(State.IntersectionVertexIds.IsEmpty()) << Case.Gap;
		EXPECT_EQ(State.ConnectedGroups.NumGroups(), 0) << Case.Gap;
	}
}

TEST(BooleanEngineTest, NearVerticesJoinAGroupInsteadOfSplitting)
{
	const FBFPolygon2D A = Square(0, 0, 100, 1);
	const FBFPolygon2D B = MakePolygon({{FVector2D(100.4, 100.3), FVector2D(200, 150), FVector2D(150, 200)}}, 2);
	const FGuid Near = VertexAt(B, FVector2D(100.4, 100.3));
	const FBFBooleanEngineState State = Prepare({A, B});
	EXPECT_TRUE(State.ConnectedGroups.AreConnected(VertexOf(A, 2), Near));
	EXPECT_TRUE(State.VerticesOnEdges.IsEmpty());

	FBFBooleanEngineState Resolved = State;
	BFPolygonBoolean::ResolveGraph(Resolved);
	EXPECT_EQ(Resolved.VertexGraph.Resolve(Near), VertexOf(A, 2));
	EXPECT_EQ(Neighbours(Resolved, VertexOf(A, 2)).size(), 4u);
}

TEST(BooleanEngineTest, NearlyParallelEdgesNeverCross)
{
	// B's lower edge crosses A's upper edge at the origin at an angle whose cosine is given; B's left
	// edge crosses it plainly at x = -900.
	for (const auto& [Cosine, NumCrossings] : {std::pair<double, int32>{0.9999, 1}, std::pair<double, int32>{0.9998, 2}})
	{
		const double Rise = 900.0 * std::tan(std::acos(Cosine));
		const FBFPolygon2D A = MakePolygon({Rectangle(-1000, -300, 1000, 0)}, 1);
		const FBFPolygon2D B = MakePolygon({{FVector2D(-900, -Rise), FVector2D(900, Rise), FVector2D(900, 300), FVector2D(-900, 300)}}, 2);
		const FBFBooleanEngineState State = Prepare({A, B});
		EXPECT_EQ(State.IntersectionVertexIds.Num(), NumCrossings) << Cosine;
		EXPECT_EQ(static_cast<int32>(State.CrossingSegments.size()), NumCrossings) << Cosine;
	}
}

TEST(BooleanEngineTest, CrossingVerticesAreNamedByTheirFourEnds)
{
	const FBFPolygon2D A = Square(0, 0, 100, 1);
	const FBFPolygon2D B = Square(50, 50, 100, 2);
	const FBFBooleanEngineState State = Prepare({A, B});
	ASSERT_EQ(State.IntersectionVertexIds.Num(), 2);
	// A's right edge (1, 2) crosses B's bottom edge (0, 1) at (100, 50).
	std::array<FGuid, 4> Ends{VertexOf(A, 1), VertexOf(A, 2), VertexOf(B, 0), VertexOf(B, 1)};
	std::sort(Ends.begin(), Ends.end(), [](const FGuid& X, const FGuid& Y) { return GetTypeHash(X) < GetTypeHash(Y); });
	const FGuid Expected = FBFGuidUtils::Combine(FBFGuidUtils::Combine(FBFGuidUtils::Combine(Ends[0], Ends[1]), Ends[2]), Ends[3]);
	ASSERT_TRUE(State.IntersectionVertexIds.Contains(Expected));
	EXPECT_EQ(State.GetPoint(Expected), FVector2D(100, 50));
	EXPECT_TRUE(State.VerticesOnEdges.Contains(FBFBooleanVertexOnEdge{FBFGuidPairKey(VertexOf(A, 1), VertexOf(A, 2)), Expected}));
	EXPECT_TRUE(State.VerticesOnEdges.Contains(FBFBooleanVertexOnEdge{FBFGuidPairKey(VertexOf(B, 0), VertexOf(B, 1)), Expected}));
	// The two crossings have the ends A1, A2, B0, B1 and A2, A3, B3, B0.
	EXPECT_EQ(State.CrossingEndPoints.Num(), 6);
}

TEST(BooleanEngineTest, CrossingsAtOnePointBecomeOneNode)
{
	const std::vector<FBFPolygon2D> Triangles = {
		MakePolygon({{FVector2D(-100, 0), FVector2D(100, 0), FVector2D(0, -1000)}}, 1),
		MakePolygon({{FVector2D(-100, -100), FVector2D(100, 100), FVector2D(-1000, 1000)}}, 2),
		MakePolygon({{FVector2D(-100, 100), FVector2D(100, -100), FVector2D(1000, 1000)}}, 3),
	};
	FBFBooleanEngineState State = Prepare(Triangles);
	std::vector<FGuid> AtOrigin;
	for (const FGuid& Crossing : State.IntersectionVertexIds)
	{
		if (FVector2D::DistSquared(State.GetPoint(Crossing), FVector2D(0, 0)) < 1e-6)
		{
			AtOrigin.push_back(Crossing);
		}
	}
	ASSERT_EQ(AtOrigin.size(), 3u);
	EXPECT_NE(AtOrigin[0], AtOrigin[1]);
	BFPolygonBoolean::ResolveGraph(State);
	EXPECT_NE(State.VertexGraph.FindVertex(AtOrigin[0]), nullptr);
	EXPECT_EQ(State.VertexGraph.Resolve(AtOrigin[1]), AtOrigin[0]);
	EXPECT_EQ(State.VertexGraph.Resolve(AtOrigin[2]), AtOrigin[0]);
	EXPECT_EQ(Neighbours(State, AtOrigin[0]).size(), 6u);
}

// Graph resolution on states built by hand.
class BooleanResolveGraphTest : public testing::Test
{
protected:
	FBFBooleanEngineState State;

	void AddVertex(uint32 Number, double X, double Y) { State.AddVertex(Id(Number), FVector2D(X, Y)); }
	void AddEdge(uint32 A, uint32 B) { State.AddUndirectedEdge(FBFGuidPairKey(Id(A), Id(B))); }
	std::vector<FGuid> NeighboursOf(uint32 Number) const { return Neighbours(State, Id(Number)); }
};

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
	State.ConnectedGroups.AddConnection(Id(1), Id(2));
	State.ConnectedGroups.AddConnection(Id(3), Id(4));
	State.ConnectedGroups.AddConnection(Id(2), Id(3));
	BFPolygonBoolean::ResolveGraph(State);

	EXPECT_EQ(State.VertexGraph.Vertices.Num(), 3);
	EXPECT_NE(State.VertexGraph.FindVertex(Id(1)), nullptr);
	EXPECT_NE(State.VertexGraph.FindVertex(Id(3)), nullptr);
	EXPECT_EQ(State.VertexGraph.Resolve(Id(2)), Id(1));
	EXPECT_EQ(State.VertexGraph.Resolve(Id(4)), Id(3));
	EXPECT_EQ(State.VertexGraph.FindVertex(Id(1))->Aliases, (std::vector<FGuid>{Id(2)}));
	EXPECT_EQ(NeighboursOf(5).size(), 2u);
	// The representative keeps its own position.
	EXPECT_EQ(State.GetPoint(Id(3)), FVector2D(0.6, 0));
}

TEST_F(BooleanResolveGraphTest, AShortEdgeInsideAGroupDisappears)
{
	AddVertex(1, 0, 0);
	AddVertex(2, 0.5, 0);
	AddVertex(3, 100, 0);
	AddVertex(4, 0, 100);
	AddEdge(1, 2);
	AddEdge(2, 3);
	AddEdge(4, 1);
	AddEdge(4, 2);
	State.ConnectedGroups.AddConnection(Id(1), Id(2));
	BFPolygonBoolean::ResolveGraph(State);

	EXPECT_EQ(NeighboursOf(1), (std::vector<FGuid>{Id(3), Id(4)}));
	EXPECT_EQ(NeighboursOf(3), (std::vector<FGuid>{Id(1)}));
	// The two edges from 4 to the group are one edge now.
	EXPECT_EQ(NeighboursOf(4), (std::vector<FGuid>{Id(1)}));
	EXPECT_TRUE(State.bResolved);
	for (const auto& Pair : State.VertexGraph.Vertices)
	{
		EXPECT_TRUE(Pair.Value.Edges.IsEmpty());
		EXPECT_TRUE(Pair.Value.bSorted);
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
	State.VertexPoints.Add(First, FVector2D(50, 0));
	State.VertexPoints.Add(Second, FVector2D(50.5, 0));
	State.VertexPoints.Add(NearInput, FVector2D(0.5, 0));
	State.IntersectionVertexIds.Add(First);
	State.IntersectionVertexIds.Add(Second);
	State.IntersectionVertexIds.Add(NearInput);
	BFPolygonBoolean::ResolveGraph(State);

	EXPECT_NE(State.VertexGraph.FindVertex(First), nullptr);
	EXPECT_EQ(State.VertexGraph.Resolve(Second), First);
	EXPECT_EQ(State.VertexGraph.FindVertex(First)->Aliases, (std::vector<FGuid>{Second}));
	EXPECT_NE(State.VertexGraph.FindVertex(NearInput), nullptr);
	EXPECT_EQ(State.VertexGraph.Resolve(NearInput), NearInput);
}

TEST_F(BooleanResolveGraphTest, AnEdgeSplitsInOrderOfDistanceFromItsStart)
{
	AddVertex(1, 0, 0);
	AddVertex(2, 100, 0);
	AddVertex(3, 25, 0);
	AddVertex(4, 50, 0);
	AddVertex(5, 75, 0);
	AddEdge(1, 2);
	const FBFGuidPairKey Edge(Id(1), Id(2));
	for (const uint32 Number : {5u, 3u, 4u})
	{
		State.VerticesOnEdges.Add(FBFBooleanVertexOnEdge{Edge, Id(Number)});
	}
	BFPolygonBoolean::ResolveGraph(State);

	EXPECT_EQ(NeighboursOf(1), (std::vector<FGuid>{Id(3)}));
	EXPECT_EQ(NeighboursOf(3), (std::vector<FGuid>{Id(4), Id(1)}));
	EXPECT_EQ(NeighboursOf(4), (std::vector<FGuid>{Id(5), Id(3)}));
	EXPECT_EQ(NeighboursOf(5), (std::vector<FGuid>{Id(2), Id(4)}));
	EXPECT_EQ(NeighboursOf(2), (std::vector<FGuid>{Id(5)}));
	// Every piece keeps the input edge it came from.
	for (const FBFSnappedEdge& Piece : State.VertexGraph.FindVertex(Id(4))->SortedEdges)
	{
		EXPECT_EQ(Piece.Source, Edge);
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
	State.ConnectedGroups.AddConnection(Id(1), Id(3));
	State.VerticesOnEdges.Add(FBFBooleanVertexOnEdge{FBFGuidPairKey(Id(1), Id(2)), Id(3)});
	BFPolygonBoolean::ResolveGraph(State);

	EXPECT_EQ(NeighboursOf(1), (std::vector<FGuid>{Id(2), Id(4)}));
	EXPECT_TRUE(FBFBooleanEngine::BuildEdgeIndex(State));
	EXPECT_TRUE(FBFBooleanEngine::LinkFaces(State));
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
	BFPolygonBoolean::ResolveGraph(State);
	EXPECT_EQ(NeighboursOf(1), (std::vector<FGuid>{Id(4), Id(6), Id(5), Id(3), Id(2)}));
	EXPECT_EQ(NeighboursOf(5), (std::vector<FGuid>{Id(1)}));
}

TEST(BooleanEngineTest, DirectionAnglesAndNearness)
{
	const FVector2D O(3, 4);
	EXPECT_EQ(BFPolygonBoolean::GetDirectionAngle(O, O), 0.0f);
	EXPECT_EQ(BFPolygonBoolean::GetDirectionAngle(O, O + FVector2D(5, 0)), 0.0f);
	EXPECT_NEAR(BFPolygonBoolean::GetDirectionAngle(O, O + FVector2D(0, 5)), 90.0f, 1e-4f);
	EXPECT_NEAR(BFPolygonBoolean::GetDirectionAngle(O, O + FVector2D(-5, 0)), 180.0f, 1e-4f);
	EXPECT_NEAR(BFPolygonBoolean::GetDirectionAngle(O, O + FVector2D(0, -5)), 270.0f, 1e-4f);
	EXPECT_EQ(BFPolygonBoolean::GetDirectionAngle(O, O + FVector2D(1e-5, 1e-5)), 0.0f);

	EXPECT_TRUE(BFPolygonBoolean::IsVertexNearVertex(FVector2D(0, 0), FVector2D(0.999, 0)));
	EXPECT_FALSE(BFPolygonBoolean::IsVertexNearVertex(FVector2D(0, 0), FVector2D(1.0, 0)));
	EXPECT_TRUE(BFPolygonBoolean::IsVertexNearEdge(FVector2D(5, 0.999), FVector2D(0, 0), FVector2D(10, 0)));
	EXPECT_FALSE(BFPolygonBoolean::IsVertexNearEdge(FVector2D(5, 1.0), FVector2D(0, 0), FVector2D(10, 0)));
	EXPECT_FALSE(BFPolygonBoolean::IsVertexNearEdge(FVector2D(-1.0, 0), FVector2D(0, 0), FVector2D(10, 0)));

	const FBox2D Box(FVector2D(0, 0), FVector2D(10, 10));
	EXPECT_TRUE(BFPolygonBoolean::IsBoxStrictlyInside(FBox2D(FVector2D(1, 1), FVector2D(9, 9)), Box));
	EXPECT_FALSE(BFPolygonBoolean::IsBoxStrictlyInside(Box, Box));
	EXPECT_FALSE(BFPolygonBoolean::IsBoxStrictlyInside(FBox2D(FVector2D(0, 1), FVector2D(9, 9)), Box));
	EXPECT_FALSE(BFPolygonBoolean::IsBoxStrictlyInside(FBox2D(FVector2D(1, 1), FVector2D(9, 10)), Box));
}

TEST(BooleanEngineTest, WalksBoundedFacesAndOneOuterLoopPerPiece)
{
	const FBFBooleanEngineState State = PrepareFaces({Square(0, 0, 100, 1), Square(50, 50, 100, 2), Square(500, 0, 100, 3)});
	const FBFHalfEdgeGraph& Graph = State.HalfEdgeGraph;
	// 10 nodes and 12 edges for the crossing squares, 4 and 4 for the far one.
	EXPECT_EQ(Graph.HalfEdges.Num(), 2 * (12 + 4));
	EXPECT_EQ(Graph.FaceLoops.Num(), 4 + 2);
	ASSERT_EQ(Graph.Faces.size(), 2u);
	EXPECT_EQ(Graph.Faces[0].Loops.size(), 3u);
	EXPECT_EQ(Graph.Faces[0].Outer.Num(), 8);
	EXPECT_NEAR(Graph.Faces[0].Outer.Area, 17500.0f, 0.01f);
	EXPECT_EQ(Graph.Faces[0].Bounds.Max, FVector2D(150, 150));
	EXPECT_EQ(Graph.Faces[1].Loops.size(), 1u);
	EXPECT_NEAR(Graph.Faces[1].Outer.Area, 10000.0f, 0.01f);
	for (const FBFLoopComponent& Face : Graph.Faces)
	{
		EXPECT_TRUE(Face.bFinalized);
		EXPECT_TRUE(Graph.IsLoopPlaced(Face.Outer.Key));
	}
	// Every half-edge lies on exactly one loop.
	int32 NumLooped = 0;
	for (const FBFPlanarEdgeLoop& Loop : Graph.FaceLoops)
	{
		NumLooped += Loop.Num();
	}
	EXPECT_EQ(NumLooped, Graph.HalfEdges.Num());
}

TEST(BooleanEngineTest, NestedSquaresFormTheSameTreeInEitherInsertionOrder)
{
	const std::vector<FBFPolygon2D> Squares = {Square(0, 0, 300, 1), Square(50, 50, 200, 2), Square(100, 100, 100, 3)};
	const FBFBooleanEngineState Faces = PrepareFaces(Squares);
	ASSERT_EQ(Faces.HalfEdgeGraph.Faces.size(), 3u);

	// The depth of each piece, by the size of its bounds, after inserting in the given order.
	auto DepthsAfterInserting = [&Faces](const std::vector<int32>& Order) {
		FBFBooleanEngineState State = Faces;
		State.ContainmentRoot = std::make_shared<FBFLoopComponentNode>();
		for (const int32 Index : Order)
		{
			FBFBooleanEngine::InsertIntoContainmentTree(State, std::make_shared<FBFLoopComponentNode>(State.HalfEdgeGraph.Faces[static_cast<std::size_t>(Index)]));
		}
		std::vector<std::pair<double, int32>> Depths;
		std::function<void(const FBFLoopComponentNode&, int32)> Walk = [&](const FBFLoopComponentNode& Node, int32 Depth) {
			for (const std::shared_ptr<FBFLoopComponentNode>& Child : Node.Children)
			{
				EXPECT_EQ(Child->Parent.lock().get(), &Node);
				Depths.emplace_back(Child->Component.Bounds.Max.X - Child->Component.Bounds.Min.X, Depth);
				Walk(*Child, Depth + 1);
			}
		};
		Walk(*State.ContainmentRoot, 0);
		std::sort(Depths.begin(), Depths.end());
		return Depths;
	};
	const std::vector<std::pair<double, int32>> Expected = {{100, 2}, {200, 1}, {300, 0}};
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

	const FBFBooleanResult Outer = FBFBooleanEngine::Compute({Large, Small, Far}, true);
	ASSERT_EQ(Outer.Num(), 2);
	EXPECT_NEAR(PolygonArea(Outer.Array()[0].Key), 90000.0, 1e-6);
	EXPECT_NEAR(PolygonArea(Outer.Array()[1].Key), 10000.0, 1e-6);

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
	EXPECT_EQ(FBFBooleanEngine::Compute({Framed}, true).Num(), 1);
}

TEST(BooleanEngineTest, FacesThatRepeatAnInputRingAreRecognised)
{
	// A hole whose lower edge carries an extra vertex 1.0 from it and one exactly on it.
	FBFBooleanEngineState State;
	const std::vector<FGuid> Ring = {Id(1), Id(2), Id(3), Id(4)};
	const std::vector<FVector2D> Points = {FVector2D(0, 0), FVector2D(100, 0), FVector2D(100, 100), FVector2D(0, 100)};
	for (std::size_t Index = 0; Index < Ring.size(); ++Index)
	{
		State.AddVertex(Ring[Index], Points[Index]);
	}
	State.AddVertex(Id(5), FVector2D(50, 1.0));
	State.AddVertex(Id(6), FVector2D(50, 1.5));
	const TSet<FGuid> RingSet{Id(1), Id(2), Id(3), Id(4)};

	auto LoopThrough = [](const std::vector<FGuid>& Tails) {
		FBFPlanarEdgeLoop Loop;
		for (std::size_t Index = 0; Index < Tails.size(); ++Index)
		{
			Loop.Key.HalfEdges.emplace_back(FBFPlanEdge(Tails[Index], Tails[(Index + 1) % Tails.size()]), 1);
		}
		return Loop;
	};
	EXPECT_TRUE(BFPolygonBoolean::RepeatsInputRing(LoopThrough({Id(1), Id(2), Id(3), Id(4)}), Ring, RingSet, State));
	EXPECT_TRUE(BFPolygonBoolean::RepeatsInputRing(LoopThrough({Id(1), Id(5), Id(2), Id(3), Id(4)}), Ring, RingSet, State));
	EXPECT_FALSE(BFPolygonBoolean::RepeatsInputRing(LoopThrough({Id(1), Id(6), Id(2), Id(3), Id(4)}), Ring, RingSet, State));
	EXPECT_FALSE(BFPolygonBoolean::RepeatsInputRing(LoopThrough({Id(1), Id(2), Id(3)}), Ring, RingSet, State));
	EXPECT_FALSE(BFPolygonBoolean::RepeatsInputRing(LoopThrough({Id(1), Id(2)}), {}, TSet<FGuid>(), State));

	// A loop without half-edges lies inside every loop.
	EXPECT_TRUE(BFPolygonBoolean::AllEdgesPassFilter(LoopThrough({Id(1), Id(2), Id(3), Id(4)}), FBFPlanarEdgeLoop(), State));
	EXPECT_FALSE(BFPolygonBoolean::AllEdgesPassFilter(LoopThrough({Id(1), Id(2), Id(3), Id(4)}), LoopThrough({Id(6), Id(1)}), State));
}
}

namespace
{
// The corner-area simplification the engine's polygon simplification uses walks from the last point
// down and never revisits a point it passed.
TEST(BooleanEngineTest, SmallCornersGoWalkingBackwards)
{
	const std::vector<FVector2D> Sliver = {FVector2D(0, 0), FVector2D(10, 0), FVector2D(5, 0.1)};
	EXPECT_TRUE(BFUtils2D::RemoveSmallCorners(Sliver, 1.0f).empty());
	EXPECT_EQ(BFUtils2D::RemoveSmallCorners(Sliver, 0.0f), Sliver);
	// Only the corner at (5, 0.1) of the square's bottom edge is small.
	const std::vector<FVector2D> Notched = {FVector2D(0, 0), FVector2D(5, 0.1), FVector2D(10, 0), FVector2D(10, 10), FVector2D(0, 10)};
	EXPECT_EQ(BFUtils2D::RemoveSmallCorners(Notched, 1.0f), (std::vector<FVector2D>{FVector2D(0, 0), FVector2D(10, 0), FVector2D(10, 10), FVector2D(0, 10)}));
}

// A loop lies inside another when the centre of its first triangle does.
TEST(BooleanEngineTest, LoopInsideLoopSamplesTheFirstTriangle)
{
	const std::vector<FVector2D> Outer = Rectangle(0, 0, 100, 100);
	const std::vector<FVector2D> Inner = Rectangle(40, 40, 60, 60);
	const std::vector<FVector2D> Far = Rectangle(200, 0, 300, 100);
	EXPECT_TRUE(BFUtils2D::IsLoopInsideLoop(0.0f, FBFPolygonView(Inner), nullptr, FBFPolygonView(Outer), nullptr));
	EXPECT_FALSE(BFUtils2D::IsLoopInsideLoop(0.0f, FBFPolygonView(Far), nullptr, FBFPolygonView(Outer), nullptr));
	EXPECT_FALSE(BFUtils2D::IsLoopInsideLoop(0.0f, FBFPolygonView(Outer), nullptr, FBFPolygonView(Inner), nullptr));
}
}
