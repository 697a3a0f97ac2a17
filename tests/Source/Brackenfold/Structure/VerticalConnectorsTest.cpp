// Vertical connector products: what columns and walls of each level stand on (foundation, column,
// beam, floor, wall), the connectors the assemblies offer for it and the direct connections where
// they offer none, and the point connectors laid at an interval along walls.
#include "ConnectorFigures.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFVerticalConnectorProductsStage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace StructureTest;

namespace
{
	// Assembly numbers, kept clear of the product numbers 1 to 20 named beside them. A test picks
	// what a level can offer by picking the assembly that owns the placed column, beam or wall.
	enum : uint32
	{
		Frame = 100,		// column 1 with column-to-foundation 15, column-to-column 13, column-to-beam 14, column-to-floor 16
		BareFrame = 101,	// column 1 only
		Beams = 200,
		ContinuousWall = 300, // continuous wall layer 9 with linear wall-to-foundation 18 and wall-to-wall 19, point wall-to-floor 17
		PlatformWall = 301,
		PointWall = 302, // a wall layer with point wall-to-foundation connectors
	};

	// Three levels, each a group of its own, with the assemblies ready and nothing placed. A test
	// either places its instances here and calls Run(), or builds a one-level plan of its own
	// where the connector's interval has to differ from the shared set-up.
	class VerticalConnectors : public ::testing::Test
	{
	protected:
		VerticalConnectors()
			: Plan(3, {{0}, {1}, {2}})
		{
			// The depth of 4 is what the wall offsets further down are worked out from: half of
			// it, 2, for the connector on the foundation and all of it, 4, for a wall standing on
			// another wall.
			for (const uint32 Product : {1u, 2u, 9u, 13u, 14u, 15u, 16u, 17u, 18u, 19u})
			{
				Plan.Variant(Product, 10.0f, /*Depth=*/4.0f, 10.0f);
			}
			// A product's id is 1000 plus its number. Dimensionality 0 makes a point connector,
			// laid at positions along a stretch, and 1 a linear one that runs the whole stretch,
			// so 17 and 20 are points while 18 and 19 are lines.
			Plan.Working().ProductPool.Products.FindOrAdd(Id(1017)).Dimensionality.Value = 0;
			Plan.Working().ProductPool.Products.FindOrAdd(Id(1018)).Dimensionality.Value = 1;
			Plan.Working().ProductPool.Products.FindOrAdd(Id(1019)).Dimensionality.Value = 1;
			Plan.Working().ProductPool.Products.FindOrAdd(Id(1020)).Dimensionality.Value = 0;
			Plan.Variant(20, 0.0f);
			Plan.Assembly(Frame, {Precursor(EBFStructuralRole::Column, 1), Precursor(ColumnToFoundationConnector, 15),
				Precursor(ColumnToColumnConnector, 13), Precursor(ColumnToBeamConnector, 14), Precursor(ColumnToFloorConnector, 16)});
			Plan.Assembly(BareFrame, {Precursor(EBFStructuralRole::Column, 1)});
			Plan.Assembly(Beams, {Precursor(PrimaryBeam, 2)});
			// The third argument is the precursor index. A wall-to-wall connector takes over the
			// index of the wall it carries, so the layer gets 4 here to be told from an index left
			// at its default.
			FBFStructuralProductPrecursor Continuous = Precursor(StructuralWall, 9, 4);
			Continuous.FramingType = EBFFramingType::Continuous;
			// The wall layer has to come first in each wall assembly, because Wall() takes the
			// front product as the layer to place.
			Plan.Assembly(ContinuousWall, {Continuous, Precursor(WallToFoundationConnector, 18), Precursor(WallToWallConnector, 19),
				Precursor(WallToFloorConnector, 17)});
			FBFStructuralProductPrecursor Platform = Precursor(StructuralWall, 9, 4);
			Platform.FramingType = EBFFramingType::Platform;
			Plan.Assembly(PlatformWall, {Platform});
			Plan.Assembly(PointWall, {Precursor(StructuralWall, 9, 7), Precursor(WallToFoundationConnector, 20)});
		}

		// The forward vector is fixed at (1, 0, 0), which lets the foundation test check that a
		// connector's up and forward vectors are the column's two vectors exchanged.
		FBFProductInstance* Column(int32 Level, uint32 Owner = Frame, FVector2D At = FVector2D(0, 0))
		{
			return Plan.Place({Level}, Owned(Precursor(EBFStructuralRole::Column, 1), Owner), {At}, FVector(1, 0, 0));
		}

		// The layer is copied from the assembly registered on level 0, whatever level the wall
		// goes to, so its framing type and precursor index come along. The owner must be one of
		// the wall assemblies set up in the constructor.
		FBFProductInstance* Wall(int32 Level, uint32 Owner, FVector2D From, FVector2D To)
		{
			FBFStructuralProductPrecursor Layer = Plan.Block(0).AssembliesByOwner.GetAssembly(Id(Owner)).Products.front();
			return Plan.Place({Level}, Layer, {From, To});
		}

		void Run()
		{
			// One Execute covers all three levels, and columns and walls are matched with what
			// lies on the level below, so everything has to be placed before this call.
			FBFVerticalConnectorProductsStage Stage(Plan.Data.get());
			Stage.Execute(nullptr);
		}

		FConnectorPlan Plan;
	};
}

TEST_F(VerticalConnectors, ColumnsStandOnTheFoundationAndOnTheColumnsBelow)
{
	FBFProductInstance* Lowest = Column(0);
	FBFProductInstance* Middle = Column(1);
	Run();
	const std::vector<FBFProductInstance*> Foundation = Plan.Instances(0, ColumnToFoundationConnector);
	ASSERT_EQ(Foundation.size(), 1u);
	EXPECT_EQ(Foundation[0]->Dimensionality.Value, 0u);
	EXPECT_EQ(Foundation[0]->GetLogicalPositions(), Lowest->GetLogicalPositions());
	EXPECT_EQ(Foundation[0]->UpVector, Lowest->ForwardVector) << "the column's vectors swapped";
	EXPECT_EQ(Foundation[0]->ForwardVector, Lowest->UpVector);
	EXPECT_EQ(Foundation[0]->OwnerId, Lowest->OwnerId);

	// The joint between levels 0 and 1 is kept on level 0, whose id is 900. It lists the upper
	// column first, while each column lists the connector and not the other column; the direct
	// pair is recorded in ConnectedInstancesById alone.
	const std::vector<FBFProductInstance*> Stacked = Plan.Instances(0, ColumnToColumnConnector);
	ASSERT_EQ(Stacked.size(), 1u) << "on the lower level";
	EXPECT_EQ(Stacked[0]->LevelId, Id(900));
	EXPECT_EQ(Stacked[0]->ConnectedInstanceIds, (std::vector<FGuid>{Middle->InstanceId, Lowest->InstanceId}));
	EXPECT_EQ(Lowest->ConnectedInstanceIds, std::vector<FGuid>{Stacked[0]->InstanceId});
	EXPECT_EQ(Middle->ConnectedInstanceIds, std::vector<FGuid>{Stacked[0]->InstanceId});
	EXPECT_TRUE(Plan.Working().ConnectedInstancesById.FindRef(Lowest->InstanceId).Contains(Middle->InstanceId));
	EXPECT_TRUE(Plan.Instances(1, ColumnToColumnConnector).empty());
}

TEST_F(VerticalConnectors, WithoutAConnectorTheColumnsListEachOther)
{
	// Only the lower column lacks connectors. The upper one has the Frame assembly, which does
	// offer a column-to-column connector, and still none is made: the offer of the column above is
	// not enough.
	FBFProductInstance* Lowest = Column(0, BareFrame);
	FBFProductInstance* Middle = Column(1);
	Run();
	EXPECT_TRUE(Plan.Instances(0, ColumnToColumnConnector).empty());
	EXPECT_TRUE(Plan.Instances(0, ColumnToFoundationConnector).empty());
	EXPECT_EQ(Lowest->ConnectedInstanceIds, std::vector<FGuid>{Middle->InstanceId});
	EXPECT_EQ(Middle->ConnectedInstanceIds, std::vector<FGuid>{Lowest->InstanceId});
}

TEST_F(VerticalConnectors, AColumnOnABeamGetsAConnectorOfItsOwnLevel)
{
	// The beam lies 0.5 beside the columns' points, so the test also covers that a column need not
	// stand exactly on the centre line to count as standing on the beam.
	FBFProductInstance* Carrying = Plan.Place({0}, Owned(Precursor(PrimaryBeam, 2), Beams), {FVector2D(-100, 0.5), FVector2D(100, 0.5)});
	FBFProductInstance* Standing = Column(1);
	FBFProductInstance* Bare = Column(1, BareFrame, FVector2D(50, 0));
	Run();
	// The beam's assembly offers no connector, so this one comes from the standing column's
	// assembly. It goes to level 1, the column's level, unlike a column-to-column connector, which
	// goes to the lower level.
	const std::vector<FBFProductInstance*> OnBeam = Plan.Instances(1, ColumnToBeamConnector);
	ASSERT_EQ(OnBeam.size(), 1u) << "in the pool of the level it is finalised for";
	EXPECT_TRUE(Plan.Instances(0, ColumnToBeamConnector).empty());
	EXPECT_EQ(OnBeam[0]->LevelId, Id(901));
	EXPECT_EQ(OnBeam[0]->ConnectedInstanceIds, (std::vector<FGuid>{Carrying->InstanceId, Standing->InstanceId}));
	EXPECT_EQ(OnBeam[0]->GetLogicalPositions(), Standing->GetLogicalPositions());
	EXPECT_EQ(Standing->ConnectedInstanceIds, std::vector<FGuid>{}) << "the connector does not change the lists";
	// The bare column has no connector to offer, so it and the beam list each other. The beam's
	// list holds this column alone, which shows that the connected column at the origin was not
	// added to it.
	EXPECT_EQ(Bare->ConnectedInstanceIds, std::vector<FGuid>{Carrying->InstanceId});
	EXPECT_EQ(Carrying->ConnectedInstanceIds, std::vector<FGuid>{Bare->InstanceId});
}

TEST_F(VerticalConnectors, AColumnOverANodeWithoutAColumnOrOverAFloorWithoutAssemblyGetsNothing)
{
	// Level 0: a connector alone at the origin, a beam through it and a floor under it.
	Plan.Place({0}, Owned(Precursor(ColumnToFoundationConnector, 15), Frame), {FVector2D(0, 0)});
	Plan.Place({0}, Owned(Precursor(PrimaryBeam, 2), Beams), {FVector2D(-100, 0), FVector2D(100, 0)});
	FBFDeckRegionSnapshot Floor;
	Floor.EdgeLoops = {{FVector2D(-500, -500), FVector2D(500, -500), FVector2D(500, 500), FVector2D(-500, 500)}};
	Floor.Assembly.AssemblyId = Id(77);
	FBFDeckRegionSnapshot Unassigned = Floor;
	Unassigned.Assembly.AssemblyId = FGuid();
	// The outer list is indexed by level: the floor with an assembly lies on level 0, the one with
	// a zero assembly id on level 1, and level 2 has none.
	Plan.Working().DeckRegionsByLevel = {{Floor}, {Unassigned}, {}};
	// Three columns for three outcomes. The one at the origin finds the lone connector below and
	// gets nothing, in spite of the beam and floor there. The one on level 2 meets only the floor
	// without an assembly. The one at (300, 300) is clear of the node and the beam and gets its
	// floor connector.
	Column(1);
	Column(2, Frame, FVector2D(200, 200));
	Column(1, Frame, FVector2D(300, 300));
	Run();
	EXPECT_TRUE(Plan.Instances(0, ColumnToColumnConnector).empty());
	EXPECT_TRUE(Plan.Instances(1, ColumnToBeamConnector).empty()) << "a node below settles it";
	const std::vector<FBFProductInstance*> OnFloor = Plan.Instances(1, ColumnToFloorConnector);
	ASSERT_EQ(OnFloor.size(), 1u) << "only the column away from the node stands on the floor";
	EXPECT_EQ(OnFloor[0]->GetLogicalPositions()[0], FVector(300, 300, 0));
	EXPECT_TRUE(Plan.Instances(2, ColumnToFloorConnector).empty()) << "the floor's assembly id is zero";
}

TEST_F(VerticalConnectors, AWallStandsOnTheContinuousWallsBelowAndOnTheFloorElsewhere)
{
	// The lower wall covers 0 to 40 of the upper wall's 0 to 100, half a unit beside it. The upper
	// wall is therefore split into a stretch of 40 on the wall and a rest of 60, from 40 to 100,
	// on the floor.
	Wall(0, ContinuousWall, FVector2D(0, 0), FVector2D(40, 0));
	FBFProductInstance* Upper = Wall(1, ContinuousWall, FVector2D(0, 0.5), FVector2D(100, 0.5));
	Wall(1, PlatformWall, FVector2D(0, 500), FVector2D(100, 500));
	Wall(2, ContinuousWall, FVector2D(0, 500.5), FVector2D(100, 500.5));
	Run();
	const std::vector<FBFProductInstance*> Foundation = Plan.Instances(0, WallToFoundationConnector);
	ASSERT_EQ(Foundation.size(), 1u);
	EXPECT_EQ(Foundation[0]->Dimensionality.Value, 1u);
	EXPECT_EQ(Plan.Block(0).VerticalOffsets.FindRef(Foundation[0]->InstanceId), 2.0) << "half the connector's depth";

	const std::vector<FBFProductInstance*> OnWall = Plan.Instances(1, WallToWallConnector);
	ASSERT_EQ(OnWall.size(), 1u);
	EXPECT_EQ(OnWall[0]->GetLogicalPositions().front().X, 0.0);
	EXPECT_NEAR(OnWall[0]->GetLogicalPositions().back().X, 40.0, 1e-9);
	EXPECT_EQ(OnWall[0]->OwnerId, Upper->OwnerId);
	EXPECT_EQ(OnWall[0]->PrecursorIndex, Upper->PrecursorIndex);
	// The two offsets differ in what they move: the foundation connector is itself offset by half
	// its depth, 4 / 2 = 2, whereas here the wall above is offset by the connector's full depth of
	// 4.
	EXPECT_EQ(Plan.Block(1).VerticalOffsets.FindRef(Upper->InstanceId), 4.0) << "the wall carries the connector's depth";

	const std::vector<FBFProductInstance*> OnFloor = Plan.Instances(1, WallToFloorConnector);
	ASSERT_EQ(OnFloor.size(), 1u) << "point connectors without an interval: one";
	// Without an interval the single point stands at the start of its stretch. That is x = 40,
	// where the lower wall ends, and not the start of the wall.
	EXPECT_NEAR(OnFloor[0]->GetLogicalPositions().front().X, 40.0, 1e-9);
	EXPECT_EQ(OnFloor[0]->ForwardVector, FVector(1, 0, 0));
	EXPECT_EQ(Plan.Instances(2, WallToFloorConnector).size(), 1u) << "over a platform wall the whole wall stands on the floor";
	EXPECT_EQ(OnFloor[0]->GetLogicalPositions().size(), 1u);
	EXPECT_EQ(Plan.Instances(2, WallToWallConnector).size(), 0u);
}

TEST_F(VerticalConnectors, PointConnectorsStandAtTheIntervalAlongTheStretch)
{
	// One interval and the x positions it must give on a wall from 0 to 100. An empty interval
	// means that the property is not set on the connector at all, which is a different input from
	// 0.
	struct FCase
	{
		std::optional<float> Interval;
		std::vector<double> Positions;
	};
	const float NaN = std::numeric_limits<float>::quiet_NaN();
	// At 30 the points fall on 0, 30, 60 and 90; the next would be 120, past the end, and the end
	// at 100 gets none of its own. An interval that is zero, negative, not a number or infinite
	// cannot be stepped along, so it gives the one connector at the start.
	const std::vector<FCase> Cases{
		{30.0f, {0, 30, 60, 90}},
		{0.0f, {0}},
		{std::nullopt, {0}},
		{-30.0f, {0}},
		{NaN, {0}},
		{std::numeric_limits<float>::infinity(), {0}},
	};
	for (const FCase& Case : Cases)
	{
		// A fresh plan for each case, so that connectors from an earlier interval are not counted
		// again.
		FConnectorPlan Fresh(1);
		Fresh.Variant(9, 0.0f, 0.0f, 10.0f);
		Fresh.Variant(20, 0.0f);
		Fresh.Working().ProductPool.Products.FindOrAdd(Id(1020)).Dimensionality.Value = 0;
		FBFStructuralProductPrecursor Connector = Precursor(WallToFoundationConnector, 20);
		if (Case.Interval.has_value())
		{
			Connector.SetProperty(EBFStructuralPropertyKey::Interval, FBFPrecursorPropertyValue::MakeFloat(*Case.Interval));
		}
		Fresh.Assembly(PointWall, {Precursor(StructuralWall, 9, 7), Connector});
		Fresh.Place({0}, Owned(Precursor(StructuralWall, 9, 7), PointWall), {FVector2D(0, 0), FVector2D(100, 0)});
		FBFVerticalConnectorProductsStage Stage(Fresh.Data.get());
		Stage.Execute(nullptr);
		const std::vector<FBFProductInstance*> Made = Fresh.Instances(0, WallToFoundationConnector);
		// Only a label for failure messages; -1 stands for the case without an interval, as no
		// case uses that value.
		const float Shown = Case.Interval.value_or(-1.0f);
		ASSERT_EQ(Made.size(), Case.Positions.size()) << Shown;
		for (std::size_t Index = 0; Index < Made.size(); ++Index)
		{
			EXPECT_NEAR(Made[Index]->GetLogicalPositions()[0].X, Case.Positions[Index], 1e-9) << Shown;
			// The index starts from the wall layer's 7 and rises by one per connector, giving 7,
			// 8, 9 and 10 at an interval of 30. As no two share an index, the signature suffix
			// stays at 1 for each.
			EXPECT_EQ(Made[Index]->PrecursorIndex, 7 + static_cast<int32>(Index)) << Shown;
			EXPECT_EQ(Made[Index]->SignatureSuffix, 1) << "each index its own description";
		}
	}
}

TEST_F(VerticalConnectors, ATinyIntervalIsCutToTheMostConnectorsAStretchGets)
{
	FConnectorPlan Fresh(1);
	Fresh.Variant(9, 0.0f, 0.0f, 10.0f);
	Fresh.Variant(20, 0.0f);
	Fresh.Working().ProductPool.Products.FindOrAdd(Id(1020)).Dimensionality.Value = 0;
	FBFStructuralProductPrecursor Connector = Precursor(WallToFoundationConnector, 20);
	// A wall of 100 at steps of 1e-9 would ask for 1e11 connectors, more than an int32 can count
	// and far more than could be built, so the number has to be limited before any are made.
	Connector.SetProperty(EBFStructuralPropertyKey::Interval, FBFPrecursorPropertyValue::MakeFloat(1e-9f));
	Fresh.Assembly(PointWall, {Precursor(StructuralWall, 9, 7), Connector});
	Fresh.Place({0}, Owned(Precursor(StructuralWall, 9, 7), PointWall), {FVector2D(0, 0), FVector2D(100, 0)});
	FBFVerticalConnectorProductsStage Stage(Fresh.Data.get());
	Stage.Execute(nullptr);
	// The count is compared with the stage's own constant, so changing the limit does not need a
	// change here.
	EXPECT_EQ(Fresh.Instances(0, WallToFoundationConnector).size(), static_cast<std::size_t>(FBFVerticalConnectorProductsStage::MaxConnectorsPerStretch));
}
