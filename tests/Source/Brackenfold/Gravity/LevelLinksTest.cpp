// Floor links within a level, links between adjacent levels, the wall strategies, facade walls
// and the search for nodes without a load path to the foundation.
#include "tests/Source/Brackenfold/Gravity/GravityGraphRun.h"
#include "tests/Support/RecordedReports.h"

#include <gtest/gtest.h>

#include <functional>

using namespace GravityTest;
using namespace BF::BuildingAnalysis;
using enum EBFStructuralRole;

namespace
{
	// One building and the links it must give. Build fills the levels and names the instances,
	// then ExpectLinks runs the takedown on them and compares. A link reads "carrier>carried", so
	// "C0>C1" means that C0 holds up C1.
	struct FBuildingCase
	{
		const char* Name;
		// Build may index Levels only from 0 to NumLevels - 1, as ExpectLinks creates exactly that
		// many.
		int32 NumLevels;
		std::function<void(std::vector<FTestLevel>&, FInstanceNames&)> Build;
		// Compared whole and in order, so an unexpected link fails a case just as a missing one
		// does. The lists here are in alphabetical order.
		std::vector<std::string> ExpectedLinks;
	};

	FBFProductInstance MakeFacadeWall(const FVector2D& Start, const FVector2D& End, EBFFramingType FramingType)
	{
		FBFProductInstance Wall = MakeStructuralWall(Start, End, FramingType);
		// MakeStructuralWall sets this flag, so it has to be cleared again. The wall keeps the
		// StructuralWall role and differs from a bearing wall by its flags.
		Wall.bIsGravityStructure = false;
		Wall.bIsFacadeWall = true;
		return Wall;
	}

	const FVector2D O(0, 0);

	void ExpectLinks(const FBuildingCase& Case)
	{
		std::vector<FTestLevel> Levels(Case.NumLevels);
		FInstanceNames Names;
		Case.Build(Levels, Names);
		FConnectedInstanceGraph Graph;
		FBFPipelineErrorList Errors;
		SetUpErrorList(Errors);
		RunTakedown(Graph, Levels, Errors);
		// Expected for each case, also for a single level and for buildings that end up with no
		// links.
		EXPECT_TRUE(Graph.bLevelsLinked) << Case.Name;
		EXPECT_EQ(Names.Links(Graph), Case.ExpectedLinks) << Case.Name;
		// The links are read in two ways and both are held to the same list, so the two readings
		// must agree.
		EXPECT_EQ(Names.LinksFromBelow(Graph), Case.ExpectedLinks) << Case.Name;
	}
}

TEST(LevelLinksTest, FloorsColumnsAndWallsAreLinkedAcrossLevels)
{
	const FBuildingCase Cases[] = {
		{"one level: only the continuous facade wall hangs on its floor", 1,
			[](std::vector<FTestLevel>& Levels, FInstanceNames& Names) {
				// Both facade walls lie on an edge of this floor, so only their framing types can
				// make the difference.
				Names.Add(Levels[0], "T", MakeTopping(FVector2D(0, 0), FVector2D(600, 600)));
				Names.Add(Levels[0], "Fc", MakeFacadeWall(FVector2D(0, 0), FVector2D(600, 0), EBFFramingType::Continuous));
				Names.Add(Levels[0], "Fu", MakeFacadeWall(FVector2D(0, 600), FVector2D(600, 600), EBFFramingType::Undefined));
			},
			{"T>Fc"}},
		{"a column carried by the column below is not searched from below", 2,
			[](std::vector<FTestLevel>& Levels, FInstanceNames& Names) {
				Names.Add(Levels[0], "C0", MakeInstance(Column, {O}));
				// The beam passes 0.5 beside the column, so it too lies below C1. Since C0 already
				// carries C1, no link "B0>C1" may appear.
				Names.Add(Levels[0], "B0", MakeInstance(PrimaryBeam, {FVector2D(-300, 0.5), FVector2D(300, 0.5)}));
				// Height 300 is the top of the column below, which the helper makes 300 tall from
				// height 0.
				Names.Add(Levels[1], "C1", MakeInstance(Column, {O}, 300));
			},
			{"C0>B0", "C0>C1"}},
		{"a column above a wall and a beam stands on the wall", 2,
			[](std::vector<FTestLevel>& Levels, FInstanceNames& Names) {
				Names.Add(Levels[0], "W0", MakeStructuralWall(FVector2D(-300, 0), FVector2D(300, 0)));
				// The beam crosses the wall at the origin, right under the upper column, so both
				// could carry it and the wall is preferred.
				Names.Add(Levels[0], "B0", MakeInstance(SecondaryBeam, {FVector2D(0, -300), FVector2D(0, 300)}));
				Names.Add(Levels[1], "C1", MakeInstance(Column, {O}, 300));
			},
			{"W0>C1"}},
		{"a column on a floor through its column-to-floor connector", 2,
			[](std::vector<FTestLevel>& Levels, FInstanceNames& Names) {
				Names.Add(Levels[0], "T0", MakeTopping(FVector2D(0, 0), FVector2D(300, 300)));
				Names.Add(Levels[1], "C1", MakeInstance(Column, {FVector2D(150, 150)}, 300));
				// This connector is on the upper level, with its column, and lists no joined
				// instances. It goes between floor and column, so no direct "T0>C1" is left.
				Names.Add(Levels[1], "K1", MakeInstance(ColumnToFloorConnector, {FVector2D(150, 150)}, 300));
			},
			{"K1>C1", "T0>K1"}},
		{"a column on a floor without connector", 2,
			[](std::vector<FTestLevel>& Levels, FInstanceNames& Names) {
				Names.Add(Levels[0], "T0", MakeTopping(FVector2D(0, 0), FVector2D(300, 300)));
				// The column stands 150 inside the outline, away from the floor's corners and
				// edges, so it has to be found by the floor's area.
				Names.Add(Levels[1], "C1", MakeInstance(Column, {FVector2D(150, 150)}, 300));
			},
			{"T0>C1"}},
		{"a column on a beam through the beam's column-to-beam connector", 2,
			[](std::vector<FTestLevel>& Levels, FInstanceNames& Names) {
				const FBFProductInstance* Beam =
					Names.Add(Levels[0], "B0", MakeInstance(PrimaryBeam, {FVector2D(-300, 0), FVector2D(300, 0)}));
				// Unlike the column-to-floor connector above, this one belongs to the lower level
				// and names its beam by id. The load path becomes B0, K0, C1 with no direct link
				// from beam to column.
				Names.Add(Levels[0], "K0", MakeConnector(ColumnToBeamConnector, O, {Beam}));
				Names.Add(Levels[1], "C1", MakeInstance(Column, {O}, 300));
			},
			{"B0>K0", "K0>C1"}},
		{"two columns above one column: only the first is carried", 2,
			[](std::vector<FTestLevel>& Levels, FInstanceNames& Names) {
				Names.Add(Levels[0], "C0", MakeInstance(Column, {O}));
				Names.Add(Levels[1], "C1", MakeInstance(Column, {O}, 300));
				// At 0.5 from the origin this column is also within reach of C0, but a column
				// passes its load path on to one column above.
				Names.Add(Levels[1], "C1", MakeInstance(Column, {FVector2D(0.5, 0)}, 300));
			},
			{"C0>C1"}},
		{"a column carries the column and the wall above it", 2,
			[](std::vector<FTestLevel>& Levels, FInstanceNames& Names) {
				Names.Add(Levels[0], "C0", MakeInstance(Column, {O}));
				Names.Add(Levels[1], "C1", MakeInstance(Column, {O}, 300));
				// Only the wall's start stands on the column; the rest runs 300 away from it. The
				// column below can carry one column and a wall at the same time.
				Names.Add(Levels[1], "W1", MakeStructuralWall(O, FVector2D(300, 0)));
			},
			{"C0>C1", "C0>W1"}},
		{"with a column-to-column connector the connector carries the upper column alone", 2,
			[](std::vector<FTestLevel>& Levels, FInstanceNames& Names) {
				Names.Add(Levels[0], "C0", MakeInstance(Column, {O}));
				// This connector is the only difference from the case before. It takes over C1,
				// and the wall W1 loses its link to C0.
				Names.Add(Levels[0], "K0", MakeInstance(ColumnToColumnConnector, {O}));
				Names.Add(Levels[1], "C1", MakeInstance(Column, {O}, 300));
				Names.Add(Levels[1], "W1", MakeStructuralWall(O, FVector2D(300, 0)));
			},
			{"C0>K0", "K0>C1"}},
		{"a floor on a top-of-nexus beam; a floor on a wall through their floor-to-wall connector", 1,
			[](std::vector<FTestLevel>& Levels, FInstanceNames& Names) {
				Names.Add(Levels[0], "B", MakeInstance(PrimaryBeam, {FVector2D(0, 0), FVector2D(300, 0)}));
				FBFProductInstance* Floor = Names.Add(Levels[0], "T", MakeTopping(FVector2D(0, 0), FVector2D(300, 300)));
				// This pair is 700 away from the beam and floor above, so the two halves of the
				// case can't link to each other.
				FBFProductInstance* Wall = Names.Add(Levels[0], "W", MakeStructuralWall(FVector2D(1000, 0), FVector2D(1000, 300)));
				FBFProductInstance* Other = Names.Add(Levels[0], "Tw", MakeTopping(FVector2D(1000, 0), FVector2D(1300, 300)));
				const FBFProductInstance* Connector =
					Names.Add(Levels[0], "K", MakeConnector(FloorToContinuousWallConnector, FVector2D(1000, 150), {Wall, Other}));
				// MakeConnector fills only the connector's own list. The ids on the wall and the
				// floor are added by hand to the stored instances, so that the connection can be
				// followed from either side.
				Wall->ConnectedInstanceIds.push_back(Connector->InstanceId);
				Other->ConnectedInstanceIds.push_back(Connector->InstanceId);
				(void)Floor;
			},
			{"B>T", "K>Tw", "W>K"}},
		{"a floor that is not valid carries nothing", 1,
			[](std::vector<FTestLevel>& Levels, FInstanceNames& Names) {
				Names.Add(Levels[0], "B", MakeInstance(PrimaryBeam, {FVector2D(0, 0), FVector2D(300, 0)}));
				FBFProductInstance Floor = MakeTopping(FVector2D(0, 0), FVector2D(300, 300));
				// The shapes match the beam and floor of the case before, which gave "B>T", so the
				// flag alone removes the link.
				Floor.bIsValid = false;
				Names.Add(Levels[0], "T", Floor);
			},
			{}},
	};
	for (const FBuildingCase& Case : Cases)
	{
		ExpectLinks(Case);
	}
}

TEST(LevelLinksTest, WallStrategies)
{
	const FBuildingCase Cases[] = {
		{"a wall half on a wall below is carried by the floor below along its other half", 2,
			[](std::vector<FTestLevel>& Levels, FInstanceNames& Names) {
				// Covers x from 0 to 300 of the upper wall, which runs from 0 to 600.
				Names.Add(Levels[0], "W0", MakeStructuralWall(FVector2D(0, 0), FVector2D(300, 0)));
				// Ends at x = 250, inside the stretch that W0 already holds up, so it doesn't
				// carry W1. It rests on W0 itself.
				Names.Add(Levels[0], "Tcovered", MakeTopping(FVector2D(0, -100), FVector2D(250, 100)));
				// Spans x from 350 to 600, inside the free stretch from 300 to 600, and so carries
				// W1 there.
				Names.Add(Levels[0], "Tuncovered", MakeTopping(FVector2D(350, -100), FVector2D(600, 100)));
				Names.Add(Levels[1], "W1", MakeStructuralWall(FVector2D(0, 0), FVector2D(600, 0)));
			},
			{"Tuncovered>W1", "W0>Tcovered", "W0>W1"}},
		{"a platform-framed wall carries nothing above", 2,
			[](std::vector<FTestLevel>& Levels, FInstanceNames& Names) {
				// The framing type is the only difference from the next case, where the same two
				// walls are linked.
				Names.Add(Levels[0], "W0", MakeStructuralWall(FVector2D(0, 0), FVector2D(600, 0), EBFFramingType::Platform));
				// The walls cross at (300, 0), in the middle of each, so no ends meet. This wall
				// is at height 0 as well; the level it is added to makes it the upper one.
				Names.Add(Levels[1], "W1", MakeStructuralWall(FVector2D(300, -300), FVector2D(300, 300)));
			},
			{}},
		{"a continuous wall carries the wall crossing above it", 2,
			[](std::vector<FTestLevel>& Levels, FInstanceNames& Names) {
				Names.Add(Levels[0], "W0", MakeStructuralWall(FVector2D(0, 0), FVector2D(600, 0)));
				Names.Add(Levels[1], "W1", MakeStructuralWall(FVector2D(300, -300), FVector2D(300, 300)));
			},
			{"W0>W1"}},
		{"not where a column of the upper wall stands within 1 unit of the crossing", 2,
			[](std::vector<FTestLevel>& Levels, FInstanceNames& Names) {
				Names.Add(Levels[0], "W0", MakeStructuralWall(FVector2D(0, 0), FVector2D(600, 0)));
				// Stands 0.5 from the crossing at (300, 0) and under the upper wall. It carries W1
				// there, and the link from W0 of the case before is gone.
				Names.Add(Levels[0], "C0", MakeInstance(Column, {FVector2D(300, 0.5)}));
				Names.Add(Levels[1], "W1", MakeStructuralWall(FVector2D(300, -300), FVector2D(300, 300)));
			},
			{"C0>W1"}},
		{"a platform facade wall of level 1 hangs on the floors below, a continuous one on its own", 2,
			[](std::vector<FTestLevel>& Levels, FInstanceNames& Names) {
				Names.Add(Levels[0], "T0", MakeTopping(FVector2D(0, 0), FVector2D(600, 600)));
				Names.Add(Levels[1], "T1", MakeTopping(FVector2D(0, 0), FVector2D(600, 600)));
				// Both facade walls lie on edges that T0 and T1 have in common, so the plan does
				// not tell the floors apart; the framing type picks the level.
				Names.Add(Levels[1], "Fp", MakeFacadeWall(FVector2D(0, 0), FVector2D(600, 0), EBFFramingType::Platform));
				Names.Add(Levels[1], "Fc", MakeFacadeWall(FVector2D(0, 600), FVector2D(600, 600), EBFFramingType::Continuous));
			},
			{"T0>Fp", "T1>Fc"}},
	};
	for (const FBuildingCase& Case : Cases)
	{
		ExpectLinks(Case);
	}
}

TEST(LevelLinksTest, AFloorOnAWallTakesTheSharedConnectorsInTheFloorsOrder)
{
	// The wall lists the connectors in another order, one of them twice, and one id the floor lacks.
	std::vector<FTestLevel> Levels(1);
	FInstanceNames Names;
	FBFProductInstance* Wall = Names.Add(Levels[0], "W", MakeStructuralWall(FVector2D(1000, 0), FVector2D(1000, 300)));
	FBFProductInstance* Floor = Names.Add(Levels[0], "T", MakeTopping(FVector2D(1000, 0), FVector2D(1300, 300)));
	std::vector<const FBFProductInstance*> Connectors;
	for (const double Y : {50.0, 150.0, 250.0})
	{
		Connectors.push_back(Names.Add(Levels[0], "K" + std::to_string(static_cast<int>(Y)),
			MakeConnector(FloorToContinuousWallConnector, FVector2D(1000, Y), {Wall, Floor})));
	}
	// Lists the wall but not the floor, so it is not shared and must not turn up among the floor's
	// supports.
	const FBFProductInstance* Loose =
		Names.Add(Levels[0], "L", MakeConnector(FloorToContinuousWallConnector, FVector2D(1000, 200), {Wall}));
	// The floor's order is K150, K50, K250. The order in which the connectors were made is a
	// different one, so the two can't be mistaken for each other.
	Floor->ConnectedInstanceIds = {Connectors[1]->InstanceId, Connectors[0]->InstanceId, Connectors[2]->InstanceId};
	// Replaces the wall's list with K250, L, K50, K150, K250.
	Wall->ConnectedInstanceIds = {
		Connectors[2]->InstanceId, Loose->InstanceId, Connectors[0]->InstanceId, Connectors[1]->InstanceId, Connectors[2]->InstanceId};

	FConnectedInstanceGraph Graph;
	FBFPipelineErrorList Errors;
	SetUpErrorList(Errors);
	RunTakedown(Graph, Levels, Errors);
	std::vector<const FBFProductInstance*> Supports;
	for (const FConnectedInstanceNodeRef& Node : Graph.Nodes)
	{
		// Nodes are matched by address, which works because the graph is built from the instances
		// stored in the level's pool.
		if (Node->Instance == Floor)
		{
			for (const FConnectedInstanceNodeRef& Support : Node->GetSupportedBy())
			{
				Supports.push_back(Support->Instance);
			}
		}
	}
	// Each shared connector appears once, although the wall names K250 twice, and the wall itself
	// is not a direct support.
	const std::vector<const FBFProductInstance*> Expected{Connectors[1], Connectors[0], Connectors[2]};
	EXPECT_EQ(Supports, Expected);
}

TEST(LevelLinksTest, NodesWithoutPathToTheFoundationAreUnsupported)
{
	std::vector<FTestLevel> Levels(2);
	FInstanceNames Names;
	// Has no connector and no links, yet it is not reported: a column on the lowest level counts
	// as reaching the ground.
	Names.Add(Levels[0], "Ground", MakeInstance(Column, {FVector2D(1000, 1000)}));
	Names.Add(Levels[0], "Foundation", MakeInstance(ColumnToFoundationConnector, {FVector2D(2000, 0)}));
	Names.Add(Levels[0], "OnFoundation", MakeInstance(Column, {FVector2D(2000, 0)}));
	// Nothing on the level below is near the origin, so this column has no support.
	Names.Add(Levels[1], "Floating", MakeInstance(Column, {O}, 300));
	// Does have a support, the floating column. It is still reported, because what counts is a
	// path down to the foundation and not a direct carrier.
	Names.Add(Levels[1], "OnFloating", MakeInstance(PrimaryBeam, {O, FVector2D(300, 0)}, 300));
	FConnectedInstanceGraph Graph;
	FBFPipelineErrorList Errors;
	SetUpErrorList(Errors);
	RunTakedown(Graph, Levels, Errors);

	EXPECT_EQ(Names.Links(Graph), (std::vector<std::string>{"Floating>OnFloating", "Foundation>OnFoundation"}));
	EXPECT_EQ(Names.NamesOf(Graph.UnsupportedNodes), (std::vector<std::string>{"Floating", "OnFloating"}));
}

TEST(LevelLinksTest, TheUnsupportedSearchFollowsLongChainsAndCycles)
{
	// A stack of many levels is one chain from the foundation; a loop of links does not stall the walk.
	constexpr int32 NumLevels = 200;
	std::vector<FTestLevel> Levels(NumLevels);
	for (int32 Level = 0; Level < NumLevels; ++Level)
	{
		// Each column starts where the one below ends: 0, 300, 600 and so on. All stand at one
		// plan point, which makes a chain of 200 nodes.
		Levels[Level].Add(MakeInstance(Column, {O}, 300.0 * Level));
	}
	FConnectedInstanceGraph Graph;
	FBFPipelineErrorList Errors;
	SetUpErrorList(Errors);
	RunTakedown(Graph, Levels, Errors);
	EXPECT_EQ(Graph.UnsupportedNodes.Num(), 0);
	// The last node now also carries the first, which closes the chain into a loop.
	FConnectedInstanceNode::Connect(Graph.Nodes.back(), Graph.Nodes.front());
	// Run again by hand because the links changed after the takedown. The search must end despite
	// the loop, and the new link must not make any node unsupported.
	Graph.FindUnsupportedNodes();
	EXPECT_EQ(Graph.UnsupportedNodes.Num(), 0);
}

TEST(LevelLinksTest, ConnectAndFindNodeConnectedToBoth)
{
	FBFRecordedReports Reports;
	FTestLevel Level;
	FBFProductInstance* A = Level.Add(MakeInstance(PrimaryBeam, {O, FVector2D(300, 0)}));
	FBFProductInstance* B = Level.Add(MakeInstance(SecondaryBeam, {O, FVector2D(0, 300)}));
	// Names A alone, so it doesn't join the two beams; the next connector names both, in the order
	// B, A.
	Level.Add(MakeConnector(BeamToBeamConnector, O, {A}));
	Level.Add(MakeConnector(BeamToBeamConnector, O, {B, A}));
	FConnectedInstanceGraph Graph;
	// The nodes are used below in the order of adding: A, B, then the two connectors. No linking
	// step is run, so there are no links yet.
	Graph.AddLevel(0, FGuid(), Level.Instances);
	const FConnectedInstanceNodeRef& NodeA = Graph.Nodes[0];
	const FConnectedInstanceNodeRef& NodeB = Graph.Nodes[1];

	FConnectedInstanceNodeSet Connectors;
	Connectors.Add(Graph.Nodes[2]);
	// A connector that touches only one of the two nodes is no match, and the answer is null
	// rather than a near hit.
	EXPECT_EQ(FindNodeConnectedToBoth(*NodeA, *NodeB, Connectors), nullptr);
	Connectors.Add(Graph.Nodes[3]);
	EXPECT_EQ(FindNodeConnectedToBoth(*NodeA, *NodeB, Connectors), Graph.Nodes[3]);
	EXPECT_TRUE(Reports.Take().empty());

	// Links are not looked up first: a second Connect doubles the link.
	FConnectedInstanceNode::Connect(NodeA, NodeB);
	// Callers that must not have double links have to check for themselves. Both ends keep the
	// duplicate, so the two lists stay in step.
	FConnectedInstanceNode::Connect(NodeA, NodeB);
	EXPECT_EQ(NodeA->GetCarries(), (std::vector<FConnectedInstanceNodeRef>{NodeB, NodeB}));
	EXPECT_EQ(NodeB->GetSupportedBy(), (std::vector<FConnectedInstanceNodeRef>{NodeA, NodeA}));
	EXPECT_TRUE(Reports.Take().empty());

	// Linking a node to itself is reported, but the link is still made on both sides.
	FConnectedInstanceNode::Connect(NodeA, NodeA);
	const std::vector<std::string> Texts = Reports.Take();
	ASSERT_EQ(Texts.size(), 1u);
	// The match is on the report's wording, with the number in it, so a change to that text has to
	// be made here too.
	EXPECT_NE(Texts[0].find("BFConnectedInstanceNode @Line 55) :Assertion Failed"), std::string::npos) << Texts[0];
	EXPECT_EQ(NodeA->GetCarries().back(), NodeA);
	EXPECT_EQ(NodeA->GetSupportedBy(), std::vector<FConnectedInstanceNodeRef>{NodeA});
}

// Links never own nodes: a graph whose nodes carry each other in a loop frees them all.
TEST(LevelLinksTest, LinkedNodesAreFreedWithTheGraph)
{
	FTestLevel Level;
	Level.Add(MakeInstance(Column, {O}));
	Level.Add(MakeInstance(PrimaryBeam, {O, FVector2D(300, 0)}));
	Level.Add(MakeTopping(FVector2D(0, 0), FVector2D(300, 300)));
	// Weak pointers watch the nodes without keeping them alive; strong ones would defeat the check
	// at the end.
	std::vector<std::weak_ptr<FConnectedInstanceNode>> Watched;
	{
		FConnectedInstanceGraph Graph;
		Graph.AddLevel(0, FGuid(), Level.Instances);
		FBFPipelineErrorList Errors;
		SetUpErrorList(Errors);
		Graph.LinkNexusesOfAllLevels(Errors);
		Graph.LinkFloors(0);
		// Closes the loop. The linking steps above give the column and the beam something to
		// carry, and now the floor carries the column.
		FConnectedInstanceNode::Connect(Graph.Nodes[2], Graph.Nodes[0]);
		for (const FConnectedInstanceNodeRef& Node : Graph.Nodes)
		{
			Watched.push_back(Node);
			// Makes sure that each node really has an outgoing link, since without the loop the
			// nodes would be freed whoever owned them.
			EXPECT_FALSE(Node->Carries.empty());
		}
	}
	for (const std::weak_ptr<FConnectedInstanceNode>& Node : Watched)
	{
		// If links owned their targets, the nodes in the loop would keep each other alive after
		// the graph is gone and none would expire.
		EXPECT_TRUE(Node.expired());
	}
}
