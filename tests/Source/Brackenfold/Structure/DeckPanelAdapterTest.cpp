// The deck panel stage with the real deck panelizer behind its callbacks: a panelized topping's
// panels, an unpanelized topping as one panel with the region's loops, and the panelizer's spline
// connectors, on every level of the group.
#include "DeckPanelFigures.h"

#include "Source/Brackenfold/Enums/BFStructuralErrorCode.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace StructureTest;

namespace
{
	enum : uint32
	{
		PanelProduct = 1,
		FinishProduct = 2,
		SplineProduct = 3,
		BeamProduct = 4,
		Deck = 100,
		BeamOwner = 200,
	};

	// Two levels; a deck 480 × 1000 over beams at y = 300 and y = 600, panels 240 × 400 with an
	// edge gap of 2, so two lanes of three panels each (only the middle ones rest on both beams).
	struct FAdapterPlan : FDeckPlan
	{
		FAdapterPlan()
			: FDeckPlan(2)
		{
			Variant(PanelProduct, 0.0f, 0.0f, 15.0f);
			FBFProductVariant& Panel = Working().ProductPool.Variants.FindChecked(Id(2000 + PanelProduct));
			Panel.PanelProperties.PanelBlankSize = FVector2D(240, 400);
			Panel.PanelProperties.EdgeGap = 2.0f;
			Working().ProductPool.Products.FindChecked(Id(1000 + PanelProduct)).bIsPanelized = true;
			Variant(FinishProduct, 0.0f, 0.0f, 5.0f);
			Variant(SplineProduct, 0.0f);
			Variant(BeamProduct, 10.0f, 40.0f);
			Assembly(BeamOwner, {Precursor(PrimaryBeam, BeamProduct)});
			for (const double Y : {300.0, 600.0})
			{
				Beams.push_back(Place({0, 1}, Owned(Precursor(PrimaryBeam, BeamProduct), BeamOwner), {FVector2D(-50, Y), FVector2D(530, Y)}));
			}
			// The finish first, so the panelized topping's slot is not its place in the assembly.
			Region(Deck, Rectangle(0, 0, 480, 1000), FVector2D(0, 1),
				{Precursor(NonStructuralTopping, FinishProduct, 0), Precursor(StructuralTopping, PanelProduct, 1),
					Precursor(PanelSplineMajorAxisConnector, SplineProduct, 2)});
		}

		void Run()
		{
			FBFDeckPanelProductsStage Stage(Data.get());
			Stage.Execute(nullptr);
		}

		const std::vector<std::vector<FBFProductInstance*>>& Slots(int32 Level) { return Block(Level).DeckPanelInstancesByRegion.FindChecked(Id(Deck)); }

		std::vector<FBFProductInstance*> Beams;
	};

	std::vector<FVector2D> PlanOf(const std::vector<FVector>& Points)
	{
		std::vector<FVector2D> Made;
		for (const FVector& Point : Points)
		{
			Made.emplace_back(Point.X, Point.Y);
		}
		return Made;
	}

	bool SameCorners(const std::vector<FVector2D>& Actual, const std::vector<FVector2D>& Expected)
	{
		return Actual.size() == Expected.size()
			&& std::all_of(Expected.begin(), Expected.end(), [&Actual](const FVector2D& Corner)
				{ return std::any_of(Actual.begin(), Actual.end(), [&Corner](const FVector2D& Point) { return (Point - Corner).Size() < 1e-6; }); });
	}
}

TEST(DeckPanelAdapter, PanelsFillTheirToppingsSlotOnEveryLevelAndRestOnTheirLevelsBeams)
{
	FAdapterPlan Plan;
	Plan.Run();
	for (int32 Level = 0; Level < 2; ++Level)
	{
		const std::vector<std::vector<FBFProductInstance*>>& Slots = Plan.Slots(Level);
		ASSERT_EQ(Slots.size(), 2u);
		ASSERT_EQ(Slots[1].size(), 6u) << "the panels go to the structural topping's slot";
		int32 Supported = 0;
		for (const FBFProductInstance* Panel : Slots[1])
		{
			EXPECT_EQ(Panel->Role, StructuralTopping);
			EXPECT_EQ(Panel->LevelId, Plan.Working().LevelIds[static_cast<std::size_t>(Level)]);
			EXPECT_EQ(Plan.Block(Level).ProductInstances.Get(Panel->InstanceId), Panel);
			if (Panel->ConnectedInstanceIds.empty())
			{
				continue;
			}
			++Supported;
			// The gap moves each corner by 2 along its bisector: the physical ring is the inset one.
			const std::vector<FVector2D> Logical = PlanOf(Panel->GetLogicalPositions());
			EXPECT_FALSE(SameCorners(PlanOf(Panel->PhysicalPositions), Logical));
			std::vector<FGuid> Expected;
			for (FBFProductInstance* Beam : Plan.Beams)
			{
				const FBFProductInstance* Counterpart = BF::BuildingAnalysis::FindCounterpart(Plan.Working(), Beam->InstanceId, 0, Level);
				ASSERT_NE(Counterpart, nullptr);
				Expected.push_back(Counterpart->InstanceId);
			}
			EXPECT_EQ(Panel->ConnectedInstanceIds, Expected) << "the supports' counterparts on the panel's own level";
		}
		EXPECT_EQ(Supported, 2) << "the middle panel of each lane";
	}
	// The four panels resting on one beam only are reported on both levels.
	const std::vector<int32> Codes = Plan.ErrorCodes();
	const auto Unsupported = std::count(Codes.begin(), Codes.end(), static_cast<int32>(EBFStructuralErrorCode::NoValidPanelSupports));
	EXPECT_EQ(Unsupported, 8);
}

TEST(DeckPanelAdapter, AnUnpanelizedToppingIsOnePanelWithTheRegionsLoops)
{
	FAdapterPlan Plan;
	Plan.Run();
	for (int32 Level = 0; Level < 2; ++Level)
	{
		const std::vector<std::vector<FBFProductInstance*>>& Slots = Plan.Slots(Level);
		ASSERT_EQ(Slots.size(), 2u);
		ASSERT_EQ(Slots[0].size(), 1u);
		const FBFProductInstance* Finish = Slots[0][0];
		EXPECT_EQ(Finish->Role, NonStructuralTopping);
		EXPECT_EQ(PlanOf(Finish->GetLogicalPositions()), Rectangle(0, 0, 480, 1000));
		EXPECT_EQ(PlanOf(Finish->PhysicalPositions), Rectangle(0, 0, 480, 1000));
		EXPECT_FLOAT_EQ(Finish->Area, 480000.0f);
		EXPECT_TRUE(Finish->ConnectedInstanceIds.empty()) << "only a structural topping rests on supports";
	}
}

TEST(DeckPanelAdapter, ThePanelizersSplineConnectorsBecomeLinearInstancesOfTheRegion)
{
	FAdapterPlan Plan;
	Plan.Run();
	for (int32 Level = 0; Level < 2; ++Level)
	{
		const std::vector<FBFProductInstance*>& Linear = Plan.Block(Level).DeckLinearInstancesByRegion.FindChecked(Id(Deck));
		ASSERT_EQ(Linear.size(), 1u) << "one seam between the two lanes";
		EXPECT_EQ(Linear[0]->Role, PanelSplineMajorAxisConnector);
		EXPECT_EQ(Linear[0]->OwnerId, Id(Deck));
		const std::vector<FVector>& Ends = Linear[0]->GetLogicalPositions();
		ASSERT_EQ(Ends.size(), 2u);
		EXPECT_NEAR(Ends[0].X, 240.0, 1e-6);
		EXPECT_NEAR(Ends[1].X, 240.0, 1e-6);
	}
}
