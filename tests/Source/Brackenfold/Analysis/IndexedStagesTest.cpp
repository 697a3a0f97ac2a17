// The plan stages that search through grids and walks give what their plain forms gave: each plain
// form is kept here as it was (every pair, every seed, repeated expansion, one insertion at a time)
// and run on the same randomised plans of a few hundred segments, and the answers must be the same
// in every id and in their order.
#include "KeyplanTopologySupport.h"

#include "Source/Brackenfold/Data/Keys/BFSelectionKeys.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSpacesAnalysisData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Keyplan/BFFaceTreeNode.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFCalculateSpacesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFDiffSpacesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFInheritSpaceTypesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFKeyplanUtils.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFSeedMatcher.h"
#include "Source/Brackenfold/Utils/Geometry/BFEdgeLoopContains.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFUtils2DBoolean.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "tests/Dependencies/CaseRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace KeyplanTopology;

namespace
{
	// Fixed seeds draw the same plans each time, so a failure traced to a seed can be repeated.
	// The table of golden digests further down repeats these six.
	constexpr uint64 Seeds[] = {20261228, 7, 1999, 424242, 31337, 8675309};

	// A plan of walls on a lattice of rooms, some corners a little off so that nodes lie closer than
	// one unit; long lines across it; bundles of three segments through nearly one point; nested
	// squares inside rooms; and loose nodes, some in near pairs.
	FPlanDraft RandomPlan(uint64 Seed)
	{
		// All draws come from one generator in sequence, so a draw added or removed in the middle
		// shifts those after it and with them the golden digests.
		case_random::CaseRandom Random(Seed);
		FPlanDraft Draft;
		uint32 Next = 1;
		uint32 Polyline = 100000;
		const auto Node = [&](double X, double Y) {
			Draft.Node(Next, X, Y);
			return Next++;
		};
		// About one call in four gives an offset. Two nodes meant for the same corner can end up
		// 0.6 apart, which is within one unit, or 1.2 apart, which is not, so only some of them
		// count as coincident.
		const auto Jitter = [&]() { return Random.integer(0, 3) == 0 ? Random.uniform(-0.6, 0.6) : 0.0; };
		const int32 Rooms = static_cast<int32>(Random.integer(6, 8));
		constexpr double Side = 300.0;
		// Six rooms in a row need seven lines, at 0 to 1800. Each lattice corner gets two nodes,
		// one from the horizontal and one from the vertical line, which have to be found
		// coincident.
		for (int32 Line = 0; Line <= Rooms; ++Line)
		{
			for (const bool bHorizontal : {true, false})
			{
				uint32 Previous = 0;
				++Polyline;
				for (int32 Step = 0; Step <= Rooms; ++Step)
				{
					const double Along = Side * Step + Jitter();
					const double Across = Side * Line + Jitter();
					const uint32 Current = bHorizontal ? Node(Along, Across) : Node(Across, Along);
					if (Step > 0)
					{
						Draft.Segment(Previous, Current, Polyline);
					}
					Previous = Current;
				}
			}
		}
		const double Extent = Side * Rooms;
		for (int32 Line = 0; Line < 12; ++Line)
		{
			const uint32 A = Node(Random.uniform(-50, Extent + 50), Random.uniform(-50, Extent + 50));
			const uint32 B = Node(Random.uniform(-50, Extent + 50), Random.uniform(-50, Extent + 50));
			Draft.Segment(A, B, ++Polyline);
		}
		for (int32 Bundle = 0; Bundle < 6; ++Bundle)
		{
			const FVector2D Centre(Random.uniform(100, Extent - 100), Random.uniform(100, Extent - 100));
			for (int32 Spoke = 0; Spoke < 3; ++Spoke)
			{
				const double Angle = Random.uniform(0, 3.14159);
				// Each spoke passes within 0.3 of the centre on either axis, so three spokes
				// usually cross in three points that lie very close together. These give the
				// crossing vertices that are merged later.
				const FVector2D Offset(Random.uniform(-0.3, 0.3), Random.uniform(-0.3, 0.3));
				const FVector2D Reach(80.0 * std::cos(Angle), 80.0 * std::sin(Angle));
				const FVector2D A = Centre + Offset - Reach;
				const FVector2D B = Centre + Offset + Reach;
				Draft.Segment(Node(A.X, A.Y), Node(B.X, B.Y), ++Polyline);
			}
		}
		for (int32 Square = 0; Square < 10; ++Square)
		{
			const double X = Side * static_cast<double>(Random.integer(0, Rooms - 1));
			const double Y = Side * static_cast<double>(Random.integer(0, Rooms - 1));
			// In a room of side 300 the insets give squares of side 220 and 100, one within the
			// other. With the room around them this makes three levels, which the face tree test
			// asks for.
			for (const double Inset : {40.0, 100.0})
			{
				const uint32 A = Node(X + Inset, Y + Inset);
				const uint32 B = Node(X + Side - Inset, Y + Inset);
				const uint32 C = Node(X + Side - Inset, Y + Side - Inset);
				const uint32 D = Node(X + Inset, Y + Side - Inset);
				Draft.Chain({A, B, C, D}, true, ++Polyline);
			}
		}
		for (int32 Loose = 0; Loose < 40; ++Loose)
		{
			const double X = Random.uniform(0, Extent);
			const double Y = Random.uniform(0, Extent);
			Node(X, Y);
			// Every third loose node gets a partner. An offset of 0.5 on both axes lies within one
			// unit, at about 0.71, while 0.9 on both does not, at about 1.27.
			if (Loose % 3 == 0)
			{
				Node(X + Random.uniform(-0.9, 0.9), Y + Random.uniform(-0.9, 0.9));
			}
		}
		return Draft;
	}

	// The crossing search as it was: every pair with a box test.
	std::vector<FBFSegmentCrossing> CrossingsByEveryPair(const FBFKeyplanAnalysisData& Data)
	{
		const FBFKeyplanInputSet& InputSet = Data.GetCurrentInputSet();
		const FBFPlanarGraph& Graph = InputSet.Graph;
		// These pointers lead into the input set's own segments, so the set must not change while
		// the pairs are being searched.
		std::vector<const FBFPlanSegment*> Segments;
		for (const FBFPlanSegment& Segment : InputSet.Segments)
		{
			Segments.push_back(&Segment);
		}
		// True when one end of Other already splits Segment. The two then meet in a T at a node
		// and do not count as a crossing. It is asked both ways, since either segment may be the
		// one that is split.
		const auto HasSplitAtEnd = [&](const FBFPlanSegment& Segment, const FBFPlanSegment& Other) {
			return Data.SegmentSplits.Contains(FBFSegmentSplit{Segment, Other.NodeA})
				|| Data.SegmentSplits.Contains(FBFSegmentSplit{Segment, Other.NodeB});
		};
		// Nodes of one coincident group count as a single point, so segments with ends in the same
		// group meet there even when their node ids differ.
		const auto Connected = [&](const FBFPlanSegment& I, const FBFPlanSegment& J) {
			const FBFConnectedGroups& Groups = Data.CoincidentNodes;
			return Groups.AreConnected(I.NodeA, J.NodeA) || Groups.AreConnected(I.NodeA, J.NodeB) || Groups.AreConnected(I.NodeB, J.NodeA)
				|| Groups.AreConnected(I.NodeB, J.NodeB);
		};
		std::vector<FBFSegmentCrossing> Crossings;
		for (std::size_t I = 0; I < Segments.size(); ++I)
		{
			// J starts behind I, so each pair comes up once, ordered by its first segment and then
			// by its second. The result is compared in that order.
			for (std::size_t J = I + 1; J < Segments.size(); ++J)
			{
				const FBFPlanSegment& First = *Segments[I];
				const FBFPlanSegment& Second = *Segments[J];
				FBox2D BoxI;
				BoxI += Graph.GetPoint(First.NodeA);
				BoxI += Graph.GetPoint(First.NodeB);
				FBox2D BoxJ;
				BoxJ += Graph.GetPoint(Second.NodeA);
				BoxJ += Graph.GetPoint(Second.NodeB);
				// Both boxes grow by one unit, so boxes up to two units apart on an axis still
				// pass. This is only a sieve; IntersectSegments decides at the end.
				if (!BoxI.ExpandBy(1.0).Intersect(BoxJ.ExpandBy(1.0)) || First.SharesEndWith(Second) || HasSplitAtEnd(First, Second)
					|| HasSplitAtEnd(Second, First) || Connected(First, Second))
				{
					continue;
				}
				FVector2D Point;
				if (BFUtils2D::IntersectSegments(Graph.GetPoint(First.NodeA), Graph.GetPoint(First.NodeB), Graph.GetPoint(Second.NodeA),
						Graph.GetPoint(Second.NodeB), Point, 0.0f))
				{
					Crossings.push_back(FBFSegmentCrossing{BFSelectionKeys::MakeLineSegmentKey(First.NodeA, First.NodeB, First.PolylineId),
						BFSelectionKeys::MakeLineSegmentKey(Second.NodeA, Second.NodeB, Second.PolylineId)});
				}
			}
		}
		return Crossings;
	}

	// The loop components as they were: each group expanded pass by pass until it stops growing.
	std::vector<std::vector<FBFEdgeLoopKey>> ComponentsByRepeatedExpansion(const FBFKeyplanAnalysisData& Data)
	{
		const FBFHalfEdgeSet::FFullEdgeLists Lists = Data.HalfEdges.MakeFullEdgeLists();
		// One pass looks across each half-edge of each loop now in the group and gathers the loops
		// on the other side. They are added only after the search, so a group grows in rings: the
		// first loop's neighbours, then theirs.
		const auto ExpandOnce = [&](FBFPlanarEdgeLoopSet& Group) {
			std::vector<FBFEdgeLoopKey> Keys;
			for (const FBFPlanarEdgeLoop& Loop : Group)
			{
				Keys.push_back(Loop.Key);
			}
			std::vector<FBFPlanarEdgeLoop> Found;
			for (const FBFEdgeLoopKey& Key : Keys)
			{
				for (const FBFHalfEdgeKey& HalfEdge : Key.HalfEdges)
				{
					const std::vector<FBFHalfEdgeKey>* Siblings = Lists.Find(HalfEdge.Edge.GetVertexPair());
					// The conditional gives a copy of the list, or an empty one for an unknown
					// edge, and the range-for keeps that copy alive until the loop ends.
					for (const FBFHalfEdgeKey& Sibling : Siblings != nullptr ? *Siblings : std::vector<FBFHalfEdgeKey>())
					{
						const FBFPlanarEdgeLoop* Neighbour = Data.TracedLoops.FindLoop(Sibling);
						if (Neighbour != nullptr && !Group.Contains(Neighbour->Key))
						{
							Found.push_back(*Neighbour);
						}
					}
				}
			}
			bool bAdded = false;
			for (FBFPlanarEdgeLoop& Loop : Found)
			{
				// A loop that shares two edges with the group is found twice in one pass. The
				// second Add reports it as known, so it does not count as growth.
				bool bKnown = false;
				Group.Add(std::move(Loop), &bKnown);
				bAdded |= !bKnown;
			}
			return bAdded;
		};
		std::vector<std::vector<FBFEdgeLoopKey>> Components;
		TSet<FBFEdgeLoopKey> Placed;
		for (const FBFPlanarEdgeLoop& Loop : Data.TracedLoops.Loops)
		{
			if (Placed.Contains(Loop.Key))
			{
				continue;
			}
			FBFPlanarEdgeLoopSet Group;
			Group.Add(Loop);
			// The group can only grow while there are loops left outside it, so some pass adds
			// nothing and ends the loop.
			while (ExpandOnce(Group))
			{
			}
			// Components follow the order of their first loop in TracedLoops, and members the
			// order in which they joined. Both are part of the expected answer.
			std::vector<FBFEdgeLoopKey>& Keys = Components.emplace_back();
			for (const FBFPlanarEdgeLoop& Member : Group)
			{
				Keys.push_back(Member.Key);
				Placed.Add(Member.Key);
			}
		}
		return Components;
	}

	// The crossing vertices as they were merged: each into the first earlier one closer than one
	// unit, found by a scan; by crossing, the vertex it ends up as.
	std::vector<std::pair<FGuid, FGuid>> CrossingVerticesByScan(const FBFKeyplanInputSet& InputSet)
	{
		// Only vertices that stay are measured against. With crossings at 0, 0.8 and 1.6 on a
		// line, the second goes into the first, but the third is 1.6 from the first and stays,
		// although the second was only 0.8 away.
		std::vector<std::pair<FGuid, FVector2D>> Kept;
		std::vector<std::pair<FGuid, FGuid>> Resolved;
		for (const FGuid& Crossing : InputSet.Graph.IntersectionVertexIds)
		{
			const FVector2D Point = InputSet.Graph.GetPoint(Crossing);
			FGuid Into = Crossing;
			const auto Near = std::find_if(
				Kept.begin(), Kept.end(), [&](const auto& Entry) { return FVector2D::DistSquared(Entry.second, Point) < 1.0; });
			if (Near != Kept.end())
			{
				Into = Near->first;
			}
			else
			{
				Kept.emplace_back(Crossing, Point);
			}
			// A crossing that stays is recorded as resolving to itself, which is how the test
			// later tells the kept ones from the merged.
			Resolved.emplace_back(Crossing, Into);
		}
		return Resolved;
	}

	// The tree written out: each node as its component's index, its children in brackets.
	std::string Describe(const FBFKeyplanAnalysisData& Data, const std::shared_ptr<FBFFaceTreeNode>& Node)
	{
		// A component 0 that holds 1 and 2 is written as 0[1 2 ], with a space after each node.
		// The root has no component and is not written.
		std::string Text;
		for (const std::shared_ptr<FBFFaceTreeNode>& Child : Node->Children)
		{
			const int32* Index = Data.LoopComponents.ComponentByLoopKey.Find(Child->Face.Outer.Key);
			Text += std::to_string(Index != nullptr ? *Index : -1);
			// Marks a child whose parent link does not lead back to the node it hangs on, so that
			// a wrong link shows in the text even where the nesting is right.
			if (Child->Parent.lock() != Node)
			{
				Text += "!";
			}
			if (!Child->Children.empty())
			{
				Text += '[';
				Text += Describe(Data, Child);
				Text += ']';
			}
			Text += " ";
		}
		return Text;
	}

	int32 Depth(const std::shared_ptr<FBFFaceTreeNode>& Node)
	{
		// Counts the levels below the node: 0 for a leaf, and 3 for a root above a room that holds
		// a square with another square inside.
		int32 Deepest = 0;
		for (const std::shared_ptr<FBFFaceTreeNode>& Child : Node->Children)
		{
			Deepest = std::max(Deepest, 1 + Depth(Child));
		}
		return Deepest;
	}

	// Holds one plan together with everything a run on it needs, and runs the face stages on
	// construction. The order of the members matters: the flags stand before any stage is built,
	// and Data exists before Stages is given it.
	struct FRunPlan
	{
		explicit FRunPlan(uint64 Seed)
			: Draft(RandomPlan(Seed))
			, Stages(Data)
		{
			Stages.Run(Draft);
		}

		FBFScopedFeatureFlags Flags;
		FPlanDraft Draft;
		FBFSpacesAnalysisData Data;
		FFaceStages Stages;
	};

	FPlanDraft RandomPlanWithJunctions(uint64 Seed);

	// On the plans with junctions, walls that end on others touch them without crossing: the
	// search must ask those pairs whether they meet at a node, and drop them.
	TEST(IndexedStages, TheCrossingSearchFindsWhatEveryPairFound)
	{
		const std::vector<std::pair<const char*, FPlanDraft (*)(uint64)>> Shapes = {{"rooms", RandomPlan}, {"junctions", RandomPlanWithJunctions}};
		for (const auto& [Name, Shape] : Shapes)
		{
			for (const uint64 Seed : Seeds)
			{
				SCOPED_TRACE(std::string(Name) + " " + std::to_string(Seed));
				FBFSpacesAnalysisData Data;
				FPlanChangeStages Stages(Data);
				FPlanDraft Draft = Shape(Seed);
				// Segments with an end that is not finite are tested against every other segment.
				const double NaN = std::numeric_limits<double>::quiet_NaN();
				const double Infinity = std::numeric_limits<double>::infinity();
				// Numbers from 900001 up are clear of those the plan shapes hand out, so these
				// nodes and polylines replace none of theirs.
				Draft.Node(900001, NaN, 10).Node(900002, 500, 500).Node(900003, -Infinity, 300).Node(900004, 700, 300);
				Draft.Segment(900001, 900002, 900100).Segment(900003, 900004, 900101);
				Draft.FillInto(Data.GetBackInputSet());
				Stages.Detect.Execute(nullptr);
				Stages.Coincident.Execute(nullptr);
				// The plain search reads the splits and the coincident groups, so it can run only
				// after the two stages above. It runs before the intersection stage, and so on the
				// data as that stage will find it.
				const std::vector<FBFSegmentCrossing> Expected = CrossingsByEveryPair(Data);
				Stages.Intersections.Execute(nullptr);
				const std::vector<FBFSegmentCrossing>& Found = Data.GetCurrentInputSet().Intersections;
				EXPECT_GT(Expected.size(), 100u) << "the plan should cross itself often";
				EXPECT_GT(Stages.Intersections.LastSearch.NodeChecks, static_cast<int64>(Expected.size()) + 10)
					<< "pairs that touch at a node should be met too";
				ASSERT_EQ(Found.size(), Expected.size());
				for (std::size_t Index = 0; Index < Found.size(); ++Index)
				{
					EXPECT_TRUE(Found[Index].First == Expected[Index].First && Found[Index].Second == Expected[Index].Second)
						<< "crossing " << Index;
				}
			}
		}
	}

	TEST(IndexedStages, LoopComponentsAndCrossingVerticesAreThoseOfTheScans)
	{
		for (const uint64 Seed : Seeds)
		{
			SCOPED_TRACE(Seed);
			const FRunPlan Run(Seed);
			const FBFKeyplanAnalysisData& Data = Run.Data;

			const std::vector<std::vector<FBFEdgeLoopKey>> Expected = ComponentsByRepeatedExpansion(Data);
			const std::vector<FBFLoopComponent>& Components = Data.LoopComponents.Components;
			ASSERT_EQ(Components.size(), Expected.size());
			EXPECT_GT(Components.size(), 3u);
			for (std::size_t Index = 0; Index < Components.size(); ++Index)
			{
				// The outer loop is taken out of the members: put it back where it stood.
				std::vector<FBFEdgeLoopKey> Members;
				const FBFLoopComponent& Component = Components[Index];
				auto Loop = Component.Loops.begin();
				// With expected keys P, Q, R and Q as the outer loop, P comes from Loops, Q from
				// Outer and R from Loops again. A component that is short of loops gives a shorter
				// list and fails the comparison.
				for (const FBFEdgeLoopKey& Key : Expected[Index])
				{
					if (Key == Component.Outer.Key)
					{
						Members.push_back(Key);
					}
					else if (Loop != Component.Loops.end())
					{
						Members.push_back((Loop++)->Key);
					}
				}
				EXPECT_TRUE(Members == Expected[Index]) << "component " << Index;
			}

			const std::vector<std::pair<FGuid, FGuid>> Vertices = CrossingVerticesByScan(Data.GetCurrentInputSet());
			int32 Merged = 0;
			for (const auto& [Crossing, Into] : Vertices)
			{
				EXPECT_EQ(Data.SimplifiedPlan.ResolveVertex(Crossing), Into);
				Merged += Crossing != Into ? 1 : 0;
			}
			EXPECT_GT(Merged, 0) << "the bundles should give crossings closer than one unit";
			// SplitVertexPositions must hold exactly the crossings that resolve to themselves, in
			// the order in which they were met. A merged crossing leaves no position behind.
			std::vector<FGuid> KeptInOrder;
			for (const auto& Entry : Data.SimplifiedPlan.SplitVertexPositions)
			{
				KeptInOrder.push_back(Entry.Key);
			}
			std::vector<FGuid> ExpectedKept;
			for (const auto& [Crossing, Into] : Vertices)
			{
				if (Crossing == Into)
				{
					ExpectedKept.push_back(Crossing);
				}
			}
			EXPECT_EQ(KeptInOrder, ExpectedKept);
		}
	}

	// The loops as they were traced: every half-edge not yet in a loop, by key, walked by key.
	std::vector<FBFEdgeLoopKey> LoopsByKeyedWalks(const FBFHalfEdgeSet& HalfEdges)
	{
		// Each loop starts at the first record, in the set's order, that no earlier loop has
		// walked. Loop keys compare by position, so another start would give a different key for
		// the same loop.
		std::vector<FBFEdgeLoopKey> Loops;
		TSet<FBFHalfEdgeKey> InLoop;
		for (const FBFHalfEdge& Record : HalfEdges.Records)
		{
			if (InLoop.Contains(Record.Key))
			{
				continue;
			}
			FBFEdgeLoopKey& Loop = Loops.emplace_back();
			// The walk ends only on its own start, so each half-edge must be the next of exactly
			// one other. Were two to name the same next, a walk could enter a cycle that its start
			// is not part of and never end.
			for (FBFHalfEdgeKey Current = Record.Key;;)
			{
				Loop.HalfEdges.push_back(Current);
				InLoop.Add(Current);
				Current = HalfEdges.Find(Current)->Next;
				if (Current == Record.Key)
				{
					break;
				}
			}
		}
		return Loops;
	}

	// A loop's node ids as they were read: each half-edge's record and its next one's, both by key.
	std::vector<FGuid> NodeIdsByKeyedLookups(const FBFPlanarEdgeLoop& Loop, const FBFHalfEdgeSet& HalfEdges)
	{
		// A square with nodes 1 to 4 offers 1 2, 2 3, 3 4, 4 1. Dropping each id that repeats the
		// last one leaves 1 2 3 4 1, and the closing 1 is taken off at the end.
		std::vector<FGuid> Ids;
		for (const FBFHalfEdgeKey& Key : Loop.Key.HalfEdges)
		{
			const FBFHalfEdge* HalfEdge = HalfEdges.Find(Key);
			for (const FGuid& Id : {HalfEdge->Origin, HalfEdges.Find(HalfEdge->Next)->Origin})
			{
				if (Ids.empty() || Ids.back() != Id)
				{
					Ids.push_back(Id);
				}
			}
		}
		// With a single id the front and the back are the same element, so the size is tested
		// first to keep it.
		if (Ids.size() > 1 && Ids.front() == Ids.back())
		{
			Ids.pop_back();
		}
		return Ids;
	}

	TEST(IndexedStages, TracedLoopsAndTheirNodesAreThoseOfTheKeyedWalks)
	{
		for (const uint64 Seed : Seeds)
		{
			SCOPED_TRACE(Seed);
			const FRunPlan Run(Seed);
			const FBFKeyplanAnalysisData& Data = Run.Data;
			EXPECT_TRUE(FBFHalfEdgeExtractor::CheckHalfEdges(Data.HalfEdges, /*bReport=*/false));
			const std::vector<FBFEdgeLoopKey> Expected = LoopsByKeyedWalks(Data.HalfEdges);
			std::vector<FBFEdgeLoopKey> Traced;
			for (const FBFPlanarEdgeLoop& Loop : Data.TracedLoops.Loops)
			{
				Traced.push_back(Loop.Key);
			}
			// Two empty lists would compare as equal too, so the test also asks that the plan gave
			// a fair number of loops.
			EXPECT_GT(Traced.size(), 50u);
			EXPECT_TRUE(Traced == Expected);
			std::size_t Loops = 0;
			for (const std::vector<FBFPlanarEdgeLoop>& Region : Data.Regions)
			{
				for (const FBFPlanarEdgeLoop& Loop : Region)
				{
					EXPECT_EQ(BFKeyplanUtils::GetEdgeLoopNodeIds(Loop, Data.HalfEdges), NodeIdsByKeyedLookups(Loop, Data.HalfEdges));
					++Loops;
				}
			}
			EXPECT_GT(Loops, 50u);
		}
	}

	TEST(IndexedStages, TheFaceTreeIsTheOneOfInsertingFaceByFace)
	{
		for (const uint64 Seed : Seeds)
		{
			SCOPED_TRACE(Seed);
			FRunPlan Run(Seed);
			FBFKeyplanAnalysisData& Data = Run.Data;
			// Written out before the tree is replaced, since InsertFace below puts each face into
			// Data.ComponentTree itself, starting from a bare root.
			const std::string Built = Describe(Data, Data.ComponentTree);
			Data.ComponentTree = std::make_shared<FBFFaceTreeNode>();
			for (const FBFLoopComponent& Component : Data.LoopComponents.Components)
			{
				BFKeyplanUtils::InsertFace(Data, Component);
			}
			const std::string Expected = Describe(Data, Data.ComponentTree);
			EXPECT_EQ(Built, Expected);
			EXPECT_GE(Depth(Data.ComponentTree), 3) << "the nested squares should nest two deep in the rooms: " << Expected;
		}
	}

	// The regions as every loop of a component tested for every child gives them: a child goes to
	// the last loop that holds it, nodes depth first in child order.
	void AppendScannedRegions(const FBFKeyplanAnalysisData& Data, const FBFFaceTreeNode& Node, std::vector<std::vector<FBFEdgeLoopKey>>& OutRegions)
	{
		const std::vector<FBFPlanarEdgeLoop>& Loops = Node.Face.Loops;
		// Each loop of the component opens a region of its own with its key in front, even when no
		// child falls into it. The children it holds follow as holes.
		std::vector<std::vector<FBFEdgeLoopKey>> Regions(Loops.size());
		for (std::size_t Loop = 0; Loop < Loops.size(); ++Loop)
		{
			Regions[Loop].push_back(Loops[Loop].Key);
		}
		for (const std::shared_ptr<FBFFaceTreeNode>& Child : Node.Children)
		{
			const FBFPlanarEdgeLoop& Outer = Child->Face.Outer;
			// Each later loop that holds the child overwrites the earlier one, so the last holder
			// stands. A child that no loop holds joins none of these regions.
			std::optional<std::size_t> Holder;
			for (std::size_t Loop = 0; Loop < Loops.size(); ++Loop)
			{
				const FBox2D& Box = Loops[Loop].Bounds;
				// The comparisons are strict, so a child whose box shares a side with the loop's
				// box is not inside. The box test also spares most pairs the full containment
				// test.
				const bool bBoxInside = Outer.Bounds.Min.X > Box.Min.X && Outer.Bounds.Max.X < Box.Max.X && Outer.Bounds.Min.Y > Box.Min.Y
					&& Outer.Bounds.Max.Y < Box.Max.Y;
				if (bBoxInside && BFKeyplanUtils::EdgeLoopContains(Loops[Loop], Outer, Data))
				{
					Holder = Loop;
				}
			}
			if (Holder)
			{
				Regions[*Holder].push_back(Outer.Key);
			}
		}
		// The node's own regions are written before those of its children, which gives the
		// depth-first order that Data.Regions is compared in.
		OutRegions.insert(OutRegions.end(), Regions.begin(), Regions.end());
		for (const std::shared_ptr<FBFFaceTreeNode>& Child : Node.Children)
		{
			AppendScannedRegions(Data, *Child, OutRegions);
		}
	}

	TEST(IndexedStages, RegionsAreThoseOfTestingEveryLoopOfAComponentForEveryChild)
	{
		// Each plan first on fresh data, then over the last plan's regions, which a run rewrites.
		FRunPlan Rerun(Seeds[0]);
		for (const uint64 Seed : Seeds)
		{
			SCOPED_TRACE(Seed);
			FRunPlan Fresh(Seed);
			// The changed seed draws another plan, so the run on Fresh.Draft after it has to
			// replace regions that belong to different geometry.
			Rerun.Stages.Run(RandomPlan(Seed ^ 0x5EED));
			Rerun.Stages.Run(Fresh.Draft);
			for (const FRunPlan* Run : {&Fresh, &Rerun})
			{
				const FBFKeyplanAnalysisData& Data = Run->Data;
				std::vector<std::vector<FBFEdgeLoopKey>> Expected;
				// The root stands for no component, so the scan starts at its children.
				for (const std::shared_ptr<FBFFaceTreeNode>& Child : Data.ComponentTree->Children)
				{
					AppendScannedRegions(Data, *Child, Expected);
				}
				std::vector<std::vector<FBFEdgeLoopKey>> Regions;
				std::size_t Holes = 0;
				for (const std::vector<FBFPlanarEdgeLoop>& Region : Data.Regions)
				{
					std::vector<FBFEdgeLoopKey>& Keys = Regions.emplace_back();
					for (const FBFPlanarEdgeLoop& Loop : Region)
					{
						Keys.push_back(Loop.Key);
					}
					// The first loop of a region is its outline, so each further one counts as a
					// hole.
					Holes += Region.size() - 1;
				}
				EXPECT_TRUE(Regions == Expected);
				EXPECT_GE(Holes, 3u) << "the nested squares should be holes of the rooms";
			}
		}
	}

	// Each region's space built, calculated and added to the set one at a time, in region order.
	std::vector<const FBFCalculatedSpace*> SpacesOneByOne(const FBFSpacesAnalysisData& Data, TSet<FBFCalculatedSpace>& OutSet)
	{
		for (const std::vector<FBFPlanarEdgeLoop>& Region : Data.Regions)
		{
			FBFCalculatedSpace Space;
			for (const FBFPlanarEdgeLoop& Loop : Region)
			{
				Space.Perimeters.push_back(BFKeyplanUtils::GetEdgeLoopNodeIds(Loop, Data.HalfEdges));
			}
			// The space is finished before it goes into the set. Nothing that its hash is made
			// from may change once it is filed there, or it could no longer be found.
			Space.Calculate(Data);
			OutSet.Add(std::move(Space));
		}
		// The pointers lead into OutSet. The set therefore belongs to the caller, who must keep it
		// alive and unchanged for as long as the pointers are read.
		std::vector<const FBFCalculatedSpace*> Spaces;
		for (const FBFCalculatedSpace& Space : OutSet)
		{
			Spaces.push_back(&Space);
		}
		return Spaces;
	}

	TEST(IndexedStages, CalculatedSpacesAreThoseOfCalculatingEachRegionsSpaceInTurn)
	{
		// Each plan on fresh data, and again over the spaces of another plan, which a run replaces.
		FRunPlan Rerun(Seeds[0]);
		FBFCalculateSpacesStage(&Rerun.Data).Execute(nullptr);
		for (const uint64 Seed : Seeds)
		{
			SCOPED_TRACE(Seed);
			FRunPlan Fresh(Seed);
			FBFCalculateSpacesStage(&Fresh.Data).Execute(nullptr);
			Rerun.Stages.Run(RandomPlan(Seed ^ 0x5EED));
			FBFCalculateSpacesStage(&Rerun.Data).Execute(nullptr);
			Rerun.Stages.Run(Fresh.Draft);
			FBFCalculateSpacesStage(&Rerun.Data).Execute(nullptr);
			for (const FRunPlan* Run : {&Fresh, &Rerun})
			{
				TSet<FBFCalculatedSpace> ExpectedSet;
				const std::vector<const FBFCalculatedSpace*> Expected = SpacesOneByOne(Run->Data, ExpectedSet);
				std::vector<const FBFCalculatedSpace*> Spaces;
				for (const FBFCalculatedSpace& Space : Run->Data.CalculatedSpaces)
				{
					Spaces.push_back(&Space);
				}
				ASSERT_EQ(Spaces.size(), Expected.size());
				ASSERT_GT(Spaces.size(), 30u);
				for (std::size_t Index = 0; Index < Spaces.size(); ++Index)
				{
					const FBFCalculatedSpace& Space = *Spaces[Index];
					const FBFCalculatedSpace& Want = *Expected[Index];
					EXPECT_EQ(Space.Perimeters, Want.Perimeters) << Index;
					EXPECT_TRUE(Space.bCalculated);
					EXPECT_EQ(Space.OwnerId, Want.OwnerId) << Index;
					// The ids are copied into vectors so that their order is compared as well, not
					// only which ids are there.
					EXPECT_EQ(std::vector<FGuid>(Space.NodeIds.begin(), Space.NodeIds.end()), std::vector<FGuid>(Want.NodeIds.begin(), Want.NodeIds.end())) << Index;
					EXPECT_EQ(Space.GetTopologyHash(), Want.GetTopologyHash()) << Index;
					EXPECT_NE(Run->Data.CalculatedSpaces.Find(Want), nullptr) << "each space is found by its own hash";
				}
			}
		}
	}

	TEST(IndexedStages, LooseNodesCloserThanOneUnitGroupAsByEveryPair)
	{
		for (const uint64 Seed : Seeds)
		{
			SCOPED_TRACE(Seed);
			case_random::CaseRandom Random(Seed);
			FPlanDraft Draft;
			// Odd numbers take corners five units apart, moved by at most 0.8 on each axis. Two
			// nodes at one corner are then at most about 1.13 apart, so most such pairs group,
			// while nodes at different corners stay at least 4.2 apart.
			for (uint32 Number = 1; Number <= 400; ++Number)
			{
				// Some on a coarse lattice, so that many lie closer than one unit.
				Draft.Node(Number,
					Number % 2 == 0 ? Random.uniform(0, 200) : static_cast<double>(Random.integer(0, 40)) * 5.0 + Random.uniform(0, 0.8),
					Number % 2 == 0 ? Random.uniform(0, 200) : static_cast<double>(Random.integer(0, 40)) * 5.0 + Random.uniform(0, 0.8));
			}
			FBFSpacesAnalysisData Data;
			FPlanChangeStages Stages(Data);
			Stages.Run(Draft);
			FBFConnectedGroups Expected;
			for (std::size_t J = 0; J < Draft.Nodes.size(); ++J)
			{
				for (std::size_t K = J + 1; K < Draft.Nodes.size(); ++K)
				{
					// Squared distances against 1.0 give the same answer as distances against 1
					// without taking a root. The test is strict, so nodes exactly one unit apart
					// are not joined.
					if (FVector2D::DistSquared(Draft.Nodes[J].Point, Draft.Nodes[K].Point) < 1.0)
					{
						Expected.AddConnection(PlanId(Draft.Nodes[J].Number), PlanId(Draft.Nodes[K].Number));
					}
				}
			}
			EXPECT_GT(Expected.GetGroups().size(), 5u);
			EXPECT_TRUE(Data.CoincidentNodes == Expected);
		}
	}

	// Every result of a first spaces run folded into one number, in the order the data holds it: the
	// simplified plan, the half-edges, the traced loops, the components, the face tree, the regions
	// and the spaces with what the diff would create. Areas enter rounded to 1/16, so that the last
	// bit of a single-precision sum does not decide.
	class FRunDigest
	{
	public:
		// The start value and the multiplier below are part of each golden digest; changing either
		// changes them all.
		uint64 Value = 1469598103934665603ull;

		void Add(uint64 Word)
		{
			// Takes the word apart from its lowest byte up, mixing each byte in and then
			// multiplying, with overflow wrapping in 64 bits. The multiplication after each byte
			// makes the order count: 1 then 2 gives another value than 2 then 1.
			for (int32 Byte = 0; Byte < 8; ++Byte)
			{
				Value = (Value ^ ((Word >> (8 * Byte)) & 0xFFu)) * 1099511628211ull;
			}
		}
		void Add(const FGuid& Id)
		{
			Add((static_cast<uint64>(Id.A) << 32) | Id.B);
			Add((static_cast<uint64>(Id.C) << 32) | Id.D);
		}
		// Takes the number bit for bit, so a change in the last bit of a coordinate already gives
		// another digest, and 0.0 and -0.0 differ.
		void Add(double Number) { Add(std::bit_cast<uint64>(Number)); }
		// Areas of 2.5 and 2.51 both become 40 and give the same digest. A negative area is
		// rounded while still signed and then wraps to a large value, so it stays distinct from
		// the positive one.
		void AddArea(float Area) { Add(static_cast<uint64>(std::llround(static_cast<double>(Area) * 16.0))); }
		void Add(const FBFPlanEdge& Edge)
		{
			for (const FGuid& Id : {Edge.VertexA, Edge.VertexB, Edge.SourceNodeA, Edge.SourceNodeB, Edge.PolylineId})
			{
				Add(Id);
			}
		}
		void Add(const FBFHalfEdgeKey& Key)
		{
			Add(Key.Edge);
			// The cast picks the overload: a plain bool converts equally well to uint64 and to
			// double, and the call would be ambiguous.
			Add(static_cast<uint64>(Key.bFromA));
		}
		void Add(const FBox2D& Box)
		{
			Add(static_cast<uint64>(Box.bIsValid));
			for (const double Number : {Box.Min.X, Box.Min.Y, Box.Max.X, Box.Max.Y})
			{
				Add(Number);
			}
		}
		void Add(const FBFPlanarEdgeLoop& Loop)
		{
			// The count goes in ahead of the keys, so that a key moving from the end of one loop
			// to the start of the next changes the digest even though the keys in a row stay the
			// same.
			Add(static_cast<uint64>(Loop.Key.HalfEdges.size()));
			for (const FBFHalfEdgeKey& Key : Loop.Key.HalfEdges)
			{
				Add(Key);
			}
			Add(Loop.Bounds);
			AddArea(Loop.Area);
		}
		void Add(const FBFLoopComponent& Component)
		{
			Add(static_cast<uint64>(Component.Loops.size()));
			for (const FBFPlanarEdgeLoop& Loop : Component.Loops)
			{
				Add(Loop);
			}
			Add(Component.Outer);
			Add(Component.Bounds);
			Add(static_cast<uint64>(Component.bFinalized));
		}
		void Add(const FBFCalculatedSpace& Space)
		{
			Add(Space.Id.GetId());
			for (const std::vector<FGuid>& Perimeter : Space.Perimeters)
			{
				Add(static_cast<uint64>(Perimeter.size()));
				for (const FGuid& Id : Perimeter)
				{
					Add(Id);
				}
			}
			for (const FGuid& Id : Space.NodeIds)
			{
				Add(Id);
			}
			Add(Space.OwnerId);
			Add(Space.SpaceTypeKey.GetId());
			Add(static_cast<uint64>(Space.GetTopologyHash()));
		}
		void AddTree(const std::shared_ptr<FBFFaceTreeNode>& Node)
		{
			Add(static_cast<uint64>(Node->Children.size()));
			for (const std::shared_ptr<FBFFaceTreeNode>& Child : Node->Children)
			{
				// Enters 1 when the child's link leads back to this node and 0 otherwise, so that
				// a wrong link changes the digest of a tree that is nested correctly.
				Add(static_cast<uint64>(Child->Parent.lock() == Node));
				Add(Child->Face);
				AddTree(Child);
			}
		}
	};

	uint64 DigestOfTheRun(const FBFSpacesAnalysisData& Data)
	{
		// The containers are walked in their own order and nothing is sorted, so results that are
		// equal but stored in another order give another digest.
		FRunDigest Digest;
		for (const auto& [Id, Vertex] : Data.SimplifiedPlan.Vertices)
		{
			Digest.Add(Id);
			Digest.Add(Vertex.Id);
			// Packs two facts into one word: a finalised vertex with three pending edges gives 7,
			// and one not yet finalised gives 6. The lowest bit is the flag, so no two
			// combinations meet.
			Digest.Add(static_cast<uint64>(Vertex.bFinalized) + 2 * static_cast<uint64>(Vertex.PendingEdges.Num()));
			for (const FBFPlanEdge& Edge : Vertex.Edges)
			{
				Digest.Add(Edge);
			}
			for (const FGuid& Merged : Vertex.MergedNodeIds)
			{
				Digest.Add(Merged);
			}
		}
		for (const auto& [Node, Vertex] : Data.SimplifiedPlan.NodeToVertex)
		{
			Digest.Add(Node);
			Digest.Add(Vertex);
		}
		for (const auto& [Vertex, Point] : Data.SimplifiedPlan.SplitVertexPositions)
		{
			Digest.Add(Vertex);
			Digest.Add(Point.X);
			Digest.Add(Point.Y);
		}
		for (const FBFHalfEdge& Record : Data.HalfEdges.Records)
		{
			Digest.Add(Record.Key);
			Digest.Add(Record.Origin);
			Digest.Add(Record.Next);
		}
		for (const auto& [Pair, Keys] : Data.HalfEdges.MakeFullEdgeLists())
		{
			Digest.Add(Pair.First);
			Digest.Add(Pair.Second);
			for (const FBFHalfEdgeKey& Key : Keys)
			{
				Digest.Add(Key);
			}
		}
		for (const FBFPlanarEdgeLoop& Loop : Data.TracedLoops.Loops)
		{
			Digest.Add(Loop);
		}
		for (const FBFLoopComponent& Component : Data.LoopComponents.Components)
		{
			Digest.Add(Component);
		}
		Digest.AddTree(Data.ComponentTree);
		for (const std::vector<FBFPlanarEdgeLoop>& Region : Data.Regions)
		{
			Digest.Add(static_cast<uint64>(Region.size()));
			for (const FBFPlanarEdgeLoop& Loop : Region)
			{
				Digest.Add(Loop);
			}
		}
		for (const FBFCalculatedSpace& Space : Data.CalculatedSpaces)
		{
			Digest.Add(Space);
		}
		for (const FBFCalculatedSpace& Space : Data.SpacesToCreate)
		{
			Digest.Add(Space);
		}
		return Digest.Value;
	}

	// The random plan with walls that end on others (nodes inside segments, so edges split there),
	// a room drawn twice as polylines with their own coincident corners, and a corridor of three
	// modules whose walls meet the outline partway along.
	FPlanDraft RandomPlanWithJunctions(uint64 Seed)
	{
		FPlanDraft Draft = RandomPlan(Seed);
		// The seed is changed so that the walls added here do not repeat the draws that RandomPlan
		// has just made from the same seed.
		case_random::CaseRandom Random(Seed ^ 0x7A11u);
		// Nodes from 500000 and polylines from 600001 are clear of the numbers RandomPlan gives
		// out, so the two parts can share one draft.
		uint32 Next = 500000;
		uint32 Polyline = 600000;
		const auto Node = [&](double X, double Y) {
			Draft.Node(Next, X, Y);
			return Next++;
		};
		for (int32 Stub = 0; Stub < 15; ++Stub)
		{
			// X stays below 1800, the extent of the smallest plan with six rooms, and 20 or more
			// away from the lattice corners. Each stub so starts partway along a horizontal wall,
			// where only the stub has a node.
			const double X = 300.0 * static_cast<double>(Random.integer(0, 5)) + Random.uniform(20, 280);
			const double Y = 300.0 * static_cast<double>(Random.integer(0, 5));
			Draft.Segment(Node(X, Y), Node(X + Random.uniform(-30, 30), Y + Random.uniform(40, 250)), ++Polyline);
		}
		for (int32 Module = 0; Module < 3; ++Module)
		{
			// The modules start at 3000, 5500 and 8000 and are 2000 wide, so they lie apart from
			// each other. The random plan ends by about 2450, even with eight rooms and its long
			// lines.
			const double X = 3000.0 + 2500.0 * Module;
			const uint32 A = Node(X, 0), B = Node(X + 2000, 0), C = Node(X + 2000, 1200), D = Node(X, 1200);
			Draft.Chain({A, B, C, D}, true, ++Polyline);
			// The corridor runs between heights 500 and 700. Its two walls end on the outline, and
			// the two cross walls below run from the corridor to the outline, each time at a point
			// where the wall they meet has no node of its own.
			Draft.Segment(Node(X, 500), Node(X + 2000, 500), ++Polyline);
			Draft.Segment(Node(X, 700), Node(X + 2000, 700), ++Polyline);
			Draft.Segment(Node(X + 700, 700), Node(X + 700, 1200), ++Polyline);
			Draft.Segment(Node(X + 1000, 0), Node(X + 1000, 500), ++Polyline);
			const uint32 E = Node(X + 300, 150), F = Node(X + 500, 150), G = Node(X + 500, 350), H = Node(X + 300, 350);
			Draft.Chain({E, F, G, H}, true, ++Polyline);
			// The same shaft again, its corners a fraction apart.
			const uint32 I = Node(X + 300.2, 150), J = Node(X + 500, 150.3), K = Node(X + 500, 350), L = Node(X + 299.8, 350);
			// The corners are 0.2, 0.3, 0 and 0.2 away from those of the first shaft, all within
			// one unit, so each merges with its counterpart and the four sides exist twice.
			Draft.Chain({I, J, K, L}, true, ++Polyline);
		}
		return Draft;
	}

	// The digests of the first-run results as the keyed stages gave them, by plan seed.
	TEST(IndexedStages, AFirstSpacesRunKeepsEveryResultOnPlansWithJunctions)
	{
		// A digest tells that something changed but not what. The tests that compare stage by
		// stage show where; a mismatch here prints the actual digest in hexadecimal, the form this
		// table uses.
		const std::vector<std::pair<uint64, uint64>> Golden = {
			{20261228, 0x3bee777f9e2d9dabull},
			{7, 0xcf7766abe60a368aull},
			{1999, 0xb268b434c529673aull},
			{424242, 0x2a4b94bd5d93840eull},
			{31337, 0x02024e6b9e5fd260ull},
			{8675309, 0xb4d36b54ef50aff0ull},
		};
		for (const auto& [Seed, Expected] : Golden)
		{
			SCOPED_TRACE(Seed);
			FBFScopedFeatureFlags Flags;
			const FPlanDraft Draft = RandomPlanWithJunctions(Seed);
			FBFSpacesAnalysisData Data;
			FFaceStages Faces(Data);
			FBFCalculateSpacesStage Calculate(&Data);
			FBFInheritSpaceTypesStage Inherit(&Data);
			FBFDiffSpacesStage Diff(&Data);
			ASSERT_EQ(Faces.Run(Draft), nullptr);
			// The digest also covers SpacesToCreate, so it is taken only after the diff has run,
			// which in turn follows the calculated spaces and their types.
			Calculate.Execute(nullptr);
			Inherit.Execute(nullptr);
			Diff.Execute(nullptr);
			EXPECT_GT(Data.CalculatedSpaces.Num(), 60);
			EXPECT_GT(Data.SegmentSplits.Num(), 10);
			EXPECT_EQ(DigestOfTheRun(Data), Expected) << std::hex << DigestOfTheRun(Data);
		}
	}

	// Nodes on a coarse lattice, many within a unit of another, joined by random segments along and
	// across it (some drawn again reversed, some from a node to itself), so that nodes lie inside
	// segments, segments cross and overlap, and merged ends leave edges twice or as loops.
	FPlanDraft ClutteredPlan(uint64 Seed)
	{
		case_random::CaseRandom Random(Seed ^ 0xC1u);
		FPlanDraft Draft;
		// Seven steps each way make 49 corners for 150 nodes, so at least one corner gets four or
		// more. Half of the coordinates are moved by up to 0.7, which leaves some of those nodes
		// within a unit of each other and some not.
		const auto Lattice = [&]() {
			return static_cast<double>(Random.integer(0, 6)) * 40.0 + (Random.integer(0, 1) == 0 ? Random.uniform(-0.7, 0.7) : 0.0);
		};
		constexpr uint32 Nodes = 150;
		for (uint32 Number = 1; Number <= Nodes; ++Number)
		{
			Draft.Node(Number, Lattice(), Lattice());
		}
		uint32 Polyline = 9000;
		for (int32 Index = 0; Index < 220; ++Index)
		{
			// Both ends are drawn independently, so A and B can be the same node. KeyedPlan leaves
			// such a segment out, and the stage must come to the same plan.
			const uint32 A = static_cast<uint32>(Random.integer(1, Nodes));
			const uint32 B = static_cast<uint32>(Random.integer(1, Nodes));
			Draft.Segment(A, B, ++Polyline);
			// Indices 0, 9, 18 up to 216 get a second segment in the other direction, 25 in all.
			// It has its own polyline number, so the two differ in more than their direction.
			if (Index % 9 == 0)
			{
				Draft.Segment(B, A, ++Polyline);
			}
		}
		return Draft;
	}

	// The simplified plan as the keyed operations build it, each vertex's pending edges in a set,
	// from the results of the plan-change stages; finalised unless a degenerate split ends the build.
	FBFSimplifiedPlan KeyedPlan(const FBFKeyplanAnalysisData& Data, bool bAbortOnDegenerateSplits)
	{
		const FBFKeyplanInputSet& InputSet = Data.GetCurrentInputSet();
		FBFSimplifiedPlan Plan;
		// Vertices enter in the graph's order, and an end that the graph does not list would be
		// added only when its segment is reached. PlanWords compares that order too.
		for (const FGuid& Node : InputSet.Graph.VertexIds)
		{
			Plan.Vertices.FindOrAdd(Node, FBFPlanVertex(Node));
		}
		for (const FBFPlanSegment& Segment : InputSet.Segments)
		{
			if (Segment.NodeA == Segment.NodeB)
			{
				continue;
			}
			FBFPlanEdge Edge(Segment.NodeA, Segment.NodeB);
			Edge.SourceNodeA = Segment.NodeA;
			Edge.SourceNodeB = Segment.NodeB;
			Edge.PolylineId = Segment.PolylineId;
			// The edge waits at both of its ends. FindOrAdd leaves an equal edge that is already
			// waiting untouched, so the first one's source nodes and polyline stay.
			for (const FGuid& End : {Segment.NodeA, Segment.NodeB})
			{
				Plan.Vertices.FindOrAdd(End, FBFPlanVertex(End)).PendingEdges.FindOrAdd(Edge);
			}
		}
		for (const TSet<FGuid>& Group : Data.CoincidentNodes.GetGroups())
		{
			Plan.MergeGroup(Group);
		}
		for (const FGuid& Crossing : InputSet.Graph.IntersectionVertexIds)
		{
			Plan.AddSplitVertex(Crossing, InputSet.Graph);
		}
		// The splits are collected last, so that they are worked out on a plan in which the groups
		// are merged and the crossings are in place.
		FBFSimplifiedPlan::FSplitLists Splits;
		// ApplySplits runs only if there are splits to apply. If it fails and the flag is on, the
		// plan goes back with its vertices not finalised; with the flag off, the failure is passed
		// over and the vertices are finalised below.
		if (Plan.CollectSplits(Data.SegmentSplits, Splits) && !Plan.ApplySplits(Splits, InputSet.Graph) && bAbortOnDegenerateSplits)
		{
			return Plan;
		}
		for (auto& Entry : Plan.Vertices)
		{
			Entry.Value.Finalize(InputSet.Graph);
		}
		return Plan;
	}

	// Everything a plan holds, in its order: vertices with their edges, pending edges and merged ids,
	// then the merge map and the crossing positions.
	std::vector<FGuid> PlanWords(const FBFSimplifiedPlan& Plan)
	{
		std::vector<FGuid> Words;
		// Counts travel as ids as well: the tag in the first word and the number in the second, so
		// (4, 2, 0, 0) says that two merged ids follow. The tags keep an entry that slips from one
		// list into the next from going unseen.
		const auto Count = [&](uint32 Tag, std::size_t Number) { Words.emplace_back(Tag, static_cast<uint32>(Number), 0u, 0u); };
		const auto AddEdge = [&](const FBFPlanEdge& Edge) {
			Words.insert(Words.end(), {Edge.VertexA, Edge.VertexB, Edge.SourceNodeA, Edge.SourceNodeB, Edge.PolylineId});
		};
		for (const auto& [Id, Vertex] : Plan.Vertices)
		{
			Words.insert(Words.end(), {Id, Vertex.Id});
			Count(Vertex.bFinalized ? 2 : 1, Vertex.Edges.size());
			std::for_each(Vertex.Edges.begin(), Vertex.Edges.end(), AddEdge);
			Count(3, static_cast<std::size_t>(Vertex.PendingEdges.Num()));
			std::for_each(Vertex.PendingEdges.begin(), Vertex.PendingEdges.end(), AddEdge);
			Count(4, Vertex.MergedNodeIds.size());
			Words.insert(Words.end(), Vertex.MergedNodeIds.begin(), Vertex.MergedNodeIds.end());
		}
		Count(5, static_cast<std::size_t>(Plan.NodeToVertex.Num()));
		for (const auto& [Node, Vertex] : Plan.NodeToVertex)
		{
			Words.insert(Words.end(), {Node, Vertex});
		}
		Count(6, static_cast<std::size_t>(Plan.SplitVertexPositions.Num()));
		for (const auto& [Vertex, Point] : Plan.SplitVertexPositions)
		{
			// Each double is cut into two halves of 32 bits, so a single id carries the whole
			// point and the comparison is exact to the last bit.
			const uint64 X = std::bit_cast<uint64>(Point.X);
			const uint64 Y = std::bit_cast<uint64>(Point.Y);
			Words.insert(Words.end(), {Vertex, FGuid(static_cast<uint32>(X >> 32), static_cast<uint32>(X), static_cast<uint32>(Y >> 32), static_cast<uint32>(Y))});
		}
		return Words;
	}

	TEST(IndexedStages, TheSlotBuildOfTheSimplifiedPlanLeavesWhatTheKeyedOperationsLeave)
	{
		const std::vector<std::pair<const char*, FPlanDraft (*)(uint64)>> Shapes = {
			{"rooms", RandomPlan},
			{"junctions", RandomPlanWithJunctions},
			{"cluttered", ClutteredPlan},
		};
		// These count runs and not single merges: at most 36, from two flag settings, three shapes
		// and six seeds.
		int32 Merged = 0;
		int32 Crossed = 0;
		int32 Ended = 0;
		for (const bool bAbort : {false, true})
		{
			// The stage reads the flag, while KeyedPlan is told the same choice through its
			// argument. The two must agree, or plans with degenerate splits would differ.
			FBFScopedFeatureFlags Flags(bAbort ? "-enablefeatures=SimplifiedPlanAbortOnDegenerateSplits"
											   : "-disablefeatures=SimplifiedPlanAbortOnDegenerateSplits");
			for (const auto& [Name, Shape] : Shapes)
			{
				for (const uint64 Seed : Seeds)
				{
					SCOPED_TRACE(std::string(Name) + " " + std::to_string(Seed) + (bAbort ? " ending on degenerate splits" : ""));
					FBFSpacesAnalysisData Data;
					FFaceStages Stages(Data);
					Stages.Run(Shape(Seed));
					const std::vector<FGuid> Expected = PlanWords(KeyedPlan(Data, bAbort));
					const std::vector<FGuid> Actual = PlanWords(Data.SimplifiedPlan);
					ASSERT_EQ(Actual.size(), Expected.size());
					// The sizes were asserted to be equal just before, so the walk cannot run past
					// the end of Expected.
					const auto Differ = std::mismatch(Actual.begin(), Actual.end(), Expected.begin());
					EXPECT_TRUE(Differ.first == Actual.end()) << "first differing word " << (Differ.first - Actual.begin());
					Merged += Data.SimplifiedPlan.NodeToVertex.Num() > 0 ? 1 : 0;
					Crossed += Data.SimplifiedPlan.SplitVertexPositions.Num() > 0 ? 1 : 0;
					Ended += Data.SimplifiedPlan.bBuilt ? 0 : 1;
				}
			}
		}
		// The table reaches merges, crossings and builds that a degenerate split ends.
		EXPECT_GT(Merged, 6);
		EXPECT_GT(Crossed, 6);
		EXPECT_GT(Ended, 0);
	}

	// The full-edge list as it was walked: every vertex's edges in order through a set of those seen.
	std::vector<FBFPlanEdge> FullEdgesThroughASet(const FBFSimplifiedPlan& Plan)
	{
		// An edge is normally listed at both of its ends, and the set lets it through only where
		// it is met first. The result is ordered by vertex and then by place in the vertex's list.
		TSet<FBFPlanEdge> Seen;
		std::vector<FBFPlanEdge> FullEdges;
		for (const auto& Entry : Plan.Vertices)
		{
			for (const FBFPlanEdge& Edge : Entry.Value.Edges)
			{
				bool bKnown = false;
				Seen.Add(Edge, &bKnown);
				if (!bKnown)
				{
					FullEdges.push_back(Edge);
				}
			}
		}
		return FullEdges;
	}

	// A plan made by hand: edges between random vertices, a third of them to five hubs (so that their
	// lists are long), listed at both ends in either orientation, or at one end only, or twice at
	// one, some loops; some vertices removed and others added into their places. With bStray, some
	// edges are listed at a vertex they do not touch.
	FBFSimplifiedPlan HandMadePlan(uint64 Seed, bool bStray)
	{
		case_random::CaseRandom Random(Seed ^ 0x5EEDu);
		FBFSimplifiedPlan Plan;
		constexpr int64 Count = 60;
		for (int64 Vertex = 1; Vertex <= Count; ++Vertex)
		{
			Plan.Vertices.Add(PlanId(static_cast<uint32>(Vertex)), FBFPlanVertex(PlanId(static_cast<uint32>(Vertex))));
		}
		const auto At = [&](int64 Vertex) -> std::vector<FBFPlanEdge>& { return Plan.Vertices.FindChecked(PlanId(static_cast<uint32>(Vertex))).Edges; };
		for (uint32 Index = 0; Index < 700; ++Index)
		{
			const int64 A = Random.integer(1, Count);
			// One draw in three takes the other end from vertices 1 to 5, which become the hubs.
			// It may equal A, and the edge is then a loop.
			const int64 B = Random.integer(0, 2) == 0 ? Random.integer(1, 5) : Random.integer(1, Count);
			FBFPlanEdge Edge(PlanId(static_cast<uint32>(A)), PlanId(static_cast<uint32>(B)));
			Edge.PolylineId = PlanId(100000 + Index);
			// Of ten equal chances, 0 lists the edge at one end, 1 lists it twice there, and 2
			// lists it at A or, with bStray, at any vertex. The other seven list it at both ends.
			switch (Random.integer(0, 9))
			{
			case 0:
				At(A).push_back(Edge);
				break;
			case 1:
				At(A).push_back(Edge);
				At(A).push_back(Edge);
				break;
			case 2:
				At(bStray ? Random.integer(1, Count) : A).push_back(Edge);
				break;
			default:
				At(A).push_back(Edge);
				// The turned copy is made from the two vertices alone and does not carry the
				// polyline number over. A list that kept this copy instead of the first one met
				// would differ in that field.
				At(B).push_back(Random.integer(0, 1) == 0 ? Edge : FBFPlanEdge(Edge.VertexB, Edge.VertexA));
				break;
			}
		}
		for (int32 Removed = 0; Removed < 8; ++Removed)
		{
			// Only numbers from 6 up are removed, so the hubs stay. Edges to a removed vertex
			// remain listed at their other end, and a number drawn twice is simply not there the
			// second time.
			Plan.Vertices.Remove(PlanId(static_cast<uint32>(Random.integer(6, Count))));
		}
		for (uint32 Added = 0; Added < 5; ++Added)
		{
			Plan.Vertices.Add(PlanId(500 + Added), FBFPlanVertex(PlanId(500 + Added)));
		}
		return Plan;
	}

	TEST(IndexedStages, TheFullEdgesDecidedPerVertexAreThoseASetOfTheSeenOnesListed)
	{
		// Where the places are given, the edge at each place of a vertex is left by the half-edge of
		// the first equal listed edge, from its VertexA in the even slot.
		const auto ExpectPlaces = [](const FBFSimplifiedPlan& Plan, const std::vector<FBFPlanEdge>& Listed, const FBFFullEdgePlaces& Places) {
			bool bAllTouch = true;
			for (const auto& [Id, Vertex] : Plan.Vertices)
			{
				bAllTouch = bAllTouch && std::all_of(Vertex.Edges.begin(), Vertex.Edges.end(), [&](const FBFPlanEdge& Edge) { return Edge.Touches(Id); });
			}
			// Places are given only when each listed edge touches the vertex it is listed at. A
			// single stray edge leaves them empty for the whole plan.
			ASSERT_EQ(Places.IsEmpty(), !bAllTouch);
			for (auto Vertex = Plan.Vertices.CreateConstIterator(); Vertex && !Places.IsEmpty(); ++Vertex)
			{
				const std::vector<FBFPlanEdge>& Edges = Vertex.Value().Edges;
				const int32 Start = Places.StartOf(Vertex.Value());
				for (std::size_t Place = 0; Place < Edges.size(); ++Place)
				{
					const std::size_t FullEdge = static_cast<std::size_t>(std::find(Listed.begin(), Listed.end(), Edges[Place]) - Listed.begin());
					ASSERT_LT(FullEdge, Listed.size());
					// Full edge 3 owns slots 6 and 7. If it was first listed as 1 to 2, vertex 1
					// leaves by slot 6 and vertex 2 by slot 7, even where vertex 2 stores it as 2
					// to 1, because the first listing decides.
					const int32 Slot = 2 * static_cast<int32>(FullEdge) + (Listed[FullEdge].VertexA == Vertex.Key() ? 0 : 1);
					ASSERT_EQ(Places.LeavingSlots[static_cast<std::size_t>(Start) + Place], Slot) << "place " << Place;
				}
			}
		};
		const auto ExpectSameList = [&ExpectPlaces](const FBFSimplifiedPlan& Plan) {
			const std::vector<FBFPlanEdge> Expected = FullEdgesThroughASet(Plan);
			FBFFullEdgePlaces Places;
			const std::vector<FBFPlanEdge> Actual = Plan.ListFullEdges(&Places);
			// A failed ASSERT in there returns from that lambda only, so the lists are still
			// compared afterwards.
			ExpectPlaces(Plan, Actual, Places);
			ASSERT_EQ(Actual.size(), Expected.size());
			for (std::size_t Index = 0; Index < Actual.size(); ++Index)
			{
				const FBFPlanEdge& A = Actual[Index];
				const FBFPlanEdge& E = Expected[Index];
				// Compared field by field, so that a list holding another one of two equal edges
				// is caught too.
				ASSERT_TRUE(A.VertexA == E.VertexA && A.VertexB == E.VertexB && A.SourceNodeA == E.SourceNodeA
					&& A.SourceNodeB == E.SourceNodeB && A.PolylineId == E.PolylineId)
					<< "at " << Index;
			}
		};
		FBFScopedFeatureFlags Flags;
		for (const uint64 Seed : Seeds)
		{
			SCOPED_TRACE(Seed);
			for (const bool bStray : {false, true})
			{
				ExpectSameList(HandMadePlan(Seed, bStray));
			}
			for (const auto Shape : {RandomPlan, RandomPlanWithJunctions, ClutteredPlan})
			{
				FBFSpacesAnalysisData Data;
				FFaceStages Stages(Data);
				Stages.Run(Shape(Seed));
				ExpectSameList(Data.SimplifiedPlan);
			}
		}
	}

	// The half-edge stage knows each record's next slot as it makes the record; those are the slots
	// that the records' next keys find, and the walks over them give the keyed walks' loops.
	TEST(IndexedStages, TheNextSlotsMadeWithTheHalfEdgesAreThoseTheirNextKeysFind)
	{
		FBFScopedFeatureFlags Flags;
		const std::vector<std::pair<const char*, FPlanDraft (*)(uint64)>> Shapes = {
			{"rooms", RandomPlan},
			{"junctions", RandomPlanWithJunctions},
		};
		for (const auto& [Name, Shape] : Shapes)
		{
			for (const uint64 Seed : Seeds)
			{
				SCOPED_TRACE(std::string(Name) + " " + std::to_string(Seed));
				FBFSpacesAnalysisData Data;
				FFaceStages Stages(Data);
				ASSERT_EQ(Stages.Run(Shape(Seed)), nullptr);
				const TSet<FBFHalfEdge, FBFHalfEdgeKeyFuncs>& Records = Data.HalfEdges.Records;
				const std::vector<int32>& NextSlots = Data.HalfEdges.GetNextSlots();
				// There is one entry for each slot of the set, free ones included, so the size is
				// compared with the highest index and not with the number of records.
				ASSERT_EQ(NextSlots.size(), static_cast<std::size_t>(Records.GetMaxIndex()));
				for (auto Record = Records.CreateConstIterator(); Record; ++Record)
				{
					// The record's own slot is the index, and the entry has to be the slot that a
					// lookup of its next key gives. This is what lets a walk go from slot to slot
					// without hashing.
					ASSERT_EQ(NextSlots[static_cast<std::size_t>(Record.GetId().AsInteger())], Records.FindId(Record->Next).AsInteger())
						<< "slot " << Record.GetId().AsInteger();
				}
				std::vector<FBFEdgeLoopKey> Traced;
				for (const FBFPlanarEdgeLoop& Loop : Data.TracedLoops.Loops)
				{
					Traced.push_back(Loop.Key);
				}
				EXPECT_TRUE(Traced == LoopsByKeyedWalks(Data.HalfEdges));
				EXPECT_TRUE(FBFHalfEdgeExtractor::CheckHalfEdges(Data.HalfEdges, /*bReport=*/false));
				// Any later add drops them.
				Data.HalfEdges.Add(*Records.begin());
				// The added record was in the set already, so even an add that brings nothing new
				// empties the slots.
				EXPECT_TRUE(Data.HalfEdges.GetNextSlots().empty());
			}
		}
	}

	// The seed search as it was: every seed in order.
	std::optional<int32> BestSeedByScan(const std::vector<std::vector<std::vector<FVector2D>>>& Seeds,
		const std::vector<std::vector<FVector2D>>& Loops, bool bEqualOutlineFirst)
	{
		const FBFPolygon2D Polygon = FBFSeedMatcher::MakePolygon(Loops);
		std::optional<int32> Best;
		std::tuple<bool, float> BestScore;
		for (std::size_t Index = 0; Index < Seeds.size(); ++Index)
		{
			// Only the two outlines are tested here, without their holes, to pass over seeds that
			// are nowhere near before the costlier polygon intersection.
			if (!BFUtils2D::Intersects(FBFPolygonView(Loops.front()), FBFPolygonView(Seeds[Index].front()), 1.0f))
			{
				continue;
			}
			const FBFPolygon2D Seed = FBFSeedMatcher::MakePolygon(Seeds[Index]);
			// With bEqualOutlineFirst off this is false for each seed, and the overlapping area
			// alone decides.
			const bool bEqual = bEqualOutlineFirst && Seed.IsNearlyEqual(Polygon);
			float Area = 0.0f;
			for (const FBFPolygon2D& Piece : BFUtils2D::IntersectPolygons(Polygon, Seed))
			{
				Area += Piece.GetArea();
			}
			// The flag is compared before the area, so an equal outline with an overlap of 5 beats
			// another seed with 50. The comparison is strict, so of two seeds with the same score
			// the earlier one stays.
			if ((bEqual || Area > 0.0f) && (!Best.has_value() || std::tie(bEqual, Area) > BestScore))
			{
				Best = static_cast<int32>(Index);
				BestScore = {bEqual, Area};
			}
		}
		return Best;
	}

	TEST(IndexedStages, TheSeedSearchPicksTheSeedThatEverySeedInTurnPicked)
	{
		for (const uint64 Seed : Seeds)
		{
			SCOPED_TRACE(Seed);
			case_random::CaseRandom Random(Seed);
			const auto Rectangle = [&](double Size) {
				const double X = Random.uniform(0, 3000);
				const double Y = Random.uniform(0, 3000);
				const double W = Random.uniform(1, Size);
				const double H = Random.uniform(1, Size);
				return std::vector<std::vector<FVector2D>>{{{X, Y}, {X + W, Y}, {X + W, Y + H}, {X, Y + H}}};
			};
			std::vector<std::vector<std::vector<FVector2D>>> SeedLoops;
			// Indices 0, 25 and so on up to 175 give eight seeds of up to 2000 a side; the other
			// 192 measure at most 300.
			for (int32 Index = 0; Index < 200; ++Index)
			{
				// A few large seeds among many small ones, and some outlines repeated as seeds.
				SeedLoops.push_back(Rectangle(Index % 25 == 0 ? 2000.0 : 300.0));
			}
			// Some seeds repeated, so that equal overlaps and equal outlines tie.
			for (int32 Index = 0; Index < 20; ++Index)
			{
				// Seeds 0, 7, 14 up to 133 come back as 200 to 219. An outline that fits both
				// copies equally well has to be answered with the lower index.
				SeedLoops.push_back(SeedLoops[static_cast<std::size_t>(Index * 7)]);
			}
			for (const bool bEqualOutlineFirst : {false, true})
			{
				const FBFSeedMatcher Matcher(SeedLoops, bEqualOutlineFirst);
				int32 Matched = 0;
				for (int32 Query = 0; Query < 150; ++Query)
				{
					const std::vector<std::vector<FVector2D>> Outline =
						Query % 5 == 0 ? SeedLoops[static_cast<std::size_t>(Query)] : Rectangle(400.0);
					const std::optional<int32> Expected = BestSeedByScan(SeedLoops, Outline, bEqualOutlineFirst);
					EXPECT_EQ(Matcher.FindBestSeed(Outline), Expected)
						<< "outline " << Query << (bEqualOutlineFirst ? ", equal outlines first" : "");
					Matched += Expected.has_value() ? 1 : 0;
				}
				// Two searches that find nothing would agree as well, so more than a third of the
				// outlines must have a match.
				EXPECT_GT(Matched, 50);
				// The same outlines as one batch, searched in parallel.
				std::vector<std::vector<std::vector<FVector2D>>> Batch;
				for (int32 Query = 0; Query < 150; ++Query)
				{
					Batch.push_back(Query % 3 == 0 ? SeedLoops[static_cast<std::size_t>(Query)] : Rectangle(400.0));
				}
				const std::vector<std::optional<int32>> Found = FBFSeedMatcher(SeedLoops, bEqualOutlineFirst).FindBestSeeds(Batch);
				ASSERT_EQ(Found.size(), Batch.size());
				// Answers are read by position, so the batch has to return them in the order of
				// its outlines, whichever search finishes first.
				for (std::size_t Query = 0; Query < Batch.size(); ++Query)
				{
					EXPECT_EQ(Found[Query], BestSeedByScan(SeedLoops, Batch[Query], bEqualOutlineFirst)) << "batch outline " << Query;
				}
			}
		}
	}

	TEST(IndexedStages, KeptSeedAnswersAreThoseOfAFreshSearchThroughADragAndNewSeeds)
	{
		for (const uint64 Seed : Seeds)
		{
			SCOPED_TRACE(Seed);
			FBFScopedFeatureFlags Flags;
			FPlanDraft Draft = RandomPlan(Seed);
			FBFSpacesAnalysisData Data;
			FFaceStages Faces(Data);
			FBFCalculateSpacesStage Calculate(&Data);
			FBFInheritSpaceTypesStage Inherit(&Data);
			// The same stage objects serve each run of this seed, so whatever answers they keep
			// are carried from one step to the next. The matcher built further down starts afresh
			// each time.
			const auto Run = [&]() {
				Faces.Run(Draft);
				Calculate.Execute(nullptr);
				Inherit.Execute(nullptr);
			};
			// The seeds as they stand after each space of the first run, each with its own type, or
			// only every other one of them.
			const auto TakeSeeds = [&](int32 Every) {
				Data.SpaceSeeds.clear();
				uint32 Number = 0;
				for (const FBFCalculatedSpace& Space : Data.CalculatedSpaces)
				{
					// The number counts skipped spaces as well. With Every at 1 all spaces become
					// seeds; at 2 the second, fourth, sixth and so on do, each keeping its number
					// in its type key.
					if (++Number % static_cast<uint32>(Every) != 0)
					{
						continue;
					}
					FBFSpaceSeed& Taken = Data.SpaceSeeds.emplace_back();
					for (const std::vector<FVector2D>& Loop : Space.GetEdgeLoopPoints(Data))
					{
						Taken.EdgeLoops.push_back(FBFEdgeLoop{Loop});
					}
					Taken.SpaceTypeKey = FBFDataObjectKey(FGuid(0x5EED, Number, 0, 0));
				}
				Data.bSeedsFrozen = true;
			};
			Run();
			TakeSeeds(1);
			// A room corner of the lattice moves back and forth, then the seeds change.
			const uint32 Moved = Draft.Nodes[static_cast<std::size_t>(Draft.Nodes.size() / 3)].Number;
			int32 Checked = 0;
			for (int32 Step = 0; Step < 4; ++Step)
			{
				// The last step halves the seeds and moves the corner at once. Each remaining seed
				// now has another index, so an answer kept from the old list would lead to the
				// wrong type.
				if (Step == 3)
				{
					TakeSeeds(2);
				}
				Draft.Move(Moved, Step % 2 == 0 ? 40.0 : -40.0, 0);
				Run();
				std::vector<std::vector<std::vector<FVector2D>>> SeedLoops;
				for (const FBFSpaceSeed& Taken : Data.SpaceSeeds)
				{
					std::vector<std::vector<FVector2D>>& Loops = SeedLoops.emplace_back();
					for (const FBFEdgeLoop& Loop : Taken.EdgeLoops)
					{
						Loops.push_back(Loop.Points);
					}
				}
				// Built without preference for equal outlines, so the expected seed is the one
				// with the largest overlap, and the first of them on a tie.
				const FBFSeedMatcher Fresh(SeedLoops, false);
				for (const FBFCalculatedSpace& Space : Data.CalculatedSpaces)
				{
					// A space that overlaps no seed is passed over, since the seeds say nothing
					// about its type. The count below makes sure that enough spaces were checked.
					if (const std::optional<int32> Best = Fresh.FindBestSeed(Space.GetEdgeLoopPoints(Data)))
					{
						EXPECT_EQ(Space.SpaceTypeKey, Data.SpaceSeeds[static_cast<std::size_t>(*Best)].SpaceTypeKey) << "step " << Step;
						++Checked;
					}
				}
			}
			EXPECT_GT(Checked, 100);
		}
	}
}
