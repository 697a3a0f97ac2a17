/*
 * Runs the deck panelizer on small hand-made decks and compares the panels, connectors and other
 * products it hands out with positions worked out by hand. The fixture holds the product pool, the
 * support instances and the regions; a test fills these first, then Run builds the support index,
 * panelizes and records what arrives through the callbacks. Further tests call the strip division
 * and the support index directly. The recordings compare by value, which lets one test hold
 * sequential and parallel runs against each other.
 */
#include "Source/Brackenfold/Data/Structures/BFProductInstancePool.h"
#include "Source/Brackenfold/Frameworks/PanelizationSolver/BFDeckPanelizer.h"
#include "tests/Source/Brackenfold/Analysis/AnalysisTestSupport.h"
#include "tests/Source/Brackenfold/Analysis/PanelizerTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace PanelizerTest;

namespace
{
const FGuid PanelProduct(1u, 0u, 0u, 1u);
const FGuid PanelVariantId(1u, 0u, 0u, 2u);
const FGuid ToppingProduct(1u, 0u, 0u, 3u);
const FGuid SplineProduct(1u, 0u, 0u, 4u);
const FGuid RegionKey(7u, 7u, 7u, 7u);

struct FRecordedPanel
{
	std::vector<FVector2D> Outline;
	std::vector<FVector2D> InsetOutline;
	bool bSupported = false;
	int32 PrecursorIndex = 0;
	std::vector<const FBFProductInstance*> Supports;
	// Coordinates are compared exactly and supports by address, so two recordings match only if
	// they were made from the same instances.
	bool operator==(const FRecordedPanel&) const = default;
};

struct FRecordedConnector
{
	FVector2D Start;
	FVector2D End;
	EBFStructuralRole Role = EBFStructuralRole::Undefined;
	int32 Number = 0;
	bool operator==(const FRecordedConnector&) const = default;
};

FBFStructuralProductPrecursor Precursor(EBFStructuralRole Role, const FGuid& Product, const FGuid& Variant = FGuid())
{
	FBFStructuralProductPrecursor Result;
	Result.Role = Role;
	Result.ProductId = Product;
	Result.DefaultVariant = Variant;
	return Result;
}

// One key plan's decks: the regions, a library with a panel product, and the instances below.
class DeckPanelizer : public ::testing::Test
{
protected:
	// Just the panel product is marked as panelized. SplineProduct stays out of the pool, and the
	// connector tests still expect its connectors to be handed out.
	DeckPanelizer()
	{
		FBFProduct Panel;
		Panel.ProductId = PanelProduct;
		Panel.bIsPanelized = true;
		Pool.Products.Add(PanelProduct, Panel);
		FBFProduct Topping;
		Topping.ProductId = ToppingProduct;
		Pool.Products.Add(ToppingProduct, Topping);
		SetVariant(240.0, 400.0, 2.0f);
	}

	void SetVariant(double Width, double Length, float EdgeGap)
	{
		FBFProductVariant Variant = PanelVariant(Width, Length, EdgeGap);
		Variant.VariantId = PanelVariantId;
		// The id is the same for each call, so a later call replaces the variant set in the
		// constructor. It has to come before Run to take effect.
		Pool.Variants.Add(PanelVariantId, Variant);
	}

	// A beam, a wall or a column with its logical and physical positions.
	const FBFProductInstance* AddInstance(EBFStructuralRole Role, std::vector<FVector2D> Points, EBFFramingType Framing = EBFFramingType::Undefined, bool bGravity = false)
	{
		FBFProductInstance Instance;
		// The last part of the id is the instance count plus one, so instances get different ids
		// in the order they are added.
		Instance.InstanceId = FGuid(9u, 9u, 9u, static_cast<uint32>(Instances.GetOrderedStructIds().size() + 1));
		Instance.Role = Role;
		Instance.FramingType = Framing;
		Instance.bIsGravityStructure = bGravity;
		std::vector<FVector> Positions;
		for (const FVector2D& Point : Points)
		{
			Positions.emplace_back(Point.X, Point.Y, 0.0);
		}
		Instance.SetLogicalPositions(Positions);
		Instance.PhysicalPositions = Positions;
		Instances.Add(Instance);
		// Tests keep this pointer while adding more instances and later compare it with the
		// recorded supports, so the pool must not move its instances.
		return Instances.Get(Instance.InstanceId);
	}

	// The beam lies along X at a fixed Y, which is across the default panel direction (0, 1).
	const FBFProductInstance* AddBeam(double Y, double FromX, double ToX)
	{
		return AddInstance(EBFStructuralRole::PrimaryBeam, {FVector2D(FromX, Y), FVector2D(ToX, Y)});
	}

	// The first loop is the outline and further loops are holes. All regions get the same
	// RegionKey, which the panel callback checks.
	void AddRegion(std::vector<std::vector<FVector2D>> Loops, std::vector<FBFStructuralProductPrecursor> Products, FVector2D Direction = FVector2D(0.0, 1.0))
	{
		FBFPanelizerRegionRecord Record;
		Record.RegionId = RegionKey;
		Record.Loops = std::move(Loops);
		Record.PanelizationDirection = Direction;
		Record.Assembly.Products = std::move(Products);
		Regions.push_back(std::move(Record));
	}

	static std::vector<FBFStructuralProductPrecursor> PanelOnly()
	{
		return {Precursor(EBFStructuralRole::Undefined, PanelProduct, PanelVariantId)};
	}

	void Run()
	{
		// The recordings are emptied so that Run can be called repeatedly. Regions and Instances
		// stay, so a test that wants another deck must clear Regions itself.
		Panels.clear();
		Connectors.clear();
		Others.clear();
		FBFPanelizationSupportIndex Supports;
		Supports.Build(Instances);
		FBFDeckPanelizerInput Input{Regions, Pool, Supports,
			[this](const std::vector<FVector2D>& Outline, const std::vector<FVector2D>& Inset, bool bSupported, const FBFStructuralProductPrecursor& Panel,
				const FBFProductAssembly&, const FBFDeckPanelizerInput::FInstances& Supporting, const FVector2D&, const FGuid& Region, int32) {
				EXPECT_EQ(Region, RegionKey);
				Panels.push_back({Outline, Inset, bSupported, Panel.PrecursorIndex, Supporting});
			},
			[this](const FVector2D& Start, const FVector2D& End, const FBFStructuralProductPrecursor& Connector, const FGuid&) {
				Connectors.push_back({Start, End, Connector.Role, Connector.PrecursorIndex});
			},
			[this](const FBFStructuralProductPrecursor& Other, const FBFProductAssembly&, const FBFDeckPanelizerInput::FInstances& Supporting, const FVector2D&,
				const FBFDeckPanelizerInput::FLoops&, const FBFPanelizerRegionRecord&, int32 Index) {
				// The index passed separately must agree with the one stored in the precursor.
				EXPECT_EQ(Other.PrecursorIndex, Index);
				Others.push_back(Supporting);
			}};
		Panelizer = std::make_unique<FBFDeckPanelizer>(Input);
		Panelizer->Panelize();
		// The shared pointers keep the regions alive for the tests after the panelizer is gone. It
		// is released here, before the local index and input it was built from go out of scope.
		LastRegions = Panelizer->GetRegions();
		Panelizer.reset();
	}

	FBFProductAndVariantPool Pool;
	FBFProductInstancePool Instances;
	std::vector<FBFPanelizerRegionRecord> Regions;
	std::unique_ptr<FBFDeckPanelizer> Panelizer;
	std::vector<std::shared_ptr<FBFPanelizationRegion>> LastRegions;
	std::vector<FRecordedPanel> Panels;
	std::vector<FRecordedConnector> Connectors;
	std::vector<FBFDeckPanelizerInput::FInstances> Others;
};

void ExpectRing(const std::vector<FVector2D>& Actual, const std::vector<FVector2D>& Expected)
{
	// A failed ASSERT leaves just this helper; the calling test goes on with its next line.
	ASSERT_EQ(Actual.size(), Expected.size());
	// The same corners, from whichever corner the ring starts, in either winding.
	for (const FVector2D& Corner : Expected)
	{
		EXPECT_TRUE(std::any_of(Actual.begin(), Actual.end(), [&](const FVector2D& Point) { return (Point - Corner).Size() < 1e-6; }))
			<< Corner.X << "," << Corner.Y;
	}
}

TEST(PanelizationStrips, ARemainderIsSharedOverTwoStrips)
{
	struct FCase
	{
		double Lanes;
		std::vector<float> Widths;
		std::vector<int32> Kinds;
	};
	// Widths are in lanes of 240. In 3.3 lanes the last 1.3 are split into 0.5 and 0.8, so no
	// strip is only 0.3 wide, while in 3.7 lanes the 0.7 stays whole as the second strip. A box of
	// 0.4 lanes still gets a strip of 0.5, which runs from 100 to 220 although the box ends at
	// 196.
	const std::vector<FCase> Cases{
		{3.0, {1.0f, 1.0f, 1.0f}, {0, 0, 0}},
		{3.3, {1.0f, 0.5f, 0.8f, 1.0f}, {0, 1, 3, 0}},
		{3.7, {1.0f, 0.7f, 1.0f, 1.0f}, {0, 2, 0, 0}},
		{0.4, {0.5f}, {1}},
	};
	for (const FCase& Case : Cases)
	{
		const std::vector<FBFPanelizationRegion::FStrip> Strips = FBFPanelizationRegion::MakeStrips(FBox2D(FVector2D(100.0, 0.0), FVector2D(100.0 + Case.Lanes * 240.0, 50.0)), 240.0f);
		ASSERT_EQ(Strips.size(), Case.Widths.size()) << Case.Lanes;
		float Previous = 100.0f;
		for (std::size_t Index = 0; Index < Strips.size(); ++Index)
		{
			// The strips must join without gaps: each starts where the one before ended, and the
			// first starts at the box's left edge, 100.
			EXPECT_FLOAT_EQ(Strips[Index].Start, Previous);
			EXPECT_NEAR((Strips[Index].End - Strips[Index].Start) / 240.0f, Case.Widths[Index], 1e-4f) << Case.Lanes << " strip " << Index;
			EXPECT_EQ(Strips[Index].Kind, Case.Kinds[Index]) << Case.Lanes << " strip " << Index;
			Previous = Strips[Index].End;
		}
	}
}

TEST_F(DeckPanelizer, ARectangleOverTwoBeamsInTwoLanes)
{
	const FBFProductInstance* Low = AddBeam(300.0, -50.0, 530.0);
	const FBFProductInstance* High = AddBeam(600.0, -50.0, 530.0);
	AddRegion({Rectangle(0.0, 0.0, 480.0, 1000.0)}, PanelOnly());
	Run();

	// The width of 480 makes two lanes of 240, and the beams at 300 and 600 cut each lane into
	// three panels.
	ASSERT_EQ(Panels.size(), 6u);
	// The index is lane * 4096 plus the panel's number from 1, so the second lane starts at 4097.
	// The panel precursor is at index 0 and adds nothing.
	const std::vector<int32> Ids{1, 2, 3, 4097, 4098, 4099};
	for (std::size_t Index = 0; Index < Panels.size(); ++Index)
	{
		const double X0 = Index < 3 ? 0.0 : 240.0;
		const double Y0 = std::vector<double>{0.0, 300.0, 600.0}[Index % 3];
		const double Y1 = std::vector<double>{300.0, 600.0, 1000.0}[Index % 3];
		const FRecordedPanel& Panel = Panels[Index];
		EXPECT_EQ(Panel.PrecursorIndex, Ids[Index]);
		ExpectRing(Panel.Outline, Rectangle(X0, Y0, X0 + 240.0, Y1));
		// Only the middle panel, from 300 to 600, has a beam under both ends. The outer ones end
		// at the deck's edge, where no beam lies.
		const bool bSupported = Index % 3 == 1;
		EXPECT_EQ(Panel.bSupported, bSupported);
		if (bSupported)
		{
			// The edge gap of 2 moves each corner along its bisector.
			const double Gap = std::sqrt(2.0);
			// A corner that moves 2 along its 45 degree bisector moves 2 / sqrt(2) = sqrt(2),
			// about 1.414, in X and in Y.
			ExpectRing(Panel.InsetOutline, Rectangle(X0 + Gap, Y0 + Gap, X0 + 240.0 - Gap, Y1 - Gap));
			EXPECT_EQ(Panel.Supports, (std::vector<const FBFProductInstance*>{Low, High}));
		}
		else
		{
			// An unsupported panel gets no edge gap, so both outlines are the same.
			ExpectRing(Panel.InsetOutline, Panel.Outline);
			EXPECT_TRUE(Panel.Supports.empty());
		}
	}
	// Without connector precursors no connector is handed out.
	EXPECT_TRUE(Connectors.empty());
}

TEST_F(DeckPanelizer, APanelPrecursorIndexCarriesTheLaneAndPanelAndWrapsPast32Bits)
{
	FRecordedReports Reports;
	// With a length of 200 and no beam inside the deck, each lane of 1000 takes five panels; 720 /
	// 240 gives three lanes, so 15 panels.
	SetVariant(240.0, 200.0, 0.0f);
	AddBeam(-500.0, -50.0, 800.0);
	const FBFProductInstance* OnTheEdge = AddBeam(1000.0, -50.0, 800.0);
	AddRegion({Rectangle(0.0, 0.0, 720.0, 1000.0)},
		{Precursor(EBFStructuralRole::BeamToColumnConnector, ToppingProduct), Precursor(EBFStructuralRole::StructuralTopping, ToppingProduct),
			Precursor(EBFStructuralRole::NonStructuralTopping, ToppingProduct), Precursor(EBFStructuralRole::Undefined, PanelProduct, PanelVariantId)});
	Run();
	ASSERT_EQ(Panels.size(), 15u);
	// The fifth panel of the third lane (index 2).
	EXPECT_EQ(Panels[14].PrecursorIndex, 3 * 16777216 + 2 * 4096 + 5);
	EXPECT_EQ(Reports.Num(), 0);
	// The joint connector is skipped; both toppings go out as other products, the structural one
	// with the instances under the deck: the beam on its edge, not the one 500 beyond it.
	ASSERT_EQ(Others.size(), 2u);
	EXPECT_EQ(Others[0], (std::vector<const FBFProductInstance*>{OnTheEdge}));
	EXPECT_TRUE(Others[1].empty());

	// From precursor index 128 on the index leaves 32 bits: it wraps and is reported.
	std::vector<FBFStructuralProductPrecursor> Many(128, Precursor(EBFStructuralRole::BeamToBeamConnector, ToppingProduct));
	// The panel precursor now stands at index 128, behind 128 connectors that are skipped without
	// a report.
	Many.push_back(Precursor(EBFStructuralRole::Undefined, PanelProduct, PanelVariantId));
	Regions.clear();
	AddRegion({Rectangle(0.0, 0.0, 240.0, 200.0)}, Many);
	Run();
	ASSERT_EQ(Panels.size(), 1u);
	// 128 * 16777216 is 2147483648, one more than the largest int32. With the panel's 1 added, the
	// cast through uint32 gives -2147483647. At index 127 the sum would still fit.
	EXPECT_EQ(Panels[0].PrecursorIndex, static_cast<int32>(static_cast<uint32>(128u * 16777216u + 1u)));
	EXPECT_EQ(Reports.Num(), 1);
}

TEST_F(DeckPanelizer, PrecursorsWithoutProductOrVariantAreSkippedWithAReport)
{
	FRecordedReports Reports;
	const FGuid Unknown(5u, 5u, 5u, 5u);
	// The first precursor names an unknown product, the second a known panel with an unknown
	// variant. Each gives one report, and without a usable panel no region is built.
	AddRegion({Rectangle(0.0, 0.0, 240.0, 400.0)}, {Precursor(EBFStructuralRole::StructuralTopping, Unknown), Precursor(EBFStructuralRole::Undefined, PanelProduct, Unknown)});
	Run();
	EXPECT_TRUE(Panels.empty());
	EXPECT_TRUE(Others.empty());
	EXPECT_TRUE(LastRegions.empty());
	EXPECT_EQ(Reports.Num(), 2);
}

TEST_F(DeckPanelizer, CloseColumnsAcrossTheDirectionMakeOneColumnLine)
{
	// These two stand 200 apart at the same Y, within the limit of 240 + 1, so they form the
	// expected line.
	AddInstance(EBFStructuralRole::Column, {FVector2D(100.0, 500.0)});
	AddInstance(EBFStructuralRole::Column, {FVector2D(300.0, 500.0)});
	// Lined up along the direction: no line.
	AddInstance(EBFStructuralRole::Column, {FVector2D(700.0, 100.0)});
	AddInstance(EBFStructuralRole::Column, {FVector2D(700.0, 300.0)});
	// Across, but farther apart than the lane width and 1.
	AddInstance(EBFStructuralRole::Column, {FVector2D(100.0, 900.0)});
	// 342 - 100 = 242, just over the limit of 241.
	AddInstance(EBFStructuralRole::Column, {FVector2D(342.0, 900.0)});
	AddRegion({Rectangle(0.0, 0.0, 960.0, 1000.0)}, PanelOnly());
	Run();
	ASSERT_EQ(LastRegions.size(), 1u);
	const auto& ColumnLines = LastRegions[0]->Supports.FurtherStations;
	ASSERT_EQ(ColumnLines.size(), 1u);
	EXPECT_EQ(ColumnLines[0]->Kind, FBFPanelizationStation::ColumnLineKind);
	EXPECT_TRUE(ColumnLines[0]->bBearing);
	EXPECT_EQ(ColumnLines[0]->Instances.size(), 2u);
	// Both ends must lie at 500, which shows that the line comes from the first pair and not from
	// the one at 900.
	for (const FVector2D& End : ColumnLines[0]->Points)
	{
		EXPECT_EQ(End.Y, 500.0);
	}
}

TEST_F(DeckPanelizer, WallsCountWhenTheyCarryOrStopPanels)
{
	AddInstance(EBFStructuralRole::StructuralWall, {FVector2D(0.0, 100.0), FVector2D(500.0, 100.0)});
	AddInstance(EBFStructuralRole::StructuralWall, {FVector2D(0.0, 200.0), FVector2D(500.0, 200.0)}, EBFFramingType::Undefined, /*bGravity=*/true);
	AddInstance(EBFStructuralRole::StructuralWall, {FVector2D(0.0, 300.0), FVector2D(500.0, 300.0)}, EBFFramingType::Continuous);
	AddInstance(EBFStructuralRole::Column, {FVector2D(50.0, 50.0)});
	FBFPanelizationSupportIndex Supports;
	Supports.Build(Instances);
	// Three walls give two stations: the plain wall at 100 is left out, the gravity wall bears
	// panels, and the continuous one stops them without bearing.
	ASSERT_EQ(Supports.LineStations.size(), 2u);
	EXPECT_TRUE(Supports.LineStations[0]->bBearing);
	EXPECT_FALSE(Supports.LineStations[0]->bContinuous);
	EXPECT_FALSE(Supports.LineStations[1]->bBearing);
	EXPECT_TRUE(Supports.LineStations[1]->bContinuous);
	ASSERT_EQ(Supports.PointSupports.size(), 1u);
	EXPECT_EQ(Supports.PointSupports[0].Position, FVector2D(50.0, 50.0));
	// The lower Y comes from the column at 50, so point supports widen the bounds as well as walls
	// do.
	EXPECT_EQ(Supports.Bounds.Min, FVector2D(0.0, 50.0));
	EXPECT_EQ(Supports.Bounds.Max, FVector2D(500.0, 300.0));
}

TEST_F(DeckPanelizer, CutLinesAcrossAHoleComeBackInPiecesAndConnectorsCountSeparately)
{
	SetVariant(240.0, 200.0, 0.0f);
	for (double Y : {300.0, 450.0, 600.0})
	{
		AddBeam(Y, -50.0, 530.0);
	}
	// The hole spans X 100 to 140 and Y 400 to 500. It lies inside the first lane, across the beam
	// line at 450.
	AddRegion({Rectangle(0.0, 0.0, 480.0, 1000.0), Rectangle(100.0, 400.0, 140.0, 500.0)},
		{Precursor(EBFStructuralRole::PanelSplineMinorAxisConnector, SplineProduct), Precursor(EBFStructuralRole::PanelSplineMajorAxisConnector, SplineProduct),
			Precursor(EBFStructuralRole::Undefined, PanelProduct, PanelVariantId)});
	Run();

	std::vector<FRecordedConnector> Minor;
	std::vector<FRecordedConnector> Major;
	for (const FRecordedConnector& Connector : Connectors)
	{
		(Connector.Role == EBFStructuralRole::PanelSplineMinorAxisConnector ? Minor : Major).push_back(Connector);
	}
	// Every minor connector comes before every major one.
	ASSERT_EQ(Connectors.size(), Minor.size() + Major.size());
	EXPECT_EQ(Connectors.back().Role, EBFStructuralRole::PanelSplineMajorAxisConnector);
	// Seven fits three beam lines in each of two lanes, with one of them split by the hole: 4 + 3.
	ASSERT_EQ(Minor.size(), 7u);
	for (std::size_t Index = 0; Index < Minor.size(); ++Index)
	{
		EXPECT_EQ(Minor[Index].Number, static_cast<int32>(Index) + 1);
	}
	// The first lane's line at 450 is cut by the hole: two pieces, left one first.
	EXPECT_NEAR(Minor[1].Start.Y, 450.0, 1e-6);
	EXPECT_NEAR(Minor[2].Start.Y, 450.0, 1e-6);
	EXPECT_NEAR(std::max(Minor[1].Start.X, Minor[1].End.X), 100.0, 1e-4);
	EXPECT_NEAR(std::min(Minor[2].Start.X, Minor[2].End.X), 140.0, 1e-4);
	// One seam between the two lanes.
	ASSERT_EQ(Major.size(), 1u);
	// The seam starts again at 1 although seven minor connectors came before it, so the two kinds
	// are numbered separately.
	EXPECT_EQ(Major[0].Number, 1);
	EXPECT_NEAR(Major[0].Start.X, 240.0, 1e-6);
	EXPECT_NEAR(Major[0].End.X, 240.0, 1e-6);
}

TEST_F(DeckPanelizer, TheSameResultsInSequenceAndInParallelAndTurnedBack)
{
	FScopedConsoleValue Strategy("bf.Structural.Panelizer.LengthStrategy", "2");
	for (double Y : {130.0, 420.0, 560.0, 610.0, 880.0, 1200.0})
	{
		AddBeam(Y, -100.0, 1300.0);
	}
	AddInstance(EBFStructuralRole::Column, {FVector2D(500.0, 300.0)});
	AddInstance(EBFStructuralRole::Column, {FVector2D(700.0, 300.0)});
	// Three equal regions give the parallel loops several regions to work on, so a result that
	// depends on finishing order can show.
	for (int32 Copy = 0; Copy < 3; ++Copy)
	{
		AddRegion({Rectangle(0.0, 0.0, 1200.0, 1400.0), Rectangle(300.0, 500.0, 420.0, 900.0)},
			{Precursor(EBFStructuralRole::PanelSplineMinorAxisConnector, SplineProduct), Precursor(EBFStructuralRole::PanelSplineMajorAxisConnector, SplineProduct),
				Precursor(EBFStructuralRole::Undefined, PanelProduct, PanelVariantId)});
	}
	const auto RunWith = [&](const char* Sequential) {
		FScopedConsoleValue Value("bf.Debug.RunParallelForInSequence", Sequential);
		Run();
		// The pair holds copies, which is needed because the next Run clears both vectors.
		return std::make_pair(Panels, Connectors);
	};
	const auto Sequential = RunWith("1");
	// Two empty results would compare equal and prove nothing, so the reference must hold panels
	// and connectors.
	ASSERT_FALSE(Sequential.first.empty());
	ASSERT_FALSE(Sequential.second.empty());
	EXPECT_EQ(RunWith("0"), Sequential);
	// The parallel run is repeated because an order that depends on thread timing may come out
	// right once by chance.
	EXPECT_EQ(RunWith("0"), Sequential);

	// A region turned a quarter turn comes back in plan coordinates: every panel lies in the outline.
	Regions.clear();
	// The sides differ, 1400 by 1200, so panels left in turned coordinates could reach past 1200
	// in Y or below zero and fail the limits below.
	AddRegion({Rectangle(0.0, 0.0, 1400.0, 1200.0)}, PanelOnly(), FVector2D(1.0, 0.0));
	Run();
	ASSERT_FALSE(Panels.empty());
	for (const FRecordedPanel& Panel : Panels)
	{
		for (const FVector2D& Point : Panel.Outline)
		{
			EXPECT_GE(Point.X, -1e-6);
			EXPECT_LE(Point.X, 1400.0 + 1e-6);
			EXPECT_GE(Point.Y, -1e-6);
			EXPECT_LE(Point.Y, 1200.0 + 1e-6);
		}
	}
}

TEST_F(DeckPanelizer, StrategyMinusOneLaysNothing)
{
	// The deck and its products are the ones that give panels in the two-lane test, so an empty
	// result comes from this setting and not from unusable input.
	FScopedConsoleValue Strategy("bf.Structural.Panelizer.LengthStrategy", "-1");
	AddBeam(300.0, -50.0, 530.0);
	AddRegion({Rectangle(0.0, 0.0, 480.0, 1000.0)}, PanelOnly());
	Run();
	EXPECT_TRUE(Panels.empty());
}
}
