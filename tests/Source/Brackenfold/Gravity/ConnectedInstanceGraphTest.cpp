// The nodes, sets, indexes and nexuses of the gravity graph, and its reset.
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceGraph.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNode.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLinkedInstanceNodeNexus.h"
#include "tests/Source/Brackenfold/Gravity/GravityTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace GravityTest;
using namespace BF::BuildingAnalysis;
using enum EBFStructuralRole;

namespace
{
// Larger than all the geometry used here, so a query with it returns whatever an index holds.
const FBox2D Everywhere(FVector2D(-1e6, -1e6), FVector2D(1e6, 1e6));

FBFProductInstance MakeFacadeWall(EBFFramingType FramingType)
{
	FBFProductInstance Wall = MakeStructuralWall(FVector2D(0, 0), FVector2D(500, 0), FramingType);
	// The helper returns a gravity wall; swapping the two flags leaves a wall that is part of the
	// facade and nothing else.
	Wall.bIsGravityStructure = false;
	Wall.bIsFacadeWall = true;
	return Wall;
}
}

TEST(ConnectedInstanceGraphTest, OnlyLoadPathRolesBecomeNodes)
{
	struct FCase
	{
		const char* Name;
		FBFProductInstance Instance;
		bool bNode;
	};
	FBFProductInstance NonStructural = MakeStructuralWall(FVector2D(0, 0), FVector2D(100, 0));
	// With the gravity flag cleared and no facade flag set, the structural role alone must not be
	// enough to make a node.
	NonStructural.bIsGravityStructure = false;
	const FCase Cases[] = {
		{"wall", MakeInstance(Wall, {FVector2D(0, 0), FVector2D(100, 0)}), false},
		{"bracing", MakeInstance(Bracing, {FVector2D(0, 0), FVector2D(100, 100)}), false},
		{"wall-to-floor connector", MakeInstance(WallToFloorConnector, {FVector2D(0, 0)}), false},
		{"wall-to-wall connector", MakeInstance(WallToWallConnector, {FVector2D(0, 0)}), false},
		{"non-structural topping", MakeTopping(FVector2D(0, 0), FVector2D(100, 100), NonStructuralTopping), false},
		{"panel spline", MakeInstance(PanelSplineMajorAxisConnector, {FVector2D(0, 0), FVector2D(100, 0)}), false},
		{"structural wall neither gravity nor facade", NonStructural, false},
		{"gravity structural wall", MakeStructuralWall(FVector2D(0, 0), FVector2D(100, 0)), true},
		{"column", MakeInstance(Column, {FVector2D(0, 0)}), true},
		{"beam-to-column connector", MakeInstance(BeamToColumnConnector, {FVector2D(0, 0)}), true},
		{"floor-to-platform-wall connector", MakeInstance(FloorToPlatformWallConnector, {FVector2D(0, 0)}), true},
		{"structural topping", MakeTopping(FVector2D(0, 0), FVector2D(100, 100)), true},
	};
	for (const FCase& Case : Cases)
	{
		// Each case gets a new level and graph, so the counts speak for one instance alone.
		FTestLevel Level;
		Level.Add(Case.Instance);
		FConnectedInstanceGraph Graph;
		Graph.AddLevel(0, FGuid(9, 9, 9, 9), Level.Instances);
		EXPECT_EQ(Graph.Nodes.size(), Case.bNode ? 1u : 0u) << Case.Name;
		// A node must also be found by its instance id, so both counts go up together.
		EXPECT_EQ(Graph.NodesByInstanceId[0].Num(), Case.bNode ? 1 : 0) << Case.Name;
	}
}

TEST(ConnectedInstanceGraphTest, NodesCarryTheirInstanceAndRoleFlags)
{
	FTestLevel Level;
	// The lambda is called on the spot so that the instance has its forward vector before it goes
	// into the level.
	FBFProductInstance* Connector = Level.Add([] {
		FBFProductInstance Instance = MakeInstance(BeamToColumnConnector, {FVector2D(5, 5)});
		Instance.ForwardVector = FVector(0.6, 0.8, 0.0);
		return Instance;
	}());
	FBFProductInstance* Wall = Level.Add(MakeStructuralWall(FVector2D(0, 0), FVector2D(0, 300), EBFFramingType::Platform));
	FBFProductInstance* Beam = Level.Add(MakeInstance(SecondaryBeam, {FVector2D(0, 0), FVector2D(300, 0)}));
	const FGuid LevelId(7, 7, 7, 7);
	FConnectedInstanceGraph Graph;
	// Nodes follow the order of the instances, so 0 is the connector, 1 the wall and 2 the beam in
	// the checks below.
	Graph.AddLevel(0, LevelId, Level.Instances);

	ASSERT_EQ(Graph.Nodes.size(), 3u);
	const FConnectedInstanceNode& ConnectorNode = *Graph.Nodes[0];
	// The node points at the level's own instance and not at a copy, so the level must outlive the
	// use of the graph's nodes.
	EXPECT_EQ(ConnectorNode.Instance, Connector);
	EXPECT_EQ(ConnectorNode.InstanceId, Connector->InstanceId);
	EXPECT_EQ(ConnectorNode.LevelId, LevelId);
	EXPECT_TRUE(ConnectorNode.Id.IsValid());
	EXPECT_TRUE(ConnectorNode.bIsConnector);
	// The direction is the plan part of the forward vector; the wall, which is no connector, keeps
	// a zero direction below.
	EXPECT_EQ(ConnectorNode.ConnectorDirection, FVector2D(0.6, 0.8));
	EXPECT_FALSE(ConnectorNode.bIsTopOfNexus);
	const FConnectedInstanceNode& WallNode = *Graph.Nodes[1];
	EXPECT_TRUE(WallNode.bIsWall && WallNode.bIsAccumulator);
	EXPECT_EQ(WallNode.FramingType, EBFFramingType::Platform);
	EXPECT_EQ(WallNode.ConnectorDirection, FVector2D(0, 0));
	EXPECT_TRUE(Graph.GravityWalls[0].Contains(Graph.Nodes[1]));
	EXPECT_TRUE(Graph.Nodes[2]->bIsBeam);
	// The beam was given no framing type, and its node reports that as Undefined.
	EXPECT_EQ(Graph.Nodes[2]->FramingType, EBFFramingType::Undefined);
	EXPECT_TRUE(Graph.Beams[0].Contains(Graph.Nodes[2]));
	EXPECT_NE(Graph.Nodes[0]->Id, Graph.Nodes[2]->Id);
	EXPECT_EQ(Graph.NodesByInstanceId[0].Find(Beam->InstanceId)->get(), Graph.Nodes[2].get());
	// The box spans all three members: the beam reaches x = 300, the wall y = 300, and the
	// connector at (5, 5) lies inside.
	EXPECT_EQ(Graph.Bounds[0], FBox2D(FVector2D(0, 0), FVector2D(300, 300)));
	(void)Wall;
}

TEST(ConnectedInstanceGraphTest, FacadeOnlyWallsTakePartOnlyAsFacadeWalls)
{
	struct FCase
	{
		const char* Name;
		int32 LevelIndex;
		EBFFramingType FramingType;
		bool bNode;
	};
	// Level and framing type decide together: a platform wall is left out on level 0 but kept
	// above it, while a continuous wall is kept on level 0.
	const FCase Cases[] = {
		{"platform on level 0", 0, EBFFramingType::Platform, false},
		{"platform on level 1", 1, EBFFramingType::Platform, true},
		{"continuous on level 0", 0, EBFFramingType::Continuous, true},
	};
	for (const FCase& Case : Cases)
	{
		FTestLevel Empty;
		FTestLevel Level;
		Level.Add(MakeFacadeWall(Case.FramingType));
		FConnectedInstanceGraph Graph;
		for (int32 Index = 0; Index <= Case.LevelIndex; ++Index)
		{
			// The levels beneath the tested one are added empty, so the wall is the single
			// instance in the graph.
			Graph.AddLevel(Index, FGuid(), Index == Case.LevelIndex ? Level.Instances : Empty.Instances);
		}
		const int32 Expected = Case.bNode ? 1 : 0;
		EXPECT_EQ(static_cast<int32>(Graph.Nodes.size()), Expected) << Case.Name;
		EXPECT_EQ(Graph.FacadeWalls[Case.LevelIndex].Num(), Expected) << Case.Name;
		// Even where the wall has a node, it is missing from the id lookup, the gravity walls and
		// the bounds, so code that goes through those will not meet it.
		EXPECT_EQ(Graph.NodesByInstanceId[Case.LevelIndex].Num(), 0) << Case.Name;
		EXPECT_EQ(Graph.GravityWalls[Case.LevelIndex].Num(), 0) << Case.Name;
		EXPECT_FALSE(Graph.Bounds[Case.LevelIndex].bIsValid) << Case.Name;
		if (Case.bNode)
		{
			EXPECT_EQ(Graph.Nodes[0]->FramingType, Case.FramingType) << Case.Name;
		}
		// Building nexuses must pass over the facade wall's node too: its ends make none.
		Graph.BuildNexuses(Case.LevelIndex);
		EXPECT_TRUE(Graph.Nexuses[Case.LevelIndex].empty()) << Case.Name;
	}
}

TEST(ConnectedInstanceGraphTest, BeamEndsWithinOneUnitShareANexus)
{
	struct FCase
	{
		const char* Name;
		double Gap;
		size_t ExpectedNexuses;
	};
	// The limit includes 1.0 itself. Two beams have four ends, so a shared joint leaves three
	// nexuses and a missed one leaves four.
	const FCase Cases[] = {{"0.9 apart", 0.9, 3}, {"exactly 1 apart", 1.0, 3}, {"1.1 apart", 1.1, 4}};
	for (const FCase& Case : Cases)
	{
		FTestLevel Level;
		Level.Add(MakeInstance(PrimaryBeam, {FVector2D(0, 0), FVector2D(300, 0)}));
		Level.Add(MakeInstance(PrimaryBeam, {FVector2D(300, Case.Gap), FVector2D(300, 300)}));
		FConnectedInstanceGraph Graph;
		Graph.AddLevel(0, FGuid(), Level.Instances);
		Graph.BuildNexuses(0);
		ASSERT_EQ(Graph.Nexuses[0].size(), Case.ExpectedNexuses) << Case.Name;
		// Index 1 is the far end of the first beam, as nexuses are made in the order in which the
		// ends are met.
		const FLinkedInstanceNodeNexus& Joint = *Graph.Nexuses[0][1];
		// The nexus stays where its first end was and is not moved to an average, even when the
		// other end is 0.9 away.
		EXPECT_EQ(Joint.Location, FVector2D(300, 0)) << Case.Name;
		EXPECT_EQ(Joint.Nodes.size(), Case.ExpectedNexuses == 3 ? 2u : 1u) << Case.Name;
	}
}

// A nexus keeps a list and not a set, so the size of that list can exceed the number of different
// nodes in it.
TEST(ConnectedInstanceGraphTest, ANodeWithBothEndsAtOneNexusIsAttachedTwice)
{
	FTestLevel Level;
	// The ends differ but lie 0.5 apart, within the joining distance of 1, so each of them
	// attaches the beam to the same nexus.
	Level.Add(MakeInstance(SecondaryBeam, {FVector2D(0, 0), FVector2D(0.5, 0)}));
	Level.Add(MakeInstance(SecondaryBeam, {FVector2D(0, 0), FVector2D(0, 0)}));
	FConnectedInstanceGraph Graph;
	Graph.AddLevel(0, FGuid(), Level.Instances);
	Graph.BuildNexuses(0);
	ASSERT_EQ(Graph.Nexuses[0].size(), 1u);
	// The short beam's two distinct ends both meet the nexus; the other's two equal ends count once.
	const std::vector<FConnectedInstanceNodeRef>& Nodes = Graph.Nexuses[0][0]->Nodes;
	ASSERT_EQ(Nodes.size(), 3u);
	EXPECT_EQ(Nodes[0], Graph.Nodes[0]);
	EXPECT_EQ(Nodes[1], Graph.Nodes[0]);
	EXPECT_EQ(Nodes[2], Graph.Nodes[1]);
}

TEST(ConnectedInstanceGraphTest, AnEmptyLevelKeepsTheLevelsAligned)
{
	FTestLevel Ground;
	Ground.Add(MakeInstance(Column, {FVector2D(0, 0)}));
	FTestLevel Empty;
	FTestLevel Top;
	Top.Add(MakeInstance(Column, {FVector2D(0, 0)}, 600));
	FConnectedInstanceGraph Graph;
	Graph.AddLevel(0, FGuid(), Ground.Instances);
	Graph.AddLevel(1, FGuid(), Empty.Instances);
	Graph.AddLevel(2, FGuid(), Top.Instances);
	for (int32 Level = 0; Level < 3; ++Level)
	{
		Graph.BuildNexuses(Level);
	}

	EXPECT_EQ(Graph.GetNumLevels(), 3);
	// Every per-level array needs a slot for the empty level as well, or the data of level 2 would
	// be found under index 1.
	ASSERT_EQ(Graph.Nexuses.size(), 3u);
	ASSERT_EQ(Graph.NodeIndex.size(), 3u);
	ASSERT_EQ(Graph.NexusIndex.size(), 3u);
	EXPECT_FALSE(Graph.Bounds[1].bIsValid);
	// An invalid box still has a defined minimum, but bIsValid has to be checked before that zero
	// is taken for a position.
	EXPECT_EQ(Graph.Bounds[1].Min, FVector2D(0, 0));
	EXPECT_TRUE(Graph.Nexuses[1].empty());
	// An empty level has its index objects all the same, so they can be queried without a check
	// for null.
	EXPECT_TRUE(Graph.NodeIndex[1]->QueryBox(Everywhere).empty());
	EXPECT_TRUE(Graph.NexusIndex[1]->QueryBox(Everywhere).empty());
	EXPECT_EQ(Graph.Nexuses[2].size(), 1u);
	EXPECT_EQ(Graph.Columns[2].Num(), 1);
	EXPECT_EQ(Graph.Nexuses[2][0]->Nodes[0]->LevelIndex, 2);

	// Levels never added before a higher one are empty, and can be linked.
	FConnectedInstanceGraph Skipping;
	// Level 0 was never added, so adding level 1 has to create the empty slot beneath it.
	Skipping.AddLevel(1, FGuid(), Top.Instances);
	FBFPipelineErrorList Errors;
	SetUpErrorList(Errors);
	// The linking runs over both levels in turn: nexuses first, then floors, then level to level.
	// The unfilled level must not stop it.
	Skipping.LinkNexusesOfAllLevels(Errors);
	Skipping.LinkFloors(0);
	Skipping.LinkLevels();
	EXPECT_EQ(Skipping.GetNumLevels(), 2);
	EXPECT_TRUE(Skipping.Nexuses[0].empty());
	// The column on level 1 has nothing beneath it, so it is the one node reported as unsupported.
	EXPECT_EQ(Skipping.UnsupportedNodes.Num(), 1);
}

TEST(ConnectedInstanceGraphTest, AToppingIsIndexedButNeverInANexus)
{
	FTestLevel Level;
	Level.Add(MakeTopping(FVector2D(0, 0), FVector2D(300, 300)));
	Level.Add(MakeInstance(PrimaryBeam, {FVector2D(0, 0), FVector2D(300, 0)}));
	FConnectedInstanceGraph Graph;
	Graph.AddLevel(0, FGuid(), Level.Instances);
	Graph.BuildNexuses(0);

	// The topping was added first and therefore is node 0.
	const FConnectedInstanceNodeRef& Topping = Graph.Nodes[0];
	EXPECT_TRUE(Graph.Toppings[0].Contains(Topping));
	for (const FLinkedInstanceNodeNexusRef& Nexus : Graph.Nexuses[0])
	{
		EXPECT_EQ(std::count(Nexus->Nodes.begin(), Nexus->Nodes.end(), Topping), 0);
	}
	// Both nexuses belong to the ends of the beam, although the topping has a corner at each of
	// them.
	EXPECT_EQ(Graph.Nexuses[0].size(), 2u);
	// Found by a box that only meets its positions grown by 1.
	const std::vector<FConnectedInstanceNodeRef> Found = Graph.NodeIndex[0]->QueryBox(FBox2D(FVector2D(150, 301), FVector2D(160, 400)));
	// The query box begins at y = 301, exactly on the edge of the topping grown by 1, so touching
	// counts as a hit. The beam at y = 0 is far outside and must not be returned.
	EXPECT_EQ(Found, std::vector<FConnectedInstanceNodeRef>{Topping});
}

TEST(ConnectedInstanceGraphTest, ResetEmptiesTheGraphAndFreesItsNodes)
{
	FTestLevel Level;
	Level.Add(MakeInstance(Column, {FVector2D(0, 0)}));
	Level.Add(MakeInstance(PrimaryBeam, {FVector2D(0, 0), FVector2D(300, 0)}));
	FConnectedInstanceGraph Graph;
	Graph.AddLevel(0, FGuid(), Level.Instances);
	Graph.BuildNexuses(0);
	// Adds a link between the two nodes, since a linked graph has to be freed as well: the link
	// must not keep either node alive after the reset.
	FConnectedInstanceNode::Connect(Graph.Nodes[0], Graph.Nodes[1]);
	// Set by hand because no levels are linked in this test, so that the reset has a flag to
	// clear.
	Graph.bLevelsLinked = true;
	// Weak pointers watch the node and the nexus without owning them, so they expire just when the
	// last owner has let go.
	const std::weak_ptr<FConnectedInstanceNode> Column = Graph.Nodes[0];
	const std::weak_ptr<FLinkedInstanceNodeNexus> Nexus = Graph.Nexuses[0][0];

	Graph.Reset();

	// A copy of the reference kept elsewhere, in a set, an index, a nexus or a linked node, would
	// keep the column alive and fail here.
	EXPECT_TRUE(Column.expired());
	EXPECT_TRUE(Nexus.expired());
	EXPECT_FALSE(Graph.bLevelsLinked);
	EXPECT_TRUE(Graph.Nodes.empty());
	EXPECT_EQ(Graph.GetNumLevels(), 0);
	EXPECT_TRUE(Graph.NodesByInstanceId.empty() && Graph.Nexuses.empty() && Graph.Bounds.empty() && Graph.NodeIndex.empty());
	EXPECT_EQ(Graph.UnsupportedNodes.Num(), 0);

	// The next run builds on an empty graph.
	Graph.AddLevel(0, FGuid(), Level.Instances);
	// Two and not four: nothing from the first run is left, and the same instances can be added
	// again.
	EXPECT_EQ(Graph.Nodes.size(), 2u);
}
