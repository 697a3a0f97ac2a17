// The spatial graph: breadth-first nodes with their child ranges, the visited set, the node limit,
// the default gather, and the root-space transforms of the depth-first walk.
#include "SpatialGraphTestProject.h"

#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include <gtest/gtest.h>

namespace
{
	// Objects get their children through Listed or References, or through being inners of one
	// another. The tests then compare the built graph with a literal list of nodes, so a wrong
	// order, a missing node and a repeated one all fail alike.
	struct FSpatialGraphBuildTest : ::testing::Test
	{
		FBFSpatialGraphTestProject Test;

		// Keeps node order and duplicates, because both are part of what the tests compare.
		std::vector<const UObject*> NodeObjects(const FBFSpatialGraph& Graph) const
		{
			std::vector<const UObject*> Objects;
			for (const FBFSpatialGraphNode& Node : Graph.Nodes)
			{
				Objects.push_back(Node.Object.Get());
			}
			return Objects;
		}
	};

	TEST_F(FSpatialGraphBuildTest, ListsNodesBreadthFirstWithContiguousChildren)
	{
		UBFGraphTestObject* Root = Test.Make();
		UBFGraphTestObject* A = Test.Make();
		UBFGraphTestObject* B = Test.Make();
		UBFGraphTestObject* C = Test.Make();
		Root->Listed = std::vector<IBFHasSpatialData*>{A, B};
		A->Listed = std::vector<IBFHasSpatialData*>{C};
		// B is given an empty list and C none at all; both end up as leaves with the same -1
		// values.
		B->Listed = std::vector<IBFHasSpatialData*>{};

		const FBFSpatialGraph Graph = BFSpatialGraph::Build(Root);
		EXPECT_EQ(NodeObjects(Graph), (std::vector<const UObject*>{Root, A, B, C}));
		struct FExpected
		{
			int32 Parent, FirstChild, ChildCount;
		};
		// The root's children are the two nodes from index 1, and A's only child is the node at 3.
		// A node without children has -1 in both FirstChild and ChildCount, not 0, so code that
		// loops over a child range must allow for a count of -1.
		const FExpected Expected[] = {{-1, 1, 2}, {0, 3, 1}, {0, -1, -1}, {1, -1, -1}};
		for (int32 Index = 0; Index < 4; ++Index)
		{
			EXPECT_EQ(Graph.Nodes[Index].Parent, Expected[Index].Parent) << Index;
			EXPECT_EQ(Graph.Nodes[Index].FirstChild, Expected[Index].FirstChild) << Index;
			EXPECT_EQ(Graph.Nodes[Index].ChildCount, Expected[Index].ChildCount) << Index;
		}
	}

	TEST_F(FSpatialGraphBuildTest, ObjectsThatReferenceEachOtherAreNodesOnce)
	{
		UBFGraphTestObject* A = Test.Make();
		UBFGraphTestObject* B = Test.Make();
		A->References = {B};
		B->References = {A};
		const FBFSpatialGraph Graph = BFSpatialGraph::Build(A, -1, /*bFollowReferences=*/true);
		// B refers back to A, but A is already above it on the path, so the walk ends after two
		// nodes instead of circling.
		EXPECT_EQ(NodeObjects(Graph), (std::vector<const UObject*>{A, B}));
	}

	TEST_F(FSpatialGraphBuildTest, AnObjectReachedTwiceIsANodeOnEachPath)
	{
		UBFGraphTestObject* Root = Test.Make();
		UBFGraphTestObject* First = Test.Make();
		UBFGraphTestObject* Second = Test.Make();
		UBFGraphTestObject* Shared = Test.Make();
		Root->References = {First, Second};
		First->References = {Shared};
		Second->References = {Shared};
		const FBFSpatialGraph Graph = BFSpatialGraph::Build(Root, -1, /*bFollowReferences=*/true);
		// Shared is node 3 below First and node 4 below Second. Dropping the second one as already
		// seen would lose an instance, which is why the last check wants node 2, Second, as its
		// parent.
		EXPECT_EQ(NodeObjects(Graph), (std::vector<const UObject*>{Root, First, Second, Shared, Shared}));
		EXPECT_EQ(Graph.Nodes[4].Parent, 2);
	}

	TEST_F(FSpatialGraphBuildTest, ANodeLimitOfOneOrZeroExpandsOnlyTheRoot)
	{
		UBFGraphTestObject* Root = Test.Make();
		UBFGraphTestObject* A = Test.Make();
		UBFGraphTestObject* C = Test.Make();
		Root->Listed = std::vector<IBFHasSpatialData*>{A};
		A->Listed = std::vector<IBFHasSpatialData*>{C};
		// The limit decides whether more nodes are expanded; it does not cap the size of the
		// graph. The root is expanded even at 0, so both limits give two nodes.
		for (const int32 Limit : {1, 0})
		{
			const FBFSpatialGraph Graph = BFSpatialGraph::Build(Root, Limit);
			EXPECT_EQ(NodeObjects(Graph), (std::vector<const UObject*>{Root, A})) << Limit;
			// A does list C but was not expanded, so a count of -1 can also mean that the children
			// were never gathered.
			EXPECT_EQ(Graph.Nodes[1].ChildCount, -1) << Limit;
		}
		// With a limit of 2, A is expanded as well and C joins, so the graph holds three nodes,
		// one more than the limit.
		EXPECT_EQ(BFSpatialGraph::Build(Root, 2).Num(), 3);
	}

	// A level references nothing above it, but an object that did must still not pull its container in.
	TEST_F(FSpatialGraphBuildTest, FollowingReferencesNeverClimbsIntoTheRootsOuter)
	{
		UBFGraphTestObject* Building = Test.Make();
		UBFGraphTestObject* Level = Test.Make(Building);
		UBFGraphTestObject* KeyPlan = Test.Make();
		// Building is the outer of Level and stays out although it is referenced. KeyPlan has the
		// project as its outer and is taken as usual.
		Level->References = {Building, KeyPlan};
		const FBFSpatialGraph Graph = BFSpatialGraph::Build(Level, -1, /*bFollowReferences=*/true);
		EXPECT_EQ(NodeObjects(Graph), (std::vector<const UObject*>{Level, KeyPlan}));
	}

	// With the flag off the outer is always seeded, so an outer the root lists itself stays out too.
	TEST_F(FSpatialGraphBuildTest, TheOuterIsSeededOnlyForReferenceWalksUnlessTheFlagIsOff)
	{
		UBFGraphTestObject* Outer = Test.Make();
		UBFGraphTestObject* Root = Test.Make(Outer);
		Root->Listed = std::vector<IBFHasSpatialData*>{Outer};
		{
			// This scope must close before the next flags are set, so that the first two builds
			// run with the default flags and the last one with the feature disabled.
			FBFScopedFeatureFlags Flags;
			// The listed outer becomes a node. Root is in turn a direct inner of that outer, yet
			// it is not added again, so the count stays at 2.
			EXPECT_EQ(BFSpatialGraph::Build(Root).Num(), 2);
			EXPECT_EQ(BFSpatialGraph::Build(Root, -1, /*bFollowReferences=*/true).Num(), 1);
		}
		FBFScopedFeatureFlags Flags("-disablefeatures=DebugAvoidOutersSpatialGraph");
		EXPECT_EQ(BFSpatialGraph::Build(Root).Num(), 1);
	}

	TEST_F(FSpatialGraphBuildTest, TheDefaultGatherTakesDirectInnersOrReferencesWithSpatialDataNotBeingDeleted)
	{
		UBFGraphTestObject* Root = Test.Make();
		UBFGraphTestObject* Inner = Test.Make(Root);
		UBFGraphTestObject* Nested = Test.Make(Inner);
		UBFGraphTestObject* Deleting = Test.Make(Root);
		Deleting->bDeleting = true;
		// A node data object is a direct inner too, but it has no spatial data and must not appear
		// in the graph.
		Test.Make<UBFNodeData>(Root);
		UBFGraphTestObject* Referenced = Test.Make();
		// Deleting is both an inner and a reference of the root, so each of the two builds below
		// has to filter it out.
		Root->References = {Referenced, Deleting};
		// The empty list stops the gather at Inner. Without it, Inner's own direct inners would be
		// taken in turn and Nested would become a third node.
		Inner->Listed = std::vector<IBFHasSpatialData*>{};
		EXPECT_EQ(NodeObjects(BFSpatialGraph::Build(Root)), (std::vector<const UObject*>{Root, Inner}));
		EXPECT_EQ(NodeObjects(BFSpatialGraph::Build(Root, -1, /*bFollowReferences=*/true)), (std::vector<const UObject*>{Root, Referenced}));
		(void)Nested;
	}

	TEST_F(FSpatialGraphBuildTest, NullAndLeafRoots)
	{
		EXPECT_TRUE(BFSpatialGraph::Build(nullptr).IsEmpty());
		const FBFSpatialGraph Leaf = BFSpatialGraph::Build(Test.Make());
		ASSERT_EQ(Leaf.Num(), 1);
		EXPECT_EQ(Leaf.Nodes[0].FirstChild, -1);
		EXPECT_EQ(Leaf.Nodes[0].ChildCount, -1);
	}

	// Option, Placement, Building and Level form a chain of references, each with one simple local
	// transform: a move by 100 in x, a quarter turn about z and a lift by 300. The option has
	// none, so a mapped point shows which steps were applied and in what order.
	struct FRootSpaceTransformTest : FSpatialGraphBuildTest
	{
		UBFGraphTestObject* Option = Test.Make();
		UBFGraphTestObject* Placement = Test.Make();
		UBFGraphTestObject* Building = Test.Make();
		UBFGraphTestObject* Level = Test.Make();

		void SetUp() override
		{
			// All four objects have the project as their outer, so only a walk that follows
			// references can get from the option to the level.
			Option->References = {Placement};
			Placement->References = {Building};
			Building->References = {Level};
			Placement->Transform = FTransform(FVector(100.0, 0.0, 0.0));
			Building->Transform = FTransform(FQuat(FVector(0.0, 0.0, 1.0), UE_PI / 2.0));
			Level->Transform = FTransform(FVector(0.0, 0.0, 300.0));
		}

		FVector Map(const UObject* Target, const FVector& Point) const
		{
			return BFSpatialGraph::GetRootSpaceTransform(Option, Target).TransformPosition(Point);
		}
	};

	// The quarter turn goes through a quaternion in floating point, so coordinates that should be
	// 0 may be off by a tiny amount.
	void ExpectNear(const FVector& Actual, const FVector& Expected)
	{
		EXPECT_NEAR(Actual.X, Expected.X, 1e-5);
		EXPECT_NEAR(Actual.Y, Expected.Y, 1e-5);
		EXPECT_NEAR(Actual.Z, Expected.Z, 1e-5);
	}

	TEST_F(FRootSpaceTransformTest, ComposesLocalTransformsFromTheTargetUp)
	{
		// The building's turn takes (10, 0, 0) to (0, 10, 0), then the placement moves it to (100,
		// 10, 0). In the opposite order the move would be turned as well, giving (0, 110, 0). The
		// level's lift comes first but lies along the axis of the turn, so its 300 is kept.
		ExpectNear(Map(Building, FVector(10.0, 0.0, 0.0)), FVector(100.0, 10.0, 0.0));
		ExpectNear(Map(Level, FVector(10.0, 0.0, 0.0)), FVector(100.0, 10.0, 300.0));
		// Transforms below the target do not count, so the building's turn plays no part here.
		ExpectNear(Map(Placement, FVector(10.0, 0.0, 0.0)), FVector(110.0, 0.0, 0.0));
		EXPECT_TRUE(BFSpatialGraph::GetRootSpaceTransform(Option, Option).Equals(FTransform()));
	}

	TEST_F(FRootSpaceTransformTest, ATargetOutsideTheRootGivesTheIdentity)
	{
		// The option, which has no transform of its own, also maps to the identity, so the result
		// alone does not tell a caller whether the target was found.
		EXPECT_TRUE(BFSpatialGraph::GetRootSpaceTransform(Option, Test.Make()).Equals(FTransform()));
		EXPECT_TRUE(BFSpatialGraph::GetRootSpaceTransform(Option, nullptr).Equals(FTransform()));
	}

	// Mirrored in x after the quarter turn: (0, 10) turns to (-10, 0), mirrors to (10, 0), moves by 100.
	TEST_F(FRootSpaceTransformTest, AMirroredPlacementComposesAsThePlatformsProduct)
	{
		Placement->Transform->SetScale3D(FVector(-1.0, 1.0, 1.0));
		const FTransform Composed = BFSpatialGraph::GetRootSpaceTransform(Option, Building);
		// In a product of FTransforms the left one is applied first, so the building's turn comes
		// before the placement's mirroring and move.
		EXPECT_TRUE(Composed.Equals(*Building->Transform * *Placement->Transform));
		ExpectNear(Composed.TransformPosition(FVector(0.0, 10.0, 0.0)), FVector(110.0, 0.0, 0.0));
	}

	TEST_F(FRootSpaceTransformTest, ABuiltGraphAnswersAsTheWalkOverAFreshOne)
	{
		// The graph has to be built with references followed; the chain hangs on references alone,
		// and the targets below would otherwise not be in it.
		const FBFSpatialGraph Graph = BFSpatialGraph::Build(Option, -1, /*bFollowReferences=*/true);
		for (const UObject* Target : {static_cast<const UObject*>(Option), static_cast<const UObject*>(Placement), static_cast<const UObject*>(Level)})
		{
			const FTransform FromGraph = BFSpatialGraph::GetRootSpaceTransform(Graph, Target);
			EXPECT_TRUE(FromGraph.Equals(BFSpatialGraph::GetRootSpaceTransform(Option, Target)));
			// A third way to the same answer: look up the target's node, then ask the graph for
			// that node's transform.
			EXPECT_TRUE(FromGraph.Equals(Graph.GetWorldTransform(Graph.FindNode(Target))));
		}
	}
} // namespace
