// The precursors stage of the frames and walls pipelines: per node and per segment, what the frames
// offer the structural products.
#include "PrecursorFigures.h"

#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "tests/Support/RecordedReports.h"

#include <gtest/gtest.h>

using namespace StructureTest;

namespace
{
	// The south bay of the structural corridor: corners 1 to 4.
	const std::vector<FVector2D> SouthBay{{0, 0}, {2000, 0}, {2000, 500}, {0, 500}};

	// X and Y get a tolerance because turning a direction may leave rounding errors; Z must be
	// exactly 0, as the directions lie in the plan.
	void ExpectNear(const FVector& Actual, const FVector& Expected, const char* What)
	{
		EXPECT_NEAR(Actual.X, Expected.X, 1e-12) << What;
		EXPECT_NEAR(Actual.Y, Expected.Y, 1e-12) << What;
		EXPECT_EQ(Actual.Z, 0.0) << What;
	}
}

// Record i runs from node i + 1 to the next node, and the fourth closes the bay from node 4 to
// node 1. Records 0 and 2 are the 2000 long edges, records 1 and 3 the 500 long ones.
TEST(PrecursorMaps, AClosedFourNodeBayFramesEvenEdgesWithItsSecondaryBeamAndTurnsItsColumnsAlongThePrimaryEdges)
{
	FPrecursorPlan Plan;
	Plan.AddPolyline(100, {1, 2, 3, 4}, SouthBay, /*bClosed=*/true, FrameAssembly(), 5);
	Plan.Run();
	const FBFKeyPlanDataBlock& Block = Plan.Block;

	// The key ignores the order of the two nodes, so a segment has one entry whichever way a
	// polyline runs through it.
	const uint32 Keys[4] = {FPrecursorPlan::Key(1, 2), FPrecursorPlan::Key(2, 3), FPrecursorPlan::Key(3, 4), FPrecursorPlan::Key(4, 1)};
	for (int32 Record = 0; Record < 4; ++Record)
	{
		const std::optional<FBFStructuralProductPrecursor>& Beam = Block.BeamPrecursorsBySegment.FindChecked(Keys[Record]);
		ASSERT_TRUE(Beam.has_value()) << Record;
		EXPECT_EQ(Beam->Role, Record % 2 == 0 ? SecondaryBeam : PrimaryBeam) << Record;
		// For beams the index is the record's number in the polyline; for columns, further down,
		// it is the number of the record that starts at the corner.
		EXPECT_EQ(Beam->PrecursorIndex, Record);
		EXPECT_EQ(Block.SegmentPriorities.FindChecked(Keys[Record]), 5);
		EXPECT_EQ(Block.SegmentMemberCounts.FindChecked(Keys[Record]), 4);
		// The entry exists but is empty, because the assembly has no bracing. FindChecked needs
		// the key, so this differs from a segment without an entry.
		EXPECT_FALSE(Block.BracingPrecursorsBySegment.FindChecked(Keys[Record]).has_value());
		EXPECT_TRUE(Block.WallPrecursorsBySegment.FindChecked(Keys[Record]).empty());

		const FGuid Corner = Id(1 + static_cast<uint32>(Record));
		const std::optional<FBFStructuralProductPrecursor>& Column = Block.NodeColumnCandidates.FindChecked(Corner);
		ASSERT_TRUE(Column.has_value());
		EXPECT_EQ(Column->PrecursorIndex, Record);
		EXPECT_EQ(Block.NodeFramePriorities.FindChecked(Corner), 5);
		// The primary edges are the vertical ones, x = 2000 and x = 0.
		EXPECT_EQ(std::abs(Block.NodeColumnDirections.FindChecked(Corner).Y), 1.0) << Record;
	}
	// The order-free key cannot tell where a segment begins, so the start point is stored
	// separately: record 2 begins at node 3.
	EXPECT_EQ(Block.SegmentStartPoints.FindChecked(Keys[2]), FVector2D(2000, 500));
	EXPECT_TRUE(Block.NodeWallPriorities.IsEmpty());
	EXPECT_TRUE(Block.ContinuousColumnNodes.IsEmpty());
	EXPECT_EQ(Block.AssembliesByOwner.NumBays(), 1);
	EXPECT_TRUE(Block.InputSet.Graph.HasVertex(Id(3)));
}

// AddPolyline() also writes a record from the last node back to the first for an open line, so
// three nodes give three records, the last one being 3 to 1. It is no real edge of the line, and
// this test fixes which maps still receive it.
TEST(PrecursorMaps, AnOpenFrameLineGivesItsClosingRecordNoBeamButEverythingElse)
{
	FPrecursorPlan Plan;
	FBFProductAssembly Assembly = FrameAssembly();
	Assembly.Products.push_back(Precursor(Bracing, 4));
	Assembly.Products.push_back(Precursor(Wall, 5));
	Assembly.bIsGravityStructure = true;
	Plan.AddPolyline(100, {1, 2, 3}, {{0, 0}, {400, 0}, {400, 300}}, /*bClosed=*/false, Assembly, 3);
	Plan.Run();
	const FBFKeyPlanDataBlock& Block = Plan.Block;

	for (const uint32 Key : {FPrecursorPlan::Key(1, 2), FPrecursorPlan::Key(2, 3)})
	{
		ASSERT_TRUE(Block.BeamPrecursorsBySegment.FindChecked(Key).has_value());
		EXPECT_EQ(Block.BeamPrecursorsBySegment.FindChecked(Key)->Role, PrimaryBeam) << "a frame line's beams are primary";
		EXPECT_EQ(Block.BracingPrecursorsBySegment.FindChecked(Key)->Role, Bracing);
	}
	const uint32 Closing = FPrecursorPlan::Key(3, 1);
	// The key itself must be missing here, unlike the closed bay's bracing entries, which are
	// present but empty.
	EXPECT_FALSE(Block.BeamPrecursorsBySegment.Contains(Closing));
	EXPECT_FALSE(Block.BracingPrecursorsBySegment.Contains(Closing));
	EXPECT_EQ(Block.SegmentPriorities.FindChecked(Closing), 3);
	EXPECT_TRUE(Block.SegmentAssemblyFlags.FindChecked(Closing).bIsGravityStructure);
	ASSERT_EQ(Block.WallPrecursorsBySegment.FindChecked(Closing).size(), 1u);
	EXPECT_TRUE(Block.NodeColumnCandidates.FindChecked(Id(3)).has_value());
	// The line is a gravity structure with a wall layer, so its nodes also get a wall priority,
	// equal to the line's own 3.
	EXPECT_EQ(Block.NodeWallPriorities.FindChecked(Id(1)), 3);
}

// Even indices give the line's own direction and odd ones its left turn. In C++ -1 % 2 is -1, so a
// bare remainder would not do as an index for negative values; -1 has to land on the same
// direction as 1.
TEST(PrecursorMaps, AFrameLineTakesItsColumnDirectionFromTheOrientationIndexWhicheverWayItWraps)
{
	struct FCase
	{
		int32 OrientationIndex;
		FVector Expected;
	};
	// Along the line (1, 0), then turned left (0, 1); the stored index may be negative.
	const FCase Cases[] = {
		{0, FVector(1, 0, 0)}, {1, FVector(0, 1, 0)}, {2, FVector(1, 0, 0)}, {-1, FVector(0, 1, 0)}, {-4, FVector(1, 0, 0)}};
	for (const FCase& Case : Cases)
	{
		FPrecursorPlan Plan;
		Plan.AddPolyline(100, {1, 2}, {{0, 0}, {500, 0}}, /*bClosed=*/false, FrameAssembly(), 1, Case.OrientationIndex);
		Plan.Run();
		for (const uint32 Node : {1u, 2u})
		{
			ExpectNear(Plan.Block.NodeColumnDirections.FindChecked(Id(Node)), Case.Expected, "orientation");
		}
	}
}

// The only record joins node 1 to itself and has no direction, so the heading has to supply one.
// With the feature off, the node still has an entry, but it holds a zero vector.
TEST(PrecursorMaps, ASingleNodeLineFacesATurnOfItsHeadingOnlyWithSinglePointDrivers)
{
	for (const bool bDrivers : {true, false})
	{
		// The flags have to be in place before the stage runs, and their scope ends with each pass
		// of the loop.
		FBFScopedFeatureFlags Flags(bDrivers ? "-enablefeatures=SinglePointDrivers" : "-disablefeatures=SinglePointDrivers");
		FPrecursorPlan Plan;
		// Left turns take (0.6, 0.8) to (-0.8, 0.6), (-0.6, -0.8) and then (0.8, -0.6). One turn
		// would give the opposite vector, so index 3 counts as three full turns here and is not
		// reduced to odd or even.
		Plan.AddPolyline(100, {1}, {{10, 10}}, /*bClosed=*/false, FrameAssembly(), 1, /*OrientationIndex=*/3, FVector2D(0.6, 0.8));
		Plan.Run();
		// Three quarter turns to the left of (0.6, 0.8).
		ExpectNear(Plan.Block.NodeColumnDirections.FindChecked(Id(1)), bDrivers ? FVector(0.8, -0.6, 0) : FVector(0, 0, 0), "single point");
	}
}

// Node 4 belongs to all four polylines, with priorities 5, 7, 6 and 9 in the order they are added.
// The frame priority is overwritten by each of them, walls included, while the wall priority is a
// maximum over 7 and 6.
TEST(PrecursorMaps, ASharedNodeKeepsTheLastFramePriorityAndTheHighestGravityWallPriority)
{
	FPrecursorPlan Plan;
	Plan.AddPolyline(100, {1, 2, 3, 4}, SouthBay, /*bClosed=*/true, FrameAssembly(), 5);
	Plan.AddPolyline(200, {4, 3}, {{0, 500}, {2000, 500}}, /*bClosed=*/false, WallAssembly(/*bGravity=*/true, {StructuralWall}), 7);
	Plan.AddPolyline(300, {4, 5}, {{0, 500}, {0, 900}}, /*bClosed=*/false, WallAssembly(/*bGravity=*/true, {StructuralWall}), 6);
	Plan.AddPolyline(400, {4, 6}, {{0, 500}, {-300, 500}}, /*bClosed=*/false, WallAssembly(/*bGravity=*/false, {Wall}), 9);
	// A node the run split the first wall at, recorded against the reversed segment.
	Plan.Data.SegmentSplits.Add(FBFSegmentSplit{FBFPlanSegment{Id(3), Id(4), FGuid()}, Id(7)});
	Plan.Run();
	const FBFKeyPlanDataBlock& Block = Plan.Block;

	EXPECT_EQ(Block.NodeFramePriorities.FindChecked(Id(4)), 9) << "the polyline processed last";
	EXPECT_EQ(Block.NodeWallPriorities.FindChecked(Id(4)), 7) << "the highest of the gravity walls only";
	EXPECT_EQ(Block.NodeWallPriorities.FindChecked(Id(3)), 7);
	EXPECT_EQ(Block.NodeWallPriorities.FindChecked(Id(5)), 6);
	// Node 1 lies only on the bay, which has no wall, and node 6 otherwise only on the non-gravity
	// wall, so neither gets an entry.
	EXPECT_FALSE(Block.NodeWallPriorities.Contains(Id(1)));
	EXPECT_FALSE(Block.NodeWallPriorities.Contains(Id(6)));
	// Node 7 is on no polyline and gets its priority through the split alone. The split names the
	// segment 3 to 4 while the wall runs 4 to 3, so the match must not depend on direction.
	EXPECT_EQ(Block.NodeWallPriorities.FindChecked(Id(7)), 7) << "the split node of the wall's segment";
}

TEST(PrecursorMaps, NonGravityWallsOfferNoColumnsButTheirSegmentsStillGetBeamsAndBracing)
{
	FPrecursorPlan Plan;
	FBFProductAssembly Assembly = WallAssembly(/*bGravity=*/false, {Wall});
	Assembly.Products.push_back(Precursor(PrimaryBeam, 2));
	Assembly.Products.push_back(Precursor(Column, 1));
	Assembly.Products.push_back(Precursor(Bracing, 4));
	Plan.AddPolyline(100, {1, 2}, {{0, 0}, {600, 0}}, /*bClosed=*/false, Assembly, 2);
	Plan.Run();
	const FBFKeyPlanDataBlock& Block = Plan.Block;

	// The assembly does contain a column product; the missing gravity flag is what keeps it from
	// being offered. The column direction is still recorded, as the last check shows.
	EXPECT_TRUE(Block.NodeColumnCandidates.IsEmpty());
	EXPECT_TRUE(Block.NodeWallPriorities.IsEmpty());
	const uint32 Key = FPrecursorPlan::Key(1, 2);
	EXPECT_EQ(Block.BeamPrecursorsBySegment.FindChecked(Key)->Role, PrimaryBeam);
	EXPECT_EQ(Block.BracingPrecursorsBySegment.FindChecked(Key)->Role, Bracing);
	EXPECT_TRUE(Block.NodeColumnDirections.Contains(Id(1)));
}

TEST(PrecursorMaps, WallLayersArePackedWithTheirRecordTheirPlaceAndWhetherTheyAreStructural)
{
	FPrecursorPlan Plan;
	// A closed triangle, so that its third record (j = 2) is its own segment.
	Plan.AddPolyline(
		100, {1, 2, 3}, {{0, 0}, {600, 0}, {0, 600}}, /*bClosed=*/true, WallAssembly(/*bGravity=*/true, {Wall, StructuralWall}), 2);
	Plan.Run();
	const std::vector<FBFStructuralProductPrecursor>& Layers = Plan.Block.WallPrecursorsBySegment.FindChecked(FPrecursorPlan::Key(3, 1));
	ASSERT_EQ(Layers.size(), 2u);
	// The lowest bit tells whether the layer is structural, the next 14 bits hold its place and
	// the bits above hold the record. Reading 65539 back: the low bit is 1, 65539 >> 1 is 32769,
	// which is 2 * 16384 + 1, so record 2, layer 1. A place of 16384 or more would run into the
	// record's bits.
	EXPECT_EQ(Layers[0].PrecursorIndex, 65536) << "((2 << 14) | 0) << 1";
	EXPECT_EQ(Layers[1].PrecursorIndex, 65539) << "((2 << 14) | 1) << 1 | 1";
}

TEST(PrecursorMaps, ABayWithThreePurlinsLaysThemAtAQuarterHalfAndThreeQuartersAcrossItsFirstSecondaryEdge)
{
	FPrecursorPlan Plan;
	Plan.AddPolyline(100, {1, 2, 3, 4}, SouthBay, /*bClosed=*/true, FrameAssembly(/*NumPurlins=*/3), 5);
	Plan.Run();
	const std::vector<FBFLinearElementPlacement>& Purlins = Plan.Block.LinearElementPlacements;
	ASSERT_EQ(Purlins.size(), 3u);
	// Three purlins cut the 500 wide bay into four gaps of 125. These values are exact in binary,
	// so the points can be compared without a tolerance.
	const double Heights[] = {125, 250, 375};
	for (std::size_t Index = 0; Index < Purlins.size(); ++Index)
	{
		EXPECT_EQ(Purlins[Index].Start, FVector2D(0, Heights[Index]));
		EXPECT_EQ(Purlins[Index].End, FVector2D(2000, Heights[Index]));
		EXPECT_EQ(Purlins[Index].Role, SecondaryBeam);
		// Product 3 is the secondary beam of FrameAssembly(), so purlins take that product as well
		// as its role.
		EXPECT_EQ(Purlins[Index].Precursor.ProductId, Id(1003));
		// Every purlin carries index 0, so the index does not tell them apart; their end points
		// do.
		EXPECT_EQ(Purlins[Index].PrecursorIndex, 0);
		EXPECT_EQ(Purlins[Index].OwnerId, Id(100)) << "the owner of the bay's first node";
	}
}

TEST(PrecursorMaps, APurlinCountBeyondAThousandIsCutToAThousandWithAReport)
{
	FBFRecordedReports Reports;
	// The count is close to the largest int32, so it must be cut before any purlins are made from
	// it.
	FBFProductAssembly Assembly = FrameAssembly(/*NumPurlins=*/2'000'000'000);
	const std::vector<FBFLinearElementPlacement> Purlins = FBFKeyPlanDataBlock::MakePurlins(SouthBay, Assembly, Id(100));
	EXPECT_EQ(Purlins.size(), 1000u);
	EXPECT_EQ(Reports.Take().size(), 1u);
	// The spacing follows from the cut count: 1000 purlins leave 1001 gaps, which puts the last
	// one at about 499.5, still inside the bay.
	EXPECT_NEAR(Purlins.back().Start.Y, 500.0 * 1000.0 / 1001.0, 1e-3);

	// Exactly 1000 is within the limit and brings no report. The Take() above has already handed
	// over the earlier one, so the list has to be empty.
	Assembly.NumPurlins = 1000;
	EXPECT_EQ(FBFKeyPlanDataBlock::MakePurlins(SouthBay, Assembly, Id(100)).size(), 1000u);
	EXPECT_TRUE(Reports.Take().empty());
}

TEST(PrecursorMaps, AFrameLineWithoutAPrimaryBeamIsFramedWithItsSecondaryBeam)
{
	FPrecursorPlan Plan;
	FBFProductAssembly Assembly;
	// Product number 0 gives the primary beam an empty product id while its role stays set, so the
	// choice has to look at the product and not just the role.
	Assembly.Products = {Precursor(PrimaryBeam, 0), Precursor(SecondaryBeam, 3)};
	Plan.AddPolyline(100, {1, 2}, {{0, 0}, {600, 0}}, /*bClosed=*/false, Assembly, 2);
	Plan.Run();
	const std::optional<FBFStructuralProductPrecursor>& Beam = Plan.Block.BeamPrecursorsBySegment.FindChecked(FPrecursorPlan::Key(1, 2));
	ASSERT_TRUE(Beam.has_value());
	EXPECT_EQ(Beam->Role, SecondaryBeam) << "a primary beam without a product does not count";
	EXPECT_EQ(Beam->ProductId, Id(1003));
}
