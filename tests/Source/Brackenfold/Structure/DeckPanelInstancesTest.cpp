// Deck panel instances: a reported panel on every level of the group, joined to its supports'
// counterparts, with floor-to-wall connectors where it rests on a structural wall.
#include "DeckPanelFigures.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace StructureTest;

namespace
{
	// Products have the small numbers and owners the hundreds. A product's id adds 1000 to its
	// number, so topping 1 is Id(1001) and cannot collide with the deck's Id(100).
	enum : uint32
	{
		Topping = 1,
		PlatformConnector = 6,
		ContinuousConnector = 7,
		ColumnProduct = 8,
		WallProduct = 9,
		Deck = 100,
		ColumnOwner = 200,
		WallOwner = 300,
	};

	using FRings = FBFDeckPanelCallbacks::FRings;

	// A panelizer that reports the given panels through the first callback, each resting on the
	// given supports of the first level.
	FBFDeckPanelProductsStage::FPanelizer ReportPanels(std::vector<FRings> Panels, std::vector<const FBFProductInstance*> Supports)
	{
		// Panels and supports are captured by value because the callback outlives this function's
		// parameters. The supports remain pointers to the first level's pooled instances.
		return [Panels, Supports](const FBFDeckPanelizerRun& Run)
		{
			const FBFDeckRegionSnapshot& Region = Run.Regions.front();
			// Passed by address, so it has to live until the callback returns. It ends up as the
			// panel's forward vector.
			const FVector2D Direction(1, 0);
			for (const FRings& Rings : Panels)
			{
				// The lookup is dereferenced unchecked, which relies on FPanelPlan putting a
				// structural topping into its region.
				Run.Callbacks.OnPanel(*FBFDeckPanelProductsStage::FindDeckRegionPrecursor(Region, StructuralTopping), Region.Assembly, Supports,
					&Direction, Rings, Region.DeckRegionId, 0);
			}
		};
	}

	struct FPanelPlan : FDeckPlan
	{
		// Connector precursors are optional, and a test passes just the kind its wall calls for.
		// Region makes the deck the owner of them all.
		explicit FPanelPlan(int32 NumLevels, std::vector<FBFStructuralProductPrecursor> Connectors = {})
			: FDeckPlan(NumLevels)
		{
			Variant(Topping, 0.0f, 0.0f, 15.0f);
			Variant(ColumnProduct, 10.0f);
			Variant(WallProduct, 0.0f, 0.0f, 10.0f);
			Variant(PlatformConnector, 0.0f);
			Variant(ContinuousConnector, 0.0f);
			// Index 3 differs from the topping's place in the list, 0, so a test can tell that a
			// panel takes the precursor's own index.
			std::vector<FBFStructuralProductPrecursor> Products = {Precursor(StructuralTopping, Topping, 3)};
			Products.insert(Products.end(), Connectors.begin(), Connectors.end());
			Region(Deck, Rectangle(0, 0, 200, 200), FVector2D(1, 0), Products);
		}

		// The framing type is set before the precursor goes into both the assembly and the
		// instance, so the two agree. The default up vector is the horizontal normal of a wall
		// that runs along x.
		FBFProductInstance* Wall(EBFFramingType Framing, FVector2D From, FVector2D To, FVector Up = FVector(0, 1, 0))
		{
			FBFStructuralProductPrecursor Made = Precursor(StructuralWall, WallProduct);
			Made.FramingType = Framing;
			Assembly(WallOwner, {Made});
			std::vector<int32> Group;
			for (int32 Level = 0; Level < static_cast<int32>(Working().FrameLevelData.size()); ++Level)
			{
				// The group covers all the plan's levels, so the wall has a counterpart on each
				// and the returned instance is level 0's.
				Group.push_back(Level);
			}
			return Place(Group, Owned(Made, WallOwner), {From, To}, Up);
		}

		std::vector<FBFProductInstance*> Panels(int32 Level = 0) { return Instances(Level, StructuralTopping); }
	};
}

TEST(DeckPanelInstances, APanelIsMadeOnEveryLevelJoinedToItsOwnLevelsSupports)
{
	FPanelPlan Plan(3);
	Plan.Assembly(ColumnOwner, {Precursor(Column, ColumnProduct)});
	FBFProductInstance* Post = Plan.Place({0, 1, 2}, Owned(Precursor(Column, ColumnProduct), ColumnOwner), {FVector2D(0, 0)});
	const std::vector<FVector2D> Triangle = {FVector2D(0, 0), FVector2D(100, 0), FVector2D(0, 100)};
	// The panel is reported once, with level 0's column as its support. The copies on levels 1 and
	// 2, and their links to those levels' columns, are the stage's work.
	Plan.Run(ReportPanels({{Triangle}}, {Post}));

	for (int32 Level = 0; Level < 3; ++Level)
	{
		const std::vector<FBFProductInstance*> Made = Plan.Panels(Level);
		ASSERT_EQ(Made.size(), 1u) << "level " << Level;
		const FBFProductInstance& Panel = *Made[0];
		EXPECT_EQ(Panel.OwnerId, Id(Deck));
		EXPECT_EQ(Panel.ProductId, Id(1000 + Topping));
		EXPECT_EQ(Panel.PrecursorIndex, 3);
		EXPECT_EQ(Panel.Dimensionality.Value, 2u);
		EXPECT_EQ(Panel.ForwardVector, FVector(1, 0, 0));
		// The last corner is repeated in the physical ring alone. The logical ring keeps its three
		// points, and the area is that of the triangle, 100 × 100 / 2 = 5000.
		EXPECT_EQ(Panel.PhysicalPositions,
			(std::vector<FVector>{FVector(0, 0, 0), FVector(100, 0, 0), FVector(0, 100, 0), FVector(0, 100, 0)}))
			<< "a triangle is padded to four points";
		EXPECT_EQ(Panel.GetLogicalPositions().size(), 3u);
		EXPECT_FLOAT_EQ(Panel.Area, 5000.0f);
		const FBFProductInstance* Support = Level == 0 ? Post : Plan.Counterpart(*Post, Level);
		ASSERT_NE(Support, nullptr);
		EXPECT_EQ(Panel.ConnectedInstanceIds, std::vector<FGuid>{Support->InstanceId});
		EXPECT_EQ(Support->ConnectedInstanceIds, std::vector<FGuid>{Panel.InstanceId});
		EXPECT_EQ(Plan.Block(Level).DeckPanelInstancesByRegion.FindChecked(Id(Deck)), (std::vector<std::vector<FBFProductInstance*>>{{Made[0]}}));
	}
}

TEST(DeckPanelInstances, ASupportWithoutACounterpartOnTheLevelIsSkippedThere)
{
	FPanelPlan Plan(2);
	Plan.Assembly(ColumnOwner, {Precursor(Column, ColumnProduct)});
	FBFProductInstance* Post = Plan.Place({0, 1}, Owned(Precursor(Column, ColumnProduct), ColumnOwner), {FVector2D(0, 0)});
	// This removes the record that leads from the column to its level 1 counterpart, while the
	// counterpart itself stays in the pool. The panel is still made there, without a connection.
	Plan.Working().InstanceIdsByOwnerAndIndex.Find(Post->InstanceId)->Remove(1);
	Plan.Run(ReportPanels({{Rectangle(0, 0, 100, 100)}}, {Post}));
	EXPECT_EQ(Plan.Panels(0)[0]->ConnectedInstanceIds, std::vector<FGuid>{Post->InstanceId});
	ASSERT_EQ(Plan.Panels(1).size(), 1u);
	EXPECT_TRUE(Plan.Panels(1)[0]->ConnectedInstanceIds.empty());
}

TEST(DeckPanelInstances, APanelWithoutValidSupportsCarriesErrorFourteen)
{
	FPanelPlan Plan(1);
	Plan.Run([](const FBFDeckPanelizerRun& Run)
		{
			const FBFDeckRegionSnapshot& Region = Run.Regions.front();
			const FBFStructuralProductPrecursor Made = *FBFDeckPanelProductsStage::FindDeckRegionPrecursor(Region, StructuralTopping);
			// Neither panel has supports in its list, and just the first is flagged invalid. The
			// single error 14 therefore follows from the flag and not from the empty list, and the
			// invalid panel is still made.
			Run.Callbacks.OnPanelWithOutline(Rectangle(0, 0, 100, 100), Rectangle(1, 1, 99, 99), /*bValid=*/false, Made, Region.Assembly, {},
				nullptr, Region.DeckRegionId, 0);
			Run.Callbacks.OnPanelWithOutline(Rectangle(100, 0, 200, 100), Rectangle(101, 1, 199, 99), /*bValid=*/true, Made, Region.Assembly, {},
				nullptr, Region.DeckRegionId, 0);
		});
	const std::vector<FBFProductInstance*> Made = Plan.Panels();
	ASSERT_EQ(Made.size(), 2u);
	EXPECT_EQ(Made[0]->PhysicalPositions[0], FVector(1, 1, 0)) << "the actual ring is physical";
	EXPECT_EQ(Made[0]->GetLogicalPositions()[0], FVector(0, 0, 0)) << "the nominal ring is logical";
	// No direction was passed, which leaves the forward vector at zero.
	EXPECT_EQ(Made[0]->ForwardVector, FVector(0, 0, 0));
	EXPECT_EQ(Plan.ErrorCodes(), std::vector<int32>{14});
}

TEST(DeckPanelInstances, APlatformWallGetsOneLinearConnectorPerPieceListedBeforeTheWall)
{
	FPanelPlan Plan(1, {Precursor(FloorToPlatformWallConnector, PlatformConnector, 40)});
	// The wall begins 50 outside the panel, so the connector covers just the shared stretch from x
	// = 0 to x = 100.
	FBFProductInstance* Wall = Plan.Wall(EBFFramingType::Platform, FVector2D(-50, 100), FVector2D(100, 100));
	Plan.Run(ReportPanels({{Rectangle(0, 0, 200, 200)}}, {Wall}));
	const std::vector<FBFProductInstance*> Connectors = Plan.Instances(0, FloorToPlatformWallConnector);
	ASSERT_EQ(Connectors.size(), 1u);
	const std::vector<FVector>& Ends = Connectors[0]->GetLogicalPositions();
	ASSERT_EQ(Ends.size(), 2u);
	// Smaller and larger end are compared, so the check does not depend on which way the piece
	// runs.
	EXPECT_NEAR(std::min(Ends[0].X, Ends[1].X), 0.0, 1e-4);
	EXPECT_NEAR(std::max(Ends[0].X, Ends[1].X), 100.0, 1e-4);
	EXPECT_EQ(Connectors[0]->PhysicalPositions, Ends);
	EXPECT_EQ(Connectors[0]->PrecursorIndex, 40);
	const FBFProductInstance& Panel = *Plan.Panels()[0];
	// The order matters here: panel and wall both list the connector ahead of one another.
	EXPECT_EQ(Panel.ConnectedInstanceIds, (std::vector<FGuid>{Connectors[0]->InstanceId, Wall->InstanceId}));
	EXPECT_EQ(Wall->ConnectedInstanceIds, (std::vector<FGuid>{Connectors[0]->InstanceId, Panel.InstanceId}));
	EXPECT_EQ(Connectors[0]->ConnectedInstanceIds, (std::vector<FGuid>{Panel.InstanceId, Wall->InstanceId}));
}

TEST(DeckPanelInstances, AContinuousWallGetsConnectorsOnTheSideOfEachPanel)
{
	FPanelPlan Plan(1, {Precursor(FloorToContinuousWallConnector, ContinuousConnector)});
	FBFProductInstance* Wall = Plan.Wall(EBFFramingType::Continuous, FVector2D(0, 100), FVector2D(200, 100));
	// The wall's body stands 5 to the south of its line; its thickness is 10.
	for (FVector& Point : Wall->PhysicalPositions)
	{
		// Moving the physical points alone leaves the logical line at y = 100, and the difference
		// of -5 is the wall's offset.
		Point.Y -= 5.0;
	}
	Plan.Run(ReportPanels({{Rectangle(0, 0, 200, 100)}, {Rectangle(0, 100, 200, 200)}}, {Wall}));
	const std::vector<FBFProductInstance*> Connectors = Plan.Instances(0, FloorToContinuousWallConnector);
	ASSERT_EQ(Connectors.size(), 2u);
	const std::vector<FBFProductInstance*> Panels = Plan.Panels();
	// The south connector stands at 100 - 5 = 95 and the north one a wall thickness further, at 95
	// + 10 = 105.
	EXPECT_EQ(Connectors[0]->PhysicalPositions[0].Y, 95.0) << "the south panel's, moved by the wall's offset";
	EXPECT_EQ(Connectors[1]->PhysicalPositions[0].Y, 105.0) << "the north panel's, moved on by the thickness";
	EXPECT_EQ(Panels[0]->ConnectedInstanceIds.front(), Connectors[0]->InstanceId);
	EXPECT_EQ(Panels[1]->ConnectedInstanceIds.front(), Connectors[1]->InstanceId);
}

TEST(DeckPanelInstances, PointConnectorsStandAtTheIntervalFromThePiecesStart)
{
	struct FCase
	{
		float Interval;
		// The piece is 100 long and the expected count is the whole number of intervals that fit:
		// 100 / 30 gives 3, so none stands at 90, and 100 / 150 gives none. Zero, negative and
		// non-finite intervals give none either. At 0.001 there would be 100000, but the count
		// stops at 10000.
		std::vector<double> Distances;
	};
	const FCase Cases[] = {
		{30.0f, {0, 30, 60}},
		{100.0f, {0}},
		{150.0f, {}},
		{0.0f, {}},
		{-30.0f, {}},
		{std::numeric_limits<float>::quiet_NaN(), {}},
		{std::numeric_limits<float>::infinity(), {}},
		{0.001f, std::vector<double>(10000)},
	};
	for (const FCase& Case : Cases)
	{
		FBFStructuralProductPrecursor Connector = Precursor(FloorToPlatformWallConnector, PlatformConnector);
		Connector.SetProperty(EBFStructuralPropertyKey::Interval, FBFPrecursorPropertyValue::MakeFloat(Case.Interval));
		FPanelPlan Plan(1, {Connector});
		// Dimensionality 0 makes the product a point connector, spaced by its interval, where the
		// earlier tests get one linear connector per piece.
		Plan.Working().ProductPool.Products.FindOrAdd(Id(1000 + PlatformConnector)).Dimensionality.Value = 0;
		FBFProductInstance* Wall = Plan.Wall(EBFFramingType::Platform, FVector2D(50, 100), FVector2D(150, 100));
		Plan.Run(ReportPanels({{Rectangle(0, 0, 200, 200)}}, {Wall}));
		const std::vector<FBFProductInstance*> Made = Plan.Instances(0, FloorToPlatformWallConnector);
		ASSERT_EQ(Made.size(), Case.Distances.size()) << Case.Interval;
		// The case of 10000 is checked by count alone, as its distances are just filler zeros.
		if (Made.empty() || Case.Distances.size() > 3)
		{
			continue;
		}
		// The piece runs from the wall's second point back to its first.
		for (std::size_t Index = 0; Index < Made.size(); ++Index)
		{
			// For an interval of 30 the connectors stand at x = 150, 120 and 90.
			EXPECT_NEAR(Made[Index]->GetLogicalPositions()[0].X, 150.0 - Case.Distances[Index], 1e-9) << Case.Interval;
			// Point connectors are numbered along the piece, whereas a linear connector keeps its
			// precursor's index.
			EXPECT_EQ(Made[Index]->PrecursorIndex, static_cast<int32>(Index));
		}
	}
}
