// The spatial cache built over a building's graph: segment elements per consecutive node pair,
// point elements for single-node polylines, the top-of-level raise, the ignored polylines, and the
// hook's lazy rebuild.
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckPartitionPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCache.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheQuery.h"
#include "tests/Support/ModelTestFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

namespace
{
	constexpr uint64 TopOfLevel = static_cast<uint64>(EBFPolylineAttributes::TopOfLevel);

	// A building of three levels of height 300 (elevations 0, 300, 600) on one key plan.
	struct FSpatialCacheConstructionTest : FBFModelTestFixture
	{
		// The base fixture is constructed before this initialiser runs, so Project() can already
		// be used here.
		UBFBuildingData* Building = MakeRegistered<UBFBuildingData>(Project());
		UBFKeyPlanData* KeyPlan = nullptr;
		std::vector<UBFLevelData*> Levels;

		// All three levels share the one key plan, so a polyline added to it shows up once per
		// level; the expected counts below are multiples of three for that reason.
		FSpatialCacheConstructionTest()
		{
			Project()->BuildingDesigns.emplace_back(Building);
			KeyPlan = UBFKeyPlanData::CreateKeyPlan(Project(), Building, "Plan");
			Building->AddKeyPlan(KeyPlan);
			for (const char* Name : {"L0", "L1", "L2"})
			{
				UBFLevelData* Level = UBFLevelData::CreateLevel(Project(), Building, KeyPlan, Name);
				Level->SetOverriddenLevelHeight(300.0f);
				Building->AddLevel(Level);
				Levels.push_back(Level);
			}
		}

		// The polyline has to be in KeyplanItems before a test builds its cache, since a built
		// cache keeps the elements it gathered.
		UBFPolyLineData* AddPolyline(const UClass* Role, bool bClosed, const std::vector<FVector2D>& Points)
		{
			UBFPolyLineData* Polyline = UBFPolyLineData::CreatePolyLine(KeyPlan, Role, bClosed, Points);
			KeyPlan->KeyplanItems.Add(Polyline);
			return Polyline;
		}

		// Reads one of the cache's two trees: the plain one, or the one whose top-of-level
		// elements are raised. A test that constructs its own cache calls Rebuild first.
		static std::vector<FBFSpatialCacheElement> ElementsOf(const FBFSpatialCache& Cache, bool bTopOfLevel)
		{
			return FBFSpatialCacheQuery(Cache.Graph, nullptr, bTopOfLevel ? Cache.TopOfLevelElements : Cache.Elements).GetElements();
		}

		// Walks up the Parent links from the node, starting with the node itself, and returns the
		// first level met. A root's parent is no valid index, which ends the loop with null.
		static UBFLevelData* LevelAbove(const FBFSpatialGraph& Graph, int32 Node)
		{
			for (; Graph.IsValidIndex(Node); Node = Graph.Nodes[Node].Parent)
			{
				if (UBFLevelData* Level = Cast<UBFLevelData>(Graph.Nodes[Node].Object.Get()))
				{
					return Level;
				}
			}
			return nullptr;
		}

		// Matches by object id, so the same polyline's elements from different levels are all
		// kept.
		std::vector<FBFSpatialCacheElement> OwnedBy(const std::vector<FBFSpatialCacheElement>& Elements, const UBFBaseDataObject* Owner) const
		{
			std::vector<FBFSpatialCacheElement> Owned;
			std::copy_if(Elements.begin(), Elements.end(), std::back_inserter(Owned),
				[Owner](const FBFSpatialCacheElement& Element) { return Element.ObjectId == Owner->GetObjectId(); });
			return Owned;
		}
	};

	TEST_F(FSpatialCacheConstructionTest, AClosedSquareGivesItsFourSidesOnEveryLevel)
	{
		UBFPolyLineData* Square = AddPolyline(UBFSpatialPolylineRole::StaticClass(), true, {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
		FBFSpatialCache Cache(Building);
		Cache.Rebuild();
		const std::vector<FBFSpatialCacheElement> Sides = OwnedBy(ElementsOf(Cache, false), Square);
		// Four sides on each of three levels give 12; the fourth side joins the last node (0, 100)
		// back to the first (0, 0).
		ASSERT_EQ(Sides.size(), 12u);
		std::map<float, int32> PerElevation;
		for (const FBFSpatialCacheElement& Side : Sides)
		{
			// A closing side made from a repeated node would start and end at the same place.
			EXPECT_NE(Side.Start, Side.End) << "no zero-length side";
			EXPECT_FALSE(Side.IsPoint());
			++PerElevation[Side.GetElevation()];
			EXPECT_EQ(Cache.Graph->Nodes[Side.PlacementIndex].Object.Get(), Square) << "placed by the polyline's node";
			UBFLevelData* Level = LevelAbove(*Cache.Graph, Side.PlacementIndex);
			ASSERT_NE(Level, nullptr);
			// Ties the side's height to the level it hangs under, so sides with the right heights
			// but the wrong parents would fail.
			EXPECT_EQ(Level->GetElevation(), Side.GetElevation());
		}
		EXPECT_EQ(PerElevation, (std::map<float, int32>{{0.0f, 4}, {300.0f, 4}, {600.0f, 4}}));
	}

	TEST_F(FSpatialCacheConstructionTest, ASingleNodePolylineIsAPointOnEachLevelNode)
	{
		UBFPolyLineData* Column = AddPolyline(UBFSpatialPolylineRole::StaticClass(), false, {{5, 7}});
		FBFSpatialCache Cache(Building);
		Cache.Rebuild();
		const std::vector<FBFSpatialCacheElement> Points = OwnedBy(ElementsOf(Cache, false), Column);
		ASSERT_EQ(Points.size(), 3u);
		std::set<int32> Placements;
		for (const FBFSpatialCacheElement& Point : Points)
		{
			EXPECT_TRUE(Point.IsPoint());
			EXPECT_EQ(Point.Start, FVector2f(5, 7));
			EXPECT_EQ(Point.Start, Point.End);
			// With a single node, both ends refer to index 0 of the polyline.
			EXPECT_EQ(Point.StartIndex, 0);
			EXPECT_EQ(Point.EndIndex, 0);
			// A point is placed by the level's own node, unlike a segment, which is placed by the
			// polyline's node; hence the direct cast instead of LevelAbove.
			UBFLevelData* Level = Cast<UBFLevelData>(Cache.Graph->Nodes[Point.PlacementIndex].Object.Get());
			ASSERT_NE(Level, nullptr);
			EXPECT_EQ(Point.GetElevation(), Level->GetElevation());
			Placements.insert(Point.PlacementIndex);
		}
		// Three distinct placements rule out one level's node being used for several of the
		// points.
		EXPECT_EQ(Placements.size(), 3u);
	}

	// The level is not a node of the graph: the point names no placement and stays unplaced.
	TEST_F(FSpatialCacheConstructionTest, ASingleNodePolylineOfALevelOutsideTheGraphIsUnplaced)
	{
		AddPolyline(UBFSpatialPolylineRole::StaticClass(), false, {{5, 7}});
		FBFSpatialGraph Graph;
		// The graph is built by hand with the building as its only node, so no lookup of a level
		// can succeed.
		Graph.Nodes = {FBFSpatialGraphNode{Building, -1, -1, -1}};
		const std::vector<FBFSpatialCacheElement> Elements = FBFSpatialCache::GatherElements(Graph, /*bRaiseTopOfLevel=*/true);
		// The three points are still gathered, one per level, although none of the levels has a
		// node.
		ASSERT_EQ(Elements.size(), 3u);
		for (const FBFSpatialCacheElement& Element : Elements)
		{
			EXPECT_EQ(Element.PlacementIndex, -1);
			EXPECT_TRUE(Element.Transform.Equals(FTransform()));
		}
	}

	TEST_F(FSpatialCacheConstructionTest, TopOfLevelElementsAreRaisedByTheirLevelsHeightOnlyWhenAsked)
	{
		UBFPolyLineData* Deck = AddPolyline(UBFDeckPartitionPolylineRole::StaticClass(), false, {{0, 0}, {50, 0}});
		UBFPolyLineData* Wall = AddPolyline(UBFSpatialPolylineRole::StaticClass(), false, {{0, 10}, {50, 10}});
		// Checks the premise first: without this attribute on the deck, the expected raise of 300
		// would have no ground.
		ASSERT_NE(static_cast<uint64>(Deck->GetAttributes()) & TopOfLevel, 0u);
		FBFSpatialCache Cache(Building);
		Cache.Rebuild();
		// The deck must rise by its level's height of 300, while the wall must be the same in both
		// trees.
		for (const auto& [Owner, Raise] : {std::pair{Deck, 300.0f}, std::pair{Wall, 0.0f}})
		{
			const std::vector<FBFSpatialCacheElement> Plain = OwnedBy(ElementsOf(Cache, false), Owner);
			const std::vector<FBFSpatialCacheElement> Raised = OwnedBy(ElementsOf(Cache, true), Owner);
			ASSERT_EQ(Plain.size(), 3u);
			ASSERT_EQ(Raised.size(), 3u);
			// Multisets compare the heights without relying on the two trees returning their
			// elements in the same order.
			std::multiset<double> PlainCentres;
			std::multiset<double> RaisedCentres;
			for (size_t Index = 0; Index < 3; ++Index)
			{
				// For the deck, plain centres of 0, 300 and 600 become 300, 600 and 900, which the
				// raised tree must match.
				PlainCentres.insert(Plain[Index].GetBox().Center.Z + Raise);
				RaisedCentres.insert(Raised[Index].GetBox().Center.Z);
			}
			EXPECT_EQ(PlainCentres, RaisedCentres) << Owner->GetName();
		}
	}

	TEST_F(FSpatialCacheConstructionTest, PolylinesIgnoredBySpatialQueriesGiveNoElements)
	{
		AddPolyline(UBFLengthMeasurePolylineRole::StaticClass(), false, {{0, 0}, {10, 0}});
		// A single node covers the point elements too, which are gathered differently from the
		// segments of the polyline above.
		AddPolyline(UBFLengthMeasurePolylineRole::StaticClass(), false, {{3, 3}});
		FBFSpatialCache Cache(Building);
		Cache.Rebuild();
		EXPECT_TRUE(ElementsOf(Cache, false).empty());
		EXPECT_TRUE(ElementsOf(Cache, true).empty());
	}

	TEST_F(FSpatialCacheConstructionTest, ARootThatIsNoBuildingAddsNoPoints)
	{
		AddPolyline(UBFSpatialPolylineRole::StaticClass(), false, {{5, 7}});
		UBFPolyLineData* Wall = AddPolyline(UBFSpatialPolylineRole::StaticClass(), false, {{0, 0}, {10, 0}});
		// The root is the middle level, so the cache covers that level alone and the wall gives
		// one segment instead of three.
		FBFSpatialCache Cache(Levels[1]);
		Cache.Rebuild();
		const std::vector<FBFSpatialCacheElement> Elements = ElementsOf(Cache, false);
		ASSERT_EQ(Elements.size(), 1u);
		EXPECT_EQ(Elements[0].ObjectId, Wall->GetObjectId());
		// The level below is 300 high, so the middle level's elevation of 300 is kept even when it
		// is the root.
		EXPECT_EQ(Elements[0].GetElevation(), 300.0f);
	}

	TEST_F(FSpatialCacheConstructionTest, TheTreeIsCentredOnTheElementsBox)
	{
		AddPolyline(UBFSpatialPolylineRole::StaticClass(), false, {{-100, 0}, {300, 50}});
		FBFSpatialCache Cache(Building);
		Cache.Rebuild();
		// x from -100 to 300, y 0 to 50, z 0 to 600: centre (100, 25, 300), largest half size 300.
		const FBoxCenterAndExtent Root = Cache.Elements->GetRootBounds();
		EXPECT_EQ(Root.Center, FVector(100, 25, 300));
		// The height decides the extent: half of 600 is more than the half sizes of 200 in x and
		// 25 in y.
		EXPECT_EQ(Root.Extent.X, 300.0);
	}

	TEST_F(FSpatialCacheConstructionTest, TheHookRebuildsOncePerMark)
	{
		AddPolyline(UBFSpatialPolylineRole::StaticClass(), false, {{0, 0}, {10, 0}});
		const std::shared_ptr<FBFSpatialCache> First = Building->GetSpatialCache();
		// Without a mark in between, a second call hands back the same cache object.
		EXPECT_EQ(Building->GetSpatialCache(), First);
		Building->MarkSpatialCacheForRebuild();
		const std::shared_ptr<FBFSpatialCache> Second = Building->GetSpatialCache();
		// First still holds the old cache, so its address cannot be reused and differing pointers
		// prove that a new one was made.
		EXPECT_NE(Second, First);
		EXPECT_EQ(Building->GetSpatialCache(), Second);
		// The rebuild replaces the building's cache and leaves the old one unchanged, so a holder
		// can go on reading its three segments, one per level.
		EXPECT_EQ(ElementsOf(*First, false).size(), 3u) << "the old cache keeps its elements";
	}
} // namespace
