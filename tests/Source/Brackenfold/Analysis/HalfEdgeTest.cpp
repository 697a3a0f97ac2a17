// Half-edge keys, the half-edges of simplified plans and their check.
#include "KeyplanTopologySupport.h"

#include "Platform/Framework/Desktop/DesktopService.h"
#include "Platform/Framework/Desktop/RecordingCrashReporter.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSpacesAnalysisData.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace KeyplanTopology;

namespace
{
	FBFPlanEdge Edge(uint32 A, uint32 B)
	{
		return FBFPlanEdge(PlanId(A), PlanId(B));
	}

	// The number of steps along Next from the half-edge back to it; -1 past the record count.
	int32 WalkLength(const FBFHalfEdgeSet& HalfEdges, const FBFHalfEdgeKey& Start)
	{
		FBFHalfEdgeKey Current = Start;
		// A closed walk passes each record at most once, so it never needs more steps than there
		// are records. The bound ends a walk that has run into a cycle without Start in it.
		for (int32 Steps = 1; Steps <= HalfEdges.Records.Num(); ++Steps)
		{
			// The result of Find is used unchecked, so the set must hold a record for each Next
			// that the walk meets.
			Current = HalfEdges.Find(Current)->Next;
			if (Current == Start)
			{
				return Steps;
			}
		}
		return -1;
	}

	// 1 to 2 is one half-edge whichever way its edge is stored.
	TEST(HalfEdgeKeys, KeysCompareByTailAndHeadAndLoopKeysByPosition)
	{
		// The second argument says whether the half-edge leaves from VertexA: Edge(1, 2) with 1
		// and Edge(2, 1) with 0 both run from 1 to 2, while Edge(1, 2) with 0 runs back from 2 to
		// 1.
		const FBFHalfEdgeKey Forward(Edge(1, 2), 1);
		const FBFHalfEdgeKey Crosswise(Edge(2, 1), 0);
		EXPECT_EQ(Forward, Crosswise);
		EXPECT_EQ(GetTypeHash(Forward), GetTypeHash(Crosswise));
		EXPECT_NE(Forward, FBFHalfEdgeKey(Edge(1, 2), 0));
		EXPECT_NE(Forward, FBFHalfEdgeKey(Edge(2, 1), 1));

		const FBFHalfEdgeKey Next(Edge(2, 3), 1);
		// The same two half-edges listed from another start make a different key, so loops can
		// only be compared when both were traced from the same half-edge.
		const FBFEdgeLoopKey Loop{{Forward, Next}};
		const FBFEdgeLoopKey Rotated{{Next, Forward}};
		EXPECT_EQ(Loop, (FBFEdgeLoopKey{{Crosswise, Next}}));
		EXPECT_NE(Loop, Rotated);
	}

	class HalfEdges : public ::testing::Test
	{
	protected:
		// The reference leads into Data, so a second Run in the same test changes what the first
		// reference shows. Checks on one plan must be finished before the next one is run.
		const FBFHalfEdgeSet& Run(const FPlanDraft& Draft)
		{
			Stages.Run(Draft);
			return Data.HalfEdges;
		}

		FBFScopedFeatureFlags DefaultFlags;
		FBFSpacesAnalysisData Data;
		// Stages is built from Data, so it has to stay declared after it.
		FFaceStages Stages{Data};
	};

	TEST_F(HalfEdges, ALoneSegmentTurnsBackAndASquareClosesAfterFourSteps)
	{
		const FBFHalfEdgeSet& Lone = Run(FPlanDraft().Node(1, 0, 0).Node(2, 10, 0).Segment(1, 2));
		ASSERT_EQ(Lone.Records.Num(), 2);
		const FBFHalfEdgeKey Out(Edge(1, 2), 1);
		EXPECT_EQ(Lone.Find(Out)->Next, Out.GetTwin());
		EXPECT_EQ(Lone.Find(Out)->Origin, PlanId(1));
		EXPECT_EQ(WalkLength(Lone, Out), 2);

		const FBFHalfEdgeSet& Square =
			Run(FPlanDraft().Node(1, 0, 0).Node(2, 10, 0).Node(3, 10, 10).Node(4, 0, 10).Chain({1, 2, 3, 4}, true, 11));
		// Four edges give eight half-edges, which form two separate loops, one for each side of
		// the outline. That is why each walk closes after four steps and not after eight.
		ASSERT_EQ(Square.Records.Num(), 8);
		for (const FBFHalfEdge& Record : Square.Records)
		{
			EXPECT_EQ(WalkLength(Square, Record.Key), 4);
		}
		EXPECT_EQ(Square.NumFullEdges(), 4);
	}

	TEST_F(HalfEdges, AHalfEdgeArrivingAlongTheZeroDegreeEdgeLeavesOnTheNextCounterClockwise)
	{
		FPlanDraft Draft;
		// Seen from node 1 at the origin, nodes 2, 3 and 4 lie at 0, 120 and 240 degrees. Arriving
		// from node 2, the next direction counter-clockwise is 120 degrees, which leads to node 3.
		Draft.Node(1, 0, 0).Node(2, 10, 0).Node(3, -5, 8.660254).Node(4, -5, -8.660254).Segment(2, 1).Segment(1, 3).Segment(1, 4);
		const FBFHalfEdgeSet& Set = Run(Draft);
		const FBFHalfEdge* Arriving = Set.Find(FBFHalfEdgeKey(Edge(2, 1), 1));
		ASSERT_NE(Arriving, nullptr);
		EXPECT_EQ(Arriving->Next, FBFHalfEdgeKey(Edge(1, 3), 1));
	}

	// The full edges' lists through every way of adding, against lists written one key at a time as
	// each add names them: a lone Add under its own edge, a pair under its first record's edge. The
	// steps: D three new twin pairs through AddDistinctTwins, X the same with one pair that is not
	// twins, T one through AddTwins, A two through AddAllTwins, N a lone new half-edge, R the first
	// record added again.
	TEST(HalfEdgeSetLists, EveryWayOfAddingListsTheKeysAsOneKeyAtATimeWould)
	{
		for (const std::string Steps : {"D", "DDD", "DT", "DR", "DNA", "TD", "NDD", "DXD", "XD", "DAD", "RD"})
		{
			SCOPED_TRACE(Steps);
			FBFHalfEdgeSet Set;
			std::vector<std::pair<FBFGuidPairKey, std::vector<FBFHalfEdgeKey>>> Expected;
			// Pairs stay in the order in which they were first named, and each pair's keys in the
			// order they were added. Both orders are compared with the set's lists below.
			const auto List = [&Expected](const FBFGuidPairKey& Pair, const FBFHalfEdgeKey& Key) {
				auto Entry = std::find_if(Expected.begin(), Expected.end(), [&](const auto& Listed) { return Listed.first.Equals(Pair); });
				if (Entry == Expected.end())
				{
					Entry = Expected.insert(Expected.end(), {Pair, {}});
				}
				Entry->second.push_back(Key);
			};
			uint32 Edges = 0;
			const auto Twins = [&Edges](std::vector<FBFHalfEdge>& Made) {
				++Edges;
				// Edge 1 joins nodes 11 and 12, edge 2 joins 21 and 22, and so on. No two made
				// edges share a node, and the pair 1 and 2 asked for at the end is never among
				// them.
				const FBFHalfEdgeKey Out(Edge(10 * Edges + 1, 10 * Edges + 2), 1);
				Made.push_back({Out, Out.GetTail(), Out.GetTwin()});
				Made.push_back({Out.GetTwin(), Out.GetHead(), Out});
			};
			const auto ListPairs = [&List](const std::vector<FBFHalfEdge>& Made) {
				for (std::size_t Index = 0; Index + 1 < Made.size(); Index += 2)
				{
					List(Made[Index].Key.Edge.GetVertexPair(), Made[Index].Key);
					List(Made[Index].Key.Edge.GetVertexPair(), Made[Index + 1].Key);
				}
			};
			std::vector<FBFHalfEdge> First;
			for (const char Step : Steps)
			{
				std::vector<FBFHalfEdge> Made;
				switch (Step)
				{
				case 'D':
				case 'X':
					for (int32 Pair = 0; Pair < 3; ++Pair)
					{
						Twins(Made);
					}
					if (Step == 'X')
					{
						// The records now stand as out 1, twin 2, out 2, twin 1, out 3, twin 3.
						// Twin 2 is therefore expected under edge 1 and twin 1 under edge 2.
						std::swap(Made[1], Made[3]);
					}
					Set.AddDistinctTwins(Made);
					ListPairs(Made);
					break;
				case 'T':
					Twins(Made);
					Set.AddTwins(Made[0], Made[1]);
					ListPairs(Made);
					break;
				case 'A':
					Twins(Made);
					Twins(Made);
					Set.AddAllTwins(Made);
					ListPairs(Made);
					break;
				case 'N':
					Twins(Made);
					Set.Add(Made[0]);
					List(Made[0].Key.Edge.GetVertexPair(), Made[0].Key);
					break;
				default:
					// In RD there is nothing to repeat yet, so a pair is made here and its first
					// record is new. In DR the record comes from the D step, and its edge then
					// lists out, twin, out.
					if (First.empty())
					{
						Twins(First);
					}
					Set.Add(First[0]);
					List(First[0].Key.Edge.GetVertexPair(), First[0].Key);
					break;
				}
				if (First.empty())
				{
					First = Made;
				}
			}
			const FBFHalfEdgeSet::FFullEdgeLists Lists = Set.MakeFullEdgeLists();
			std::vector<std::pair<FBFGuidPairKey, std::vector<FBFHalfEdgeKey>>> Found;
			for (const auto& [Pair, Keys] : Lists)
			{
				Found.emplace_back(Pair, Keys);
			}
			EXPECT_EQ(Set.NumFullEdges(), static_cast<int32>(Expected.size()));
			ASSERT_EQ(Found.size(), Expected.size());
			for (std::size_t Index = 0; Index < Expected.size(); ++Index)
			{
				EXPECT_TRUE(Found[Index].first.Equals(Expected[Index].first)) << Index;
				EXPECT_EQ(Found[Index].second, Expected[Index].second) << Index;
				// A full edge may be asked for from either end, and both ways must visit the same
				// keys in the same order.
				for (const FBFGuidPairKey& Pair : {Expected[Index].first, Expected[Index].first.Reversed()})
				{
					std::vector<FBFHalfEdgeKey> Visited;
					Set.ForEachSibling(Pair, [&Visited](const FBFHalfEdgeKey& Key) { Visited.push_back(Key); });
					EXPECT_EQ(Visited, Expected[Index].second) << Index;
				}
			}
			std::size_t Unknown = 0;
			Set.ForEachSibling(FBFGuidPairKey(PlanId(1), PlanId(2)), [&Unknown](const FBFHalfEdgeKey&) { ++Unknown; });
			EXPECT_EQ(Unknown, 0u);
		}
	}

	// The check over hand-made sets, one broken rule each.
	TEST(HalfEdgeCheck, EachBrokenRuleFailsWithItsText)
	{
		// A runs from 1 to 2, B is its twin from 2 to 1, and C runs from 2 to 3. The records below
		// give key, origin and next.
		const FBFHalfEdgeKey A(Edge(1, 2), 1);
		const FBFHalfEdgeKey B(Edge(1, 2), 0);
		const FBFHalfEdgeKey C(Edge(2, 3), 1);
		struct FCase
		{
			std::vector<FBFHalfEdge> Records;
			const char* Text;
		};
		// In the first case A names itself as next. In the second A leads to C, which is not in
		// the set. In the third C is there without its twin, and both A and C name B.
		const FCase Cases[] = {
			{{{A, PlanId(1), A}, {B, PlanId(2), A}}, "A Half-Edge is determined to be connected to itself!"},
			{{{A, PlanId(1), C}, {B, PlanId(2), A}}, "A Half-Edge's calculated next edge does not exist among half-edges"},
			{{{A, PlanId(1), B}, {B, PlanId(2), A}, {C, PlanId(2), B}}, "A half-edge's calculated next half edge has no known source full-edge"},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Text);
			FBFHalfEdgeSet Set;
			for (const FBFHalfEdge& Record : Case.Records)
			{
				Set.Add(Record);
			}
			FRecordingCrashReporter Reporter;
			// Declared after Reporter, so that the scope ends before the reporter it refers to is
			// destroyed.
			TScopedDesktopService<ICrashReporter> Scope(Reporter);
			EXPECT_FALSE(FBFHalfEdgeExtractor::CheckHalfEdges(Set, /*bReport=*/true));
			ASSERT_FALSE(Reporter.GetMessages().empty());
			EXPECT_NE(Reporter.GetMessages().front().Message.find(Case.Text), std::string::npos) << Reporter.GetMessages().front().Message;
		}
		FBFHalfEdgeSet Good;
		Good.Add({A, PlanId(1), B});
		Good.Add({B, PlanId(2), A});
		EXPECT_TRUE(FBFHalfEdgeExtractor::CheckHalfEdges(Good, /*bReport=*/true));
	}

	// A plan whose vertex 2 lists only one of its two edges: two half-edges name the same next.
	void BreakPlan(FBFKeyplanAnalysisData& Data)
	{
		Data.SimplifiedPlan.Vertices.FindChecked(PlanId(2)).Edges = {Edge(2, 3)};
		// The plan was edited by hand, outside the stages, so the change has to be flagged by hand
		// too before the half-edge stage runs again.
		Data.bTopologyChanged = true;
	}

	TEST(HalfEdgeCheck, UnderTheAbortFlagABadPlanEndsTheRunQuietlyAndUnderTheDebugFlagItIsReported)
	{
		struct FCase
		{
			const char* CommandLine;
			bool bAborted;
			bool bReported;
		};
		// With the abort flag on the run ends without a report, whether or not the debug flag is
		// on. The debug flag only makes a difference once the abort flag is off.
		const FCase Cases[] = {
			{"-enablefeatures=KeyplanAnalyisAbortOnBadTopo -disablefeatures=KeyplanAnalysisDebug", true, false},
			{"-enablefeatures=KeyplanAnalyisAbortOnBadTopo,KeyplanAnalysisDebug", true, false},
			{"-disablefeatures=KeyplanAnalyisAbortOnBadTopo -enablefeatures=KeyplanAnalysisDebug", false, true},
			{"-disablefeatures=KeyplanAnalyisAbortOnBadTopo,KeyplanAnalysisDebug", false, false},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.CommandLine);
			FBFScopedFeatureFlags Flags(Case.CommandLine);
			FBFSpacesAnalysisData Data;
			FFaceStages Stages(Data);
			// The stages first run on the unbroken plan, so that there is a simplified plan to
			// break. The reporter is put in place after that, and so hears only the second
			// execution.
			Stages.Run(FPlanDraft().Node(1, 0, 0).Node(2, 10, 0).Node(3, 10, 10).Segment(1, 2).Segment(2, 3));
			BreakPlan(Data);
			FRecordingCrashReporter Reporter;
			TScopedDesktopService<ICrashReporter> Scope(Reporter);
			// Cleared so that the value read below can only come from this execution.
			Stages.HalfEdges.bAborted = false;
			Stages.HalfEdges.Execute(nullptr);
			EXPECT_EQ(Stages.HalfEdges.bAborted, Case.bAborted);
			EXPECT_EQ(Data.bForceRebuild, Case.bAborted);
			EXPECT_EQ(!Reporter.GetMessages().empty(), Case.bReported);
		}
	}

	// The mended dead end: a target that lists no edge turns the walk back.
	TEST(HalfEdgeCheck, ATargetVertexWithoutEdgesTurnsBack)
	{
		FBFScopedFeatureFlags Flags("-disablefeatures=KeyplanAnalyisAbortOnBadTopo,KeyplanAnalysisDebug");
		FBFSpacesAnalysisData Data;
		FFaceStages Stages(Data);
		Stages.Run(FPlanDraft().Node(1, 0, 0).Node(2, 10, 0).Node(3, 10, 10).Segment(1, 2).Segment(2, 3));
		// Vertex 1 still lists the edge from 1 to 2, but vertex 2 now offers no way on. The walk
		// that arrives there has to go back along the twin.
		Data.SimplifiedPlan.Vertices.FindChecked(PlanId(2)).Edges.clear();
		Data.bTopologyChanged = true;
		Stages.HalfEdges.Execute(nullptr);
		const FBFHalfEdgeKey Out(Edge(1, 2), 1);
		ASSERT_NE(Data.HalfEdges.Find(Out), nullptr);
		EXPECT_EQ(Data.HalfEdges.Find(Out)->Next, Out.GetTwin());
	}
}
