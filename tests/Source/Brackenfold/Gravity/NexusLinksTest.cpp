// The links made at the nexuses of one level: which member accumulates, and how beams, through-
// members and connectors are linked to it.
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLinkedInstanceNodeNexus.h"
#include "tests/Source/Brackenfold/Gravity/GravityGraphRun.h"
#include "tests/Support/RecordedReports.h"

#include <gtest/gtest.h>

#include <functional>

using namespace GravityTest;
using namespace BF::BuildingAnalysis;
using enum EBFStructuralRole;

namespace
{
// Lays members of one level around a shared point, lets the graph find where they meet, and
// compares the resulting links with expected texts such as "C>K", meaning that C carries K. The
// table cases go through the linking of all levels, each on a fresh graph, and read the links from
// both ends. The other tests check which nodes are marked as tops, what is reported when the
// accumulator calculation finds no accumulator, and which mated beam at a column takes an unmated
// one. Instances are always added to the level before the graph takes it, and linking comes after
// that.
struct FNexusCase
{
	// Printed when a check fails, since the cases share one loop.
	const char* Name;
	std::function<void(FTestLevel&, FInstanceNames&)> Build;
	// In alphabetical order and compared as a whole list, so a link made twice must stand here
	// twice; an empty list means that no link may be made.
	std::vector<std::string> ExpectedLinks;
};

// Works on a copy and records the mate on that copy only, so a mutual pair takes two calls with
// the roles swapped. The copy keeps its own InstanceId, which is why the untouched original can
// serve as the mate in the second call.
FBFProductInstance Mated(FBFProductInstance Beam, const FBFProductInstance& Mate)
{
	Beam.Mates.push_back(Mate.InstanceId);
	return Beam;
}

const FVector2D O(0, 0);
}

TEST(NexusLinksTest, MembersMeetingAtANexusAreLinkedToTheirAccumulator)
{
	const FNexusCase Cases[] = {
		{"connector between the column and the first beam",
			[](FTestLevel& Level, FInstanceNames& Names) {
				const FBFProductInstance* ColumnInstance = Names.Add(Level, "C", MakeInstance(Column, {O}));
				const FBFProductInstance* First = Names.Add(Level, "B1", MakeInstance(PrimaryBeam, {O, FVector2D(300, 0)}));
				Names.Add(Level, "B2", MakeInstance(PrimaryBeam, {O, FVector2D(0, 300)}));
				// K joins only C and B1, so B1 hangs from the column through K while B2, which K
				// does not name, is linked to the column directly.
				Names.Add(Level, "K", MakeConnector(BeamToColumnConnector, O, {ColumnInstance, First}));
			},
			{"C>B2", "C>K", "K>B1"}},
		{"a column beats a wall",
			[](FTestLevel& Level, FInstanceNames& Names) {
				// The wall is added before the column, so being first is not enough to win; W must
				// end up with no link at all.
				Names.Add(Level, "W", MakeStructuralWall(O, FVector2D(300, 0)));
				Names.Add(Level, "C", MakeInstance(Column, {O}));
				Names.Add(Level, "B", MakeInstance(SecondaryBeam, {O, FVector2D(-300, -300)}));
			},
			{"C>B"}},
		{"two walls both accumulate",
			[](FTestLevel& Level, FInstanceNames& Names) {
				Names.Add(Level, "W1", MakeStructuralWall(O, FVector2D(300, 0)));
				Names.Add(Level, "W2", MakeStructuralWall(O, FVector2D(0, 300)));
				Names.Add(Level, "B", MakeInstance(SecondaryBeam, {O, FVector2D(-300, -300)}));
			},
			{"W1>B", "W2>B"}},
		{"a wall passing under a beam end carries it",
			[](FTestLevel& Level, FInstanceNames& Names) {
				// The nexus point is the middle of this wall, not one of its ends.
				Names.Add(Level, "W", MakeStructuralWall(FVector2D(-300, 0), FVector2D(300, 0)));
				Names.Add(Level, "B", MakeInstance(SecondaryBeam, {O, FVector2D(0, 300)}));
			},
			{"W>B"}},
		{"a primary beam carries the secondary beam",
			[](FTestLevel& Level, FInstanceNames& Names) {
				// Both beams end at the nexus and neither passes through, so only their roles
				// decide which one carries.
				Names.Add(Level, "P", MakeInstance(PrimaryBeam, {FVector2D(-300, 0), O}));
				Names.Add(Level, "S", MakeInstance(SecondaryBeam, {O, FVector2D(0, 300)}));
			},
			{"P>S"}},
		{"a primary beam carries the secondary beam through their connector",
			[](FTestLevel& Level, FInstanceNames& Names) {
				const FBFProductInstance* Primary = Names.Add(Level, "P", MakeInstance(PrimaryBeam, {FVector2D(-300, 0), O}));
				const FBFProductInstance* Secondary = Names.Add(Level, "S", MakeInstance(SecondaryBeam, {O, FVector2D(0, 300)}));
				Names.Add(Level, "K", MakeConnector(BeamToBeamConnector, O, {Primary, Secondary}));
			},
			{"K>S", "P>K"}},
		{"two primary beams ending: nothing",
			[](FTestLevel& Level, FInstanceNames& Names) {
				// Equal roles and no through-member leave nothing to choose by. The loop below
				// also expects no error, so this outcome is an accepted one.
				Names.Add(Level, "P1", MakeInstance(PrimaryBeam, {FVector2D(-300, 0), O}));
				Names.Add(Level, "P2", MakeInstance(PrimaryBeam, {O, FVector2D(300, 0)}));
			},
			{}},
		{"a through-beam carries the ending beam through their connector",
			[](FTestLevel& Level, FInstanceNames& Names) {
				const FBFProductInstance* Through = Names.Add(Level, "T", MakeInstance(PrimaryBeam, {FVector2D(-300, 0), FVector2D(300, 0)}));
				const FBFProductInstance* Ending = Names.Add(Level, "S", MakeInstance(SecondaryBeam, {O, FVector2D(0, 300)}));
				Names.Add(Level, "K", MakeConnector(BeamToBeamConnector, O, {Through, Ending}));
			},
			{"K>S", "T>K"}},
		{"a through-beam carries the ending beam directly",
			[](FTestLevel& Level, FInstanceNames& Names) {
				// The beam runs 0.5 beside the end of S and must still count as meeting it.
				Names.Add(Level, "T", MakeInstance(PrimaryBeam, {FVector2D(-300, 0.5), FVector2D(300, 0.5)}));
				Names.Add(Level, "S", MakeInstance(SecondaryBeam, {O, FVector2D(0, 300)}));
			},
			{"T>S"}},
		{"two mated through-beams carry the connector, which carries the ending beam twice",
			[](FTestLevel& Level, FInstanceNames& Names) {
				FBFProductInstance First = MakeInstance(PrimaryBeam, {FVector2D(-300, 0), FVector2D(300, 0)});
				FBFProductInstance Second = MakeInstance(PrimaryBeam, {FVector2D(-300, 0.5), FVector2D(300, 0.5)});
				const FBFProductInstance* T1 = Names.Add(Level, "T1", Mated(First, Second));
				const FBFProductInstance* T2 = Names.Add(Level, "T2", Mated(Second, First));
				const FBFProductInstance* Ending = Names.Add(Level, "S", MakeInstance(SecondaryBeam, {O, FVector2D(0, 300)}));
				// K names both through-beams, and each of them brings its own pass through K to S,
				// hence "K>S" twice.
				Names.Add(Level, "K", MakeConnector(BeamToBeamConnector, O, {T1, T2, Ending}));
			},
			{"K>S", "K>S", "T1>K", "T2>K"}},
		{"two mated through-beams without a connector: nothing",
			[](FTestLevel& Level, FInstanceNames& Names) {
				FBFProductInstance First = MakeInstance(PrimaryBeam, {FVector2D(-300, 0), FVector2D(300, 0)});
				FBFProductInstance Second = MakeInstance(PrimaryBeam, {FVector2D(-300, 0.5), FVector2D(300, 0.5)});
				Names.Add(Level, "T1", Mated(First, Second));
				Names.Add(Level, "T2", Mated(Second, First));
				Names.Add(Level, "S", MakeInstance(SecondaryBeam, {O, FVector2D(0, 300)}));
			},
			{}},
		{"three through-beams: nothing",
			[](FTestLevel& Level, FInstanceNames& Names) {
				// None of the three is mated to another. They share the name "T", so a link from
				// whichever of them would show up as "T>S".
				for (const double Y : {0.0, 0.4, 0.8})
				{
					Names.Add(Level, "T", MakeInstance(PrimaryBeam, {FVector2D(-300, Y), FVector2D(300, Y)}));
				}
				Names.Add(Level, "S", MakeInstance(SecondaryBeam, {O, FVector2D(0, 300)}));
			},
			{}},
	};
	for (const FNexusCase& Case : Cases)
	{
		std::vector<FTestLevel> Levels(1);
		FInstanceNames Names;
		Case.Build(Levels[0], Names);
		FConnectedInstanceGraph Graph;
		FBFPipelineErrorList Errors;
		SetUpErrorList(Errors);
		Graph.AddLevel(0, FGuid(), Levels[0].Instances);
		Graph.LinkNexusesOfAllLevels(Errors);
		EXPECT_EQ(Names.Links(Graph), Case.ExpectedLinks) << Case.Name;
		// The same list is expected from the other end, so a link recorded on one of its two nodes
		// only fails here.
		EXPECT_EQ(Names.LinksFromBelow(Graph), Case.ExpectedLinks) << Case.Name;
		EXPECT_EQ(Errors.GetErrorCount(), 0) << Case.Name;
	}
}

TEST(NexusLinksTest, TopNodesAreTheBeamsOrElseTheColumns)
{
	std::vector<FTestLevel> Levels(1);
	FInstanceNames Names;
	Names.Add(Levels[0], "C", MakeInstance(Column, {O}));
	Names.Add(Levels[0], "B", MakeInstance(PrimaryBeam, {O, FVector2D(300, 0)}));
	Names.Add(Levels[0], "Lone", MakeInstance(Column, {FVector2D(1000, 0)}));
	// A beam passing over a column top takes the loads there, not the column.
	Names.Add(Levels[0], "Under", MakeInstance(Column, {FVector2D(2000, 0)}));
	Names.Add(Levels[0], "Over", MakeInstance(PrimaryBeam, {FVector2D(1700, 0), FVector2D(2300, 0)}));
	FConnectedInstanceGraph Graph;
	FBFPipelineErrorList Errors;
	SetUpErrorList(Errors);
	Graph.AddLevel(0, FGuid(), Levels[0].Instances);
	Graph.LinkNexusesOfLevel(0, Errors);

	// Looking up a name that is not in the map adds it as false, so a misspelt name would slip
	// through EXPECT_FALSE unnoticed.
	std::map<std::string, bool> Top;
	for (const FConnectedInstanceNodeRef& Node : Graph.Nodes)
	{
		Top[Names.NameOf(*Node)] = Node->bIsTopOfNexus;
	}
	EXPECT_FALSE(Top["C"]);
	EXPECT_TRUE(Top["B"]);
	EXPECT_TRUE(Top["Lone"]);
	EXPECT_FALSE(Top["Under"]);
	EXPECT_TRUE(Top["Over"]);
	EXPECT_EQ(Names.Links(Graph), (std::vector<std::string>{"C>B", "Under>Over"}));
}

// Calls the accumulator calculation directly on a nexus of two beams, with no column or wall to
// accumulate. The nexuses are built but not linked beforehand, so a link found at the end could
// only come from that call.
TEST(NexusLinksTest, AnAccumulatorCaseWithoutAccumulatorIsReported)
{
	FBFRecordedReports Reports;
	FTestLevel Level;
	FBFProductInstance* First = Level.Add(MakeInstance(PrimaryBeam, {O, FVector2D(300, 0)}));
	Level.Add(MakeInstance(SecondaryBeam, {O, FVector2D(0, 300)}));
	FConnectedInstanceGraph Graph;
	Graph.AddLevel(0, FGuid(), Level.Instances);
	Graph.BuildNexuses(0);
	FBFPipelineErrorList Errors;
	SetUpErrorList(Errors);

	FLinkedInstanceNodeNexus& Nexus = *Graph.Nexuses[0][0];
	Nexus.CalculateLinksWithAccumulator({}, {}, Errors, /*bMatedBeamsAtColumn=*/false);

	const std::vector<FBFPipelineError> All = AllErrors(Errors);
	// Stops the test here on another count, as the lines below index the first error.
	ASSERT_EQ(All.size(), 1u);
	EXPECT_EQ(All[0].Code, 17);
	// The whole text is compared, including the number in brackets and the qualified method name,
	// so changing either in the message breaks this test.
	EXPECT_EQ(All[0].DebugMessage.value_or(""),
		"BFConnectedInstanceNodeNexus(271) [BF::BuildingAnalysis::FLinkedInstanceNodeNexus::CalculateLinksWithAccumulator]: "
		"No takedown accumulator found");
	ASSERT_EQ(All[0].RelatedInstances.size(), 1u);
	EXPECT_EQ(All[0].RelatedInstances[0].InstanceId, First->InstanceId);
	const std::vector<std::string> Texts = Reports.Take();
	ASSERT_EQ(Texts.size(), 1u);
	EXPECT_NE(Texts[0].find("BFConnectedInstanceNodeNexus @Line 272"), std::string::npos) << Texts[0];
	EXPECT_NE(Texts[0].find("Unexpected Code Entry"), std::string::npos) << Texts[0];
	for (const FConnectedInstanceNodeRef& Node : Graph.Nodes)
	{
		EXPECT_TRUE(Node->Carries.empty() && Node->SupportedBy.empty());
	}
}

TEST(NexusLinksTest, MatedBeamsAtAColumnCarryTheNearestUnmatedBeam)
{
	std::vector<FTestLevel> Levels(1);
	FInstanceNames Names;
	FBFProductInstance First = MakeInstance(PrimaryBeam, {O, FVector2D(300, 0)});
	FBFProductInstance Second = MakeInstance(PrimaryBeam, {FVector2D(0, 0.5), FVector2D(300, 0.5)});
	// The physical lines lie 20 apart although the logical ones are only 0.5 apart. With
	// mid-points (150, -10) and (150, 10), U's (0, -150) is about 205 from M1 and 219 from M2, so
	// M1 is the nearer. They are set before Mated copies the beams.
	First.PhysicalPositions = {FVector(0, -10, 0), FVector(300, -10, 0)};
	Second.PhysicalPositions = {FVector(0, 10, 0), FVector(300, 10, 0)};
	const FBFProductInstance* ColumnInstance = Names.Add(Levels[0], "C", MakeInstance(Column, {O}));
	const FBFProductInstance* M1 = Names.Add(Levels[0], "M1", Mated(First, Second));
	Names.Add(Levels[0], "M2", Mated(Second, First));
	FBFProductInstance Unmated = MakeInstance(SecondaryBeam, {O, FVector2D(0, -300)});
	const FBFProductInstance* U = Names.Add(Levels[0], "U", Unmated);
	// K joins M1 and U and leaves out the column and M2.
	Names.Add(Levels[0], "K", MakeConnector(BeamToBeamConnector, O, {M1, U}));
	(void)ColumnInstance;

	FConnectedInstanceGraph Graph;
	FBFPipelineErrorList Errors;
	SetUpErrorList(Errors);
	Graph.AddLevel(0, FGuid(), Levels[0].Instances);
	Graph.LinkNexusesOfAllLevels(Errors);

	// U's mid-point (0, -150) is nearer M1's (150, -10): M1 carries U through K, and the column
	// carries both mated beams; K, used, is no longer the column's to link.
	EXPECT_EQ(Names.Links(Graph), (std::vector<std::string>{"C>M1", "C>M2", "K>U", "M1>K"}));
}
