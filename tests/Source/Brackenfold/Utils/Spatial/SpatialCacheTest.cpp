// The spatial cache over real data objects: graph, elements, rebuilds, the hook and the queries
// that read the project (polyline ends, open polylines, node look-ups).
#include "SpatialTestObjects.h"

#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCache.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheQuery.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialUtils.h"

#include <gtest/gtest.h>

namespace
{
	// Each test gets a fresh project with a root object and one child placed at (1000, 0, 300).
	// The tests fill the polylines of the two and then query.
	struct FSpatialCacheTest : ::testing::Test
	{
		// Must stay above Root and Child: members are initialised in the order of declaration, and
		// both are made by this project.
		FBFSpatialTestProject Test;
		UBFTestSpatialObject* Root = Test.MakeSpatialObject();
		UBFTestSpatialObject* Child = Test.MakeSpatialObject();

		void SetUp() override
		{
			Root->Children.push_back(Child);
			Child->Transform = FTransform(FVector(1000, 0, 300));
		}

		FBFSpatialCacheQuery QueryFor(const UObject* Object)
		{
			// The rebuild is asked for on each call, so that polylines a test has just assigned
			// are seen. Without it a second call in the same test could answer from the earlier
			// elements.
			return BFSpatialUtils::MakeSpatialQueryContext(Object, /*bTopOfLevel=*/false, /*bRebuild=*/true);
		}
	};

	TEST_F(FSpatialCacheTest, ElementsAreTheConsecutiveNodePairsOfEachRecord)
	{
		UBFPolyLineData* Square = Test.MakePolyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, /*bClosed=*/true);
		UBFPolyLineData* Open = Test.MakePolyline({{0, 0}, {5, 5}, {9, 9}}, false);
		UBFPolyLineData* Single = Test.MakePolyline({{3, 3}}, false);
		UBFPolyLineData* Ignored = Test.MakePolyline({{0, 0}, {1, 1}}, false);
		// The one-node record and the ignored polyline are filed beside the others to show that
		// neither adds an element.
		Root->Polylines = {
			{Square, 0}, {Open, 0}, {Single, 0}, {Ignored, static_cast<uint64>(EBFPolylineAttributes::IgnoredBySpatialQuery)}};
		Child->Polylines = {{Test.MakePolyline({{0, 0}, {1, 0}}, false), 0}};

		FBFSpatialCache Cache(Root);
		Cache.Rebuild();
		ASSERT_EQ(Cache.Graph->Nodes.size(), 2u);
		// The root is node 0 and its child follows at index 1, the number the elements of the
		// child carry as PlacementIndex below.
		EXPECT_EQ(Cache.Graph->Nodes[0].FirstChild, 1);
		const FBFSpatialCacheQuery Query(Cache.Graph, Root, Cache.Elements);
		// Four sides of the closed square (its record ends with its first node), two of the open
		// polyline, one of the child's; nothing of the ignored polyline, and no point for the
		// one-node record (points come from the key plans of a building's levels).
		EXPECT_EQ(Query.Num(), 7);
		int32 Points = 0;
		for (const FBFSpatialCacheElement& Element : Query.GetElements())
		{
			Points += Element.IsPoint() ? 1 : 0;
			EXPECT_NE(Element.ObjectId, Ignored->GetObjectId());
			if (Element.PlacementIndex == 1)
			{
				// The child's segment starts at (0, 0) in its own frame, so the stored coordinates
				// already include the offset of 1000, and the elevation the offset of 300.
				EXPECT_EQ(Element.Start, FVector2f(1000, 0)) << "placed by the child's transform";
				EXPECT_EQ(Element.GetElevation(), 300.0f);
			}
		}
		EXPECT_EQ(Points, 0);
	}

	TEST_F(FSpatialCacheTest, TopOfLevelElementsAreRaisedByTheirLevelsHeight)
	{
		UBFLevelData* Level = NewObject<UBFLevelData>(Test.Project);
		Level->SetOverriddenLevelHeight(300.0f);
		constexpr uint64 TopOfLevel = static_cast<uint64>(EBFPolylineAttributes::TopOfLevel);
		// Two polylines differ in the flag alone, so the unflagged one shows that raising leaves
		// other elements of the same object where they are.
		Child->Polylines = {{Test.MakePolyline({{0, 0}, {10, 0}}, false), TopOfLevel}, {Test.MakePolyline({{0, 5}, {10, 5}}, false), 0}};
		FBFSpatialGraph Graph;
		// The graph is written by hand to put the child directly under a level. The level is node
		// 0 with one child, starting at index 1; the child has none and names node 0 as its
		// parent.
		Graph.Nodes = {FBFSpatialGraphNode{Level, 1, 1, -1}, FBFSpatialGraphNode{Child, -1, 0, 0}};
		for (const bool bRaise : {false, true})
		{
			for (const FBFSpatialCacheElement& Element : FBFSpatialCache::GatherElements(Graph, bRaise))
			{
				// The child's transform gives 300 in each case. The level's height of 300 is
				// added, making 600, when raising is asked for and the element has the flag;
				// either one alone changes nothing.
				const bool bRaised = bRaise && (Element.Attributes & TopOfLevel) != 0;
				EXPECT_EQ(Element.GetElevation(), bRaised ? 600.0f : 300.0f) << bRaise;
			}
		}
	}

	TEST_F(FSpatialCacheTest, PlacementIsTheObjectsTransformInTheGraph)
	{
		EXPECT_TRUE(QueryFor(Child).GetPlacement().Equals(FTransform(FVector(1000, 0, 300))));
		EXPECT_TRUE(QueryFor(Root).GetPlacement().Equals(FTransform()));
		const FBFSpatialCache Empty(nullptr);
		// The graph is built from Root, while the object asked about is a new one that was never
		// added under it. The placement then falls back to the identity.
		const FBFSpatialCacheQuery Outside(
			std::make_shared<FBFSpatialGraph>(BFSpatialGraph::Build(Root)), Test.MakeSpatialObject(), nullptr);
		EXPECT_TRUE(Outside.GetPlacement().Equals(FTransform())) << "an object the graph does not hold";
	}

	TEST_F(FSpatialCacheTest, AQueryMadeBeforeARebuildKeepsTheOldElements)
	{
		Root->Polylines = {{Test.MakePolyline({{0, 0}, {10, 0}}, false), 0}};
		const FBFSpatialCacheQuery Before = QueryFor(Root);
		// The polyline is added between the two queries, and the second one rebuilds the cache.
		Root->Polylines.push_back({Test.MakePolyline({{0, 5}, {10, 5}}, false), 0});
		const FBFSpatialCacheQuery After = QueryFor(Root);
		// The first query still counts one element, so a rebuild must put new elements in place
		// and not alter the ones that an existing query holds.
		EXPECT_EQ(Before.Num(), 1);
		EXPECT_EQ(After.Num(), 2);
		EXPECT_TRUE(BFSpatialUtils::HasSpatialCacheHook(Root));
		EXPECT_FALSE(BFSpatialUtils::HasSpatialCacheHook(NewObject<UBFNodeData>()));
	}

	TEST_F(FSpatialCacheTest, OnlyTheHooksOwnClassImplementsItWhileItsInnersFindItAbove)
	{
		// Root is the outer of this node. The node's class has no hook of its own, so
		// ImplementsSpatialCacheHook says no, while HasSpatialCacheHook goes up through the outers
		// and finds Root's.
		UBFNodeData* Inner = NewObject<UBFNodeData>(Root);
		EXPECT_TRUE(BFSpatialUtils::ImplementsSpatialCacheHook(Root));
		EXPECT_FALSE(BFSpatialUtils::ImplementsSpatialCacheHook(Inner));
		EXPECT_FALSE(BFSpatialUtils::ImplementsSpatialCacheHook(nullptr));
		EXPECT_TRUE(BFSpatialUtils::HasSpatialCacheHook(Inner));
	}

	TEST_F(FSpatialCacheTest, TheNearestOfLinesMeetingAtTheNearestEndIsTheOneLeavingTowardsThePoint)
	{
		// Both lines come nearest to the point at their shared end (0, 0): the one whose first unit
		// from there lies nearer the point wins, whichever comes first.
		struct FCase
		{
			FVector2D Point;
			bool bHorizontalFirst;
			bool bHorizontalWins;
		};
		// For (-10, 5) the vertical line wins: one unit along it, (0, 1), has the squared distance
		// 116, against 146 for (1, 0) on the horizontal one. The point (5, -10) mirrors this and
		// the horizontal line wins. Each point is run with both filing orders, so a result that
		// depended on the order would fail one of them.
		for (const FCase& Case :
			{FCase{{-10, 5}, true, false}, FCase{{-10, 5}, false, false}, FCase{{5, -10}, true, true}, FCase{{5, -10}, false, true}})
		{
			UBFPolyLineData* Horizontal = Test.MakePolyline({{0, 0}, {100, 0}}, false);
			UBFPolyLineData* Vertical = Test.MakePolyline({{0, 0}, {0, 100}}, false);
			// Root lives through the whole loop, so the lines of the previous case must go, or
			// they would compete with the new ones.
			Root->Polylines.clear();
			for (UBFPolyLineData* Line : Case.bHorizontalFirst ? std::vector{Horizontal, Vertical} : std::vector{Vertical, Horizontal})
			{
				Root->Polylines.push_back({Line, 0});
			}
			const std::optional<FBFSpatialCacheResult> Nearest = QueryFor(Root).FindNearestToPoint(Test.Project, Case.Point, -1, 2048);
			ASSERT_TRUE(Nearest.has_value());
			ASSERT_EQ(Nearest->Entries.size(), 2u);
			// Both lines start at (0, 0), so the first entry cannot tell them apart. The second
			// entry is the far end and shows which line was found.
			const UBFNodeData* Far = Nearest->Entries[1].Node.Get();
			ASSERT_NE(Far, nullptr);
			EXPECT_EQ(Far->GetNodeCoords(), Case.bHorizontalWins ? FVector2D(100, 0) : FVector2D(0, 100))
				<< Case.Point.ToString() << (Case.bHorizontalFirst ? " horizontal first" : " vertical first");
		}
		Root->Polylines.clear();
		// With no elements at all the search returns an empty optional and not a record without
		// entries.
		EXPECT_FALSE(QueryFor(Root).FindNearestToPoint(Test.Project, FVector2D(0, 0), -1, 2048).has_value());
	}

	TEST_F(FSpatialCacheTest, ExecuteResolvesNodesAndCollectsAClosedSquaresCornersOnce)
	{
		UBFPolyLineData* Square = Test.MakePolyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
		Child->Polylines = {{Square, 0}};
		const FBFSpatialCacheResultSet Result = QueryFor(Child).Execute(Test.Project, -1);
		ASSERT_EQ(Result.Num(), 4);
		for (const FBFSpatialCacheResult& Record : Result.Records)
		{
			ASSERT_EQ(Record.Entries.size(), 2u);
			EXPECT_NE(Record.Entries[0].Node.Get(), nullptr);
			// The child lies at height 300 in its parent, but the record gives the height relative
			// to the child, so it is 0.
			EXPECT_EQ(Record.Height, 0.0f) << "the elevation in the child's own frame";
			EXPECT_EQ(Record.PlacementIndex, 0) << "the child roots its own cache";
		}
		std::vector<FVector2D> Corners;
		EXPECT_TRUE(Result.CollectNodeCoords(Corners));
		// The four sides name eight ends, each corner twice, and the collected list holds each
		// corner once.
		EXPECT_EQ(Corners.size(), 4u);
		std::vector<FVector2D> None;
		// An empty result set reports false, so a caller can tell that there was nothing to
		// collect.
		EXPECT_FALSE(FBFSpatialCacheResultSet().CollectNodeCoords(None));
	}

	TEST_F(FSpatialCacheTest, PolylineEndsOpenPolylinesAndOwnersThatAreGone)
	{
		UBFPolyLineData* Three = Test.MakePolyline({{0, 0}, {10, 0}, {20, 0}}, false);
		UBFPolyLineData* Five = Test.MakePolyline({{0, 50}, {10, 50}, {20, 50}, {30, 50}, {40, 50}}, false);
		UBFPolyLineData* Closed = Test.MakePolyline({{0, 100}, {10, 100}, {10, 110}}, true);
		UBFPolyLineData* Gone = Test.MakePolyline({{0, 200}, {10, 200}}, false);
		Root->Polylines = {{Three, 0}, {Five, 0}, {Closed, 0}, {Gone, 0}};
		const FBFSpatialCacheQuery Query = QueryFor(Root);
		// This must come after the query is made: the elements of Gone are then in the query while
		// the project can no longer find their owner, which is the case the two filters have to
		// handle by dropping them.
		Test.Project->UnregisterCreatedObject(Gone);

		// Counts by object id, which can still be read from Gone after the project has let go of
		// it.
		auto CountOf = [](const FBFSpatialCacheQuery& Filtered, const UBFPolyLineData* Polyline) {
			int32 Count = 0;
			for (const FBFSpatialCacheElement& Element : Filtered.GetElements())
			{
				Count += Element.ObjectId == Polyline->GetObjectId() ? 1 : 0;
			}
			return Count;
		};
		const FBFSpatialCacheQuery Ends = Query.AtPolylineEnds(Test.Project);
		// Three nodes make two segments, and each of them touches an end of the polyline, so both
		// stay. Five nodes make four segments, of which the first and last stay.
		EXPECT_EQ(CountOf(Ends, Three), 2);
		EXPECT_EQ(CountOf(Ends, Five), 2) << "the two middle segments are dropped";
		EXPECT_EQ(CountOf(Ends, Gone), 0) << "an owner that is gone";
		const FBFSpatialCacheQuery Open = Query.OnOpenPolylines(Test.Project);
		// Two segments of Three and four of Five: this filter keeps the middle segments too.
		EXPECT_EQ(CountOf(Open, Three) + CountOf(Open, Five), 6);
		EXPECT_EQ(CountOf(Open, Closed), 0);
		EXPECT_EQ(CountOf(Open, Gone), 0) << "an owner that is gone";
	}

	TEST_F(FSpatialCacheTest, OwnedByFollowsTheOwnerChain)
	{
		Root->Polylines = {{Test.MakePolyline({{0, 0}, {10, 0}}, false), 0}};
		Child->Polylines = {{Test.MakePolyline({{0, 5}, {10, 5}}, false), 0}, {Test.MakePolyline({{0, 9}, {10, 9}}, false), 0}};
		const FBFSpatialCacheQuery Query = QueryFor(Root);
		// Root counts its own segment and the two of its child. Asking for Child leaves out the
		// one filed on Root, so ownership is followed upwards from an element and not down.
		EXPECT_EQ(Query.OwnedBy(Root).Num(), 3);
		EXPECT_EQ(Query.OwnedBy(Child).Num(), 2);
		EXPECT_EQ(Query.OwnedBy(Test.Project).Num(), 0) << "not in the owner list";
	}

} // namespace
