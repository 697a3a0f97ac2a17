// Level connector products: the rules at a point node where beams meet a column, other beams or a
// structural wall, the connectors they make on every level of the group, the connections they
// record instead, and the structural errors that stop them.
#include "ConnectorFigures.h"

#include "Source/Brackenfold/Enums/BFNotchType.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFBuildingLevelConnectorProductCalculator.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFLevelConnectorProductsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFTouchingInstancesStage.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace StructureTest;

namespace
{
	// Owners of the figures: the column's frame, then beams by what their assemblies offer.
	enum : uint32
	{
		ColumnOwner = 100,
		PlainBeams = 200,		 // an unnotched beam-to-column, a beam-to-beam and a beam-to-wall connector
		BareBeams = 201,		 // no connectors
		NotchedToBeams = 202,	 // notched beam-to-beam and beam-to-wall connectors
		ContinuousNotched = 300, // continuous, notched beam-to-column and midspan connectors
		ContinuousPlain = 301,	 // continuous, unnotched beam-to-column, no midspan connector
		DoubleNotched = 400,	 // double, notched beam-to-column connector
		FaceNotched = 500,		 // notched beam-to-column connector, neither continuous nor double
		WallOwner = 600,
	};
	// Products: column 1, beam 2, beam-to-column 5, beam-to-beam 6, beam-to-wall 7, midspan 8, wall 9.

	struct FLevelFigure
	{
		// Puts all levels into one group, so a single placement or connector call covers every
		// level. The products and assemblies are the same for every test, and the distances
		// expected below follow from the sizes set here.
		explicit FLevelFigure(int32 NumLevels = 1)
			: Plan(NumLevels)
		{
			for (int32 Level = 0; Level < NumLevels; ++Level)
			{
				Group.push_back(Level);
			}
			// A column 10 wide and 20 deep. Its faces therefore lie 10 from the centre along its
			// axis and 5 across it.
			Plan.Variant(1, /*Width=*/10.0f, /*Depth=*/20.0f);
			// Beams are 10 wide and 30 deep: half the width gives the face of a carrier, and the
			// depth gives the height of a notch.
			Plan.Variant(2, /*Width=*/10.0f, /*Depth=*/30.0f);
			// This notch depth applies when no override, or a negative one, is stored for the
			// connector.
			Plan.Variant(5, 0.0f, 0.0f, 0.0f, /*NotchDepth=*/3.0f);
			for (const uint32 Product : {6u, 7u, 8u})
			{
				Plan.Variant(Product, 0.0f);
			}
			// Half of this thickness puts the wall's face 5 from its line.
			Plan.Variant(9, 0.0f, 0.0f, /*Thickness=*/10.0f);
			const FBFStructuralProductPrecursor Beam = Precursor(PrimaryBeam, 2);
			Plan.Assembly(ColumnOwner, {Precursor(EBFStructuralRole::Column, 1)});
			Plan.Assembly(PlainBeams, {Beam, Precursor(BeamToColumnConnector, 5), Precursor(BeamToBeamConnector, 6), Precursor(BeamToWallConnector, 7)});
			Plan.Assembly(BareBeams, {Beam});
			Plan.Assembly(NotchedToBeams, {Beam, Notched(Precursor(BeamToBeamConnector, 6)), Notched(Precursor(BeamToWallConnector, 7))});
			Plan.Assembly(ContinuousNotched, {WithFlag(Beam, EBFStructuralPropertyKey::IsContinuous), Notched(Precursor(BeamToColumnConnector, 5)),
				Notched(Precursor(BeamToColumnMidspanConnector, 8))});
			Plan.Assembly(ContinuousPlain, {WithFlag(Beam, EBFStructuralPropertyKey::IsContinuous), Precursor(BeamToColumnConnector, 5)});
			Plan.Assembly(DoubleNotched, {WithFlag(Beam, EBFStructuralPropertyKey::IsDouble), Notched(Precursor(BeamToColumnConnector, 5))});
			Plan.Assembly(FaceNotched, {Beam, Notched(Precursor(BeamToColumnConnector, 5))});
			Plan.Assembly(WallOwner, {Precursor(StructuralWall, 9)});
		}

		// A column at the origin whose axis runs along x.
		FBFProductInstance* Column(FVector2D At = FVector2D(0, 0))
		{
			// The forward vector decides which column size a beam meets: depth for beams along x,
			// width for beams along y.
			return Plan.Place(Group, Owned(Precursor(EBFStructuralRole::Column, 1), ColumnOwner), {At}, FVector(1, 0, 0));
		}

		FBFProductInstance* Beam(uint32 Owner, FVector2D From, FVector2D To)
		{
			return Plan.Place(Group, Owned(Precursor(PrimaryBeam, 2), Owner), {From, To});
		}

		void RunStages()
		{
			// The touching stage runs before the connector stage, on the same data. Tests that
			// place instances must do so before this call.
			FBFTouchingInstancesStage Touching(Plan.Data.get());
			Touching.Execute(nullptr);
			FBFLevelConnectorProductsStage Stage(Plan.Data.get());
			Stage.Execute(nullptr);
		}

		std::vector<FBFProductInstance*> Connectors(int32 Level = 0)
		{
			std::vector<FBFProductInstance*> Found;
			for (FBFProductInstance* Instance : Plan.Instances(Level))
			{
				// Relies on the order of the enum: the beam-to-column, midspan, beam-to-beam and
				// beam-to-wall connector roles lie in this range. A role inserted between them
				// would be counted too.
				if (Instance->Role >= BeamToColumnConnector && Instance->Role <= BeamToWallConnector)
				{
					Found.push_back(Instance);
				}
			}
			return Found;
		}

		FConnectorPlan Plan;
		std::vector<int32> Group;
	};

	// Inherits a one-level figure, so a test can call Column and Beam directly. Tests that need
	// several independent figures make local ones as well.
	class LevelConnectors : public ::testing::Test, public FLevelFigure
	{
	};

	class LevelConnectorsOnTwoLevels : public ::testing::Test, public FLevelFigure
	{
	protected:
		LevelConnectorsOnTwoLevels()
			: FLevelFigure(2)
		{
		}
	};

	const FVector2D East(100, 0);
	const FVector2D West(-100, 0);
	const FVector2D North(0, 100);
	const FVector2D South(0, -100);
}

TEST_F(LevelConnectors, TheColumnRulesGiveConnectorsOrErrors)
{
	struct FBeam
	{
		uint32 Owner;
		FVector2D From;
		FVector2D To;
	};
	struct FCase
	{
		const char* Name;
		std::vector<FBeam> Beams;
		std::vector<EBFStructuralRole> Made;
		std::vector<int32> Errors;
	};
	const FVector2D O(0, 0);
	// Half a unit off the origin, which is still close enough to belong to the column's node, so
	// this beam counts as the fifth there.
	const FVector2D Beside(0, 0.5);
	// The expected codes come from the whole set of beams at the column, not from one beam. Code
	// 10, for example, covers a third goalpost beam as well as a fifth beam beside four face
	// notches, and in both cases no connector at all is made.
	const std::vector<FCase> Cases{
		{"four plain beams", {{PlainBeams, O, East}, {PlainBeams, O, North}, {PlainBeams, O, West}, {PlainBeams, O, South}},
			{BeamToColumnConnector, BeamToColumnConnector, BeamToColumnConnector, BeamToColumnConnector}, {}},
		{"beams without connectors are only connected", {{BareBeams, O, East}, {BareBeams, O, West}}, {}, {}},
		{"two continuous notched beams in line share one goalpost", {{ContinuousNotched, O, East}, {ContinuousNotched, O, West}},
			{BeamToColumnConnector}, {}},
		{"a third goalpost beam is too many", {{ContinuousNotched, O, East}, {ContinuousNotched, O, West}, {ContinuousNotched, O, North}}, {},
			{10}},
		{"two double beams on one side share one shoulder",
			{{DoubleNotched, FVector2D(0, 0.3), East + FVector2D(0, 0.3)}, {DoubleNotched, FVector2D(0, 0.6), East + FVector2D(0, 0.6)}},
			{BeamToColumnConnector}, {}},
		{"face and goalpost notches do not mix", {{FaceNotched, O, East}, {ContinuousNotched, O, West}}, {}, {9}},
		{"four face notches and a fifth beam", {{FaceNotched, O, East}, {FaceNotched, O, North}, {FaceNotched, O, West}, {FaceNotched, O, South},
			{PlainBeams, Beside, East + Beside}}, {}, {10}},
		{"five face notches", {{FaceNotched, O, East}, {FaceNotched, O, North}, {FaceNotched, O, West}, {FaceNotched, O, South},
			{FaceNotched, Beside, East + Beside}}, {}, {10}},
		{"three face notches", {{FaceNotched, O, East}, {FaceNotched, O, North}, {FaceNotched, O, West}},
			{BeamToColumnConnector, BeamToColumnConnector, BeamToColumnConnector}, {}},
		{"a continuous beam needs a notched connector", {{ContinuousPlain, O, East}, {PlainBeams, O, West}}, {}, {4}},
		{"a notched beam askew to the column", {{FaceNotched, O, FVector2D(70, 70)}}, {}, {2}},
	};
	for (const FCase& Case : Cases)
	{
		// A new figure for every case, since instances, suffixes and errors of an earlier case
		// would otherwise mix with this one. The fixture's own figure stays unused.
		FLevelFigure Fresh;
		FBFProductInstance* Standing = Fresh.Column();
		std::vector<FBFProductInstance*> Beams;
		for (const FBeam& Made : Case.Beams)
		{
			Beams.push_back(Fresh.Beam(Made.Owner, Made.From, Made.To));
		}
		Fresh.RunStages();
		std::vector<EBFStructuralRole> Roles;
		for (const FBFProductInstance* Connector : Fresh.Connectors())
		{
			Roles.push_back(Connector->Role);
			// Holds for shared connectors too, which list their beams after the column.
			EXPECT_EQ(Connector->ConnectedInstanceIds.front(), Standing->InstanceId) << Case.Name << ": the column comes first";
		}
		EXPECT_EQ(Roles, Case.Made) << Case.Name;
		EXPECT_EQ(Fresh.Plan.ErrorCodes(), Case.Errors) << Case.Name;
		if (!Case.Errors.empty())
		{
			// The errors are found before anything is recorded, so a failed node leaves no partial
			// connections behind.
			EXPECT_TRUE(Standing->ConnectedInstanceIds.empty()) << Case.Name << ": nothing is connected at a failed column";
		}
		// Wrapped in a string_view because comparing two plain char pointers would compare
		// addresses instead of text.
		if (std::string_view(Case.Name) == "beams without connectors are only connected")
		{
			EXPECT_EQ(Standing->ConnectedInstanceIds, (std::vector<FGuid>{Beams[0]->InstanceId, Beams[1]->InstanceId}));
			EXPECT_EQ(Beams[0]->ConnectedInstanceIds, std::vector<FGuid>{Standing->InstanceId});
		}
	}
}

TEST_F(LevelConnectors, AnErrorOnAnInstanceMarksItNotValid)
{
	FBFProductInstance* Standing = Column();
	FBFProductInstance* Face = Beam(FaceNotched, FVector2D(0, 0), East);
	// A goalpost notch beside the face notch above is the forbidden mix that gives error 9.
	Beam(ContinuousNotched, FVector2D(0, 0), West);
	// Runs at 45 degrees, which is an error for a notched connector, but this beam's connector is
	// unnotched and the beam stays valid.
	FBFProductInstance* Askew = Beam(PlainBeams, FVector2D(0, 0), FVector2D(70, 70));
	RunStages();
	EXPECT_FALSE(Standing->bIsValid) << "error 9 is the column's";
	EXPECT_TRUE(Face->bIsValid);
	EXPECT_TRUE(Askew->bIsValid);
}

TEST_F(LevelConnectors, TheLaterOfTwoColumnsIsTheNodesColumn)
{
	Column();
	// Half a unit from the first column, so both fall on the same node and one of them has to be
	// chosen.
	FBFProductInstance* Later = Column(FVector2D(0.5, 0));
	Beam(PlainBeams, FVector2D(0, 0), East);
	RunStages();
	const std::vector<FBFProductInstance*> Made = Connectors();
	ASSERT_EQ(Made.size(), 1u);
	EXPECT_EQ(Made[0]->ConnectedInstanceIds.front(), Later->InstanceId);
}

TEST_F(LevelConnectors, ABeamOverAColumnNeedsANotchedMidspanConnector)
{
	Column();
	// Passes through the node with both ends 100 away, so it needs a midspan connector, which its
	// assembly does not offer.
	FBFProductInstance* Over = Beam(ContinuousPlain, West, East);
	Beam(PlainBeams, FVector2D(0, 0), North);
	RunStages();
	EXPECT_TRUE(Connectors().empty()) << "the beam ending there gets nothing either";
	EXPECT_EQ(Plan.ErrorCodes(), std::vector<int32>{3});
	EXPECT_FALSE(Over->bIsValid);

	// The same arrangement with an assembly that does offer a notched midspan connector, built
	// separately so the error above does not carry over.
	FLevelFigure Notched;
	Notched.Column();
	FBFProductInstance* Through = Notched.Beam(ContinuousNotched, West, East);
	FBFProductInstance* Ending = Notched.Beam(PlainBeams, FVector2D(0, 0), North);
	Notched.RunStages();
	const std::vector<FBFProductInstance*> Made = Notched.Connectors();
	// One for the beam passing over and one for the beam ending there, in that order.
	ASSERT_EQ(Made.size(), 2u);
	EXPECT_EQ(Made[0]->Role, BeamToColumnMidspanConnector);
	EXPECT_EQ(Made[0]->NotchType.Value, static_cast<uint32>(EBFNotchType::Goalpost));
	EXPECT_EQ(Made[0]->ConnectedInstanceIds.back(), Through->InstanceId);
	EXPECT_EQ(Made[1]->Role, BeamToColumnConnector);
	EXPECT_EQ(Made[1]->ConnectedInstanceIds.back(), Ending->InstanceId);
	EXPECT_TRUE(Notched.Plan.ErrorCodes().empty());
	// Only connectors at the end of a beam enter the beam in this set; the goalpost test on two
	// levels shows the filled case.
	EXPECT_TRUE(Notched.Plan.Block().NotchedEndBeamIds.IsEmpty()) << "a midspan connector serves no beam end";
}

TEST_F(LevelConnectors, BeamsEndOnCarriersAndWallsAtTheirFaces)
{
	// Passes through the origin, while the next beam ends there. That difference, not the order of
	// placing, is what makes this one the carrier.
	FBFProductInstance* Carrier = Beam(PlainBeams, West, East);
	FBFProductInstance* Carried = Beam(PlainBeams, FVector2D(0, 0), North);
	RunStages();
	std::vector<FBFProductInstance*> Made = Connectors();
	ASSERT_EQ(Made.size(), 1u);
	EXPECT_EQ(Made[0]->Role, BeamToBeamConnector);
	EXPECT_EQ(Made[0]->ConnectedInstanceIds, (std::vector<FGuid>{Carrier->InstanceId, Carried->InstanceId}));
	// The carrier is 10 wide: its face lies 5 from its line, and the carried beam ends there.
	EXPECT_EQ(Made[0]->PhysicalPositions[0], FVector(0, 5, 0));
	EXPECT_EQ(Carried->PhysicalPositions[0], FVector(0, 5, 0));
	// Points away from the carrier, along the carried beam towards its far end.
	EXPECT_EQ(Made[0]->ForwardVector, FVector(0, 1, 0));

	FLevelFigure OnWall;
	// A wall takes the carrier's place. Its line runs along x, so the face that the beam meets is
	// again at y = 5.
	FBFProductInstance* Wall = OnWall.Plan.Place(OnWall.Group, Owned(Precursor(StructuralWall, 9), WallOwner), {West, East});
	FBFProductInstance* Resting = OnWall.Beam(PlainBeams, FVector2D(0, 0), North);
	OnWall.RunStages();
	Made = OnWall.Connectors();
	ASSERT_EQ(Made.size(), 1u);
	EXPECT_EQ(Made[0]->Role, BeamToWallConnector);
	EXPECT_EQ(Made[0]->ConnectedInstanceIds, (std::vector<FGuid>{Wall->InstanceId, Resting->InstanceId}));
	EXPECT_EQ(Made[0]->PhysicalPositions[0], FVector(0, 5, 0)) << "half the wall's thickness from its line";
	EXPECT_EQ(Resting->PhysicalPositions[0], FVector(0, 5, 0));

	// The same notched beam ends once on a beam and once on a wall. Neither may take a notched
	// connector, and each case has its own code: 8 on a beam, 7 on a wall.
	for (const bool bWall : {false, true})
	{
		FLevelFigure NotchedEnds;
		if (bWall)
		{
			NotchedEnds.Plan.Place(NotchedEnds.Group, Owned(Precursor(StructuralWall, 9), WallOwner), {West, East});
		}
		else
		{
			NotchedEnds.Beam(PlainBeams, West, East);
		}
		NotchedEnds.Beam(NotchedToBeams, FVector2D(0, 0), North);
		NotchedEnds.RunStages();
		EXPECT_TRUE(NotchedEnds.Connectors().empty()) << bWall;
		EXPECT_EQ(NotchedEnds.Plan.ErrorCodes(), std::vector<int32>{bWall ? 7 : 8});
	}
}

TEST_F(LevelConnectors, NodesWithoutBeamsOrWithOneInstanceGetNothing)
{
	// Five arrangements, far enough apart to form separate nodes: a lone column, a lone beam, two
	// walls meeting at a corner, and a column with a wall. None has a beam that meets something
	// else, so there is neither a connector nor an error.
	Column(FVector2D(500, 500));
	Beam(PlainBeams, FVector2D(1000, 0), FVector2D(1100, 0));
	Plan.Place(Group, Owned(Precursor(StructuralWall, 9), WallOwner), {FVector2D(0, 1000), FVector2D(100, 1000)});
	Plan.Place(Group, Owned(Precursor(StructuralWall, 9), WallOwner), {FVector2D(100, 1000), FVector2D(100, 1100)});
	Column(FVector2D(2000, 0));
	Plan.Place(Group, Owned(Precursor(StructuralWall, 9), WallOwner), {FVector2D(2000, 0), FVector2D(2000, 100)});
	RunStages();
	EXPECT_TRUE(Connectors().empty());
	EXPECT_TRUE(Plan.ErrorCodes().empty());
}

TEST_F(LevelConnectorsOnTwoLevels, ACrossingInTheKeyPlanStopsEveryConnectorOfTheGroup)
{
	Column();
	Beam(PlainBeams, FVector2D(0, 0), East);
	// Set once, in the block that Block() gives without a level, yet it stops the connectors on
	// both levels.
	Plan.Block().CrossingSegmentCount = 1;
	RunStages();
	EXPECT_TRUE(Connectors(0).empty());
	EXPECT_TRUE(Connectors(1).empty());
	// The error is reported once for each level of the group.
	EXPECT_EQ(Plan.ErrorCodes(), (std::vector<int32>{13, 13}));
}

TEST_F(LevelConnectorsOnTwoLevels, ConnectorsAndConnectionsAreRepeatedOnEveryLevel)
{
	FBFProductInstance* Standing = Column();
	FBFProductInstance* Plain = Beam(PlainBeams, FVector2D(0, 0), East);
	FBFProductInstance* Bare = Beam(BareBeams, FVector2D(0, 0), North);
	RunStages();
	const std::vector<FBFProductInstance*> First = Connectors(0);
	const std::vector<FBFProductInstance*> Second = Connectors(1);
	ASSERT_EQ(First.size(), 1u);
	ASSERT_EQ(Second.size(), 1u);
	// The second level's connector must name that level's own column and beam; the ids of the
	// first level would tie the two levels together.
	EXPECT_EQ(Second[0]->ConnectedInstanceIds,
		(std::vector<FGuid>{Plan.Counterpart(*Standing, 1)->InstanceId, Plan.Counterpart(*Plain, 1)->InstanceId}));
	EXPECT_EQ(Second[0]->PhysicalPositions, First[0]->PhysicalPositions) << "adjusted once, carried over";
	EXPECT_EQ(Second[0]->LevelId, Id(901));
	// The level is part of what an id is derived from, so repeating a connector gives it an id of
	// its own.
	EXPECT_NE(Second[0]->InstanceId, First[0]->InstanceId);
	EXPECT_EQ(Plan.Counterpart(*Plain, 1)->PhysicalPositions[0], First[0]->PhysicalPositions[0]) << "each level's beam is trimmed";
	// The beam without connectors has no product to repeat, only a connection, and that is made
	// between the counterparts as well.
	EXPECT_EQ(Plan.Counterpart(*Bare, 1)->ConnectedInstanceIds, std::vector<FGuid>{Plan.Counterpart(*Standing, 1)->InstanceId});
}

TEST_F(LevelConnectorsOnTwoLevels, AConnectionWhoseCounterpartIsMissingIsSkippedOnThatLevel)
{
	FBFProductInstance* Standing = Column();
	FBFProductInstance* Bare = Beam(BareBeams, FVector2D(0, 0), North);
	// Removes the beam's entry for level 1 from the look-up table. The beam on that level still
	// exists but can no longer be found from its representative.
	Plan.Working().InstanceIdsByOwnerAndIndex.Find(Bare->InstanceId)->Remove(1);
	RunStages();
	EXPECT_EQ(Standing->ConnectedInstanceIds, std::vector<FGuid>{Bare->InstanceId});
	// The missing counterpart costs only the connection on its own level; the first level's
	// connection above is still recorded.
	EXPECT_TRUE(Plan.Counterpart(*Standing, 1)->ConnectedInstanceIds.empty());
}

TEST_F(LevelConnectorsOnTwoLevels, TwoGoalpostBeamsShareOneConnectorAndAreNotTrimmed)
{
	FBFProductInstance* Standing = Column();
	FBFProductInstance* A = Beam(ContinuousNotched, FVector2D(0, 0), East);
	FBFProductInstance* B = Beam(ContinuousNotched, FVector2D(0, 0), West);
	RunStages();
	const std::vector<FBFProductInstance*> Made = Connectors(0);
	ASSERT_EQ(Made.size(), 1u);
	std::vector<FGuid> Beams{A->InstanceId, B->InstanceId};
	// After the column, the connector lists its beams by id and not in the order of placing, so
	// the expected ids are sorted the same way.
	std::sort(Beams.begin(), Beams.end());
	EXPECT_EQ(Made[0]->ConnectedInstanceIds, (std::vector<FGuid>{Standing->InstanceId, Beams[0], Beams[1]}));
	EXPECT_EQ(Made[0]->NotchType.Value, static_cast<uint32>(EBFNotchType::Goalpost));
	// Goalpost: lowered by the beams' depth, as wide as the widest beam, as deep as the column along them.
	EXPECT_EQ(Made[0]->PhysicalPositions[0], FVector(0, 0, -30));
	// Width 10 and height 30 come from the beams, while the depth of 20 is the column's size along
	// them.
	EXPECT_EQ(Made[0]->NotchWidth, 10.0f);
	EXPECT_EQ(Made[0]->NotchDepth, 20.0f);
	EXPECT_EQ(Made[0]->NotchHeight, 30.0f);
	// The end stays at the column's centre, where an unnotched beam would be cut back to the face
	// at 10.
	EXPECT_EQ(A->PhysicalPositions[0], FVector(0, 0, 0));
	// The set is kept per level with that level's ids, so both ends must be found in each block.
	for (const int32 Level : {0, 1})
	{
		EXPECT_TRUE(Plan.Block(Level).NotchedEndBeamIds.Contains(Plan.Counterpart(*A, Level)->InstanceId)) << Level;
		EXPECT_TRUE(Plan.Block(Level).NotchedEndBeamIds.Contains(Plan.Counterpart(*B, Level)->InstanceId)) << Level;
	}
}

TEST_F(LevelConnectors, DoubleBeamsOnOppositeSidesGetAShoulderEachAndEndBeyondTheClosestPoint)
{
	// A pair side by side along x, either side of the column's axis.
	Column();
	// The offsets of 0.5 and -0.5 put the beams on opposite sides of the column's axis, so they
	// need two shoulders. Two beams on the same side share one, as in the table of column rules.
	FBFProductInstance* A = Beam(DoubleNotched, FVector2D(0, 0.5), FVector2D(100, 0.5));
	FBFProductInstance* B = Beam(DoubleNotched, FVector2D(0, -0.5), FVector2D(100, -0.5));
	RunStages();
	const std::vector<FBFProductInstance*> Made = Connectors();
	ASSERT_EQ(Made.size(), 2u);
	EXPECT_TRUE(Plan.ErrorCodes().empty());
	for (const FBFProductInstance* Connector : Made)
	{
		EXPECT_EQ(Connector->NotchType.Value, static_cast<uint32>(EBFNotchType::Shoulder));
		// The column and the one beam on that side.
		EXPECT_EQ(Connector->ConnectedInstanceIds.size(), 2u);
		EXPECT_EQ(Connector->NotchWidth, 20.0f) << "the column's depth along its axis";
	}
	// Each beam's closest point to the column is its end; the column is 20 deep along x, and each
	// end moves half that beyond it, away from the far end.
	EXPECT_EQ(A->PhysicalPositions[0], FVector(-10, 0.5, 0));
	EXPECT_EQ(B->PhysicalPositions[0], FVector(-10, -0.5, 0));
	// Only the end at the column is moved; the far end keeps its place.
	EXPECT_EQ(A->PhysicalPositions[1], FVector(100, 0.5, 0));
}

TEST_F(LevelConnectors, AFaceNotchTakesTheStoredDepthUnlessItIsNegative)
{
	struct FCase
	{
		// No value means that no override is stored at all, which must act like a negative depth.
		std::optional<float> Stored;
		double X;
	};
	// The column is 20 deep along x: the face lies at 10; the variant's notch depth is 3.
	for (const FCase& Case : {FCase{std::nullopt, 7.0}, FCase{0.0f, 10.0}, FCase{-1.0f, 7.0}, FCase{2.5f, 7.5}})
	{
		FLevelFigure Fresh;
		Fresh.Column();
		Fresh.Beam(FaceNotched, FVector2D(0, 0), East);
		if (Case.Stored.has_value())
		{
			// The override has to be stored under the connector's id before the run that reads it.
			// A first run of the same figure supplies that id, which works because equal input
			// gives equal ids.
			FLevelFigure Probe;
			Probe.Column();
			Probe.Beam(FaceNotched, FVector2D(0, 0), East);
			Probe.RunStages();
			FBFProductInstanceOverrideProperties Stored;
			Stored.NotchDepth = *Case.Stored;
			Fresh.Plan.Data->PreviousOverrides.Add(Probe.Connectors().front()->InstanceId, Stored);
		}
		Fresh.RunStages();
		const std::vector<FBFProductInstance*> Made = Fresh.Connectors();
		ASSERT_EQ(Made.size(), 1u);
		EXPECT_EQ(Made[0]->NotchType.Value, static_cast<uint32>(EBFNotchType::Face));
		// The failure message prints 99 when no override was stored.
		EXPECT_EQ(Made[0]->PhysicalPositions[0].X, Case.X) << (Case.Stored.has_value() ? *Case.Stored : 99.0f);
		// The notch takes its height and width from the beam, so an override of the depth leaves
		// both unchanged.
		EXPECT_EQ(Made[0]->NotchHeight, 30.0f);
		EXPECT_EQ(Made[0]->NotchWidth, 10.0f);
	}
}

TEST_F(LevelConnectors, AnUnnotchedConnectorSitsOnTheColumnFace)
{
	Column();
	FBFProductInstance* Along = Beam(PlainBeams, FVector2D(0, 0), East);
	FBFProductInstance* Across = Beam(PlainBeams, FVector2D(0, 0), North);
	RunStages();
	const std::vector<FBFProductInstance*> Made = Connectors();
	ASSERT_EQ(Made.size(), 2u);
	EXPECT_EQ(Made[0]->PhysicalPositions[0], FVector(10, 0, 0)) << "half the column's depth along its axis";
	EXPECT_EQ(Made[1]->PhysicalPositions[0], FVector(0, 5, 0)) << "half its width across";
	// Each beam is cut back to its connector, so beam end and connector share one point on the
	// face.
	EXPECT_EQ(Along->PhysicalPositions[0], FVector(10, 0, 0));
	EXPECT_EQ(Across->PhysicalPositions[0], FVector(0, 5, 0));
	// Zero means that the connector has no notch.
	EXPECT_EQ(Made[0]->NotchType.Value, 0u);
}

TEST_F(LevelConnectors, ANodeExactlyOneUnitFromTheBeamEndMakesAnEndConnector)
{
	FBFProductInstance* Standing = Column();
	// The limit is inclusive: a node exactly 1.0 from the beam's end still counts as that end,
	// while 1.5 counts as a point along the beam.
	for (const auto& [Distance, Role] : std::vector<std::pair<double, EBFStructuralRole>>{{1.0, BeamToColumnConnector}, {1.5, BeamToColumnMidspanConnector}})
	{
		FBFProductInstance* Near = Beam(ContinuousNotched, FVector2D(Distance, 0), East);
		// Calls the calculator directly, so the distance between node and beam end is exactly the
		// one given and does not depend on how the stages gather nodes.
		FBFBuildingLevelConnectorProductCalculator Calculator(*Plan.Data);
		// The connector of the first pass stays in the plan, so the second pass looks for one more
		// than before.
		const std::size_t Before = Connectors().size();
		Calculator.CreateNotchedColumnConnectors(Group, *Standing, {Near}, FVector2D(0, 0));
		ASSERT_EQ(Connectors().size(), Before + 1) << Distance;
		EXPECT_EQ(Connectors().back()->Role, Role) << Distance;
	}
}

TEST_F(LevelConnectors, ACreatorWithoutItsPrecursorOrVariantMakesNothing)
{
	FBFProductInstance* Standing = Column();
	FBFProductInstance* Bare = Beam(BareBeams, FVector2D(0, 0), East);
	FBFProductInstance* Plain = Beam(PlainBeams, FVector2D(0, 0), North);
	FBFBuildingLevelConnectorProductCalculator Calculator(*Plan.Data);
	Calculator.CreateBeamToColumnConnector(Group, *Standing, *Bare, FVector2D(0, 0));
	Calculator.CreateNotchedColumnConnectors(Group, *Standing, {Bare}, FVector2D(0, 0));
	// The first beam is the carrier, and its assembly does offer a beam-to-beam connector. Nothing
	// is made all the same, so the precursor is looked up for the carried beam.
	Calculator.CreateBeamToBeamConnector(Group, *Plain, *Bare, FVector2D(0, 0));
	EXPECT_TRUE(Connectors().empty());

	// Product 5's variant. The beam's assembly still offers the connector, so only the variant is
	// missing now.
	Plan.Working().ProductPool.Variants.Remove(Id(2005));
	Calculator.CreateBeamToColumnConnector(Group, *Standing, *Plain, FVector2D(0, 0));
	EXPECT_TRUE(Connectors().empty()) << "the connector's variant is missing";
	// The beam is trimmed only together with a connector that was really made; otherwise it would
	// stop short with nothing to hold it.
	EXPECT_EQ(Plain->PhysicalPositions[0], FVector(0, 0, 0)) << "and the beam keeps its end";
}

TEST_F(LevelConnectorsOnTwoLevels, WithConnectionHighlightingEveryNodeRecordsWhatMeetsThereOnEveryLevel)
{
	// The flag holds for the lifetime of this object, so it must exist before RunStages and stay
	// to the end of the test.
	const FBFScopedFeatureFlags Highlighting("-enablefeatures=ProductConnectionHighlighting");
	FBFProductInstance* Standing = Column();
	FBFProductInstance* Bare = Beam(BareBeams, FVector2D(0, 0), East);
	// Stands 500 away and touches nothing, to show that a node with a single instance leaves no
	// record.
	Beam(BareBeams, FVector2D(500, 0), FVector2D(600, 0));
	RunStages();
	for (const int32 Level : {0, 1})
	{
		const FGuid ColumnId = Plan.Counterpart(*Standing, Level)->InstanceId;
		const FGuid BeamId = Plan.Counterpart(*Bare, Level)->InstanceId;
		const TSet<FGuid>* Connected = Plan.Working().ConnectedInstancesById.Find(ColumnId);
		ASSERT_NE(Connected, nullptr) << Level;
		// The set includes the column itself besides the beam, so a reader that wants only the
		// neighbours has to leave out the key.
		EXPECT_EQ(Connected->Num(), 2) << Level;
		EXPECT_TRUE(Connected->Contains(ColumnId) && Connected->Contains(BeamId)) << Level;
	}
	// Two instances on each of two levels make 4 entries; the lone beam would have added 2 more.
	EXPECT_EQ(Plan.Working().ConnectedInstancesById.Num(), 4) << "a lone beam's ends record nothing";
}
