// Building edge products: which drawn segment wins each plan edge, how the won edges join into
// runs, and the beams, bracing pieces and wall layers each run gets on every level of its group.
#include "EdgePlanFigures.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFBuildingEdgeProductsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFProductInstanceIdentity.h"

#include <gtest/gtest.h>

using namespace StructureTest;

namespace
{
	// One edge from node 1 at (0, 0) to node 2 at (100, 0), drawn by polyline 50.
	class EdgeProducts : public ::testing::Test
	{
	protected:
		// Only the nodes and the plan edge are set up here. Nothing is placed until a test adds a
		// segment and a precursor under that segment's key.
		explicit EdgeProducts(int32 NumLevels = 1)
			: Plan(NumLevels)
		{
			Plan.Node(1, FVector2D(0, 0));
			Plan.Node(2, FVector2D(100, 0));
			Plan.Edge(1, 2);
		}

		// A new stage is made for each call, so a test can run twice on one plan, and what the
		// first run placed is still there for the second.
		void Run(uint8 Mode = 0)
		{
			FBFBuildingEdgeProductsStage Stage(Plan.Data.get(), Mode);
			Stage.Execute(nullptr);
		}

		static FVector2D PlanPoint(const FBFProductInstance* Instance, std::size_t Index)
		{
			const FVector& Point = Instance->GetLogicalPositions()[Index];
			return FVector2D(Point.X, Point.Y);
		}

		FEdgePlan Plan;
	};

	// TEST_F makes its fixture without arguments, so another number of levels needs a class of its
	// own.
	class EdgeProductsOnThreeLevels : public EdgeProducts
	{
	protected:
		EdgeProductsOnThreeLevels()
			: EdgeProducts(3)
		{
		}
	};
}

// With a width of 20 and a minimum distance of 10, each axis moves 20 / 2 + 10 / 2 = 15. The axes
// are then 30 apart, which leaves 10 clear between the beams' faces.
TEST_F(EdgeProducts, ADoubleBeamLiesHalfItsWidthAndHalfTheMinimumDistanceToEitherSide)
{
	Plan.Data->MinimumDoubleBeamDistance = 10.0f;
	Plan.Variant(2, /*Width=*/20.0f);
	// The key is an order-free hash of the two node ids. The precursor, priority, flag and start
	// point maps all use it, so a precursor has to be added under exactly this value.
	const uint32 Key = Plan.Segment(1, 2, 50, 5);
	Plan.Block().BeamPrecursorsBySegment.Add(Key, WithFlag(Owned(Precursor(PrimaryBeam, 2, 4), 50), EBFStructuralPropertyKey::IsDouble));
	Run();

	const std::vector<FBFProductInstance*> Beams = Plan.Instances(0, PrimaryBeam);
	ASSERT_EQ(Beams.size(), 2u);
	// Forward (1, 0, 0) crossed with up gives (0, -1, 0); the first moves against it.
	EXPECT_EQ(Beams[0]->SignatureSuffix, 1);
	EXPECT_EQ(PlanPoint(Beams[0], 0), FVector2D(0, 15));
	EXPECT_EQ(PlanPoint(Beams[0], 1), FVector2D(100, 15));
	// For a double beam the physical line moves along with the logical one, unlike the wall layers
	// in the next test.
	EXPECT_EQ(Beams[0]->PhysicalPositions[1], FVector(100, 15, 0));
	EXPECT_EQ(Beams[1]->SignatureSuffix, 2);
	EXPECT_EQ(PlanPoint(Beams[1], 0), FVector2D(0, -15));
	EXPECT_EQ(Beams[0]->Mates, std::vector<FGuid>{Beams[1]->InstanceId});
	EXPECT_EQ(Beams[1]->Mates, std::vector<FGuid>{Beams[0]->InstanceId});
	EXPECT_EQ(Beams[0]->PrecursorIndex, 4);
	// Two beams with two ends each: once moved apart they share no end point, so the index holds
	// four.
	EXPECT_EQ(Plan.Block().ElementIndex.PointNodes.size(), 4u);
}

TEST_F(EdgeProducts, WallLayersStackAcrossTheRunCentredOnIt)
{
	for (const auto& [Product, Thickness] : std::vector<std::pair<uint32, float>>{{11, 10.0f}, {12, 20.0f}, {13, 10.0f}})
	{
		Plan.Variant(Product, 0.0f, 0.0f, Thickness);
	}
	const uint32 Key = Plan.Segment(1, 2, 50, 7, /*bGravity=*/true);
	// Two roles are mixed on purpose: StructuralWall and Wall layers belong to the same stack and
	// count towards one total thickness.
	Plan.Block().WallPrecursorsBySegment.Add(
		Key, {Owned(Precursor(StructuralWall, 11, 0), 50), Owned(Precursor(StructuralWall, 12, 1), 50), Owned(Precursor(Wall, 13, 2), 50)});
	Run();

	const std::vector<FBFProductInstance*> Layers = Plan.Instances();
	ASSERT_EQ(Layers.size(), 3u);
	// The stack is 10 + 20 + 10 = 40 thick and starts 20 back from the run. Each layer's line is
	// where the layers before it end: -20, then -20 + 10 = -10, then -10 + 20 = 10. It marks the
	// layer's starting face, not its middle.
	const std::vector<double> Lines{-20.0, -10.0, 10.0};
	for (std::size_t Index = 0; Index < Layers.size(); ++Index)
	{
		EXPECT_NEAR(Layers[Index]->UpVector.Y, 1.0, 1e-12) << Index;
		EXPECT_EQ(Layers[Index]->ForwardVector, FVector(0, 0, 1));
		EXPECT_EQ(Layers[Index]->Dimensionality.Value, 2);
		EXPECT_EQ(PlanPoint(Layers[Index], 0).Y, Lines[Index]) << Index;
		EXPECT_EQ(PlanPoint(Layers[Index], 1).Y, Lines[Index]) << Index;
		EXPECT_EQ(Layers[Index]->PhysicalPositions[0], FVector(0, 0, 0)) << "only the logical line moves";
		EXPECT_TRUE(Layers[Index]->bIsGravityStructure);
	}
	// The run gets one record for all its layers, and its start and end stay on the plan edge
	// rather than on a layer's line.
	ASSERT_EQ(Plan.Block().WallsById.Num(), 1);
	const FBFWallRecord& Record = Plan.Block().WallsById.begin()->Value;
	EXPECT_EQ(Record.TotalThickness, 40.0);
	EXPECT_EQ(Record.Start, FVector2D(0, 0));
	EXPECT_EQ(Record.End, FVector2D(100, 0));
	EXPECT_EQ(Record.LayerInstanceIds.Num(), 3);
}

// The order of each pair matters, because position 0 and position 1 are checked separately: V runs
// from the midpoint out to the ends, InvertedV from the ends to the midpoint. A precursor without
// a pattern is treated as InvertedV, whereas Undefined places nothing. Eccentric pieces stop at 20
// and 80 and leave 40 open between them.
TEST_F(EdgeProducts, BracingPiecesFollowThePattern)
{
	struct FCase
	{
		std::optional<EBFBracingPattern> Pattern;
		std::vector<std::pair<FVector2D, FVector2D>> Pieces;
	};
	const FVector2D S(0, 0);
	const FVector2D T(100, 0);
	const FVector2D Mid(50, 0);
	const std::vector<FCase> Cases{
		{EBFBracingPattern::V, {{Mid, S}, {Mid, T}}},
		{EBFBracingPattern::InvertedV, {{S, Mid}, {T, Mid}}},
		{std::nullopt, {{S, Mid}, {T, Mid}}},
		{EBFBracingPattern::Diagonal, {{S, T}}},
		{EBFBracingPattern::Cross, {{S, T}, {T, S}}},
		{EBFBracingPattern::Eccentric, {{S, FVector2D(20, 0)}, {T, FVector2D(80, 0)}}},
		{EBFBracingPattern::Undefined, {}},
	};
	for (const FCase& Case : Cases)
	{
		// Each case needs an empty plan, since the pieces of earlier cases would otherwise be
		// counted again.
		FEdgePlan Fresh;
		Fresh.Node(1, S);
		Fresh.Node(2, T);
		Fresh.Edge(1, 2);
		FBFStructuralProductPrecursor Bracing = Owned(Precursor(EBFStructuralRole::Bracing, 5, 3), 50);
		if (Case.Pattern.has_value())
		{
			Bracing.SetProperty(EBFStructuralPropertyKey::BracingPattern, FBFPrecursorPropertyValue::MakeBracing(*Case.Pattern));
		}
		Fresh.Block().BracingPrecursorsBySegment.Add(Fresh.Segment(1, 2, 50, 5), Bracing);
		FBFBuildingEdgeProductsStage Stage(Fresh.Data.get(), 0);
		Stage.Execute(nullptr);

		const std::vector<FBFProductInstance*> Pieces = Fresh.Instances();
		const int32 Pattern = Case.Pattern.has_value() ? static_cast<int32>(*Case.Pattern) : -1;
		ASSERT_EQ(Pieces.size(), Case.Pieces.size()) << Pattern;
		for (std::size_t Index = 0; Index < Pieces.size(); ++Index)
		{
			EXPECT_EQ(PlanPoint(Pieces[Index], 0), Case.Pieces[Index].first) << Pattern << " piece " << Index;
			EXPECT_EQ(PlanPoint(Pieces[Index], 1), Case.Pieces[Index].second) << Pattern << " piece " << Index;
			// The precursor has index 3 and its pieces carry 6 and 7, so two pieces of one bracing
			// do not share an index.
			EXPECT_EQ(Pieces[Index]->PrecursorIndex, 6 + static_cast<int32>(Index)) << Pattern;
			EXPECT_TRUE(Fresh.Working().InstanceIdsByOwnerAndIndex.Contains(Pieces[Index]->InstanceId)) << Pattern;
		}
		if (Pieces.size() == 2)
		{
			// In the InvertedV case the second piece goes from (100, 0) back to (50, 0) but still
			// points forward like the first. Its direction must be read from its positions, not
			// from ForwardVector.
			EXPECT_EQ(Pieces[1]->ForwardVector, Pieces[0]->ForwardVector) << "the second piece keeps the first's vectors";
		}
	}
}

TEST_F(EdgeProducts, TheHighestPriorityThatOffersSomethingWinsTheEdge)
{
	struct FCase
	{
		const char* Name;
		int32 BeamPriority;
		int32 WallPriority;
		// Walls without gravity do not compete with the beam: even at priority 7 against 5 both
		// are placed. With gravity the two are rivals and only one gets the edge; at 7 against 7
		// it is the beam, whose segment was added first.
		bool bGravityWalls;
		std::size_t Beams;
		std::size_t Walls;
	};
	// Two segments on the same edge: polyline 50's from 1 to 2 with a beam and polyline 60's from
	// node 3 to node 4 (at the same points) with one wall layer.
	const std::vector<FCase> Cases{
		{"a beam over walls without gravity", 5, 7, false, 1, 1},
		{"gravity walls over a beam", 5, 7, true, 0, 1},
		{"a beam over gravity walls", 8, 7, true, 1, 0},
		{"equal priorities keep the first segment", 7, 7, true, 1, 0},
	};
	for (const FCase& Case : Cases)
	{
		FEdgePlan Fresh;
		Fresh.Node(1, FVector2D(0, 0));
		Fresh.Node(2, FVector2D(100, 0));
		// The second segment needs nodes of its own, because one between nodes 1 and 2 would have
		// the same key as the first. Half a unit off, it is still close enough to be a candidate
		// for the edge.
		Fresh.Node(3, FVector2D(0, 0.5));
		Fresh.Node(4, FVector2D(100, 0.5));
		Fresh.Edge(1, 2);
		Fresh.Variant(11, 0.0f, 0.0f, 10.0f);
		// Product 2 has no variant in the library, and the beam is placed all the same: a single
		// beam needs no width to find its line.
		Fresh.Block().BeamPrecursorsBySegment.Add(Fresh.Segment(1, 2, 50, Case.BeamPriority), Owned(Precursor(PrimaryBeam, 2), 50));
		Fresh.Block().WallPrecursorsBySegment.Add(
			Fresh.Segment(3, 4, 60, Case.WallPriority, Case.bGravityWalls), {Owned(Precursor(StructuralWall, 11), 60)});
		FBFBuildingEdgeProductsStage Stage(Fresh.Data.get(), 0);
		Stage.Execute(nullptr);
		EXPECT_EQ(Fresh.Instances(0, PrimaryBeam).size(), Case.Beams) << Case.Name;
		EXPECT_EQ(Fresh.Instances(0, StructuralWall).size(), Case.Walls) << Case.Name;
		EXPECT_EQ(Fresh.Block().WallsById.Num(), static_cast<int32>(Case.Walls)) << Case.Name;
	}
}

// The edge's midpoint is (50, 0). The segment at y = 1 is exactly 1 away and drops out despite
// priority 9, so the one at 0.999 wins with priority 1. The limit is exclusive here, while the 2D
// lookup still finds what lies at exactly 1.
TEST_F(EdgeProducts, ASegmentOneUnitFromTheMidpointIsNoCandidate)
{
	Plan.Node(3, FVector2D(0, 1));
	Plan.Node(4, FVector2D(100, 1));
	Plan.Node(5, FVector2D(0, -0.999));
	Plan.Node(6, FVector2D(100, -0.999));
	Plan.Block().BeamPrecursorsBySegment.Add(Plan.Segment(3, 4, 50, 9), Owned(Precursor(PrimaryBeam, 2), 50));
	Plan.Block().BeamPrecursorsBySegment.Add(Plan.Segment(5, 6, 60, 1), Owned(Precursor(SecondaryBeam, 3), 60));
	Run();
	const std::vector<FBFProductInstance*> Beams = Plan.Instances();
	ASSERT_EQ(Beams.size(), 1u);
	EXPECT_EQ(Beams[0]->Role, SecondaryBeam);
	EXPECT_EQ(PlanPoint(Beams[0], 0), FVector2D(0, 0)) << "the beam lies on the plan edge";
}

TEST_F(EdgeProducts, AContinuousBeamRunsOverCollinearEdgesAndASingleOneStopsAtEachVertex)
{
	for (const bool bContinuous : {true, false})
	{
		FEdgePlan Fresh;
		// Nodes 1 to 4 along y = 0; the drawn segment spans them all, the plan is split at 2 and 3.
		for (uint32 Node = 1; Node <= 4; ++Node)
		{
			Fresh.Node(Node, FVector2D(100.0 * (Node - 1), 0));
		}
		// The edges are added out of order, so the order of the run has to come from how they
		// connect and not from the order of these calls.
		Fresh.Edge(3, 4);
		Fresh.Edge(1, 2);
		Fresh.Edge(2, 3);
		// One segment serves all three edges. Their midpoints at x = 50, 150 and 250 all lie on
		// it, so closeness is measured to the segment's line and not to its own midpoint.
		Fresh.Block().BeamPrecursorsBySegment.Add(
			Fresh.Segment(1, 4, 50, 5), WithFlag(Owned(Precursor(PrimaryBeam, 2), 50), EBFStructuralPropertyKey::IsContinuous, bContinuous));
		FBFBuildingEdgeProductsStage Stage(Fresh.Data.get(), 0);
		Stage.Execute(nullptr);
		const std::vector<FBFProductInstance*> Beams = Fresh.Instances();
		ASSERT_EQ(Beams.size(), bContinuous ? 1u : 3u) << bContinuous;
		EXPECT_EQ(PlanPoint(Beams.front(), 0), FVector2D(0, 0)) << "runs start at the segment's first node";
		EXPECT_EQ(PlanPoint(Beams.back(), 1), FVector2D(300, 0));
		for (std::size_t Index = 0; Index < Beams.size(); ++Index)
		{
			// The pieces share owner and precursor index, which leaves the suffix to tell them
			// apart. It starts at 1, even for a single beam.
			EXPECT_EQ(Beams[Index]->SignatureSuffix, static_cast<int32>(Index + 1)) << "suffixes count up in run order";
		}
	}
}

TEST_F(EdgeProducts, TheWallsModeReadsTheWallsResultsAndFillsTheFramesBlock)
{
	// The figure's helpers write to the frames' block, so the walls' block is filled by hand, with
	// copies of the nodes and the plan edge.
	FBFKeyPlanDataBlock& Walls = Plan.Working().WallLevelData[0];
	Walls.InputSet = Plan.Block().InputSet;
	Walls.SimplifiedPlan = Plan.Block().SimplifiedPlan;
	Walls.AnalysedSegments.Add(FBFPlanSegment{Id(1), Id(2), Id(70)});
	const uint32 Key = BFHash::GetUnorderedGuidPairHash(Id(1), Id(2));
	Walls.WallPrecursorsBySegment.Add(Key, {Owned(Precursor(Wall, 11), 70)});
	// No assembly flags are added for this key; the wall is placed without them.
	Walls.SegmentPriorities.Add(Key, 1);
	// The start is node 2, although the segment names node 1 first. Started from (0, 0), the layer
	// would lie at y = -5 instead of 5.
	Walls.SegmentStartPoints.Add(Key, FVector2D(100, 0));
	Plan.Variant(11, 0.0f, 0.0f, 10.0f);
	Run(/*Mode=*/1);

	const std::vector<FBFProductInstance*> Layers = Plan.Instances();
	ASSERT_EQ(Layers.size(), 1u);
	// From (100, 0) to (0, 0) the run turns to (0, -1); the single layer lies half its thickness back.
	EXPECT_EQ(PlanPoint(Layers[0], 0), FVector2D(100, 5)) << "the wall runs from its segment's start";
	EXPECT_TRUE(Walls.ProductInstances.GetOrderedStructIds().empty());
	// The plan still holds the layer from the first run, so a count of 1 shows that this mode
	// neither adds to the results nor clears them.
	Run(/*Mode=*/7);
	EXPECT_EQ(Plan.Instances().size(), 1u) << "an unknown mode places nothing";
}

TEST_F(EdgeProductsOnThreeLevels, EveryLevelOfTheGroupGetsTheProductsWithItsOwnIds)
{
	Plan.Variant(11, 0.0f, 0.0f, 10.0f);
	// Input goes into the first level's block alone; the other two levels of the group get their
	// products from it.
	Plan.Block().BeamPrecursorsBySegment.Add(Plan.Segment(1, 2, 50, 5), Owned(Precursor(PrimaryBeam, 2, 1), 50));
	Plan.Block().LinearElementPlacements.push_back(
		FBFLinearElementPlacement{Id(80), FVector2D(0, 50), FVector2D(100, 50), Owned(Precursor(SecondaryBeam, 3), 80), 2, SecondaryBeam});
	Run();

	const std::vector<FBFProductInstance*> First = Plan.Instances(0);
	ASSERT_EQ(First.size(), 2u);
	EXPECT_EQ(First[0]->OwnerId, Id(80)) << "the laid-out linear elements come first";
	// The index comes from the placement's own field, the 2 given after its precursor.
	EXPECT_EQ(First[0]->PrecursorIndex, 2);
	EXPECT_EQ(First[1]->Role, PrimaryBeam);
	for (int32 Level = 1; Level < 3; ++Level)
	{
		const std::vector<FBFProductInstance*> Others = Plan.Instances(Level);
		ASSERT_EQ(Others.size(), 2u) << Level;
		for (std::size_t Index = 0; Index < Others.size(); ++Index)
		{
			EXPECT_EQ(Others[Index]->OwnerId, First[Index]->OwnerId);
			EXPECT_EQ(Others[Index]->ProductId, First[Index]->ProductId);
			EXPECT_EQ(Others[Index]->Role, First[Index]->Role);
			EXPECT_EQ(Others[Index]->PrecursorIndex, First[Index]->PrecursorIndex);
			EXPECT_EQ(Others[Index]->LevelId, Id(900 + static_cast<uint32>(Level)));
			EXPECT_NE(Others[Index]->InstanceId, First[Index]->InstanceId);
			// Starts as a default id on each pass, so a lookup that finds nothing cannot pass on
			// the strength of the previous result.
			FGuid Counterpart;
			BF::BuildingAnalysis::FindInstanceIdByOwnerAndIndex(
				Plan.Working().InstanceIdsByOwnerAndIndex, Counterpart, First[Index]->InstanceId, Level);
			EXPECT_EQ(Counterpart, Others[Index]->InstanceId) << Level << " " << Index;
		}
	}
	// Six instances but two entries: each entry is keyed by the first level's instance id and
	// leads to its counterparts on the other levels.
	EXPECT_EQ(Plan.Working().InstanceIdsByOwnerAndIndex.Num(), 2);
}
