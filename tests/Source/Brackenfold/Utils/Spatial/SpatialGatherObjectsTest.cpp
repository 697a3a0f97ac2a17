// Gathering node coordinates over the spatial graph: each node's records in order, a node repeated
// back to back once, a closed chain without its repeated first node.
#include "SpatialTestObjects.h"

#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"

#include <gtest/gtest.h>

namespace
{
// GoogleTest builds this fixture anew for every test, so each one starts with an empty project and
// a root without polylines, children or transform. Test must stay declared above Root, because
// Root's initializer calls into it.
struct FGatherObjectsTest : ::testing::Test
{
	FBFSpatialTestProject Test;
	UBFTestSpatialObject* Root = Test.MakeSpatialObject();

	std::vector<FVector2D> Gather(const BFSpatialGraph::FGatherParameters& Parameters = {})
	{
		// The vector starts with one foreign entry, so each expectation also checks that gathering
		// appends and leaves what was there.
		std::vector<FVector2D> Coords{{-1, -1}};
		BFSpatialGraph::GatherObjects(Root, Coords, -1, Parameters);
		return Coords;
	}
};

const FVector2D A(0, 0), B(10, 0), C(10, 10), D(50, 50), E(60, 50);
}

TEST_F(FGatherObjectsTest, ChainsGiveTheirNodesOnceInOrder)
{
	// Adding the polyline's own first node again gives the records D, D, E with the same node
	// object twice in a row; the expected result holds D once.
	UBFPolyLineData* Doubled = Test.MakePolyline({D}, false);
	Doubled->AddNode(Doubled->GetNodes()[0].Get());
	Doubled->AddNode(Test.MakeNode(E));
	struct FCase
	{
		const char* Name;
		UBFPolyLineData* Polyline;
		std::vector<FVector2D> Expected;
	};
	const FCase Cases[] = {
		{"closed A, B, C, A", Test.MakePolyline({A, B, C}, /*bClosed=*/true), {{-1, -1}, A, B, C}},
		{"open A, B, C", Test.MakePolyline({A, B, C}, /*bClosed=*/false), {{-1, -1}, A, B, C}},
		{"a doubled node", Doubled, {{-1, -1}, D, E}},
	};
	for (const FCase& Case : Cases)
	{
		Root->Polylines = {{Case.Polyline, 1}};
		EXPECT_EQ(Gather(), Case.Expected) << Case.Name;
	}
}

TEST_F(FGatherObjectsTest, VisitsTheRootThenItsChildrenDepthFirstThroughTheMasks)
{
	UBFTestSpatialObject* Child = Test.MakeSpatialObject();
	UBFTestSpatialObject* GrandChild = Test.MakeSpatialObject();
	UBFTestSpatialObject* SecondChild = Test.MakeSpatialObject();
	Root->Children = {Child, SecondChild};
	Child->Children = {GrandChild};
	// Placements are not applied to node coordinates.
	Child->Transform = FTransform(FVector(1000, 0, 0));
	// The attributes 1 and 2 are separate bits, so a mask of 1 splits the root's two polylines.
	Root->Polylines = {{Test.MakePolyline({A, B}, false), 1}, {Test.MakePolyline({C, D}, false), 2}};
	Child->Polylines = {{Test.MakePolyline({D, E}, false), 1}};
	GrandChild->Polylines = {{Test.MakePolyline({E, A}, false), 1}};
	SecondChild->Polylines = {{Test.MakePolyline({B, C}, false), 1}};

	// D, D and E, E stay doubled here: neighbouring polylines have nodes of their own at equal
	// coordinates, and only a repeated node is dropped.
	EXPECT_EQ(Gather(), (std::vector<FVector2D>{{-1, -1}, A, B, C, D, D, E, E, A, B, C}));
	EXPECT_EQ(Gather({.IncludeMask = 1}), (std::vector<FVector2D>{{-1, -1}, A, B, D, E, E, A, B, C}));
	// Every polyline but the root's second carries attribute 1, so C and D alone are left.
	EXPECT_EQ(Gather({.ExcludeMask = 1}), (std::vector<FVector2D>{{-1, -1}, C, D}));

	// A graph given by the caller is walked instead of one built below the root.
	const FBFSpatialGraph ChildGraph = BFSpatialGraph::Build(Child);
	// The root is still passed, yet its own polylines and the second child's are missing from the
	// result, since the given graph starts at Child.
	EXPECT_EQ(Gather({.Graph = &ChildGraph}), (std::vector<FVector2D>{{-1, -1}, D, E, E, A}));
}

TEST_F(FGatherObjectsTest, ARootWithoutRecordsAddsNothing)
{
	EXPECT_EQ(Gather(), (std::vector<FVector2D>{{-1, -1}}));
	std::vector<FVector2D> Coords;
	// A null root is accepted and leaves the empty vector empty.
	BFSpatialGraph::GatherObjects(nullptr, Coords, -1, {});
	EXPECT_TRUE(Coords.empty());
}
