// Deck panel products: panel spline connectors along the edges two deck regions share, and the
// linear instances made on every level of the group.
#include "DeckPanelFigures.h"

#include <gtest/gtest.h>

#include <set>

using namespace StructureTest;

namespace
{
	// Products and owners share one plain number space here, so the values are kept apart:
	// products stay below 100 and owners start at 100. The Other entries exist to differ from
	// Topping or Major and so break the agreement between two regions.
	enum : uint32
	{
		Topping = 1,
		OtherTopping = 2,
		Major = 3,
		Minor = 4,
		OtherMajor = 5,
		WallProduct = 9,
		Left = 100,
		Right = 101,
		Third = 102,
		WallOwner = 300,
	};

	// The three precursors take consecutive indexes from FirstIndex, so 10 gives 10, 11 and 12.
	// The minor connector is the same product for every region; a mismatch between two regions can
	// therefore come only from the topping or the major connector.
	std::vector<FBFStructuralProductPrecursor> DeckProducts(uint32 ToppingProduct, uint32 MajorProduct = Major, int32 FirstIndex = 0)
	{
		return {Precursor(StructuralTopping, ToppingProduct, FirstIndex), Precursor(PanelSplineMajorAxisConnector, MajorProduct, FirstIndex + 1),
			Precursor(PanelSplineMinorAxisConnector, Minor, FirstIndex + 2)};
	}

	// Majors are listed before minors whatever order they were placed in. An index into the result
	// follows placement order only while a level holds splines of one role.
	std::vector<FBFProductInstance*> Splines(FDeckPlan& Plan, int32 Level = 0)
	{
		std::vector<FBFProductInstance*> Found = Plan.Instances(Level, PanelSplineMajorAxisConnector);
		for (FBFProductInstance* Minors : Plan.Instances(Level, PanelSplineMinorAxisConnector))
		{
			Found.push_back(Minors);
		}
		return Found;
	}
}

// The shared edge runs north along x = 100; the right region's copy of it is 0.5 off, so its end
// points differ by less than 1 unit and it is found as the same edge.
TEST(DeckPanelProducts, TheSharedEdgeGetsTheConnectorBothSidesAgreeOn)
{
	struct FCase
	{
		const char* Name;
		// Both values are headings in the plan, not angles from the edge: 60 lies 30 degrees off
		// an edge at 90, and 0 lies 90 off it. One side under 45 degrees from the edge is enough
		// for the major connector; the minor one needs both sides at 45 or more.
		double LeftDegrees;
		double RightDegrees;
		uint32 RightTopping;
		uint32 RightMajor;
		std::optional<EBFStructuralRole> Expected;
	};
	// Angles from the edge, which runs at 90 degrees.
	const FCase Cases[] = {
		{"30 and 60 degrees: major", 60.0, 30.0, Topping, Major, PanelSplineMajorAxisConnector},
		{"60 and 30 degrees: major", 30.0, 60.0, Topping, Major, PanelSplineMajorAxisConnector},
		{"both at 45 degrees or more: minor", 45.0, 0.0, Topping, Major, PanelSplineMinorAxisConnector},
		{"different toppings: none", 90.0, 90.0, OtherTopping, Major, std::nullopt},
		{"different major connectors: none", 90.0, 90.0, Topping, OtherMajor, std::nullopt},
	};
	for (const FCase& Case : Cases)
	{
		FDeckPlan Plan(1);
		Plan.Region(Left, Rectangle(0, 0, 100, 300), Heading(Case.LeftDegrees), DeckProducts(Topping));
		// The corner offset (0.5, 0.5) puts the end points about 0.71 apart, inside the 1 unit
		// that still counts as the same edge.
		Plan.Region(Right, Rectangle(100.5, 0.5, 200, 300.5), Heading(Case.RightDegrees), DeckProducts(Case.RightTopping, Case.RightMajor));
		Plan.Run();
		const std::vector<FBFProductInstance*> Made = Splines(Plan);
		if (!Case.Expected.has_value())
		{
			EXPECT_TRUE(Made.empty()) << Case.Name;
			continue;
		}
		// This has to be an assertion that ends the test, since the lines below index Made[0].
		ASSERT_EQ(Made.size(), 1u) << Case.Name << ": one decision, the reverse edge is not processed again";
		EXPECT_EQ(Made[0]->Role, *Case.Expected) << Case.Name;
		// The spline takes the left region's copy of the edge as it stands, at x = 100 and not at
		// 100.5 or halfway between.
		EXPECT_EQ(Made[0]->GetLogicalPositions(), (std::vector<FVector>{FVector(100, 0, 0), FVector(100, 300, 0)})) << Case.Name;
		EXPECT_EQ(Made[0]->ForwardVector, FVector(0, 1, 0)) << Case.Name;
		EXPECT_EQ(Made[0]->OwnerId, Id(Left)) << Case.Name;
		// The region's list holds the same instance pointers as the level's pool, so comparing the
		// vectors compares identities, not just contents.
		EXPECT_EQ(Plan.Block().DeckLinearInstancesByRegion.FindChecked(Id(Left)), Made) << Case.Name;
	}
}

// The search goes on after a shared edge that has no connector precursor on one side.
TEST(DeckPanelProducts, AnEdgeWithoutConnectorPrecursorsPlacesNothingAndTheSearchGoesOn)
{
	FDeckPlan Plan(1);
	// Left offers only a topping, so the edge at x = 100 has no connector to agree on, while the
	// one at x = 200 between Right and Third has all it needs.
	Plan.Region(Left, Rectangle(0, 0, 100, 300), Heading(90), {Precursor(StructuralTopping, Topping)});
	Plan.Region(Right, Rectangle(100, 0, 200, 300), Heading(90), DeckProducts(Topping));
	Plan.Region(Third, Rectangle(200, 0, 300, 300), Heading(90), DeckProducts(Topping));
	Plan.Run();
	const std::vector<FBFProductInstance*> Made = Splines(Plan);
	ASSERT_EQ(Made.size(), 1u);
	EXPECT_EQ(Made[0]->GetLogicalPositions()[0].X, 200.0);
	// Right and Third meet exactly at x = 200; the owner is Right, which was added before Third.
	EXPECT_EQ(Made[0]->OwnerId, Id(Right));
}

// The first region's copy of the edge comes first in the lookup's order although the other
// region's edge is searched from: both sides' precursors are compared, and the connector is the
// first region's.
TEST(DeckPanelProducts, TheFirstRegionFoundOwnsAndChoosesTheConnector)
{
	{
		// The two copies lie 0.8 apart on either side of x = 100. Floored to unit cells they fall
		// into columns 100 and 99, so Left precedes Right in the lookup even though Right is added
		// first and its edges are searched first.
		FDeckPlan Plan(1);
		Plan.Region(Right, Rectangle(100.4, 0, 200, 300), Heading(90), DeckProducts(Topping, Major, 10));
		Plan.Region(Left, Rectangle(0, 0, 99.6, 300), Heading(90), DeckProducts(Topping, Major, 20));
		Plan.Run();
		const std::vector<FBFProductInstance*> Made = Splines(Plan);
		ASSERT_EQ(Made.size(), 1u);
		EXPECT_EQ(Made[0]->OwnerId, Id(Left));
		EXPECT_EQ(Made[0]->Role, PanelSplineMajorAxisConnector);
		// The region that does not own the spline still gets an entry, an empty one. FindChecked
		// needs the key to be there, so this also checks that the entry was made.
		EXPECT_TRUE(Plan.Block().DeckLinearInstancesByRegion.FindChecked(Id(Right)).empty());
		// The edge searched from is the right region's.
		EXPECT_EQ(Made[0]->GetLogicalPositions()[0], FVector(100.4, 300, 0));
	}
	{
		// The searched region offers the same connector twice over; the first region's differs.
		FDeckPlan Plan(1);
		Plan.Region(Right, Rectangle(100.4, 0, 200, 300), Heading(90), DeckProducts(Topping, Major));
		Plan.Region(Left, Rectangle(0, 0, 99.6, 300), Heading(90), DeckProducts(Topping, OtherMajor));
		Plan.Run();
		// Right's Major is set against Left's OtherMajor. A comparison that took both precursors
		// from the searched region would find them equal and place a spline here.
		EXPECT_TRUE(Splines(Plan).empty());
	}
}

// The wall covers y = 100 to 200 of a shared edge that is 300 long. Continuous framing cuts that
// stretch out and leaves 0 to 100 and 200 to 300; platform framing leaves one piece from 0 to 300.
TEST(DeckPanelProducts, AContinuousWallSplitsTheEdgeAndAPlatformWallLeavesItWhole)
{
	struct FCase
	{
		EBFFramingType Framing;
		// Start and end of each expected piece as y values along the edge, in the order the pieces
		// are placed.
		std::vector<std::pair<double, double>> Pieces;
	};
	const FCase Cases[] = {
		{EBFFramingType::Continuous, {{0, 100}, {200, 300}}},
		{EBFFramingType::Platform, {{0, 300}}},
	};
	for (const FCase& Case : Cases)
	{
		FDeckPlan Plan(3);
		Plan.Variant(WallProduct, 0.0f, 0.0f, 10.0f);
		FBFStructuralProductPrecursor Wall = Precursor(StructuralWall, WallProduct);
		// The framing type must be set before the next two statements, because the assembly and
		// the placed wall are each given their own copy of the precursor.
		Wall.FramingType = Case.Framing;
		Plan.Assembly(WallOwner, {Wall});
		Plan.Place({0, 1, 2}, Owned(Wall, WallOwner), {FVector2D(100, 100), FVector2D(100, 200)});
		Plan.Region(Left, Rectangle(0, 0, 100, 300), Heading(90), DeckProducts(Topping));
		Plan.Region(Right, Rectangle(100, 0, 200, 300), Heading(90), DeckProducts(Topping));
		Plan.Run();
		for (int32 Level = 0; Level < 3; ++Level)
		{
			const std::vector<FBFProductInstance*> Made = Splines(Plan, Level);
			ASSERT_EQ(Made.size(), Case.Pieces.size()) << "level " << Level;
			for (std::size_t Index = 0; Index < Made.size(); ++Index)
			{
				const std::vector<FVector>& Ends = Made[Index]->GetLogicalPositions();
				ASSERT_EQ(Ends.size(), 2u);
				EXPECT_TRUE(Ends[0].Equals(FVector(100, Case.Pieces[Index].first, 0), 1e-6)) << Ends[0].ToString();
				EXPECT_TRUE(Ends[1].Equals(FVector(100, Case.Pieces[Index].second, 0), 1e-6)) << Ends[1].ToString();
				// Z stays 0 on all three levels, so the positions cannot show which storey a piece
				// belongs to; the level id has to.
				EXPECT_EQ(Made[Index]->LevelId, Plan.Working().LevelIds[static_cast<std::size_t>(Level)]) << "finalised on its own level";
			}
		}
	}
}

TEST(DeckPanelProducts, AZeroLengthEdgeMakesNoDecision)
{
	FDeckPlan Plan(1);
	std::vector<FVector2D> Repeated = Rectangle(0, 0, 100, 300);
	// Points 1 and 2 of the ring are now equal, which gives an edge without length or direction.
	// Inserting an element of the vector into itself is allowed for a single value, even when the
	// storage moves.
	Repeated.insert(Repeated.begin() + 2, Repeated[1]);
	Plan.Region(Left, Repeated, Heading(90), DeckProducts(Topping));
	Plan.Region(Right, Rectangle(100, 0, 200, 300), Heading(90), DeckProducts(Topping));
	Plan.Run();
	// The one spline is that of the real shared edge at x = 100: the repeated corner neither adds
	// a decision nor keeps the later edges from being searched.
	EXPECT_EQ(Splines(Plan).size(), 1u);
}

TEST(DeckPanelProducts, TheLinearCallbackMakesOneInstancePerLevelAndTheRegionMapsAreReset)
{
	FDeckPlan Plan(2);
	// Without connector precursors no spline can arise, so whatever lands in the linear lists
	// comes from the callback below.
	Plan.Region(Left, Rectangle(0, 0, 100, 300), Heading(90), {Precursor(StructuralTopping, Topping), Precursor(NonStructuralTopping, OtherTopping)});
	// Leftover content on the second level: three lists with a null entry each. The run must
	// replace it, not append to it, for the check at the end to find two empty lists.
	Plan.Block(1).DeckPanelInstancesByRegion.Add(Id(Left), {{nullptr}, {nullptr}, {nullptr}});
	// The function given to Run acts in the panelizer's place: it receives the regions and
	// callbacks and reports products itself.
	Plan.Run([](const FBFDeckPanelizerRun& Run)
		{
			const FBFDeckRegionSnapshot& Region = Run.Regions.front();
			Run.Callbacks.OnLinearProduct(FVector2D(0, 0), FVector2D(0, 3), *FBFDeckPanelProductsStage::FindDeckRegionPrecursor(Region, StructuralTopping), Region);
			// Start and end coincide, so no forward vector can be formed from them.
			Run.Callbacks.OnLinearProduct(FVector2D(5, 5), FVector2D(5, 5), *FBFDeckPanelProductsStage::FindDeckRegionPrecursor(Region, StructuralTopping), Region);
		});
	for (int32 Level = 0; Level < 2; ++Level)
	{
		const std::vector<FBFProductInstance*>& Linear = Plan.Block(Level).DeckLinearInstancesByRegion.FindChecked(Id(Left));
		ASSERT_EQ(Linear.size(), 1u) << "the zero-length one is dropped";
		// The product is 3 units long, yet its forward vector has length 1.
		EXPECT_EQ(Linear[0]->ForwardVector, FVector(0, 1, 0));
		EXPECT_EQ(Linear[0]->OwnerId, Id(Left));
		EXPECT_EQ(Plan.Block(Level).DeckPanelInstancesByRegion.FindChecked(Id(Left)), (std::vector<std::vector<FBFProductInstance*>>(2)));
	}
}

// The level groups run as parallel tasks that report into the run's one error list; every report
// of every task arrives, each once.
TEST(DeckPanelProducts, ReportsFromSeveralGroupTasksAtOnceAllArrive)
{
	constexpr int32 NumLevels = 12;
	constexpr int32 PanelsPerGroup = 40;
	std::vector<std::vector<int32>> Groups;
	for (int32 Level = 0; Level < NumLevels; ++Level)
	{
		// Each level forms a group of its own, which gives twelve tasks instead of one.
		Groups.push_back({Level});
	}
	FDeckPlan Plan(NumLevels, Groups);
	Plan.Data->Errors.SourceKind = 1;
	Plan.Data->Errors.OwnerKey = FBFDataObjectKey(Id(1));
	Plan.Variant(Topping, 0.0f, 0.0f, 15.0f);
	Plan.Region(Left, Rectangle(0, 0, 100, 300), Heading(90), DeckProducts(Topping));
	// This function may run on several tasks at the same time, so it writes only to its own
	// locals. The constant PanelsPerGroup can be read without being captured.
	Plan.Run([](const FBFDeckPanelizerRun& Run)
		{
			const FBFDeckRegionSnapshot& Region = Run.Regions.front();
			const FBFStructuralProductPrecursor Made = *FBFDeckPanelProductsStage::FindDeckRegionPrecursor(Region, StructuralTopping);
			for (int32 Panel = 0; Panel < PanelsPerGroup; ++Panel)
			{
				FBFStructuralProductPrecursor Numbered = Made;
				// The numbers 1 to 40 tell the panels of one group apart, so that each report can
				// name an instance of its own.
				Numbered.PrecursorIndex = Panel + 1;
				const std::vector<FVector2D> Ring = Rectangle(0, Panel, 100, Panel + 1);
				// Passing false for bValid is what makes each panel report an error; a valid one
				// would not serve this test.
				Run.Callbacks.OnPanelWithOutline(Ring, Ring, /*bValid=*/false, Numbered, Region.Assembly, {}, nullptr, Region.DeckRegionId, 0);
			}
		});
	const std::vector<int32> Codes = Plan.ErrorCodes();
	// 12 levels times 40 panels makes 480 entries of code 14. The round brackets matter: with
	// braces this would be a list of the two numbers 480 and 14.
	EXPECT_EQ(Codes, std::vector<int32>(NumLevels * PanelsPerGroup, 14));
	// The count of codes alone would still be right if one report were lost and another arrived
	// twice. Collecting the instance ids in a set exposes that, since a repeated id adds nothing.
	std::set<FGuid> Reported;
	for (const auto& Entry : Plan.Data->Errors.Errors)
	{
		for (const FBFPipelineError& Error : Entry.Value)
		{
			ASSERT_EQ(Error.RelatedInstances.size(), 1u);
			Reported.insert(Error.RelatedInstances[0].InstanceId);
		}
	}
	EXPECT_EQ(Reported.size(), static_cast<std::size_t>(NumLevels * PanelsPerGroup));
}
