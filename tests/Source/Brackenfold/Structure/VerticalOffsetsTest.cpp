// Vertical offsets: deck layers stacking down from the level's top, beams hanging below the
// deepest deck over them, beam connectors at mid-depth and columns shortened by their connectors.
#include "DeckPanelFigures.h"

#include "Platform/Core/Misc/ConsoleManager.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFBuildingStructuralInstanceVerticalOffsetCalculator.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFVerticalOffsetStage.h"

#include <gtest/gtest.h>

using namespace StructureTest;

namespace
{
	// Products 1 to 9, deck regions from 100 and owners from 200. They are unscoped names, so a
	// local variable called Upper or Lower hides the product of that name from its declaration on.
	enum : uint32
	{
		Upper = 1,
		Lower = 2,
		Spline = 3,
		Thick = 4,
		BeamProduct = 5,
		ColumnProduct = 6,
		Splice = 7,
		BeamSeat = 8,
		Seat = 9,
		DeckA = 100,
		DeckB = 101,
		BeamOwner = 200,
		ColumnOwner = 201,
	};

	// Reports one panel per topping of every region over the region's outline, and one linear
	// product along the first edge of each region that has a major-axis connector precursor.
	void PanelEveryRegion(const FBFDeckPanelizerRun& Run)
	{
		for (const FBFDeckRegionSnapshot& Region : Run.Regions)
		{
			// Counts toppings only, so a connector precursor between two toppings would not leave
			// a gap. The slot becomes the layer's place in the region's panel list, 0 for the
			// topmost.
			int32 Slot = 0;
			for (const FBFStructuralProductPrecursor& Product : Region.Assembly.Products)
			{
				if (Product.Role == StructuralTopping || Product.Role == NonStructuralTopping)
				{
					Run.Callbacks.OnPanel(Product, Region.Assembly, {}, nullptr, Region.EdgeLoops, Region.DeckRegionId, Slot++);
				}
				else if (Product.Role == PanelSplineMajorAxisConnector)
				{
					// Needs a region with at least two points in its first loop, as the first edge
					// is read without a check.
					Run.Callbacks.OnLinearProduct(Region.EdgeLoops[0][0], Region.EdgeLoops[0][1], Product, Region);
				}
			}
		}
	}

	// Adds to the deck plan what the offset tests need: placing beams and posts, running the
	// calculator after the panels exist, and reading offsets back by instance and level.
	struct FOffsetPlan : FDeckPlan
	{
		using FDeckPlan::FDeckPlan;

		// The variant's id is 2000 plus the product number. Variant() has to be called for the
		// product first, since the result of Find is used without a null check.
		void SetLength(uint32 Product, float Length) { Working().ProductPool.Variants.Find(Id(2000 + Product))->Length = Length; }

		FBFBuildingStructuralInstanceVerticalOffsetCalculator RunOffsets()
		{
			// The panels have to be made first, as the calculator takes the deck depths from them.
			// It is returned so that a test can also read the topping depths it gathered.
			Run(&PanelEveryRegion);
			FBFBuildingStructuralInstanceVerticalOffsetCalculator Calculator(*Data);
			Calculator.Run();
			return Calculator;
		}

		// Top offsets count downwards from the level's top: something under a deck 20 thick reads
		// 20.
		double Top(const FBFProductInstance& Instance, int32 Level = 0) { return Block(Level).GetTopOffset(Instance.InstanceId); }
		// Bottom offsets count upwards: a column on a connector 5 long reads 5, and one that
		// reaches below its level reads negative.
		double Bottom(const FBFProductInstance& Instance, int32 Level = 0) { return Block(Level).GetBottomOffset(Instance.InstanceId); }

		FBFProductInstance* Beam(const std::vector<int32>& Group, FVector2D From, FVector2D To)
		{
			Assembly(BeamOwner, {Precursor(PrimaryBeam, BeamProduct)});
			// The owner's outline is registered on each level of the group, not just the first, so
			// that the beam has one wherever its instance appears.
			for (const int32 Level : Group)
			{
				Block(Level).AssembliesByOwner.OutlinesByOwner.Add(Id(BeamOwner), std::vector<FVector2D>{From, To});
			}
			return Place(Group, Owned(Precursor(PrimaryBeam, BeamProduct), BeamOwner), {From, To});
		}

		// Places whatever stands at a single point, so besides columns it serves for the
		// connectors at their heads and feet, given the role and product.
		FBFProductInstance* Post(const std::vector<int32>& Group, FVector2D At, EBFStructuralRole Role = Column, uint32 Product = ColumnProduct)
		{
			Assembly(ColumnOwner, {Precursor(Role, Product)});
			return Place(Group, Owned(Precursor(Role, Product), ColumnOwner), {At});
		}
	};
}

TEST(VerticalOffsets, DeckLayersStackDownFromTheLevelTop)
{
	// Two toppings from the top down. Depth reaches to the underside of the structural topping: a
	// non-structural 5 below it is left out, giving 20, but one above it counts, giving 5 + 20 =
	// 25. Linear is the thickness above the structural topping cut to a whole number, so 12.7
	// gives 12.
	struct FCase
	{
		const char* Name;
		EBFStructuralRole FirstRole;
		float FirstThickness;
		EBFStructuralRole SecondRole;
		float SecondThickness;
		double SecondTop;
		float Depth;
		double Linear;
	};
	// The 12.7 is written as a float even where a double is compared, because the thickness is
	// stored as a float and its widened value is not the double 12.7.
	const FCase Cases[] = {
		{"structural 20 over non-structural 5", StructuralTopping, 20.0f, NonStructuralTopping, 5.0f, 20.0, 20.0f, 0.0},
		{"non-structural 5 over structural 20", NonStructuralTopping, 5.0f, StructuralTopping, 20.0f, 5.0, 25.0f, 5.0},
		{"12.7 above the topping is cut to 12", NonStructuralTopping, 12.7f, StructuralTopping, 20.0f, 12.7f, 32.7f, 12.0},
	};
	for (const FCase& Case : Cases)
	{
		FOffsetPlan Plan(1);
		Plan.Variant(Upper, 0.0f, 0.0f, Case.FirstThickness);
		Plan.Variant(Lower, 0.0f, 0.0f, Case.SecondThickness);
		Plan.Variant(Spline, 0.0f);
		Plan.Region(DeckA, Rectangle(0, 0, 100, 100), FVector2D(1, 0),
			{Precursor(Case.FirstRole, Upper, 0), Precursor(Case.SecondRole, Lower, 1), Precursor(PanelSplineMajorAxisConnector, Spline, 2)});
		const FBFBuildingStructuralInstanceVerticalOffsetCalculator Calculator = Plan.RunOffsets();
		// Indexed by slot and then by panel. The fake panelizer reports one panel per topping, so
		// element 0 of each layer is the whole region.
		const std::vector<std::vector<FBFProductInstance*>>& Layers = Plan.Block().DeckPanelInstancesByRegion.FindChecked(Id(DeckA));
		ASSERT_EQ(Layers.size(), 2u) << Case.Name;
		EXPECT_EQ(Plan.Top(*Layers[0][0]), 0.0) << Case.Name;
		EXPECT_DOUBLE_EQ(Plan.Top(*Layers[1][0]), Case.SecondTop) << Case.Name;
		EXPECT_TRUE(Layers[0][0]->bTopOfStack && !Layers[0][0]->bBottomOfStack) << Case.Name;
		EXPECT_TRUE(!Layers[1][0]->bTopOfStack && Layers[1][0]->bBottomOfStack) << Case.Name;
		EXPECT_FLOAT_EQ(Calculator.ToppingDepthsByRegion[0].FindChecked(Id(DeckA)), Case.Depth) << Case.Name;
		const std::vector<FBFProductInstance*>& Linear = Plan.Block().DeckLinearInstancesByRegion.FindChecked(Id(DeckA));
		ASSERT_EQ(Linear.size(), 1u) << Case.Name;
		EXPECT_EQ(Plan.Top(*Linear[0]), Case.Linear) << Case.Name;
	}
}

TEST(VerticalOffsets, ABeamHangsBelowTheDeepestDeckOverItAndItsConnectorAtMidDepth)
{
	FOffsetPlan Plan(1);
	Plan.Variant(Upper, 0.0f, 0.0f, 20.0f);
	Plan.Variant(Thick, 0.0f, 0.0f, 30.0f);
	Plan.Variant(BeamProduct, 10.0f, 40.0f);
	Plan.Variant(BeamSeat, 0.0f);
	// The two decks meet along y = 0, exactly where the beam runs. It borders both, 20 and 30
	// thick, and has to clear the thicker one.
	Plan.Region(DeckA, Rectangle(0, -100, 200, 0), FVector2D(1, 0), {Precursor(StructuralTopping, Upper)});
	Plan.Region(DeckB, Rectangle(0, 0, 200, 100), FVector2D(1, 0), {Precursor(StructuralTopping, Thick)});
	FBFProductInstance* Girder = Plan.Beam({0}, FVector2D(0, 0), FVector2D(200, 0));
	FBFProductInstance* Connector = Plan.Post({0}, FVector2D(0, 0), BeamToColumnConnector, BeamSeat);
	// The connector finds its beam through this list and not by position. Without the link there
	// would be no beam depth to take the half from: 30 + 40 / 2 = 50.
	Connector->ConnectedInstanceIds.push_back(Girder->InstanceId);
	Plan.RunOffsets();
	EXPECT_EQ(Plan.Top(*Girder), 30.0) << "the deeper of the two decks";
	EXPECT_EQ(Plan.Top(*Connector), 30.0 + 20.0) << "half the beam's depth of 40 below its top";
}

TEST(VerticalOffsets, ABeamUnderNoDeckHangsAtTheLowestColumnTop)
{
	FOffsetPlan Plan(1);
	Plan.Variant(BeamProduct, 10.0f, 40.0f);
	Plan.Variant(ColumnProduct, 10.0f);
	FBFProductInstance* Girder = Plan.Beam({0}, FVector2D(0, 0), FVector2D(200, 0));
	Plan.RunOffsets();
	EXPECT_EQ(Plan.Top(*Girder), 0.0);
	// A reading of 0 does not by itself show that an offset was written, so the entry is looked up
	// as well.
	EXPECT_TRUE(Plan.Block().TopOffsets.Contains(Girder->InstanceId));
}

TEST(VerticalOffsets, AColumnUnderAColumnKeepsItsOffsetAndTheTopColumnStopsUnderTheDeck)
{
	for (const bool bSplice : {false, true})
	{
		FOffsetPlan Plan(2);
		Plan.Variant(Upper, 0.0f, 0.0f, 15.0f);
		Plan.Variant(ColumnProduct, 10.0f);
		Plan.Variant(Splice, 0.0f);
		Plan.SetLength(Splice, 10.0f);
		// The region has to be set up before the two columns below are declared, because from then
		// on Upper means the column and no longer the topping product.
		Plan.Region(DeckA, Rectangle(-100, -100, 100, 100), FVector2D(1, 0), {Precursor(StructuralTopping, Upper)});
		FBFProductInstance* Lower = Plan.Post({0}, FVector2D(0, 0));
		FBFProductInstance* Upper = Plan.Post({1}, FVector2D(0, 0));
		if (bSplice)
		{
			// The splice belongs to the lower level, where the connector stage also puts
			// column-to-column connectors. Only the lower column gives way to it, by the splice's
			// length of 10; the upper one stays at 15 in both rounds.
			Plan.Post({0}, FVector2D(0, 0), ColumnToColumnConnector, Splice);
		}
		Plan.RunOffsets();
		EXPECT_EQ(Plan.Top(*Lower, 0), bSplice ? 10.0 : 0.0) << "splice " << bSplice;
		EXPECT_EQ(Plan.Top(*Upper, 1), 15.0) << "the top level's column stops under the deck";
	}
}

TEST(VerticalOffsets, AColumnOnABeamStandsOnItsConnectorOnTheNextLevel)
{
	FOffsetPlan Plan(2);
	Plan.Variant(Thick, 0.0f, 0.0f, 30.0f);
	Plan.Variant(BeamProduct, 10.0f, 40.0f);
	Plan.Variant(ColumnProduct, 10.0f);
	Plan.Variant(Seat, 0.0f);
	// The seat is 10 long and the footing 5, so the results show which connector's length was
	// used.
	Plan.SetLength(Seat, 10.0f);
	Plan.Variant(Splice, 0.0f);
	Plan.SetLength(Splice, 5.0f);
	Plan.Region(DeckA, Rectangle(0, 0, 200, 100), FVector2D(1, 0), {Precursor(StructuralTopping, Thick)});
	FBFProductInstance* Girder = Plan.Beam({0}, FVector2D(0, 0), FVector2D(200, 0));
	FBFProductInstance* Connector = Plan.Post({0}, FVector2D(100, 0), ColumnToBeamConnector, Seat);
	FBFProductInstance* Standing = Plan.Post({1}, FVector2D(100, 0));
	FBFProductInstance* Footing = Plan.Post({0}, FVector2D(300, 300), ColumnToFoundationConnector, Splice);
	FBFProductInstance* Ground = Plan.Post({0}, FVector2D(300, 300));
	Plan.RunOffsets();
	EXPECT_EQ(Plan.Top(*Girder), 30.0);
	EXPECT_EQ(Plan.Top(*Connector), 30.0);
	// The beam's top lies 30 below the level, and the seat on it raises the column's foot by 10.
	// The column thus reaches 20 down past its own level, which reads as -20.
	EXPECT_EQ(Plan.Bottom(*Standing, 1), 10.0 - 30.0);
	EXPECT_EQ(Plan.Bottom(*Footing), 5.0);
	EXPECT_EQ(Plan.Bottom(*Ground), 5.0);
}

TEST(VerticalOffsets, TheSameOffsetsInSequenceAndInParallel)
{
	std::vector<std::vector<double>> Runs;
	for (const bool bSequence : {false, true})
	{
		// The switch is global to the process. It is set for one round and put back to false
		// before the next, so that other tests do not run under it.
		IConsoleVariable* InSequence = IConsoleManager::Get().FindConsoleVariable("bf.Debug.RunParallelForInSequence");
		ASSERT_NE(InSequence, nullptr);
		InSequence->Set(bSequence, ECVF_SetByConsole);
		FOffsetPlan Plan(3);
		Plan.Variant(Upper, 0.0f, 0.0f, 15.0f);
		Plan.Variant(BeamProduct, 10.0f, 40.0f);
		Plan.Variant(ColumnProduct, 10.0f);
		Plan.Region(DeckA, Rectangle(0, 0, 200, 100), FVector2D(1, 0), {Precursor(StructuralTopping, Upper)});
		// Beam and column are placed across all three levels, so each has offsets on several
		// levels, which is where a dependence on the order of the work would show.
		Plan.Beam({0, 1, 2}, FVector2D(0, 0), FVector2D(200, 0));
		Plan.Post({0, 1, 2}, FVector2D(0, 0));
		Plan.RunOffsets();
		std::vector<double> Offsets;
		for (int32 Level = 0; Level < 3; ++Level)
		{
			for (const FBFProductInstance* Instance : Plan.Instances(Level))
			{
				Offsets.push_back(Plan.Top(*Instance, Level));
				Offsets.push_back(Plan.Bottom(*Instance, Level));
			}
		}
		InSequence->Set(false, ECVF_SetByConsole);
		Runs.push_back(Offsets);
	}
	// Compared without a tolerance and in instance order: both rounds must give the same bits, not
	// just nearly the same offsets.
	EXPECT_EQ(Runs[0], Runs[1]);
}
