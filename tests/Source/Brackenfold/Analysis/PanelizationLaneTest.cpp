/*
 * Lays panels in a single lane and checks where they start and end, what supports them and how
 * they are numbered. Most tests go through LayLane, which sets the sides and the loop, hands the
 * stations to Prepare and then calls PanelizeWithRetries; the results are read from the lane's
 * cuts, panels, joint lines and blocked flag. The lane runs along Y, so panel lengths are Y
 * extents and a crossing beam has one constant Y. The last two tests build the lane by hand, to
 * reach a lane without a start cut and the numbering in AddPanel.
 */
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/PanelizationSolver/BFPanelizationLane.h"
#include "tests/Source/Brackenfold/Analysis/AnalysisTestSupport.h"
#include "tests/Source/Brackenfold/Analysis/PanelizerTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

using namespace PanelizerTest;

namespace
{
// A lane 240 wide and 1000 long, laid with the given stations.
FBFPanelizationLane LayLane(const std::vector<FBFPanelizationStation>& Stations, const FBFProductVariant& Variant)
{
	FBFPanelizationLane Lane;
	Lane.Start = 0.0f;
	Lane.End = 240.0f;
	Lane.Loops = {Rectangle(0.0, 0.0, 240.0, 1000.0)};
	Lane.Prepare(Stations);
	Lane.PanelizeWithRetries(Variant);
	return Lane;
}

// The panel's extent along the lane.
std::pair<double, double> Span(const FBFPanelizationPanel& Panel)
{
	// Both limits start at the opposite extreme, so the first point replaces them. An empty
	// outline would come back with low above high.
	double Low = std::numeric_limits<double>::max();
	double High = std::numeric_limits<double>::lowest();
	for (const FVector2D& Point : Panel.Outline)
	{
		Low = std::min(Low, Point.Y);
		High = std::max(High, Point.Y);
	}
	return {Low, High};
}

void ExpectSpan(const FBFPanelizationPanel& Panel, double Low, double High)
{
	const auto [ActualLow, ActualHigh] = Span(Panel);
	EXPECT_NEAR(ActualLow, Low, 1e-6);
	EXPECT_NEAR(ActualHigh, High, 1e-6);
}

FBFPanelizationStation Beam(double Y, const FBFProductInstance* Instance)
{
	// The line overhangs the lane by 50 on each side, from x = -50 to x = 290, so it crosses both
	// sides at 0 and 240.
	return Station(FVector2D(-50.0, Y), FVector2D(290.0, Y), Instance);
}

TEST(PanelizationLane, WithoutBearingSupportsOnlyFillerPanelsOfAtMostOneLength)
{
	const FBFPanelizationLane Lane = LayLane({}, PanelVariant(240.0, 300.0, 2.0f));
	ASSERT_EQ(Lane.Cuts.size(), 2u);
	EXPECT_EQ(Lane.Cuts.front().Kind, FBFPanelizationStation::LaneEndKind);
	// 1000 / 300 is just over 3, so four is the fewest panels that can cover the lane. How the
	// length is shared among them is left open; only the limit of 300 and the sum are fixed.
	ASSERT_EQ(Lane.Panels.size(), 4u);
	double Covered = 0.0;
	for (std::size_t Index = 0; Index < Lane.Panels.size(); ++Index)
	{
		const FBFPanelizationPanel& Panel = Lane.Panels[Index];
		const auto [Low, High] = Span(Panel);
		EXPECT_LE(High - Low, 300.0 + 1e-6);
		Covered += High - Low;
		EXPECT_FALSE(Panel.bSupported);
		EXPECT_TRUE(Panel.SupportingInstances.empty());
		// Filler panels keep their full outline, although the variant has an edge gap of 2.
		EXPECT_EQ(Panel.InsetOutline, Panel.Outline);
		EXPECT_EQ(Panel.Id, static_cast<int32>(Index) + 1);
	}
	EXPECT_NEAR(Covered, 1000.0, 1e-6);
}

TEST(PanelizationLane, PanelsBetweenTwoBeamsAreSupportedAndTheRestIsFilled)
{
	FBFProductInstance First;
	FBFProductInstance Second;
	// The beams are handed over in descending order, yet the panels and the supporting instances
	// below are expected in ascending Y.
	const FBFPanelizationLane Lane = LayLane({Beam(600.0, &Second), Beam(300.0, &First)}, PanelVariant(240.0, 400.0, 2.0f));
	ASSERT_EQ(Lane.Panels.size(), 3u);
	const std::vector<std::pair<double, double>> Spans{{0.0, 300.0}, {300.0, 600.0}, {600.0, 1000.0}};
	for (std::size_t Index = 0; Index < Spans.size(); ++Index)
	{
		ExpectSpan(Lane.Panels[Index], Spans[Index].first, Spans[Index].second);
	}
	EXPECT_FALSE(Lane.Panels[0].bSupported);
	EXPECT_TRUE(Lane.Panels[1].bSupported);
	EXPECT_FALSE(Lane.Panels[2].bSupported);
	EXPECT_EQ(Lane.Panels[1].SupportingInstances, (std::vector<const FBFProductInstance*>{&First, &Second}));
	// The supported panel is inset by its edge gap: each corner moves that far along its bisector.
	FBFPanelizationPanel Inset;
	Inset.Outline = Lane.Panels[1].InsetOutline;
	const auto [InsetLow, InsetHigh] = Span(Inset);
	// With a gap of 2 along a 45 degree bisector a corner moves 2 / sqrt(2) = sqrt(2) on each
	// axis, so the inset panel runs from about 301.414 to 598.586.
	EXPECT_NEAR(InsetLow, 300.0 + std::sqrt(2.0), 1e-6);
	EXPECT_NEAR(InsetHigh, 600.0 - std::sqrt(2.0), 1e-6);
	EXPECT_NEAR(Lane.Panels[1].Center.X, 120.0, 1e-6);
	EXPECT_NEAR(Lane.Panels[1].Center.Y, 450.0, 1e-6);
	// A joint line at each beam, the beam's ends moved onto the lane's sides.
	ASSERT_EQ(Lane.JointLines.size(), 2u);
	for (std::size_t Index = 0; Index < 2; ++Index)
	{
		ASSERT_EQ(Lane.JointLines[Index].size(), 2u);
		EXPECT_EQ(Lane.JointLines[Index].front(), FVector2D(0.0, 300.0 * static_cast<double>(Index + 1)));
		EXPECT_EQ(Lane.JointLines[Index].back(), FVector2D(240.0, 300.0 * static_cast<double>(Index + 1)));
	}
}

TEST(PanelizationLane, AContinuousWallAcrossStopsThePanels)
{
	FBFProductInstance Near;
	FBFProductInstance Wall;
	FBFProductInstance Far;
	const FBFProductVariant Long = PanelVariant(240.0, 1000.0, 0.0f);
	const auto Stations = [&](bool bContinuous) {
		return std::vector<FBFPanelizationStation>{Beam(100.0, &Near), Station(FVector2D(-50.0, 500.0), FVector2D(290.0, 500.0), &Wall, bContinuous), Beam(900.0, &Far)};
	};

	// Without the continuous flag the wall is one more support: a single panel runs over all three
	// and reaches 100 past the outer beams to the lane's ends.
	const FBFPanelizationLane Open = LayLane(Stations(false), Long);
	ASSERT_EQ(Open.Panels.size(), 1u);
	ExpectSpan(Open.Panels[0], 0.0, 1000.0);

	const FBFPanelizationLane Stopped = LayLane(Stations(true), Long);
	ASSERT_EQ(Stopped.Panels.size(), 2u);
	ExpectSpan(Stopped.Panels[0], 0.0, 500.0);
	ExpectSpan(Stopped.Panels[1], 500.0, 1000.0);
	// The wall carries the end of one panel and the start of the next, so it is listed for both.
	EXPECT_EQ(Stopped.Panels[0].SupportingInstances, (std::vector<const FBFProductInstance*>{&Near, &Wall}));
	EXPECT_EQ(Stopped.Panels[1].SupportingInstances, (std::vector<const FBFProductInstance*>{&Wall, &Far}));
}

TEST(PanelizationLane, AContinuousWallAlongTheLaneBlocksIt)
{
	FBFProductInstance Beams;
	FBFProductInstance Wall;
	const FBFPanelizationLane Lane = LayLane(
		{Beam(300.0, &Beams), Beam(600.0, &Beams), Station(FVector2D(120.0, -50.0), FVector2D(120.0, 1050.0), &Wall, /*bContinuous=*/true)},
		PanelVariant(240.0, 400.0, 0.0f));
	EXPECT_TRUE(Lane.bBlocked);
	EXPECT_EQ(Lane.Cuts.size(), 2u);
	// none_of is true for an empty range, so the check below means something only when there are
	// panels.
	ASSERT_FALSE(Lane.Panels.empty());
	EXPECT_TRUE(std::none_of(Lane.Panels.begin(), Lane.Panels.end(), [](const FBFPanelizationPanel& Panel) { return Panel.bSupported; }));
}

TEST(PanelizationLane, StrategyFiveActsAsTwoAndRepeatsMinusOneLaysNothing)
{
	FBFProductInstance Instance;
	std::vector<FBFPanelizationStation> Stations;
	for (double Y : {150.0, 350.0, 420.0, 700.0, 860.0})
	{
		Stations.push_back(Beam(Y, &Instance));
	}
	const FBFProductVariant Variant = PanelVariant(240.0, 500.0, 1.0f);
	const auto Lay = [&](const char* Strategy) {
		FScopedConsoleValue Value("bf.Structural.Panelizer.LengthStrategy", Strategy);
		std::vector<std::vector<FVector2D>> Outlines;
		// The range binds to a member of the temporary lane, which keeps the lane alive for the
		// whole loop. The console value stays set until the lambda returns, so it covers the
		// laying.
		for (const FBFPanelizationPanel& Panel : LayLane(Stations, Variant).Panels)
		{
			Outlines.push_back(Panel.Outline);
		}
		return Outlines;
	};
	const auto Random = Lay("2");
	EXPECT_FALSE(Random.empty());
	EXPECT_EQ(Lay("5"), Random);
	// A second run with the same value must repeat the first; otherwise the match between 5 and 2
	// would prove nothing.
	EXPECT_EQ(Lay("2"), Random);
	EXPECT_TRUE(Lay("-1").empty());
}

TEST(PanelizationLane, LoopsWithoutAnEdgeAcrossGiveNoPanels)
{
	// A sliver along the lane: no edge runs across it, so there is no end to start from.
	FBFPanelizationLane Lane;
	Lane.Start = 0.0f;
	Lane.End = 240.0f;
	Lane.Loops = {Rectangle(100.0, 0.0, 100.5, 1000.0)};
	Lane.Prepare({});
	Lane.PanelizeWithRetries(PanelVariant(240.0, 300.0, 0.0f));
	// The index is -1 when no start cut was found. Panelizing then leaves the list empty, and a
	// direct attempt returns false.
	EXPECT_EQ(Lane.StartCutIndex, -1);
	EXPECT_TRUE(Lane.Panels.empty());
	EXPECT_FALSE(Lane.AttemptPanelize(PanelVariant(240.0, 300.0, 0.0f)));
}

TEST(PanelizationLane, PanelIdsCountOnFromTheLaneIndexAndReportPastTheLimits)
{
	FRecordedReports Reports;
	FBFPanelizationLane Lane;
	Lane.LaneIndex = 1;
	Lane.AddPanel(Rectangle(0.0, 0.0, 10.0, 10.0), 0.0f, {}, false);
	Lane.AddPanel(Rectangle(0.0, 10.0, 10.0, 20.0), 0.0f, {}, false);
	// An id is the lane index times 4096 plus the panel's one-based position: 4096 + 1 here, then
	// 4096 + 2.
	EXPECT_EQ(Lane.Panels[0].Id, 4097);
	EXPECT_EQ(Lane.Panels[1].Id, 4098);
	EXPECT_EQ(Reports.Num(), 0);

	Lane.LaneIndex = 4097;
	Lane.AddPanel(Rectangle(0.0, 20.0, 10.0, 30.0), 0.0f, {}, false);
	// The position counts on from the two panels already added: 4097 * 4096 + 3 = 16781315. The
	// panel still gets its id, and one report comes on top.
	EXPECT_EQ(Lane.Panels[2].Id, 3 + 4097 * 4096);
	EXPECT_EQ(Reports.Num(), 1);
}
}
