// The simplified plan built from hand-made plans: shared edges, merged nodes, splits at nodes and
// crossings, degenerate splits, edge order by angle.
#include "KeyplanTopologySupport.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSpacesAnalysisData.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

using namespace KeyplanTopology;

namespace
{
	// Each test drafts a plan, passes it through Stages, and reads the result back from Data.
	// Stages.Run returns null when the run goes through, or the address of the stage that ended
	// it. Data lives as long as the test, so a second Run in the same test starts from what the
	// first one left behind.
	class SimplifiedPlanBuild : public ::testing::Test
	{
	protected:
		const FBFSimplifiedPlan& Plan() const { return Data.SimplifiedPlan; }

		// The plan's full edges as unordered pairs of figure numbers' ids.
		std::set<std::pair<FGuid, FGuid>> EdgePairs() const
		{
			// A full edge is listed at both of its end vertices, so each one is met twice here.
			// Ordering its two ids before inserting folds the two sightings into one entry,
			// whichever way the edge points.
			std::set<std::pair<FGuid, FGuid>> Pairs;
			for (const auto& Entry : Plan().Vertices)
			{
				for (const FBFPlanEdge& Edge : Entry.Value.Edges)
				{
					Pairs.insert(std::minmax(Edge.VertexA, Edge.VertexB));
				}
			}
			return Pairs;
		}

		// std::minmax gives back references to its arguments; the spelled-out return type copies
		// the ids while those arguments still live. With auto the pair could refer to ids already
		// gone.
		static std::pair<FGuid, FGuid> Pair(uint32 A, uint32 B) { return std::minmax(PlanId(A), PlanId(B)); }

		// The defaults; a test that needs other flags scopes its own.
		FBFScopedFeatureFlags DefaultFlags;
		// Must stay declared above Stages, which is initialised from it and writes its results
		// into it.
		FBFSpacesAnalysisData Data;
		FFaceStages Stages{Data};
	};

	// Two closed chains of four give eight drawn segments, but 2-3 of the first and 3-2 of the
	// second fall together, which leaves seven edges. Vertex 2 then has three: towards 1, 3 and 5.
	TEST_F(SimplifiedPlanBuild, TwoRectanglesSharingAnEdgeGiveOnePlanEdgeThere)
	{
		FPlanDraft Draft;
		Draft.Node(1, 0, 0).Node(2, 100, 0).Node(3, 100, 100).Node(4, 0, 100).Node(5, 200, 0).Node(6, 200, 100);
		Draft.Chain({1, 2, 3, 4}, true, 11).Chain({2, 5, 6, 3}, true, 12);
		EXPECT_EQ(Stages.Run(Draft), nullptr);
		EXPECT_EQ(Data.GetCurrentInputSet().Segments.Num(), 8) << "2-3 and 3-2 are two drawn segments";
		EXPECT_EQ(EdgePairs().size(), 7u);
		EXPECT_TRUE(Plan().bBuilt);
		EXPECT_EQ(Plan().Vertices.FindChecked(PlanId(2)).Edges.size(), 3u);
	}

	TEST_F(SimplifiedPlanBuild, NodesHalfAUnitApartBecomeTheFirstOnesVertexAndTheirSegmentDisappears)
	{
		FPlanDraft Draft;
		Draft.Node(1, 0, 0).Node(2, 100, 0).Node(3, 100.5, 0).Node(4, 200, 0);
		Draft.Segment(1, 2, 11).Segment(3, 4, 12).Segment(2, 3, 13);
		Stages.Run(Draft);
		// Node 3 lies near the first segment, next to its end 2: it joins first.
		ASSERT_EQ(Data.CoincidentNodes.NumGroups(), 1);
		// The group's first member in set order is the one whose id survives as the vertex; the
		// other is only reachable through NodeToVertex and MergedNodeIds.
		const TSet<FGuid>& Group = Data.CoincidentNodes.GetGroup(0);
		ASSERT_EQ(Group.Num(), 2);
		const FGuid First = *Group.begin();
		const FGuid Second = *(++Group.begin());
		EXPECT_EQ(First, PlanId(3));
		ASSERT_FALSE(Plan().Vertices.Contains(Second));
		EXPECT_EQ(Plan().Vertices.FindChecked(First).MergedNodeIds, (std::vector<FGuid>{Second}));
		EXPECT_EQ(Plan().NodeToVertex.FindChecked(Second), First);
		// With node 2 resolved to 3, segment 1-2 becomes 1-3 and 3-4 stays. Segment 2-3 would run
		// from 3 to 3, so it yields no edge.
		EXPECT_EQ(EdgePairs(), (std::set{Pair(1, 3), Pair(3, 4)}));
	}

	TEST_F(SimplifiedPlanBuild, NodesInsideASegmentSplitItInTheOrderOfTheirDistanceFromItsFirstVertex)
	{
		FPlanDraft Draft;
		// Node 3 lies at 200 and node 4 at 100 along segment 1-2, so number order and distance
		// order disagree. Splitting by number would give 1-3 and 4-2; by distance it gives 1-4,
		// 4-3 and 3-2.
		Draft.Node(1, 0, 0).Node(2, 300, 0).Node(3, 200, 0).Node(4, 100, 0).Node(5, 200, 100).Node(6, 100, -100);
		Draft.Segment(1, 2, 11).Segment(3, 5, 12).Segment(4, 6, 13);
		Stages.Run(Draft);
		EXPECT_EQ(EdgePairs(), (std::set{Pair(1, 4), Pair(4, 3), Pair(3, 2), Pair(3, 5), Pair(4, 6)}));
	}

	TEST_F(SimplifiedPlanBuild, TwoCrossingsLessThanAUnitApartShareOneVertex)
	{
		// Two near-parallel lines crossing a third 0.5 apart.
		FPlanDraft Draft;
		Draft.Node(1, 0, 0).Node(2, 100, 0).Node(3, 50, -50).Node(4, 50, 50).Node(5, 50.5, -50).Node(6, 50.5, 50);
		Draft.Segment(1, 2, 11).Segment(3, 4, 12).Segment(5, 6, 13);
		Stages.Run(Draft);
		// Crossings get ids of their own, not drafted ones, so the test takes them from the graph.
		// The crossings lie at x = 50 and x = 50.5; the first in set order keeps its vertex and
		// the second is merged into it.
		const TSet<FGuid>& Crossings = Data.GetCurrentInputSet().Graph.IntersectionVertexIds;
		ASSERT_EQ(Crossings.Num(), 2);
		const FGuid First = *Crossings.begin();
		const FGuid Second = *(++Crossings.begin());
		EXPECT_TRUE(Plan().Vertices.Contains(First));
		EXPECT_FALSE(Plan().Vertices.Contains(Second));
		EXPECT_EQ(Plan().NodeToVertex.FindChecked(Second), First);
		EXPECT_EQ(Plan().Vertices.FindChecked(First).MergedNodeIds, (std::vector<FGuid>{Second}));
	}

	// A node exactly 1 from the end of the segment it lies on splits it at that end.
	FPlanDraft DegenerateSplit()
	{
		// At distance 1 from node 1, node 3 is just too far away to be merged with it, since
		// merging needs less than one unit, yet the split it causes still counts as falling on
		// that end.
		return FPlanDraft().Node(1, 0, 0).Node(2, 8, 0).Node(3, 1, 0).Segment(1, 2, 11);
	}

	TEST_F(SimplifiedPlanBuild, ADegenerateSplitEndsTheRunUnderTheFlagWithThePlanNotBuiltAndARebuildAsked)
	{
		FBFScopedFeatureFlags Flags("-enablefeatures=SimplifiedPlanAbortOnDegenerateSplits");
		// A good build first, so that bBuilt starts out true and finding it false below shows that
		// the failed run reset it.
		Stages.Run(FPlanDraft().Node(1, 0, 0).Node(2, 8, 0).Segment(1, 2, 11));
		ASSERT_TRUE(Plan().bBuilt);

		EXPECT_EQ(Stages.Run(DegenerateSplit()), &Stages.Plan);
		EXPECT_FALSE(Plan().bBuilt) << "a half-built plan is not kept as built";
		EXPECT_TRUE(Data.bForceRebuild);
		// The vertex exists but was never finalized: the run stopped partway and its partial
		// result remains readable.
		EXPECT_FALSE(Plan().Vertices.FindChecked(PlanId(1)).bFinalized);

		// The next run without any edit rebuilds, and ends the same way.
		EXPECT_EQ(Stages.Run(DegenerateSplit()), &Stages.Plan);
		// The draft is the same as in the run before, so the change reported here comes from the
		// rebuild that run asked for, not from an edit.
		EXPECT_TRUE(Data.bTopologyChanged);
		EXPECT_FALSE(Plan().bBuilt);
	}

	TEST_F(SimplifiedPlanBuild, WithoutTheFlagADegenerateSplitLeavesTheSegmentUnsplitThere)
	{
		// Switched off explicitly, so the test holds whatever the flag's default is.
		FBFScopedFeatureFlags Flags("-disablefeatures=SimplifiedPlanAbortOnDegenerateSplits");
		EXPECT_EQ(Stages.Run(DegenerateSplit()), nullptr);
		EXPECT_TRUE(Plan().bBuilt);
		EXPECT_EQ(EdgePairs(), (std::set{Pair(1, 2)}));
		EXPECT_FALSE(Data.bForceRebuild);
	}

	// The edges come sorted by rising angle: 0, 90, 180 and 270 degrees lead to nodes 5, 4, 3 and
	// 2. The segments are drawn in exactly the opposite order, so keeping the drawing order would
	// fail.
	TEST_F(SimplifiedPlanBuild, EdgesAtAVertexRunEastNorthWestSouth)
	{
		FPlanDraft Draft;
		Draft.Node(1, 0, 0).Node(2, 0, -10).Node(3, -10, 0).Node(4, 0, 10).Node(5, 10, 0);
		Draft.Segment(1, 2).Segment(1, 3).Segment(4, 1).Segment(1, 5);
		Stages.Run(Draft);
		std::vector<FGuid> Towards;
		for (const FBFPlanEdge& Edge : Plan().Vertices.FindChecked(PlanId(1)).Edges)
		{
			// Segment 4-1 is drawn towards the centre and the others away from it, so the far end
			// can be either A or B.
			Towards.push_back(Edge.VertexA == PlanId(1) ? Edge.VertexB : Edge.VertexA);
		}
		EXPECT_EQ(Towards, (std::vector<FGuid>{PlanId(5), PlanId(4), PlanId(3), PlanId(2)}));
	}

	TEST_F(SimplifiedPlanBuild, MovedNodesWithoutATopologyChangeKeepThePlan)
	{
		FPlanDraft Draft;
		Draft.Node(1, 0, 0).Node(2, 100, 0).Node(3, 0, 100).Segment(1, 2).Segment(1, 3);
		Stages.Run(Draft);
		// A copy, because the next run works on the same Data.
		const std::vector<FBFPlanEdge> Before = Plan().Vertices.FindChecked(PlanId(1)).Edges;
		// Node 2 goes from 0 degrees to beyond node 3's 90 degrees as seen from node 1, so a fresh
		// sort would put node 3 first.
		Stages.Run(Draft.Move(2, -200, 50));
		EXPECT_FALSE(Data.bTopologyChanged);
		EXPECT_EQ(Data.MovedNodes.Num(), 1);
		const std::vector<FBFPlanEdge>& After = Plan().Vertices.FindChecked(PlanId(1)).Edges;
		ASSERT_EQ(After.size(), Before.size());
		EXPECT_EQ(After[0].VertexB, Before[0].VertexB) << "the angles are not sorted again";
	}
}
