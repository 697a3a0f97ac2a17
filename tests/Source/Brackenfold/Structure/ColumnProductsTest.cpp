// Column products: one column per simplified-plan vertex that a frame offers one at, chosen by the
// frames' priorities among the vertex and its coincident nodes, held back by a gravity wall of
// higher priority, and made on every level of the key plan's group.
#include "ProductsDataFigures.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFColumnProductsStage.h"

#include <gtest/gtest.h>

using namespace StructureTest;

namespace
{
	// A vertex V (node 1) at (100, 200) and a node K (node 2) that coincides with it, on the first
	// level's block of a products run.
	class ColumnProducts : public ::testing::Test
	{
	protected:
		explicit ColumnProducts(int32 NumLevels = 1)
		{
			std::vector<int32> Group;
			for (int32 Level = 0; Level < NumLevels; ++Level)
			{
				Group.push_back(Level);
			}
			// One group holds all the levels, {0, 1, 2} for three, while the plan below is filled
			// in on level 0 alone; columns on the others can only come from the group.
			Data = MakeProductsData(NumLevels, {Group});
			for (FBFKeyPlanDataBlock& Block : Data->GetWorkingData()->FrameLevelData)
			{
				Block.ResetProductResults(FBox2D(FVector2D(0, 0), FVector2D(1000, 1000)));
			}
			// Only node 1 is a vertex of the simplified plan. Node 2 is reached through the
			// coincidence link, so the two together may give one column at most.
			Block().SimplifiedPlan.Vertices.Add(Id(1), FBFPlanVertex());
			Block().InputSet.Graph.RegisterVertex(Id(1), FVector2D(100, 200), Id(100));
			// Half a unit away from the vertex, so a column's position tells which of the two it
			// stands at.
			Block().InputSet.Graph.RegisterVertex(Id(2), FVector2D(100.5, 200), Id(200));
			Block().CoincidentNodes.AddConnection(Id(1), Id(2));
		}

		FBFKeyPlanDataBlock& Block() { return Data->GetWorkingData()->FrameLevelData[0]; }

		// A frame through the node with the priority, offering the column of the product (none for 0).
		void AddFrame(uint32 Node, int32 Priority, uint32 Product, FVector Direction = FVector(0, 1, 0))
		{
			std::optional<FBFStructuralProductPrecursor> Candidate;
			if (Product != 0)
			{
				Candidate = Precursor(EBFStructuralRole::Column, Product, static_cast<int32>(Node));
				// Matches the owners registered with the nodes, 100 for node 1 and 200 for node 2,
				// so a column's owner shows which frame it came from.
				Candidate->OwnerId = Id(100 * Node);
			}
			// Stored even when empty: a frame that offers no column is not the same as no frame at
			// all.
			Block().NodeColumnCandidates.Add(Id(Node), Candidate);
			Block().NodeFramePriorities.Add(Id(Node), Priority);
			Block().NodeColumnDirections.Add(Id(Node), Direction);
		}

		std::vector<const FBFProductInstance*> Columns(int32 Level = 0)
		{
			std::vector<const FBFProductInstance*> Found;
			FBFProductInstancePool& Pool = Data->GetWorkingData()->FrameLevelData[static_cast<std::size_t>(Level)].ProductInstances;
			for (const FGuid& InstanceId : Pool.GetOrderedStructIds())
			{
				// The pointers lead into the level's pool, so they should be read before the pool
				// is reset or the stage runs again.
				Found.push_back(Pool.Get(InstanceId));
			}
			return Found;
		}

		void Run()
		{
			// A new stage for each run, so anything carried from one run to the next lies in Data.
			FBFColumnProductsStage Stage(Data.get());
			Stage.Execute(nullptr);
		}

		std::unique_ptr<FBFStructuralProductsPipelineData> Data;
	};

	class ColumnProductsOnThreeLevels : public ColumnProducts
	{
	protected:
		ColumnProductsOnThreeLevels()
			: ColumnProducts(3)
		{
		}
	};
}

TEST_F(ColumnProducts, TheCoincidentNodeOfHigherPriorityGivesTheColumnWhichStandsAtTheVertex)
{
	AddFrame(1, 3, 1);
	// Priority 5 beats 3, so product, variant, owner and precursor index all come from node 2,
	// while the position stays at the vertex's x of 100 and not 100.5.
	AddFrame(2, 5, 7);
	Run();
	ASSERT_EQ(Columns().size(), 1u);
	const FBFProductInstance& Column = *Columns()[0];
	EXPECT_EQ(Column.ProductId, Id(1007));
	EXPECT_EQ(Column.VariantId, Id(2007));
	EXPECT_EQ(Column.OwnerId, Id(200));
	EXPECT_EQ(Column.PrecursorIndex, 2);
	EXPECT_EQ(Column.GetLogicalPositions(), (std::vector<FVector>{FVector(100, 200, 0)}));
	EXPECT_EQ(Column.PhysicalPositions, Column.GetLogicalPositions());
	EXPECT_EQ(Column.ForwardVector, FVector(0, 0, 1));
	EXPECT_EQ(Column.UpVector, FVector(0, 1, 0));
	EXPECT_EQ(Column.Dimensionality.Value, 1u);
	// Recorded under the vertex's id, although the coincident node supplied the product.
	EXPECT_TRUE(Block().ColumnNodes.Contains(Id(1)));
	ASSERT_NE(Block().ElementIndex.FindPointNode(FVector2D(100, 200)), nullptr);
	EXPECT_EQ(Block().ElementIndex.FindPointNode(FVector2D(100, 200))->EndInstances[0], Columns()[0]);
}

TEST_F(ColumnProducts, ANodeWithoutAColumnOfItsOwnIsPassedOverOnlyOnAContinuousBeam)
{
	for (const bool bContinuous : {true, false})
	{
		SCOPED_TRACE(bContinuous ? "continuous" : "not continuous");
		// Both passes share one fixture, so the column and the continuity mark of the first must
		// go before the second runs.
		Block().ProductInstances.Reset(0);
		Block().ContinuousColumnNodes.Reset();
		AddFrame(1, 3, 1);
		// Product 0 makes this a frame of higher priority that offers nothing. It normally still
		// wins and leaves the vertex without a column; on a continuous beam it is passed over and
		// node 1's product 1 is used.
		AddFrame(2, 5, 0);
		if (bContinuous)
		{
			Block().ContinuousColumnNodes.Add(Id(2));
		}
		Run();
		ASSERT_EQ(Columns().size(), bContinuous ? 1u : 0u);
		if (bContinuous)
		{
			EXPECT_EQ(Columns()[0]->ProductId, Id(1001));
		}
	}
}

TEST_F(ColumnProducts, AGravityWallHoldsTheColumnBackOnlyWithAHigherPriority)
{
	for (const int32 FramePriority : {5, 4})
	{
		Block().ProductInstances.Reset(0);
		AddFrame(1, FramePriority, 1);
		// The wall sits on the coincident node, not on the vertex, and still counts. A frame
		// priority of 5 ties with it and the column stands; 4 is lower and the column is held
		// back.
		Block().NodeWallPriorities.Add(Id(2), 5);
		Run();
		EXPECT_EQ(Columns().size(), FramePriority == 5 ? 1u : 0u) << FramePriority;
	}
}

TEST_F(ColumnProducts, ADirectionOfNoSingleComponentAboveTheThresholdTurnsTheColumnAlongX)
{
	struct FCase
	{
		FVector Direction;
		FVector ExpectedUp;
	};
	// The threshold lies between 0.00005 and 0.0002. Below it the up vector becomes the X axis,
	// which also covers a zero direction; above it the direction is kept as given, with its sign
	// and without being normalised.
	for (const FCase& Case : {FCase{FVector(0.00005, 0, 0), FVector(1, 0, 0)}, FCase{FVector(0, 0, 0), FVector(1, 0, 0)},
			 FCase{FVector(0, -0.0002, 0), FVector(0, -0.0002, 0)}})
	{
		Block().ProductInstances.Reset(0);
		AddFrame(1, 3, 1, Case.Direction);
		Run();
		ASSERT_EQ(Columns().size(), 1u);
		EXPECT_EQ(Columns()[0]->UpVector, Case.ExpectedUp) << Case.Direction.ToString();
	}
}

TEST_F(ColumnProductsOnThreeLevels, AGroupOfThreeLevelsGetsThreeColumnsRecordedUnderTheFirstLevelsId)
{
	AddFrame(1, 3, 1);
	Run();
	std::vector<FGuid> Ids;
	for (int32 Level = 0; Level < 3; ++Level)
	{
		ASSERT_EQ(Columns(Level).size(), 1u) << Level;
		const FBFProductInstance& Column = *Columns(Level)[0];
		EXPECT_EQ(Column.LevelId, Id(900 + static_cast<uint32>(Level)));
		// The position is the same on each level, with z at 0; the level shows in LevelId and not
		// in the height.
		EXPECT_EQ(Column.GetLogicalPositions()[0], FVector(100, 200, 0));
		EXPECT_EQ(Column.SignatureSuffix, 1);
		Ids.push_back(Column.InstanceId);
	}
	EXPECT_NE(Ids[0], Ids[1]);
	EXPECT_NE(Ids[1], Ids[2]);
	// The outer key is the first level's instance id and the inner map leads from level index to
	// the instance there, level 0 included.
	const TMap<FGuid, TMap<int32, FGuid>>& Table = Data->GetWorkingData()->InstanceIdsByOwnerAndIndex;
	ASSERT_EQ(Table.Num(), 1);
	const TMap<int32, FGuid>& Levels = Table.FindChecked(Ids[0]);
	EXPECT_EQ(Levels.Num(), 3);
	for (int32 Level = 0; Level < 3; ++Level)
	{
		EXPECT_EQ(Levels.FindRef(Level), Ids[static_cast<std::size_t>(Level)]);
	}

	// Nothing is reset in between, so an entry left from the first run would show up beside the
	// new one.
	Run();
	EXPECT_EQ(Data->GetWorkingData()->InstanceIdsByOwnerAndIndex.Num(), 1) << "each run starts the table afresh";
}
