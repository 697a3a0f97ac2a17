// Change detection, coincident nodes and the crossing search over hand-made plans.
#include "AnalysisTestSupport.h"
#include "KeyplanTopologySupport.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralFramesAnalysisData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

using namespace KeyplanTopology;

namespace
{
	// The crossing vertex id written out from its rule: the four ends sorted by GUID hash, folded
	// lane by lane with the lookup2 mix from the first.
	FGuid OracleCrossingId(std::array<FGuid, 4> Ends)
	{
		// The fold below depends on order, so sorting first gives one id however the four ends are
		// listed. The array is a copy, so the caller's order stays as it was.
		std::sort(Ends.begin(), Ends.end(), [](const FGuid& X, const FGuid& Y) { return AnalysisOracle::GuidHash(X) < AnalysisOracle::GuidHash(Y); });
		FGuid Id = Ends[0];
		// Starts at 1 because the first end is already the seed, which leaves three folds.
		for (std::size_t Index = 1; Index < Ends.size(); ++Index)
		{
			Id = FGuid(Lookup2Combine(Id.A, Ends[Index].A), Lookup2Combine(Id.B, Ends[Index].B), Lookup2Combine(Id.C, Ends[Index].C),
				Lookup2Combine(Id.D, Ends[Index].D));
		}
		return Id;
	}

	// The two diagonals of a 10 by 10 square, which cross at (5, 5). The ids 101 and 102 come back
	// as the main objects of the crossing and of its error.
	FPlanDraft XCrossing()
	{
		return FPlanDraft().Node(1, 0, 0).Node(2, 10, 10).Node(3, 0, 10).Node(4, 10, 0).Segment(1, 2, 101).Segment(3, 4, 102);
	}

	TEST(PlanCrossings, AnXGivesOneCrossingVertexTwoSplitsFourEndsAndInTheFramesPipelineOneError)
	{
		// Both passes expect the same graph, splits and flags; reporting may change nothing but
		// the error list.
		for (const bool bReportErrors : {false, true})
		{
			SCOPED_TRACE(bReportErrors ? "frames" : "walls, spaces, deck regions");
			FBFStructuralFramesAnalysisData Data;
			FPlanChangeStages Stages(Data, bReportErrors);
			Stages.Run(XCrossing());

			const FBFKeyplanInputSet& Current = Data.GetCurrentInputSet();
			const FGuid Expected = OracleCrossingId({PlanId(1), PlanId(2), PlanId(3), PlanId(4)});
			// Asserted rather than expected, because the next line dereferences the first element.
			ASSERT_EQ(Current.Graph.IntersectionVertexIds.Num(), 1);
			EXPECT_EQ(*Current.Graph.IntersectionVertexIds.begin(), Expected);
			EXPECT_FALSE(Current.Graph.HasVertex(Expected)) << "a crossing vertex is no plan node";
			EXPECT_EQ(Current.Graph.GetPoint(Expected), FVector2D(5, 5));
			// Both segments are split at the same vertex, one entry for 1-2 and one for 3-4.
			EXPECT_EQ(Data.SegmentSplits.Num(), 2);
			EXPECT_TRUE(Data.SegmentSplits.Contains(FBFSegmentSplit{FBFPlanSegment{PlanId(1), PlanId(2), {}}, Expected}));
			EXPECT_TRUE(Data.SegmentSplits.Contains(FBFSegmentSplit{FBFPlanSegment{PlanId(3), PlanId(4), {}}, Expected}));
			EXPECT_EQ(Current.IntersectingNodes.Num(), 4);
			ASSERT_EQ(Current.Intersections.size(), 1u);
			EXPECT_EQ(Current.Intersections[0].First.MainObject, PlanId(101));
			EXPECT_EQ(Current.Intersections[0].Second.SubObjectTwo, PlanId(4));
			EXPECT_TRUE(Data.bIntersectionsChanged);
			EXPECT_TRUE(Data.bTopologyChanged);

			// Stops here on a wrong count, since the block below reads the first error without
			// checking for one.
			ASSERT_EQ(Data.ErrorList.GetErrorCount(), bReportErrors ? 1 : 0);
			if (bReportErrors)
			{
				const FBFPipelineError& Error = Data.ErrorList.Errors.begin()->Value.front();
				EXPECT_EQ(Error.Code, 1);
				ASSERT_EQ(Error.SelectionKeys.size(), 2u);
				for (const FBFWeakRefSelectionKey& Key : Error.SelectionKeys)
				{
					EXPECT_EQ(Key.Type, EBFSelectionKeyType::LineSegment);
					EXPECT_TRUE(Key.MainObject == PlanId(101) || Key.MainObject == PlanId(102));
				}
			}
		}
	}

	// Pairs of segments that meet without crossing.
	TEST(PlanCrossings, SegmentsThatMeetAtANodeOnAnEndOrThroughCoincidentEndsOrRunParallelNeverCross)
	{
		struct FCase
		{
			const char* Name;
			FPlanDraft Draft;
		};
		// The coincident ends are the subtle case. Node 3 at (9.8, 0.3) is about 0.36 from node 2,
		// and its segment does pass through Y = 0 at about X = 9.92, just inside the first
		// segment. By geometry alone that is a crossing; it must not count because the ends
		// coincide.
		const FCase Cases[] = {
			{"a shared node", FPlanDraft().Node(1, 0, 0).Node(2, 10, 0).Node(3, 5, 5).Segment(1, 2).Segment(3, 1)},
			{"an end lying on the other segment",
				FPlanDraft().Node(1, 0, 0).Node(2, 10, 0).Node(3, 5, 0).Node(4, 5, 8).Segment(1, 2).Segment(3, 4)},
			{"coincident ends", FPlanDraft().Node(1, 0, 0).Node(2, 10, 0).Node(3, 9.8, 0.3).Node(4, 12, -5).Segment(1, 2).Segment(3, 4)},
			{"parallel overlapping", FPlanDraft().Node(1, 0, 0).Node(2, 10, 0).Node(3, 5, 0).Node(4, 15, 0).Segment(1, 2).Segment(3, 4)},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			FBFStructuralFramesAnalysisData Data;
			// Reporting is on so that a false crossing would also show up as an error.
			FPlanChangeStages Stages(Data, /*bReportErrors=*/true);
			Stages.Run(Case.Draft);
			EXPECT_TRUE(Data.GetCurrentInputSet().Intersections.empty());
			EXPECT_EQ(Data.GetCurrentInputSet().Graph.IntersectionVertexIds.Num(), 0);
			EXPECT_EQ(Data.ErrorList.GetErrorCount(), 0);
		}
	}

	TEST(PlanCoincidentNodes, ShortSegmentsNearNodesAndIsolatedNodesGroupOrSplit)
	{
		struct FCase
		{
			const char* Name;
			FPlanDraft Draft;
			int32 Groups;
			int32 Splits;
		};
		// The limit of 1 is exclusive: 0.9 joins and 1.0 does not. Joining an end wins over
		// splitting: node 3 at (9.5, 0.5) is only 0.5 from the segment, but about 0.71 from node
		// 2, so it gives a group and no split. In the last case all three distances are about 0.5.
		const FCase Cases[] = {
			{"a segment of length 0.9 joins its ends", FPlanDraft().Node(1, 0, 0).Node(2, 0.9, 0).Segment(1, 2), 1, 0},
			{"one of length 1.0 does not", FPlanDraft().Node(1, 0, 0).Node(2, 1.0, 0).Segment(1, 2), 0, 0},
			{"a node 0.5 from the middle splits the segment", FPlanDraft().Node(1, 0, 0).Node(2, 10, 0).Node(3, 5, 0.5).Segment(1, 2), 0, 1},
			{"a node within 1 of an end joins that end", FPlanDraft().Node(1, 0, 0).Node(2, 10, 0).Node(3, 9.5, 0.5).Segment(1, 2), 1, 0},
			{"three lone nodes 0.5 apart form one group", FPlanDraft().Node(1, 0, 0).Node(2, 0.5, 0).Node(3, 0.25, 0.433), 1, 0},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			FBFStructuralFramesAnalysisData Data;
			FPlanChangeStages Stages(Data);
			Stages.Run(Case.Draft);
			// Only nodes that were joined count as a group; two separate nodes give 0.
			EXPECT_EQ(Data.CoincidentNodes.NumGroups(), Case.Groups);
			EXPECT_EQ(Data.SegmentSplits.Num(), Case.Splits);
		}
		// The three lone nodes all in the one group.
		FBFStructuralFramesAnalysisData Data;
		FPlanChangeStages Stages(Data);
		// Index 4 is the case of the three lone nodes, so it must follow any reordering of the
		// table. One group could also mean one pair and a node left over; the check on nodes 2 and
		// 3 adds to the count.
		Stages.Run(Cases[4].Draft);
		EXPECT_TRUE(Data.CoincidentNodes.AreConnected(PlanId(2), PlanId(3)));
	}

	// A closed square with sides of 100, far above the joining distance, so no nodes group by
	// accident.
	FPlanDraft Square()
	{
		return FPlanDraft().Node(1, 0, 0).Node(2, 100, 0).Node(3, 100, 100).Node(4, 0, 100).Chain({1, 2, 3, 4}, true, 1001);
	}

	TEST(PlanChangeDetection, MovesEditsAndReversalsTellTopologyFromPosition)
	{
		struct FCase
		{
			const char* Name;
			FPlanDraft Second;
			bool bTopologyChanged;
			int32 Moved;
		};
		// Topology means which nodes exist and which are joined, not where they lie or which way a
		// segment was drawn. The last case walks the same four sides backwards and must count as
		// no change. The added node 5 lies 50 from every side, so it splits nothing.
		const FCase Cases[] = {
			{"the same plan", Square(), false, 0},
			{"a node moved", Square().Move(3, 7, 0), false, 1},
			{"a segment added", Square().Segment(1, 3), true, 0},
			{"a node added", Square().Node(5, 50, 50), true, 0},
			{"a segment drawn the other way",
				FPlanDraft().Node(1, 0, 0).Node(2, 100, 0).Node(3, 100, 100).Node(4, 0, 100).Chain({1, 4, 3, 2}, true, 1001), false, 0},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			FBFStructuralFramesAnalysisData Data;
			FPlanChangeStages Stages(Data);
			// The first run sets the plan that the second is compared with, so both must use the
			// same Data and Stages. With nothing before it, the first run itself counts as a
			// change.
			Stages.Run(Square());
			EXPECT_TRUE(Data.bTopologyChanged) << "the first run";
			Stages.Run(Case.Second);
			EXPECT_EQ(Data.bTopologyChanged, Case.bTopologyChanged);
			EXPECT_EQ(Data.MovedNodes.Num(), Case.Moved);
		}
	}

	TEST(PlanChangeDetection, AForcedRebuildCountsAsAChangeOnce)
	{
		FBFStructuralFramesAnalysisData Data;
		FPlanChangeStages Stages(Data);
		Stages.Run(Square());
		// The plan stays the same, so a change reported by the next run can only come from this
		// flag. That run also clears it, and the third run shows that the effect does not last.
		Data.bForceRebuild = true;
		Stages.Run(Square());
		EXPECT_TRUE(Data.bTopologyChanged);
		EXPECT_FALSE(Data.bForceRebuild);
		Stages.Run(Square());
		EXPECT_FALSE(Data.bTopologyChanged);
	}

	TEST(PlanChangeDetection, AnUnchangedPlanKeepsItsCrossingsAndReportsThemEveryRun)
	{
		FBFStructuralFramesAnalysisData Data;
		FPlanChangeStages Stages(Data, /*bReportErrors=*/true);
		Stages.Run(XCrossing());
		// Copied by value, so the id can be compared after later runs have updated the input sets.
		const FGuid Crossing = *Data.GetCurrentInputSet().Graph.IntersectionVertexIds.begin();
		// The second pass matters: it compares against a run that had itself found nothing
		// changed, so the crossing must survive being carried over more than once.
		for (int32 Run = 0; Run < 2; ++Run)
		{
			SCOPED_TRACE(Run);
			// Emptied before each run, so the single error counted below was reported by that run
			// and is not left from an earlier one.
			Data.ErrorList.Errors.Empty();
			Stages.Run(XCrossing());
			const FBFKeyplanInputSet& Current = Data.GetCurrentInputSet();
			EXPECT_FALSE(Data.bTopologyChanged);
			// Unchanged does not mean empty: the flag is false while the crossing is still listed.
			EXPECT_FALSE(Data.bIntersectionsChanged);
			ASSERT_EQ(Current.Graph.IntersectionVertexIds.Num(), 1);
			EXPECT_EQ(*Current.Graph.IntersectionVertexIds.begin(), Crossing);
			EXPECT_EQ(Current.Graph.GetPoint(Crossing), FVector2D(5, 5));
			EXPECT_EQ(Current.Intersections.size(), 1u);
			EXPECT_EQ(Data.ErrorList.GetErrorCount(), 1) << "reported again";
		}
	}
}
