/*
 * Checks planar edge loops, containment between loops and the remapping of graph edges on small
 * hand-built graphs. The fixture turns lists of points into graph vertices and returns loops that
 * name those vertices only by id, so a loop has to be queried with the graph it was added to.
 * Several loops can share one fixture, which the containment checks rely on. The remap test works
 * without the fixture, on bare edges between ids.
 */
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFPlanarLoopUtils.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A graph holding the given points under the ids 1..n, and the loop through them in order.
struct FLoopFixture
{
	FBFPlanarGraph Graph;
	std::vector<FGuid> Ids;

	FBFPlanarEdgeLoop AddLoop(const std::vector<FVector2D>& Points)
	{
		const SIZE_T First = Ids.size();
		for (const FVector2D& Point : Points)
		{
			// Ids count on from the vertices already added, so after a four-point loop the next
			// loop starts at 5 and cannot overwrite earlier vertices.
			Ids.push_back(FGuid(0, 0, 0, static_cast<uint32>(Ids.size() + 1)));
			Graph.AddVertex(Ids.back(), Point);
		}
		FBFPlanarEdgeLoop Loop;
		for (SIZE_T Index = 0; Index < Points.size(); ++Index)
		{
			const FGuid& Tail = Ids[First + Index];
			// The remainder closes the loop: with four points, index 3 takes its head from First +
			// 0.
			const FGuid& Head = Ids[First + (Index + 1) % Points.size()];
			Loop.Key.HalfEdges.emplace_back(FBFPlanEdge(Tail, Head), 1);
		}
		return Loop;
	}
};

const std::vector<FVector2D> Square100 = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
}

TEST(PlanarLoop, PointsFollowTheLoopAndTheAreaIsCachedOnce)
{
	FLoopFixture Fixture;
	FBFPlanarEdgeLoop Loop = Fixture.AddLoop(Square100);
	EXPECT_EQ(Loop.GetPoints(Fixture.Graph), Square100);
	EXPECT_FLOAT_EQ(Loop.GetArea(Fixture.Graph), 10000.0f);

	// The cache answers even after the graph has moved a vertex.
	Fixture.Graph.VertexPoints.Add(Fixture.Ids[2], FVector2D(200, 200));
	// The moved corner would make the area 20000, so 10000 can only come from the first call.
	EXPECT_FLOAT_EQ(Loop.GetArea(Fixture.Graph), 10000.0f);
}

TEST(PlanarLoop, AllVerticesInsideLoop)
{
	FLoopFixture Fixture;
	const FBFPlanarEdgeLoop Outer = Fixture.AddLoop(Square100);
	const FBFPlanarEdgeLoop Inner = Fixture.AddLoop({{10, 10}, {90, 10}, {90, 90}, {10, 90}});
	const FBFPlanarEdgeLoop Straddling = Fixture.AddLoop({{50, 50}, {150, 50}, {150, 60}});
	const FBFPlanarEdgeLoop Empty;

	// The first argument is the container, as the swapped call below shows.
	EXPECT_TRUE(BFPolygonBoolean::AllVerticesInsideLoop(Outer, Inner, Fixture.Graph));
	EXPECT_FALSE(BFPolygonBoolean::AllVerticesInsideLoop(Inner, Outer, Fixture.Graph));
	// (50, 50) lies inside but (150, 50) does not; one vertex outside is enough to fail.
	EXPECT_FALSE(BFPolygonBoolean::AllVerticesInsideLoop(Outer, Straddling, Fixture.Graph));
	// A loop without vertices has none outside, so the answer is true.
	EXPECT_TRUE(BFPolygonBoolean::AllVerticesInsideLoop(Outer, Empty, Fixture.Graph));
}

TEST(PlanarLoop, RemapGraphEdgesReplacesMergedEnds)
{
	const FGuid A(0, 0, 0, 1), B(0, 0, 0, 2), C(0, 0, 0, 3), D(0, 0, 0, 4);
	FBFPlanarGraph Graph;
	TSet<FBFGuidPairKey> Out;
	TMap<FGuid, FGuid> MergedInto;
	EXPECT_FALSE(BFPolygonBoolean::RemapGraphEdges(Out, Graph, MergedInto));

	Graph.AddUndirectedEdge(FBFGuidPairKey(A, B));
	Graph.AddUndirectedEdge(FBFGuidPairKey(C, D));
	MergedInto.Add(D, A);
	MergedInto.Add(B, C);
	ASSERT_TRUE(BFPolygonBoolean::RemapGraphEdges(Out, Graph, MergedInto));
	std::vector<FBFGuidPairKey> Edges(Out.begin(), Out.end());
	// B becomes C, so A-B turns into A-C; D becomes A, so C-D turns into C-A. The set keeps both,
	// so the order of the ends is part of a key.
	EXPECT_EQ(Edges, (std::vector<FBFGuidPairKey>{FBFGuidPairKey(A, C), FBFGuidPairKey(C, A)}));

	// An edge whose ends merge into one vertex is no edge.
	TSet<FBFGuidPairKey> Collapsed;
	MergedInto.Add(A, C);
	MergedInto.Add(D, C);
	// With A, B and D all merged into C, both edges become C-C and are dropped, which leaves
	// nothing to report.
	EXPECT_FALSE(BFPolygonBoolean::RemapGraphEdges(Collapsed, Graph, MergedInto));
}
