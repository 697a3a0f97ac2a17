// The frames results block: a copy carries every map and points its instance lists at its own
// pool; a move leaves the source empty but for its run stamp; a products run empties only the
// product members.
#include "PrecursorFigures.h"

#include <gtest/gtest.h>

using namespace StructureTest;

namespace
{
	// Runs a closed 800 by 400 bay through the precursor figure, then adds product results by
	// hand, so that both the precursor maps and the product members hold something to copy, move
	// or reset.
	FBFKeyPlanDataBlock FilledBlock()
	{
		FPrecursorPlan Plan;
		FBFProductAssembly Assembly = FrameAssembly(/*NumPurlins=*/2);
		Assembly.Products.push_back(Precursor(StructuralWall, 9));
		Assembly.bIsGravityStructure = true;
		Plan.AddPolyline(100, {1, 2, 3, 4}, {{0, 0}, {800, 0}, {800, 400}, {0, 400}}, /*bClosed=*/true, Assembly, 4);
		// Must be set before the run: the two entries here are the CrossingSegmentCount of 2 that
		// ExpectFilled looks for.
		Plan.Data.GetCurrentInputSet().Intersections.resize(2);
		Plan.Run();
		FBFKeyPlanDataBlock Block = Plan.Block;
		Block.RunStamp = 77;
		FBFProductInstance Panel;
		Panel.InstanceId = Id(500);
		Panel.SetLogicalPositions({FVector(10, 10, 0)});
		// Points into this block's own pool. The index and both region lists below hold the same
		// pointer, which is what a copy has to redirect to its own instance.
		FBFProductInstance* Stored = Block.ProductInstances.Add(Panel);
		Block.ElementIndex.AddInstance(*Stored);
		Block.DeckPanelInstancesByRegion.Add(Id(600), {{Stored}});
		Block.DeckLinearInstancesByRegion.Add(Id(600), {Stored});
		Block.TopOffsets.Add(Id(500), 12.5);
		Block.ColumnNodes.Add(Id(1));
		Block.SignatureCounts.Add(3, 1);
		return Block;
	}

	// Whether the block holds what FilledBlock put there.
	void ExpectFilled(const FBFKeyPlanDataBlock& Block, const char* What)
	{
		EXPECT_EQ(Block.RunStamp, 77) << What;
		EXPECT_EQ(Block.CrossingSegmentCount, 2) << What;
		EXPECT_EQ(Block.InputSet.Graph.VertexIds.Num(), 4) << What;
		EXPECT_EQ(Block.AssembliesByOwner.NumBays(), 1) << What;
		EXPECT_EQ(Block.NodeColumnCandidates.Num(), 4) << What;
		EXPECT_EQ(Block.NodeWallPriorities.Num(), 4) << What;
		EXPECT_EQ(Block.WallPrecursorsBySegment.Num(), 4) << What;
		EXPECT_EQ(Block.LinearElementPlacements.size(), 2u) << What;
		EXPECT_EQ(Block.TopOffsets.FindRef(Id(500)), 12.5) << What;
		EXPECT_TRUE(Block.ColumnNodes.Contains(Id(1))) << What;
		EXPECT_EQ(Block.SignatureCounts.FindRef(3), 1) << What;
		const FBFProductInstance* Own = Block.ProductInstances.Get(Id(500));
		// Leaves this helper only, before Own is used below; the calling test carries on.
		ASSERT_NE(Own, nullptr) << What;
		// Compares addresses, not ids: a list still pointing into the source's pool would hold an
		// equal instance and fail only here.
		EXPECT_EQ(Block.DeckPanelInstancesByRegion.FindChecked(Id(600))[0][0], Own) << What;
		EXPECT_EQ(Block.DeckLinearInstancesByRegion.FindChecked(Id(600))[0], Own) << What;
		EXPECT_EQ(Block.ElementIndex.FindPointNode(FVector2D(10, 10))->EndInstances[0], Own) << What;
	}
}

TEST(KeyPlanDataBlock, ACopyCarriesEveryMemberAndPointsAtItsOwnInstances)
{
	const FBFKeyPlanDataBlock Source = FilledBlock();
	ExpectFilled(Source, "source");
	const FBFKeyPlanDataBlock Copied(Source);
	// Built empty and then assigned, so that copy assignment is tested as well as the copy
	// constructor.
	FBFKeyPlanDataBlock Assigned;
	Assigned = Source;
	ExpectFilled(Copied, "copy");
	ExpectFilled(Assigned, "assignment");
	// Rules out a shared pool, in which case the pointer checks in ExpectFilled would pass for the
	// wrong reason.
	EXPECT_NE(Copied.ProductInstances.Get(Id(500)), Source.ProductInstances.Get(Id(500)));
}

TEST(KeyPlanDataBlock, AMoveTakesEveryMemberAndLeavesTheSourceEmptyButForItsStamp)
{
	FBFKeyPlanDataBlock Source = FilledBlock();
	FBFKeyPlanDataBlock Target;
	Target = std::move(Source);
	ExpectFilled(Target, "moved");
	// The stamp is copied rather than taken, so source and target both read 77.
	EXPECT_EQ(Source.RunStamp, 77);
	EXPECT_EQ(Source.InputSet.Graph.VertexIds.Num(), 0);
	EXPECT_EQ(Source.CrossingSegmentCount, 0);
	EXPECT_EQ(Source.AssembliesByOwner.NumBays(), 0);
	EXPECT_TRUE(Source.NodeColumnCandidates.IsEmpty());
	EXPECT_TRUE(Source.LinearElementPlacements.empty());
	EXPECT_FALSE(Source.ProductInstances.Contains(Id(500)));
	EXPECT_TRUE(Source.DeckPanelInstancesByRegion.IsEmpty());
	EXPECT_TRUE(Source.ElementIndex.PointNodes.empty());
}

TEST(KeyPlanDataBlock, ResettingTheProductResultsKeepsThePrecursorMaps)
{
	FBFKeyPlanDataBlock Block = FilledBlock();
	// The bounds are needed because the element index is set up again at once: its nodes are gone,
	// but it counts as initialised and can take new instances.
	Block.ResetProductResults(FBox2D(FVector2D(0, 0), FVector2D(800, 400)));
	EXPECT_FALSE(Block.ProductInstances.Contains(Id(500)));
	EXPECT_TRUE(Block.ElementIndex.PointNodes.empty());
	EXPECT_TRUE(Block.ElementIndex.bIsInitialized);
	EXPECT_TRUE(Block.TopOffsets.IsEmpty());
	EXPECT_TRUE(Block.ColumnNodes.IsEmpty());
	EXPECT_TRUE(Block.SignatureCounts.IsEmpty());
	EXPECT_TRUE(Block.DeckPanelInstancesByRegion.IsEmpty());
	EXPECT_EQ(Block.NodeColumnCandidates.Num(), 4);
	EXPECT_EQ(Block.LinearElementPlacements.size(), 2u);

	// The other half of the reset, which drops the maps that the product reset kept but leaves the
	// analysed assemblies.
	Block.ResetPrecursorMaps();
	EXPECT_TRUE(Block.NodeColumnCandidates.IsEmpty());
	EXPECT_TRUE(Block.LinearElementPlacements.empty());
	EXPECT_EQ(Block.AssembliesByOwner.NumBays(), 1) << "the analysed plan stays";
}
