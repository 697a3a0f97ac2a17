// The polyline utilities and node graph edits of the editing tools: role queries, inserting and
// removing nodes, the folded-edge clean-up after an extrusion and duplication with new identities.
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFAngleMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFBoundaryPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDepthWidthMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Tools/Utils/BFPolylineUtils.h"
#include "tests/Support/ModelTestFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace
{
	using FPoints = std::vector<FVector2D>;

	// Line lengths and coordinates in these tests are plain numbers picked so that projections and
	// straight runs come out exact, which is why points are compared with equality and not with a
	// tolerance.
	class PolylineEdits : public FBFModelTestFixture
	{
	protected:
		// Open and spatial unless a test asks otherwise. The role class matters because the
		// utilities treat guides, measures and spatial polylines differently.
		UBFPolyLineData* MakeLine(const FPoints& Points, bool bClosed = false, UClass* RoleClass = UBFSpatialPolylineRole::StaticClass())
		{
			return UBFPolyLineData::CreatePolyLine(Project(), RoleClass, bClosed, Points);
		}

		// Comparing the result checks the count, the order and the exact coordinates at once. It
		// says nothing about which node objects carry them, so tests that care about identity
		// compare GetNodes() instead.
		static FPoints PointsOf(const UBFPolyLineData* Polyline)
		{
			FPoints Points;
			for (const UBFNodeData* Node : Polyline->GetNodes())
			{
				Points.push_back(Node->GetNodeCoords());
			}
			return Points;
		}
	};

	TEST_F(PolylineEdits, OnlyGuidesAndTheThreeMeasuresAreGuideOrMeasurePolylines)
	{
		struct FCase
		{
			UClass* RoleClass;
			bool bExpected;
		};
		// The last row is the base role class: having some polyline role is not enough, it must be
		// one of the four kinds marked true.
		const FCase Cases[] = {
			{UBFGuidePolylineRole::StaticClass(), true},
			{UBFLengthMeasurePolylineRole::StaticClass(), true},
			{UBFAngleMeasurePolylineRole::StaticClass(), true},
			{UBFDepthWidthMeasurePolylineRole::StaticClass(), true},
			{UBFSpatialPolylineRole::StaticClass(), false},
			{UBFBoundaryPolylineRole::StaticClass(), false},
			{UBFStructuralBayPolylineRole::StaticClass(), false},
			{UBFPolylineRole::StaticClass(), false},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.RoleClass->GetName());
			EXPECT_EQ(FBFPolylineUtils::IsGuideOrMeasurePolyline(MakeLine({{0, 0}, {1, 0}}, false, Case.RoleClass)), Case.bExpected);
		}
		// Null is a valid question and answers false.
		EXPECT_FALSE(FBFPolylineUtils::IsGuideOrMeasurePolyline(nullptr));
		UBFPolyLineData* Guide = MakeLine({{0, 0}, {1, 0}}, false, UBFGuidePolylineRole::StaticClass());
		// A node of a guide is not a guide itself: the query looks at the object it is given and
		// does not climb to the polyline around it.
		EXPECT_FALSE(FBFPolylineUtils::IsGuideOrMeasurePolyline(Guide->GetNodes()[0]));
		EXPECT_FALSE(FBFPolylineUtils::IsGuideOrMeasurePolyline(MakePolyline(Project(), nullptr, 2)));
	}

	TEST_F(PolylineEdits, AContainersGuidesComeBeforeItsMeasuresKindByKind)
	{
		UBFBuildingData* Building = MakeRegistered<UBFBuildingData>(Project());
		UBFLevelData* Level = Building->AddLevel("Level", UBFKeyPlanData::CreateKeyPlan(Project(), Building, "Plan"));
		UBFPolyLineData* Angle = MakeLine({{0, 0}, {1, 0}}, false, UBFAngleMeasurePolylineRole::StaticClass());
		UBFPolyLineData* Space = MakeLine({{0, 0}, {1, 0}, {1, 1}}, true);
		UBFPolyLineData* Length = MakeLine({{0, 0}, {1, 0}}, false, UBFLengthMeasurePolylineRole::StaticClass());
		UBFPolyLineData* Guide = MakeLine({{0, 0}, {1, 0}}, false, UBFGuidePolylineRole::StaticClass());
		UBFPolyLineData* DepthWidth = MakeLine({{0, 0}, {1, 0}}, false, UBFDepthWidthMeasurePolylineRole::StaticClass());
		UBFPolyLineData* SecondGuide = MakeLine({{0, 0}, {1, 0}}, false, UBFGuidePolylineRole::StaticClass());
		// The order of adding is mixed on purpose for the check below: the angle measure goes in
		// before the length measure, and a guide comes last.
		for (UBFPolyLineData* Polyline : {Angle, Space, Length, Guide, DepthWidth, SecondGuide})
		{
			Level->GetCanvasArray()->Add(Polyline);
		}
		// Kinds come in the order guide, length, angle, depth and width, whatever the order on the
		// canvas. Within one kind the canvas order holds, so Guide precedes SecondGuide. The
		// spatial polyline is left out.
		EXPECT_EQ(FBFPolylineUtils::GetGuideAndMeasurePolylines(Level),
			(std::vector<UBFPolyLineData*>{Guide, SecondGuide, Length, Angle, DepthWidth}));
		EXPECT_TRUE(FBFPolylineUtils::GetGuideAndMeasurePolylines(nullptr).empty());
	}

	TEST_F(PolylineEdits, InsertNodeProjectsOntoTheSegmentAndPlacesTheNodeByItsIndices)
	{
		const FPoints Square{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
		struct FCase
		{
			const char* Name;
			int32 First;
			int32 Second;
			FVector2D Point;
			int32 ExpectedIndex;
			FVector2D ExpectedCoords;
		};
		// With two different indices the new node lands right after the first index given, so (2,
		// 1) yields 3 and not 2. The point is dropped onto the segment and clamped to its ends:
		// (400, 70) on the edge from (0, 0) to (1000, 0) becomes (400, 0), and (2500, -30) stops
		// at (1000, 0). Equal indices span no segment, so the new node takes the coordinates of
		// the node named and ignores the point.
		const FCase Cases[] = {
			{"onto the segment", 0, 1, {400, 70}, 1, {400, 0}},
			{"beyond the second end", 0, 1, {2500, -30}, 1, {1000, 0}},
			{"beyond the first end", 1, 2, {1000, -500}, 2, {1000, 0}},
			{"reversed indices", 2, 1, {1100, 300}, 3, {1000, 300}},
			{"equal indices go before the node", 1, 1, {500, 500}, 1, {1000, 0}},
			{"equal indices on the last node go after it", 3, 3, {500, 500}, 4, {0, 1000}},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			UBFPolyLineData* Polyline = MakeLine(Square, true);
			// A copy taken before the insertion, so that the old list can be compared after the
			// polyline has changed.
			const std::vector<TObjectPtr<UBFNodeData>> Before = Polyline->GetNodes();
			const int32 Index = Polyline->InsertNode(Case.First, Case.Second, Case.Point);
			// Fatal on a mismatch, because the index is used to subscript the nodes below.
			ASSERT_EQ(Index, Case.ExpectedIndex);
			ASSERT_EQ(Polyline->NumNodes(), 5);
			UBFNodeData* Inserted = Polyline->GetNodes()[Index];
			EXPECT_EQ(Inserted->GetNodeCoords(), Case.ExpectedCoords);
			// The new node must be a full member of the model: owned by the polyline and found in
			// the project by its own id.
			EXPECT_EQ(Inserted->GetOuter(), Polyline);
			EXPECT_EQ(Project()->FindObjectByGuid(Inserted->GetObjectId()), Inserted);
			// With the inserted node taken out again, the same node objects must remain in the
			// same order; equal coordinates alone would not pass.
			std::vector<TObjectPtr<UBFNodeData>> Others = Polyline->GetNodes();
			Others.erase(Others.begin() + Index);
			EXPECT_EQ(Others, Before);
		}
		// The square's indices run from 0 to 3. The pairs try one below, one just past the end,
		// and two equal indices outside, since equal indices take their own path and need the
		// range check too. Each gives -1 and leaves the nodes as they were.
		for (const std::pair<int32, int32>& Outside : {std::pair{-1, 0}, std::pair{0, 4}, std::pair{7, 7}})
		{
			UBFPolyLineData* Polyline = MakeLine(Square, true);
			EXPECT_EQ(Polyline->InsertNode(Outside.first, Outside.second, FVector2D(5, 5)), -1);
			EXPECT_EQ(PointsOf(Polyline), Square);
		}
	}

	TEST_F(PolylineEdits, RemovingNodesKeepsOneNodeOrTwoAndDeletesWhatGoes)
	{
		UBFPolyLineData* Single = MakeLine({{5, 5}});
		// The last node cannot be removed, so a polyline never becomes empty this way.
		EXPECT_FALSE(Single->RemoveNode(0));
		EXPECT_EQ(Single->NumNodes(), 1);

		UBFPolyLineData* Line = MakeLine({{0, 0}, {10, 0}, {20, 0}});
		EXPECT_FALSE(Line->RemoveNode(3));
		EXPECT_FALSE(Line->RemoveNode(-1));
		// Fetched before the removal, because index 1 names another node afterwards.
		UBFNodeData* Middle = Line->GetNodes()[1];
		EXPECT_TRUE(Line->RemoveNode(1));
		EXPECT_EQ(PointsOf(Line), (FPoints{{0, 0}, {20, 0}}));
		EXPECT_TRUE(Middle->IsBeingDeleted());
		// Removing by index may shrink a line to a single node, here from two to one. RemoveNodes,
		// tested further down, stops at two.
		EXPECT_TRUE(Line->RemoveNode(0));
		EXPECT_EQ(PointsOf(Line), (FPoints{{20, 0}}));

		// Every occurrence of the node goes.
		UBFPolyLineData* Repeated = MakeLine({{0, 0}, {10, 0}, {20, 0}});
		std::vector<TObjectPtr<UBFNodeData>> Nodes = Repeated->GetNodes();
		Nodes.push_back(Nodes[0]);
		// The list is now (0, 0), (10, 0), (20, 0), (0, 0), with one node object at both index 0
		// and index 3. Removing index 3 therefore shortens it by two entries.
		Repeated->SetNodes(Nodes);
		EXPECT_TRUE(Repeated->RemoveNode(3));
		EXPECT_EQ(PointsOf(Repeated), (FPoints{{10, 0}, {20, 0}}));

		UBFPolyLineData* Four = MakeLine({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
		const std::vector<TObjectPtr<UBFNodeData>> All = Four->GetNodes();
		// Taking three of four nodes would leave one, below the two that this call keeps. The
		// refusal covers the whole request: no node is removed and none is marked as being
		// deleted.
		EXPECT_FALSE(Four->RemoveNodes({All[0], All[1], All[2]}));
		EXPECT_EQ(Four->NumNodes(), 4);
		EXPECT_FALSE(All[0]->IsBeingDeleted());
		// Two of four leaves exactly two, which is allowed.
		EXPECT_TRUE(Four->RemoveNodes({All[1], All[2]}));
		EXPECT_EQ(PointsOf(Four), (FPoints{{0, 0}, {30, 0}}));
		EXPECT_TRUE(All[1]->IsBeingDeleted());
		EXPECT_TRUE(All[2]->IsBeingDeleted());
	}

	TEST_F(PolylineEdits, TheFoldedEdgeCleanUpRemovesRedundantNodesBesideTheKeyedSegments)
	{
		struct FCase
		{
			const char* Name;
			FPoints Points;
			bool bClosed;
			UClass* RoleClass;
			// Pairs of node indices in the polyline as first built; the loop below turns them into
			// selection keys.
			std::vector<std::pair<int32, int32>> Segments;
			bool bExpected;
			FPoints ExpectedPoints;
		};
		// Most rows use this role; the measure row repeats a straight run that would be cleaned up
		// under it, so the role alone explains why nothing happens there.
		UClass* Space = UBFSpatialPolylineRole::StaticClass();
		// The candidates are the nodes just outside a keyed segment, not its own ends. In the
		// first row the key is 2-3, so node 1 is looked at; it lies straight between (0, 0) and
		// (2000, 0) and goes. A fold counts as redundant too: (0, 0), (1000, 0), (500, 0) loses
		// the node at 1000. A corner, a node coinciding with its neighbour and the ends of an open
		// line stay.
		const FCase Cases[] = {
			{"a straight run before the segment", {{0, 0}, {1000, 0}, {2000, 0}, {2000, 800}, {3000, 800}}, false, Space, {{2, 3}}, true,
				{{0, 0}, {2000, 0}, {2000, 800}, {3000, 800}}},
			{"a straight run after the segment", {{0, 800}, {0, 0}, {1000, 0}, {2000, 0}}, false, Space, {{0, 1}}, true,
				{{0, 800}, {0, 0}, {2000, 0}}},
			{"a fold back onto the neighbour", {{0, 0}, {1000, 0}, {500, 0}, {500, 800}}, false, Space, {{2, 3}}, true,
				{{0, 0}, {500, 0}, {500, 800}}},
			{"a node on top of its neighbour stays", {{0, 0}, {1000, 0}, {1000, 0}, {1000, 800}}, false, Space, {{2, 3}}, false,
				{{0, 0}, {1000, 0}, {1000, 0}, {1000, 800}}},
			{"a corner stays", {{0, 0}, {1000, 0}, {1000, 800}, {2000, 800}}, false, Space, {{2, 3}}, false,
				{{0, 0}, {1000, 0}, {1000, 800}, {2000, 800}}},
			{"open ends stay whichever key touches them", {{0, 0}, {1000, 0}, {2000, 0}}, false, Space, {{0, 1}, {1, 2}}, false,
				{{0, 0}, {1000, 0}, {2000, 0}}},
			{"a closed polyline wraps around", {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 500}}, true, Space, {{0, 1}}, true,
				{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}},
			{"a closed polyline keeps three nodes", {{0, 0}, {1000, 0}, {2000, 0}, {3000, 0}}, true, Space, {{1, 2}}, true,
				{{1000, 0}, {2000, 0}, {3000, 0}}},
			{"a measure is left alone", {{0, 0}, {1000, 0}, {2000, 0}, {2000, 800}}, false, UBFLengthMeasurePolylineRole::StaticClass(),
				{{2, 3}}, false, {{0, 0}, {1000, 0}, {2000, 0}, {2000, 800}}},
			{"a two-node line is left alone", {{0, 0}, {1000, 0}}, false, Space, {{0, 1}}, false, {{0, 0}, {1000, 0}}},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			UBFPolyLineData* Polyline = MakeLine(Case.Points, Case.bClosed, Case.RoleClass);
			// The keys must be made before the clean-up, while the indices of the row still name
			// the intended nodes. When the closed row with key 1-2 is cleaned, node 0 goes first;
			// node 3 stays although it is in line, since a closed polyline must keep three nodes.
			std::vector<FBFSelectionKey> Keys;
			for (const auto& [First, Second] : Case.Segments)
			{
				Keys.push_back(Polyline->GetSegmentKey(First, Second));
			}
			// The result tells whether any node was removed, so each false row also expects its
			// points unchanged.
			EXPECT_EQ(FBFPolylineUtils::CleanUpFoldedEdges(Polyline, Keys), Case.bExpected);
			EXPECT_EQ(PointsOf(Polyline), Case.ExpectedPoints);
			// Leaving a node in place is an ordinary outcome and must not raise a report.
			EXPECT_TRUE(TakeReports().empty());
		}
	}

	TEST_F(PolylineEdits, TheCleanUpSkipsKeysOfOtherPolylinesAndReportsAKeyWhoseNodeWentEarlier)
	{
		// Every inner node is redundant on a straight line, so which one goes depends only on the
		// keys and the order they are handled in.
		const FPoints Straight{{0, 0}, {1000, 0}, {2000, 0}, {3000, 0}, {4000, 0}};
		UBFPolyLineData* Polyline = MakeLine(Straight);
		UBFPolyLineData* Other = MakeLine(Straight);
		// Belongs to the right polyline but names a node and not a segment, so it is passed over.
		FBFSelectionKey NodeKey = Polyline->GetNodeKey(2);
		// Processed from the last key: the key of segment 3-4 takes node 2 out, so the key of
		// segment 1-2 no longer finds its second node.
		const std::vector<FBFSelectionKey> Keys{
			Polyline->GetSegmentKey(1, 2), Other->GetSegmentKey(2, 3), NodeKey, Polyline->GetSegmentKey(3, 4)};
		EXPECT_TRUE(FBFPolylineUtils::CleanUpFoldedEdges(Polyline, Keys));
		// Node 2 at (2000, 0) is the one missing. Working from the first key would have removed
		// node 3 at (3000, 0) instead, so this result also pins the order.
		EXPECT_EQ(PointsOf(Polyline), (FPoints{{0, 0}, {1000, 0}, {3000, 0}, {4000, 0}}));
		EXPECT_EQ(PointsOf(Other), Straight);
		const std::vector<std::string> Reported = TakeReports();
		// Exactly one report: the key of the other polyline and the node key are skipped silently,
		// and only the segment key with a lost node complains.
		ASSERT_EQ(Reported.size(), 1u);
		EXPECT_NE(Reported[0].find("BFPolylineUtils"), std::string::npos);
		EXPECT_NE(Reported[0].find("Assertion Failed"), std::string::npos);
	}

	TEST_F(PolylineEdits, ADuplicateHasNewIdentitiesAndLiesAboveEveryPolyline)
	{
		UBFPolyLineData* Source = MakeLine({{0, 0}, {1000, 0}, {1000, 500}}, true, UBFStructuralBayPolylineRole::StaticClass());
		UBFPolyLineData* Top = MakeLine({{0, 0}, {10, 0}});
		// Puts another polyline above the source, so a copy that merely took over the source's
		// priority would fail the comparison with Top.
		Top->SetHighestPriority();
		// The source's identity, nodes, priority and assembly instance are recorded before the
		// duplication, so the checks further down can tell a changed source from an unchanged one.
		const FGuid SourceId = Source->GetObjectId();
		const std::vector<TObjectPtr<UBFNodeData>> SourceNodes = Source->GetNodes();
		const int32 SourcePriority = Source->GetPriority();
		const FGuid SourceAssembly = Cast<UBFStructuralBayPolylineRole>(Source->GetRoleComponent())->GetAssembly().InstanceId;

		UBFPolyLineData* Copy = Project()->DuplicateDataObject(Source, Source->GetOuter());
		ASSERT_NE(Copy, nullptr);
		ASSERT_NE(Copy, Source);
		EXPECT_EQ(Copy->GetOuter(), Source->GetOuter());
		// Both share one outer, so the names have to differ.
		EXPECT_NE(Copy->GetFName(), Source->GetFName());
		EXPECT_NE(Copy->GetObjectId(), SourceId);
		EXPECT_EQ(Project()->FindObjectByGuid(Copy->GetObjectId()), Copy);
		EXPECT_GT(Copy->GetPriority(), Top->GetPriority());
		EXPECT_EQ(PointsOf(Copy), PointsOf(Source));
		EXPECT_TRUE(Copy->IsClosed());
		ASSERT_EQ(Copy->NumNodes(), 3);
		// The copy is deep: each node is a new object owned by the copy, with an id of its own
		// that the project can look up, and is not shared with the source.
		for (int32 Index = 0; Index < 3; ++Index)
		{
			UBFNodeData* Node = Copy->GetNodes()[Index];
			EXPECT_EQ(Node->GetOuter(), Copy);
			EXPECT_NE(Node->GetObjectId(), SourceNodes[Index]->GetObjectId());
			EXPECT_EQ(Project()->FindObjectByGuid(Node->GetObjectId()), Node);
		}
		auto* CopiedRole = Cast<UBFStructuralBayPolylineRole>(Copy->GetRoleComponent());
		ASSERT_NE(CopiedRole, nullptr);
		EXPECT_EQ(CopiedRole->GetOuter(), Copy);
		// The assembly in the role has an instance id of its own, which must be renewed along with
		// the object ids; otherwise both bays would claim the same instance.
		EXPECT_NE(CopiedRole->GetAssembly().InstanceId, SourceAssembly);

		// Duplicating must not disturb the source: id, node objects, priority and lookup by id are
		// as before.
		EXPECT_EQ(Source->GetObjectId(), SourceId);
		EXPECT_EQ(Source->GetNodes(), SourceNodes);
		EXPECT_EQ(Source->GetPriority(), SourcePriority);
		EXPECT_EQ(Project()->FindObjectByGuid(SourceId), Source);

		// With no outer given, the copy gets the outer of its source, here the polyline. Being
		// owned by it does not put the node in its node list, as the last check shows.
		UBFNodeData* NodeCopy = Project()->DuplicateDataObject(SourceNodes[1].Get(), nullptr);
		ASSERT_NE(NodeCopy, nullptr);
		EXPECT_EQ(NodeCopy->GetOuter(), Source);
		EXPECT_EQ(NodeCopy->GetNodeCoords(), FVector2D(1000, 0));
		EXPECT_NE(NodeCopy->GetObjectId(), SourceNodes[1]->GetObjectId());
		EXPECT_EQ(Source->GetNodes(), SourceNodes);
	}

	TEST_F(PolylineEdits, ACopyOfATransientPolylineIsNotTransient)
	{
		UBFPolyLineData* Source = UBFPolyLineData::CreatePolyLine(
			Project(), UBFSpatialPolylineRole::StaticClass(), false, {{0, 0}, {10, 0}}, NAME_None, /*bTransient=*/true);
		UBFPolyLineData* Copy = Project()->DuplicateDataObject(Source, Project());
		ASSERT_NE(Copy, nullptr);
		// The flag stays with the source: the duplicate is an ordinary, lasting object even though
		// what it was copied from is not.
		EXPECT_TRUE(Source->IsTransient());
		EXPECT_FALSE(Copy->IsTransient());
	}
}
