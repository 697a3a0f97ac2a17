// An option placing one building of three levels twice, with real placements, key plan, broker and
// cache hooks: the caches are built on the first query, their elements lie where the placements put
// them and name their graph nodes, an edit is seen by the next query only, and the root-space
// transforms compose level, building and placement.
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckPartitionPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCache.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialUtils.h"
#include "tests/Support/ModelTestFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

namespace
{
	// The constructor sets up the whole model, and each test queries it from a different root: the
	// option, the building or one placement. Wall, Column and Deck are drawn once on a key plan
	// that all levels share, so the number of elements found for each shows how often levels and
	// placements repeat it.
	struct FSpatialGraphEndToEndTest : FBFModelTestFixture
	{
		UBFTopLevelDesignOptionData* Option = nullptr;
		UBFBuildingData* Building = nullptr;
		UBFKeyPlanData* KeyPlan = nullptr;
		std::vector<UBFLevelData*> Levels;
		UBFBuildingPlacementData* Turned = nullptr;
		UBFBuildingPlacementData* Moved = nullptr;
		UBFPolyLineData* Wall = nullptr;
		UBFPolyLineData* Column = nullptr;
		UBFPolyLineData* Deck = nullptr;

		FSpatialGraphEndToEndTest()
		{
			Option = Project()->AddDesignOption(nullptr);
			Building = MakeRegistered<UBFBuildingData>(Project());
			Project()->BuildingDesigns.emplace_back(Building);
			KeyPlan = UBFKeyPlanData::CreateKeyPlan(Project(), Building, "Plan");
			Building->AddKeyPlan(KeyPlan);
			// The three levels use the same key plan and are each 300 high, so their floors lie at
			// 0, 300 and 600 and the top of the last one at 900.
			for (const char* Name : {"L0", "L1", "L2"})
			{
				UBFLevelData* Level = Building->AddLevel(Name, KeyPlan);
				Level->SetOverriddenLevelHeight(300.0f);
				Levels.push_back(Level);
			}
			Wall = AddPolyline(UBFSpatialPolylineRole::StaticClass(), {{0, 0}, {100, 0}});
			// A single node gives no segment, so this polyline can only show up as a point.
			Column = AddPolyline(UBFSpatialPolylineRole::StaticClass(), {{50, 50}});
			// The deck has a different role from the wall, and the tests look for it in the
			// top-of-level query.
			Deck = AddPolyline(UBFDeckPartitionPolylineRole::StaticClass(), {{0, 100}, {100, 100}});
			// A quarter turn about the origin, then to (1000, 0); the other only moved to (5000, 0).
			Turned = Place(FTransform(FQuat(FVector(0, 0, 1), UE_PI / 2.0), FVector(1000, 0, 0)));
			Moved = Place(FTransform(FVector(5000, 0, 0)));
			Project()->RestoreObjects();
		}

		// The polyline is both created under the key plan and added to its items.
		UBFPolyLineData* AddPolyline(const UClass* Role, const std::vector<FVector2D>& Points)
		{
			UBFPolyLineData* Polyline = UBFPolyLineData::CreatePolyLine(KeyPlan, Role, false, Points);
			KeyPlan->KeyplanItems.Add(Polyline);
			return Polyline;
		}

		// Both placements refer to the same building rather than to copies, so one edit to a level
		// shows under each of them.
		UBFBuildingPlacementData* Place(const FTransform& Transform)
		{
			UBFBuildingPlacementData* Placement = MakeRegistered<UBFBuildingPlacementData>(Option->Canvas);
			Placement->BuildingDesign = Building;
			Placement->SetTransform(Transform);
			Option->Canvas->AddPlaceableData(Placement);
			return Placement;
		}

		// No rebuild is asked for, so fresh elements depend on the cache noticing by itself that
		// it is missing or out of date.
		std::vector<FBFSpatialCacheElement> Query(const UObject* Object, bool bTopOfLevel = false)
		{
			return BFSpatialUtils::MakeSpatialQueryContext(Object, bTopOfLevel, /*bRebuild=*/false).GetElements();
		}

		// Takes the list by value, so the erasing leaves the caller's elements alone.
		static std::vector<FBFSpatialCacheElement> OwnedBy(std::vector<FBFSpatialCacheElement> Elements, const UBFBaseDataObject* Owner)
		{
			std::erase_if(Elements, [Owner](const FBFSpatialCacheElement& Element) { return Element.ObjectId != Owner->GetObjectId(); });
			return Elements;
		}

		// The placement above the graph node.
		static const UObject* PlacementAbove(const FBFSpatialGraph& Graph, int32 Node)
		{
			// The given node is tested first, then its parents. The root's parent is -1, which is
			// no valid index, so the climb ends there and null is returned.
			for (; Graph.IsValidIndex(Node); Node = Graph.Nodes[Node].Parent)
			{
				if (Cast<UBFBuildingPlacementData>(Graph.Nodes[Node].Object.Get()) != nullptr)
				{
					return Graph.Nodes[Node].Object.Get();
				}
			}
			return nullptr;
		}
	};

	TEST_F(FSpatialGraphEndToEndTest, TheOptionsElementsLieWherePlacementsAndLevelsPutThem)
	{
		EXPECT_EQ(Option->SpatialCache, nullptr);
		const std::vector<FBFSpatialCacheElement> Elements = Query(Option);
		ASSERT_NE(Option->SpatialCache, nullptr) << "built on the first query";
		const FBFSpatialGraph& Graph = *Option->SpatialCache->Graph;

		// The wall on each of three levels under each of two placements.
		const std::vector<FBFSpatialCacheElement> Walls = OwnedBy(Elements, Wall);
		ASSERT_EQ(Walls.size(), 6u);
		// A sorted multiset makes the comparison independent of the order of the elements and
		// still counts equal ones separately.
		std::multiset<std::tuple<float, float, float, float, float>> Placed;
		for (const FBFSpatialCacheElement& Element : Walls)
		{
			ASSERT_TRUE(Graph.IsValidIndex(Element.PlacementIndex));
			// For a segment, PlacementIndex names the node of the polyline itself. The building
			// placement is found by climbing from there.
			EXPECT_EQ(Graph.Nodes[Element.PlacementIndex].Object.Get(), Wall);
			EXPECT_NE(PlacementAbove(Graph, Element.PlacementIndex), nullptr);
			Placed.insert({Element.Start.X, Element.Start.Y, Element.End.X, Element.End.Y, Element.GetElevation()});
		}
		std::multiset<std::tuple<float, float, float, float, float>> Expected;
		// The turned placement takes the wall's end (100, 0) to (0, 100) and then to (1000, 100).
		// The moved one only adds 5000 to x, which gives (5100, 0).
		for (const float Z : {0.0f, 300.0f, 600.0f})
		{
			Expected.insert({1000.0f, 0.0f, 1000.0f, 100.0f, Z});
			Expected.insert({5000.0f, 0.0f, 5100.0f, 0.0f, Z});
		}
		// The loop below advances both iterators but checks only one, so the sizes must agree
		// first.
		ASSERT_EQ(Placed.size(), Expected.size());
		// Both sets are in sorted order, so walls pair up by position. The plan coordinates have
		// been through a rotation and get a tolerance; the elevations are compared exactly.
		for (auto Actual = Placed.begin(), Wanted = Expected.begin(); Actual != Placed.end(); ++Actual, ++Wanted)
		{
			EXPECT_NEAR(std::get<0>(*Actual), std::get<0>(*Wanted), 1e-3);
			EXPECT_NEAR(std::get<1>(*Actual), std::get<1>(*Wanted), 1e-3);
			EXPECT_NEAR(std::get<2>(*Actual), std::get<2>(*Wanted), 1e-3);
			EXPECT_NEAR(std::get<3>(*Actual), std::get<3>(*Wanted), 1e-3);
			EXPECT_EQ(std::get<4>(*Actual), std::get<4>(*Wanted));
		}
		EXPECT_TRUE(OwnedBy(Elements, Column).empty()) << "points come only under a building root";

		const std::vector<FBFSpatialCacheElement> Decks = OwnedBy(Query(Option, /*bTopOfLevel=*/true), Deck);
		ASSERT_EQ(Decks.size(), 6u);
		std::multiset<float> Heights;
		for (const FBFSpatialCacheElement& Element : Decks)
		{
			Heights.insert(Element.GetElevation());
		}
		// Each deck lies at its level's floor plus the height of 300, once for each of the two
		// placements.
		EXPECT_EQ(Heights, (std::multiset<float>{300, 300, 600, 600, 900, 900}));
	}

	TEST_F(FSpatialGraphEndToEndTest, TheBuildingsCacheHoldsTheSingleNodePolylineAsPointsOfItsLevels)
	{
		const std::vector<FBFSpatialCacheElement> Points = OwnedBy(Query(Building), Column);
		ASSERT_EQ(Points.size(), 3u);
		const FBFSpatialGraph& Graph = *Building->SpatialCache->Graph;
		std::set<const UObject*> LevelsMet;
		// Points differ from segments here: their index names the level's node, not the
		// polyline's. No placement lies above a building root, so the coordinates stay as drawn.
		for (const FBFSpatialCacheElement& Point : Points)
		{
			EXPECT_TRUE(Point.IsPoint());
			EXPECT_EQ(Point.Start, FVector2f(50, 50));
			LevelsMet.insert(Graph.Nodes[Point.PlacementIndex].Object.Get());
		}
		// Three points and three different levels together mean exactly one point on each level.
		EXPECT_EQ(LevelsMet, (std::set<const UObject*>{Levels[0], Levels[1], Levels[2]}));
	}

	TEST_F(FSpatialGraphEndToEndTest, AnEditIsSeenByTheNextQueryWhileAnOlderQueryKeepsItsElements)
	{
		const FBFSpatialCacheQuery Before = BFSpatialUtils::MakeSpatialQueryContext(Building, false, false);
		// Holding the pointer keeps this cache alive, so an equal pointer later means the same
		// cache and not a new one at a reused address.
		const std::shared_ptr<FBFSpatialCache> First = Building->SpatialCache;
		EXPECT_EQ(BFSpatialUtils::MakeSpatialQueryContext(Building, false, false).GetElements().size(), Before.GetElements().size());
		EXPECT_EQ(Building->SpatialCache, First) << "no change, no rebuild";

		Levels[0]->SetOverriddenLevelHeight(400.0f);
		// The edit only makes the cache out of date; the next query does the rebuild.
		EXPECT_TRUE(Building->NeedsSpatialCacheRebuild());
		std::multiset<float> After;
		for (const FBFSpatialCacheElement& Element : OwnedBy(Query(Building), Wall))
		{
			After.insert(Element.GetElevation());
		}
		// The lowest level is now 400 high, so the floors above it move up by 100, to 400 and 700.
		EXPECT_EQ(After, (std::multiset<float>{0, 400, 700}));
		std::multiset<float> Old;
		for (const FBFSpatialCacheElement& Element : OwnedBy(Before.GetElements(), Wall))
		{
			Old.insert(Element.GetElevation());
		}
		// The earlier query still gives the elevations from before the edit, so a caller may go on
		// using it while the cache is replaced.
		EXPECT_EQ(Old, (std::multiset<float>{0, 300, 600}));
	}

	TEST_F(FSpatialGraphEndToEndTest, ALevelsRootSpaceTransformIsItsOwnThenTheBuildingsThenThePlacements)
	{
		// The first placement met depth first is the turned one: (10, 0) turns to (0, 10).
		const FVector Mapped = BFSpatialGraph::GetRootSpaceTransform(Option, Levels[1]).TransformPosition(FVector(10, 0, 0));
		// The level lifts the point to 300, the building adds nothing, and the placement turns it
		// and moves it to (1000, 10, 300).
		EXPECT_NEAR(Mapped.X, 1000.0, 1e-4);
		EXPECT_NEAR(Mapped.Y, 10.0, 1e-4);
		EXPECT_NEAR(Mapped.Z, 300.0, 1e-4);
		EXPECT_TRUE(BFSpatialGraph::GetRootSpaceTransform(Building, Levels[2]).Equals(FTransform(FVector(0, 0, 600))));
		// The root's own transform is part of the result: starting from the placement includes its
		// move by 5000, while starting from the building above leaves out every placement.
		EXPECT_TRUE(BFSpatialGraph::GetRootSpaceTransform(Moved, Levels[2]).Equals(FTransform(FVector(5000, 0, 600))));
		EXPECT_TRUE(BFSpatialGraph::GetRootSpaceTransform(Option, Building).Equals(Turned->GetTransform()));
	}
} // namespace
