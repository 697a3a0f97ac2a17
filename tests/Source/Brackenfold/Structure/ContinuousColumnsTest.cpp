// Continuous columns: a stack of columns that nothing interrupts becomes its topmost column,
// reaching down to the lowest one's foot; the columns below, and what only joined them, leave
// their levels' pools and element indices.
#include "ConnectorFigures.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFContinuousColumnsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFTouchingInstancesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFVerticalConnectorProductsStage.h"
#include "tests/Support/RecordedReports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace StructureTest;

namespace
{
	// Owner numbers, kept apart from the product numbers below 100. Assembly stamps the owner's id
	// on its precursors, and Owned does the same for an instance placed by hand.
	enum : uint32
	{
		Frame = 100, // column 1 with its column-to-foundation connector 15
		Beams = 200, // primary beam 2 with its beam-to-column connector 5
	};

	// A column building of one key-plan level group per level.
	struct FColumnFigure
	{
		// With one group per level, a column placed on one level has no counterpart on the others,
		// so the three columns of a stack are separate instances that have to be merged.
		explicit FColumnFigure(int32 NumLevels = 3)
			: Plan(NumLevels, OneGroupPerLevel(NumLevels))
		{
			// Product 16 is in neither assembly below. It needs a variant all the same, because
			// the tests use it as a deck topping and as a column-to-floor connector.
			for (const uint32 Product : {1u, 2u, 5u, 15u, 16u})
			{
				Plan.Variant(Product, 10.0f, /*Depth=*/4.0f, 10.0f);
			}
			Plan.Assembly(Frame, {Precursor(EBFStructuralRole::Column, 1), Precursor(ColumnToFoundationConnector, 15)});
			Plan.Assembly(Beams, {Precursor(PrimaryBeam, 2), Precursor(BeamToColumnConnector, 5)});
		}

		// Three levels give {{0}, {1}, {2}}. Column places its instance with the matching group
		// {Level}.
		static std::vector<std::vector<int32>> OneGroupPerLevel(int32 NumLevels)
		{
			std::vector<std::vector<int32>> Groups;
			for (int32 Level = 0; Level < NumLevels; ++Level)
			{
				Groups.push_back({Level});
			}
			return Groups;
		}

		// A column standing on its level, 300 high per level.
		FBFProductInstance* Column(int32 Level, FVector2D At = FVector2D(0, 0))
		{
			// For a single point, Place takes (0, 0, 1) as the forward vector, so the up vector
			// has to be horizontal to stay perpendicular to the column's axis.
			FBFProductInstance* Made = Plan.Place({Level}, Owned(Precursor(EBFStructuralRole::Column, 1), Frame), {At}, FVector(1, 0, 0));
			// Place leaves one point at height 0, which is replaced here by foot and head: level 2
			// runs from 600 to 900. The plan position stays as it was indexed, so the column is
			// still found at its point.
			const double Foot = 300.0 * Level;
			Made->PhysicalPositions = {FVector(At.X, At.Y, Foot), FVector(At.X, At.Y, Foot + 300.0)};
			Made->SetLogicalPositions(Made->PhysicalPositions);
			return Made;
		}

		// The connectors between levels, what passes over each point, then the stage.
		void Run()
		{
			// The merge comes last because it takes instances out of the pools and indices that
			// the first two stages work on.
			FBFVerticalConnectorProductsStage Connectors(Plan.Data.get());
			Connectors.Execute(nullptr);
			FBFTouchingInstancesStage Touching(Plan.Data.get());
			Touching.Execute(nullptr);
			FBFContinuousColumnsStage Stage(Plan.Data.get());
			Stage.Execute(nullptr);
		}

		// Every instance the level's index points at is held by the level's pool, and the
		// instance tree holds each pooled instance once.
		void ExpectIndexHoldsOnlyPooledInstances(int32 Level)
		{
			FBFKeyPlanDataBlock& Block = Plan.Block(Level);
			// Comparing the address as well as looking up the id also catches a node that points
			// at some other copy of a pooled instance.
			const auto Pooled = [&Block](const FBFProductInstance* Instance) {
				return Block.ProductInstances.Get(Instance->InstanceId) == Instance;
			};
			for (const std::shared_ptr<FBFElementPointNode>& Node : Block.ElementIndex.PointNodes)
			{
				EXPECT_TRUE(std::all_of(Node->EndInstances.begin(), Node->EndInstances.end(), Pooled)) << "level " << Level;
				EXPECT_TRUE(std::all_of(Node->PassingInstances.begin(), Node->PassingInstances.end(), Pooled)) << "level " << Level;
			}
			const std::vector<FBFProductInstance*> Boxed =
				Block.ElementIndex.QueryInstances(FBox2D(FVector2D(-5000, -5000), FVector2D(5000, 5000)));
			EXPECT_TRUE(std::all_of(Boxed.begin(), Boxed.end(), Pooled)) << "level " << Level;
			// The check above holds for an empty result too, so it takes the count to notice a
			// pooled instance that the tree has lost or returns twice.
			EXPECT_EQ(Boxed.size(), Block.ProductInstances.GetOrderedStructIds().size()) << "level " << Level;
		}

		FConnectorPlan Plan;
	};

	class ContinuousColumns : public ::testing::Test
	{
	protected:
		FColumnFigure Figure;
		FBFRecordedReports Reports;
	};
}

// The suite has a name of its own because googletest does not let TEST and TEST_F share one, and
// the fixture's figure has three levels.
TEST(ContinuousColumnsOnOneLevel, NothingChanges)
{
	FColumnFigure Figure(1);
	const FBFProductInstance* Single = Figure.Column(0);
	// A copy, since the stage changes positions in place and a reference would compare the column
	// with itself.
	const std::vector<FVector> Before = Single->PhysicalPositions;
	Figure.Run();
	ASSERT_EQ(Figure.Plan.Instances(0, EBFStructuralRole::Column).size(), 1u);
	EXPECT_EQ(Single->PhysicalPositions, Before);
	EXPECT_TRUE(Single->AdditionalLevelIds.empty());
}

TEST_F(ContinuousColumns, AStackBecomesItsTopColumnReachingDownToTheLowestFoot)
{
	// The lower two are remembered by id because the merge takes them out of their pools, after
	// which their pointers must not be followed. The top column survives at the same address.
	const FGuid Lowest = Figure.Column(0)->InstanceId;
	const FGuid Middle = Figure.Column(1)->InstanceId;
	FBFProductInstance* Top = Figure.Column(2);
	Figure.Run();

	EXPECT_TRUE(Figure.Plan.Instances(0, EBFStructuralRole::Column).empty());
	EXPECT_TRUE(Figure.Plan.Instances(1, EBFStructuralRole::Column).empty());
	EXPECT_FALSE(Figure.Plan.Block(0).ProductInstances.Contains(Lowest));
	EXPECT_FALSE(Figure.Plan.Block(1).ProductInstances.Contains(Middle));
	ASSERT_EQ(Figure.Plan.Instances(2, EBFStructuralRole::Column), std::vector<FBFProductInstance*>{Top});
	// The columns span 0 to 300, 300 to 600 and 600 to 900, so the merged one keeps its own head
	// at 900 and takes the foot at 0.
	EXPECT_EQ(Top->PhysicalPositions, (std::vector<FVector>{FVector(0, 0, 0), FVector(0, 0, 900)}));
	EXPECT_EQ(Top->GetLogicalPositions()[0], FVector(0, 0, 0));
	// Level ids are 900 plus the level, listed from the top downwards without the column's own
	// level 902.
	EXPECT_EQ(Top->AdditionalLevelIds, (std::vector<FGuid>{Id(901), Id(900)}));
	EXPECT_TRUE(Top->ConnectedInstanceIds.empty()) << "neither the merged columns nor itself";
	for (const int32 Level : {0, 1})
	{
		// Levels 0 and 1 no longer hold a column, but their pools name the top column and the
		// level that holds it.
		EXPECT_EQ(Figure.Plan.Block(Level).ProductInstances.GetExternalProductInstanceReferences().FindRef(Top->InstanceId), Id(902));
		Figure.ExpectIndexHoldsOnlyPooledInstances(Level);
	}
	// No connector was placed by hand: this one was made by the connector stage during Run.
	EXPECT_EQ(Figure.Plan.Instances(0, ColumnToFoundationConnector).size(), 1u) << "the foundation connector stays";
	EXPECT_TRUE(Reports.Take().empty());
}

TEST_F(ContinuousColumns, WhatInterruptsAColumnAtItsLevelStopsTheStackThere)
{
	struct FCase
	{
		const char* Name;
		// Something that interrupts on a level keeps that level's column from joining the one
		// above. Interrupting level 0 therefore leaves level 0's column standing, while level 1's
		// still merges into level 2's: {true, false, true}.
		std::function<void(FColumnFigure&)> Interrupt;
		// Per level 0, 1, 2, whether its column is still in its pool.
		std::vector<bool> Remaining;
	};
	FBFDeckRegionSnapshot Deck;
	Deck.EdgeLoops = {{FVector2D(-500, -500), FVector2D(500, -500), FVector2D(500, 500), FVector2D(-500, 500)}};
	Deck.Assembly.Products = {Precursor(StructuralTopping, 16)};
	FBFDeckRegionSnapshot DeckWithoutProducts = Deck;
	DeckWithoutProducts.Assembly.Products.clear();
	// A hole over the column takes it out from under the deck.
	FBFDeckRegionSnapshot DeckWithHole = Deck;
	// The column stands 50 from the nearest side of the hole, well beyond the distance of 1 at
	// which a deck edge still counts.
	DeckWithHole.EdgeLoops.push_back({FVector2D(-50, -50), FVector2D(-50, 50), FVector2D(50, 50), FVector2D(50, -50)});
	const std::vector<FCase> Cases = {
		{"a beam-to-column connector on level 1 ends level 1's column",
			[](FColumnFigure& Test) { Test.Plan.Place({1}, Owned(Precursor(BeamToColumnConnector, 5), Beams), {FVector2D(0, 0)}); },
			{false, true, true}},
		{"a beam passing over level 0's column",
			[](FColumnFigure& Test) {
				// The beam runs 0.5 beside the column and ends 100 away on either side, so it
				// interrupts by passing the point and not by ending there.
				Test.Plan.Place({0}, Owned(Precursor(PrimaryBeam, 2), Beams), {FVector2D(-100, 0.5), FVector2D(100, 0.5)});
			},
			{true, false, true}},
		{"a deck with products over level 0's column",
			[Deck](FColumnFigure& Test) { Test.Plan.Working().DeckRegionsByLevel = {{Deck}, {}, {}}; }, {true, false, true}},
		{"a deck within 1 of level 0's column",
			[Deck](FColumnFigure& Test) {
				FBFDeckRegionSnapshot Near = Deck;
				// The deck's edge is at x = 0.5, so the column at x = 0 lies outside the loop but
				// within 1 of it.
				Near.EdgeLoops = {{FVector2D(0.5, -500), FVector2D(500, -500), FVector2D(500, 500), FVector2D(0.5, 500)}};
				Test.Plan.Working().DeckRegionsByLevel = {{Near}, {}, {}};
			},
			{true, false, true}},
		{"a deck without products", [DeckWithoutProducts](FColumnFigure& Test) { Test.Plan.Working().DeckRegionsByLevel = {{DeckWithoutProducts}, {}, {}}; },
			{false, false, true}},
		{"a deck with a hole at the column", [DeckWithHole](FColumnFigure& Test) { Test.Plan.Working().DeckRegionsByLevel = {{DeckWithHole}, {}, {}}; },
			{false, false, true}},
	};
	for (const FCase& Case : Cases)
	{
		// A run removes columns, so a new figure is built for each case in place of the fixture's.
		FColumnFigure Test;
		Test.Column(0);
		Test.Column(1);
		Test.Column(2);
		Case.Interrupt(Test);
		Test.Run();
		for (int32 Level = 0; Level < 3; ++Level)
		{
			EXPECT_EQ(Test.Plan.Instances(Level, EBFStructuralRole::Column).size(), Case.Remaining[static_cast<std::size_t>(Level)] ? 1u : 0u)
				<< Case.Name << ", level " << Level;
		}
	}
}

TEST_F(ContinuousColumns, TwoLowerColumnsUnderOneUpperMergeOnlyTheFirst)
{
	// Both level-0 columns lie within 1 of the column above them.
	const FGuid First = Figure.Column(0, FVector2D(0, 0))->InstanceId;
	// The two lie 1.5 apart, and the column above at 0.75 is 0.75 from either.
	const FGuid Second = Figure.Column(0, FVector2D(1.5, 0))->InstanceId;
	Figure.Column(1, FVector2D(0.75, 0));
	FBFProductInstance* Top = Figure.Column(2, FVector2D(0.75, 0));
	Figure.Run();
	EXPECT_TRUE(Reports.Take().empty());
	EXPECT_FALSE(Figure.Plan.Block(0).ProductInstances.Contains(First));
	EXPECT_TRUE(Figure.Plan.Block(0).ProductInstances.Contains(Second)) << "a node joins one stack only";
	EXPECT_EQ(Top->AdditionalLevelIds, (std::vector<FGuid>{Id(901), Id(900)}));
	// The foot is taken over whole, with the lower column's x of 0 and not the upper's 0.75.
	EXPECT_EQ(Top->PhysicalPositions[0], FVector(0, 0, 0));
	for (const int32 Level : {0, 1})
	{
		Figure.ExpectIndexHoldsOnlyPooledInstances(Level);
	}
}

TEST_F(ContinuousColumns, AnInstanceJoinedToBothColumnsLeavesTheLowerLevel)
{
	FBFProductInstance* Lower = Figure.Column(0);
	FBFProductInstance* Upper = Figure.Column(1);
	FBFProductInstance* Joint = Figure.Plan.Place({0}, Owned(Precursor(ColumnToFloorConnector, 16), Frame), {FVector2D(0, 0)});
	const FGuid JointId = Joint->InstanceId;
	// Both columns name the joint and one another, so the merge has to tell the id of the column
	// that goes from the id that is kept.
	Lower->ConnectedInstanceIds = {JointId, Upper->InstanceId};
	Upper->ConnectedInstanceIds = {Lower->InstanceId, JointId};
	// Joined by hand: the connector stage would add its own connections.
	FBFTouchingInstancesStage Touching(Figure.Plan.Data.get());
	Touching.Execute(nullptr);
	FBFContinuousColumnsStage Stage(Figure.Plan.Data.get());
	Stage.Execute(nullptr);

	EXPECT_FALSE(Figure.Plan.Block(0).ProductInstances.Contains(JointId));
	// A kept id can therefore name an instance that its level's pool no longer holds, and code
	// that follows these ids must expect the lookup to find nothing.
	EXPECT_EQ(Upper->ConnectedInstanceIds, std::vector<FGuid>{JointId}) << "its id stays with the staying column";
	Figure.ExpectIndexHoldsOnlyPooledInstances(0);
}

TEST_F(ContinuousColumns, AMergeWithoutAColumnOnEitherNodeIsSkippedWithAReport)
{
	FBFProductInstance* Upper = Figure.Column(1);
	Figure.Plan.Place({0}, Owned(Precursor(ColumnToFoundationConnector, 15), Frame), {FVector2D(0, 0)});
	const std::shared_ptr<FBFElementPointNode> Bare = Figure.Plan.Block(0).ElementIndex.FindPointNode(FVector2D(0, 0));
	const std::shared_ptr<FBFElementPointNode> Top = Figure.Plan.Block(1).ElementIndex.FindPointNode(FVector2D(0, 0));
	ASSERT_TRUE(Bare && Top);
	// Called directly with the upper level and node first. The lower node holds just the
	// foundation connector, so there is no column to merge: the call returns false, reports once
	// and changes neither level.
	EXPECT_FALSE(BF::BuildingAnalysis::MergeContinuousColumn(Figure.Plan.Working(), 1, *Top, 0, *Bare));
	EXPECT_EQ(Reports.Take().size(), 1u);
	EXPECT_TRUE(Upper->AdditionalLevelIds.empty());
	EXPECT_EQ(Figure.Plan.Instances(0).size(), 1u);
}
