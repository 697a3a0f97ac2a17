// The corridor plan end to end: three levels of one building share its key plan, and the managers
// run the building-area, deck-regions and spaces pipelines through the task pump. The regions and
// spaces are checked against Boost.Geometry.
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include "CorridorPlanFixture.h"

#include "Platform/Core/Misc/ConsoleManager.h"
#include "Source/Brackenfold/Data/BFCalculatedBuildingData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFLibraryData.h"
#include "Source/Brackenfold/Data/BFSpaceTypeData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckPartitionPolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFBuildingAreaPipelineManager.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace bg = boost::geometry;

namespace
{
	using FBoostPoint = bg::model::d2::point_xy<double>;
	using FBoostPolygon = bg::model::polygon<FBoostPoint, false, false>;

	// The first loop is the outer ring and the rest are holes, so at least one loop must exist.
	// The polygon type expects counterclockwise, unclosed rings; correct() turns rings that run
	// the other way, without which areas could come out negative.
	FBoostPolygon ToBoost(const std::vector<FBFEdgeLoop>& Loops)
	{
		FBoostPolygon Polygon;
		for (const FVector2D& Point : Loops[0].Points)
		{
			Polygon.outer().emplace_back(Point.X, Point.Y);
		}
		for (std::size_t Hole = 1; Hole < Loops.size(); ++Hole)
		{
			Polygon.inners().emplace_back();
			for (const FVector2D& Point : Loops[Hole].Points)
			{
				Polygon.inners().back().emplace_back(Point.X, Point.Y);
			}
		}
		bg::correct(Polygon);
		return Polygon;
	}

	// An intersection can fall apart into several pieces, so their areas are summed. Polygons that
	// only share a border give 0.
	double OverlapArea(const FBoostPolygon& A, const FBoostPolygon& B)
	{
		std::vector<FBoostPolygon> Pieces;
		bg::intersection(A, B, Pieces);
		double Area = 0;
		for (const FBoostPolygon& Piece : Pieces)
		{
			Area += bg::area(Piece);
		}
		return Area;
	}

	// Pairwise without overlap, and each inside the outline; the summed area.
	double CheckTiling(const std::vector<FBoostPolygon>& Polygons, const FBoostPolygon& Outline)
	{
		// Polygons that lie inside the outline and do not overlap fill it completely just when
		// this sum equals the outline's area, so callers compare the result with 2,400,000.
		double Sum = 0;
		for (std::size_t I = 0; I < Polygons.size(); ++I)
		{
			EXPECT_TRUE(bg::covered_by(Polygons[I], Outline)) << I;
			Sum += bg::area(Polygons[I]);
			// Starting at I + 1 compares each pair once and no polygon with itself.
			for (std::size_t J = I + 1; J < Polygons.size(); ++J)
			{
				EXPECT_NEAR(OverlapArea(Polygons[I], Polygons[J]), 0.0, 1e-6) << I << " and " << J;
			}
		}
		return Sum;
	}

	// Puts three levels on the corridor key plan in place of the base fixture's levels and settles
	// once, so a test body starts with finished regions and spaces. Tests then edit the plan, call
	// Settle() and compare objects by pointer to see which were kept.
	class CorridorEndToEnd : public FCorridorPlanFixture
	{
	protected:
		CorridorEndToEnd()
		{
			Office = AddSpaceType(200, "office");
			Corridor = AddSpaceType(201, "corridor");
			{
				// The braces end this edit before the snapshot update is requested below.
				FBFEventContext Edit("Three levels on the corridor plan");
				// The loop runs over a copy, so removing levels cannot disturb it.
				for (UBFLevelData* Level : std::vector<UBFLevelData*>(Levels))
				{
					Building->RemoveLevel(Level);
				}
				Building->AddKeyPlan(KeyPlan);
				for (int32 Index = 0; Index < 3; ++Index)
				{
					Building->AddLevel(UBFLevelData::CreateLevel(Project, Building, KeyPlan, "Corridor level " + std::to_string(Index)));
				}
				Building->BindDataEvents(Project);
				KeyPlan->BindDataEvents(Project);
			}
			Owner->Broker->RequestSnapshotUpdate();
			// The callback puts announced regions into a set, so a test can ask which regions were
			// announced but not how often. It captures the fixture and must not run after the
			// fixture is gone.
			Owner->Broker->Subscribe(Project, FGuid(0xE2E, 1, 2, 3))
				.WithFilter()
				.WithClassFilter<UBFDeckRegion>()
				.OnChangeTypes(104)
				.SetDeferToEventEnd(false)
				.SetCallback([this](UBFBaseDataObject* Region) { PublishedRegions.insert(Region); })
				.Done();
			Settle();
		}


		// The pipelines an edit starts, through their managers, until the pump is empty: the
		// building area first, as the deck regions need the deck boundary it makes.
		void Settle()
		{
			// Emptied first, so afterwards the set holds what was announced during this call.
			// Announcements made by an edit before Settle() are dropped.
			PublishedRegions.clear();
			FBFBuildingAreaPipelineManager::Get().GetOrCreatePipeline(Building, /*bPrune=*/false)->Run(Project);
			RunAllPipelineTasks();
			// Regions and spaces are both queued here and finished by the one drain that follows.
			FBFDeckRegionsPipelineManager::Get().GetOrCreatePipeline(KeyPlan, false)->Run(Project);
			FBFSpacesPipelineManager::Get().GetOrCreatePipeline(KeyPlan, false)->Run(Project);
			RunAllPipelineTasks();
		}

		// Finds the object whose area strictly contains the point, or null if there is none; a
		// point on an edge matches nothing. Holes do not count as inside, so (400, 250) finds the
		// shaft's space and not the room around it. If several matched, the last would be
		// returned.
		template <typename T>
		static T* At(const std::vector<TObjectPtr<T>>& Objects, const FVector2D& Point)
		{
			T* Found = nullptr;
			for (T* Object : Objects)
			{
				const FBoostPolygon Polygon = ToBoost(Object->EdgeLoops);
				if (bg::within(FBoostPoint(Point.X, Point.Y), Polygon))
				{
					Found = Object;
				}
			}
			return Found;
		}

		// Sorted, so comparisons do not depend on the order of the spaces in the key plan.
		std::vector<float> SpaceAreas() const
		{
			std::vector<float> Areas;
			for (UBFSpaceData* Space : KeyPlan->Spaces)
			{
				Areas.push_back(Space->Area);
			}
			std::sort(Areas.begin(), Areas.end());
			return Areas;
		}

		// Hashes, areas and loops of the spaces in the key plan's order.
		std::string SpacesDigest() const
		{
			std::string Text;
			for (UBFSpaceData* Space : KeyPlan->Spaces)
			{
				// Each space becomes "hash:area", then "|" and "x,y;" points for each loop, then
				// "#". Area and coordinates are cut to whole numbers. Nothing is sorted, so a
				// different space order, loop start or direction changes the text.
				Text += std::to_string(Space->TopologyHash) + ":" + std::to_string(static_cast<int64>(Space->Area));
				for (const FBFEdgeLoop& Loop : Space->EdgeLoops)
				{
					Text += "|";
					for (const FVector2D& Point : Loop.Points)
					{
						Text += std::to_string(static_cast<int32>(Point.X)) + "," + std::to_string(static_cast<int32>(Point.Y)) + ";";
					}
				}
				Text += "#";
			}
			return Text;
		}

		// Already counterclockwise and unclosed as the polygon type expects, so it needs no
		// correction. Its area is 2000 × 1200 = 2,400,000.
		const FBoostPolygon Outline{{{0, 0}, {2000, 0}, {2000, 1200}, {0, 1200}}};
		UBFSpaceTypeData* Office = nullptr;
		UBFSpaceTypeData* Corridor = nullptr;
		std::set<UBFBaseDataObject*> PublishedRegions;
	};

	TEST_F(CorridorEndToEnd, TheDeckBoundaryFootprintDeckRegionsAndSpacesTileTheOutline)
	{
		// The fixture adds no deck boundary itself in this setup, so the one found here was made
		// by the building-area run in Settle().
		const auto DeckBoundaries = KeyPlan->KeyplanItems.GetByClassPair(UBFPolyLineData::StaticClass(), UBFDeckBoundaryPolylineRole::StaticClass());
		ASSERT_EQ(DeckBoundaries.size(), 1u);
		std::vector<std::pair<double, double>> Corners;
		for (const auto& Node : Cast<UBFPolyLineData>(DeckBoundaries[0].Get())->GetNodes())
		{
			Corners.emplace_back(Node->GetNodeCoords().X, Node->GetNodeCoords().Y);
		}
		// Sorted by x, then y, so the polyline may start at any corner and run either way.
		std::sort(Corners.begin(), Corners.end());
		EXPECT_EQ(Corners, (std::vector<std::pair<double, double>>{{0, 0}, {0, 1200}, {2000, 0}, {2000, 1200}}));
		ASSERT_NE(Building->CalculatedData, nullptr);
		EXPECT_EQ(Building->CalculatedData->BuildingFootprintArea, 2400000.0f);
		const auto Changes = Owner->TakeOutgoingChanges();
		EXPECT_TRUE(std::any_of(Changes.begin(), Changes.end(), [](const FBFCrdtChangePath& Path) {
			return !Path.Segments.empty() && Path.Segments.back().Key == std::optional<std::string>("calculatedData");
		}));

		// Only the gravity walls at y = 500 and y = 700 divide the deck: 2000 × 500, 2000 × 200
		// and 2000 × 500. The partitions and the shaft do not.
		ASSERT_EQ(KeyPlan->DeckRegions.size(), 3u);
		std::vector<FBoostPolygon> Regions;
		std::vector<double> RegionAreas;
		for (UBFDeckRegion* Region : KeyPlan->DeckRegions)
		{
			Regions.push_back(ToBoost(Region->EdgeLoops));
			RegionAreas.push_back(bg::area(Regions.back()));
			EXPECT_TRUE(bg::within(FBoostPoint(Region->CalculatedLabelLocation.X, Region->CalculatedLabelLocation.Y), Regions.back()));
		}
		std::sort(RegionAreas.begin(), RegionAreas.end());
		EXPECT_EQ(RegionAreas, (std::vector<double>{400000, 1000000, 1000000}));
		EXPECT_DOUBLE_EQ(CheckTiling(Regions, Outline), 2400000.0) << "together the deck boundary";

		// Corridor 2000 × 200 = 400,000; below it 1000 × 500 = 500,000, the shaft 200 × 200 =
		// 40,000 and the room around it 500,000 - 40,000 = 460,000; above it twice 700 × 500 =
		// 350,000 and 600 × 500 = 300,000.
		ASSERT_EQ(KeyPlan->Spaces.size(), 7u);
		EXPECT_EQ(SpaceAreas(), (std::vector<float>{40000, 300000, 350000, 350000, 400000, 460000, 500000}));
		std::set<uint32> Hashes;
		std::vector<FBoostPolygon> Spaces;
		for (UBFSpaceData* Space : KeyPlan->Spaces)
		{
			EXPECT_NE(Space->TopologyHash, 0u);
			Hashes.insert(Space->TopologyHash);
			Spaces.push_back(ToBoost(Space->EdgeLoops));
		}
		EXPECT_EQ(Hashes.size(), 7u);
		// The shaft is a hole in its room and a space of its own, so the sum counts its area once.
		EXPECT_DOUBLE_EQ(CheckTiling(Spaces, Outline), Building->CalculatedData->BuildingFootprintArea) << "summing to the footprint";
	}

	// The partition's top end is a new node on the corridor's side, so the corridor is made again
	// as well (its node sequence changed) and inherits its type: five spaces keep their objects.
	TEST_F(CorridorEndToEnd, APartitionSplitsTheSouthEastSpaceIntoTwoOfficesAndKeepsTheDeckRegions)
	{
		for (UBFSpaceData* Space : KeyPlan->Spaces)
		{
			// The corridor is known by its area of 400,000 and the shaft, which stays without a
			// type, by 40,000. These whole numbers are exact in a float, so == is reliable.
			Space->SetSpaceType(Space->Area == 400000.0f ? Corridor : Space->Area == 40000.0f ? nullptr : Office);
		}
		// Looked up before the wall is added, while both points still lie in the old spaces. The
		// other 7 - 2 = 5 spaces are the ones expected to survive.
		UBFSpaceData* SouthEast = At(KeyPlan->Spaces, {1800, 100});
		UBFSpaceData* OldCorridor = At(KeyPlan->Spaces, {100, 600});
		std::set<UBFSpaceData*> Others;
		for (UBFSpaceData* Space : KeyPlan->Spaces)
		{
			if (Space != SouthEast && Space != OldCorridor)
			{
				Others.insert(Space);
			}
		}
		const std::vector<TObjectPtr<UBFDeckRegion>> Regions = KeyPlan->DeckRegions;
		// Cuts the 1000 × 500 room at x = 1500 into two of 500 × 500 = 250,000.
		AddWall(100, /*bGravity=*/false, {{1500, 0}, {1500, 500}});
		Settle();

		ASSERT_EQ(KeyPlan->Spaces.size(), 8u);
		std::vector<std::pair<float, UBFSpaceTypeData*>> Made;
		int32 Kept = 0;
		for (UBFSpaceData* Space : KeyPlan->Spaces)
		{
			if (Others.count(Space) != 0)
			{
				++Kept;
				continue;
			}
			Made.emplace_back(Space->Area, Space->SpaceTypeData.Get());
		}
		// Pairs sort by area first. The two entries of equal area have the same type, so pointer
		// order cannot affect the comparison.
		std::sort(Made.begin(), Made.end());
		EXPECT_EQ(Kept, 5);
		EXPECT_EQ(Made, (std::vector<std::pair<float, UBFSpaceTypeData*>>{{250000.0f, Office}, {250000.0f, Office}, {400000.0f, Corridor}}));
		EXPECT_EQ(KeyPlan->DeckRegions, Regions) << "the partition is no deck input";
	}

	TEST_F(CorridorEndToEnd, ADeckPartitionSplitsTheSouthRegionAndTheNewHalfTakesItsAssemblyAndDirection)
	{
		UBFDeckRegion* South = At(KeyPlan->DeckRegions, {500, 250});
		UBFDeckRegion* Middle = At(KeyPlan->DeckRegions, {500, 600});
		UBFDeckRegion* North = At(KeyPlan->DeckRegions, {500, 1000});
		ASSERT_NE(South, nullptr);
		South->Assembly.AssemblyId = FGuid(0xA55E, 0xB1, 0, 7);
		South->Assembly.NumPurlins = 3;
		South->RotatePanelizationDirection(false);
		// This run takes in the edits to the south region, so the direction read next is the
		// settled one and the later run shows the effect of the partition alone.
		Settle();
		const FVector2D Direction = South->GetPanelizationDirection();

		AddPolyline(110, UBFDeckPartitionPolylineRole::StaticClass(), false, {{1000, 0}, {1000, 500}});
		Settle();
		ASSERT_EQ(KeyPlan->DeckRegions.size(), 4u);
		UBFDeckRegion* West = At(KeyPlan->DeckRegions, {500, 250});
		UBFDeckRegion* East = At(KeyPlan->DeckRegions, {1500, 250});
		// The old region object lives on as one of the halves, but which half is left open. The
		// other one must have inherited.
		ASSERT_TRUE(West == South || East == South);
		UBFDeckRegion* New = West == South ? East : West;
		EXPECT_EQ(New->Assembly.AssemblyId, South->Assembly.AssemblyId);
		EXPECT_EQ(New->Assembly.NumPurlins, 3);
		// The new half's direction is compared by angle with a tolerance, while the old region's
		// must stay exactly equal.
		EXPECT_NEAR(BFUtils2D::GetLineAngle(New->GetPanelizationDirection()), BFUtils2D::GetLineAngle(Direction), 1e-3);
		EXPECT_EQ(South->GetPanelizationDirection(), Direction);
		EXPECT_EQ(PublishedRegions.count(Middle), 0u);
		EXPECT_EQ(PublishedRegions.count(North), 0u);
		EXPECT_EQ(KeyPlan->Spaces.size(), 7u) << "a deck partition is no space input";
	}

	TEST_F(CorridorEndToEnd, MovingTheShaftRefreshesOnlyTheRoomAroundItAndTheShaft)
	{
		UBFSpaceData* Room = At(KeyPlan->Spaces, {100, 100});
		UBFSpaceData* ShaftSpace = At(KeyPlan->Spaces, {400, 250});
		std::map<UBFSpaceData*, int32> Changes;
		for (UBFSpaceData* Space : KeyPlan->Spaces)
		{
			// Space is captured by value because the loop variable changes. Spaces that never fire
			// get no entry in the map, so the exact comparison below also proves that the others
			// stayed quiet.
			Space->OnChanged.AddLambda([&Changes, Space](UBFBaseDataObject*) { ++Changes[Space]; });
		}
		{
			FBFEventContext Edit("Moving the shaft");
			for (const TObjectPtr<UBFNodeData>& Node : Shaft->GetNodes())
			{
				// The shaft moves to x = 350 to 550, still well inside its room of x = 0 to 1000.
				// All areas therefore stay the same, and only the change counts can show the
				// refresh.
				Node->SetNodeCoords(Node->GetNodeCoords() + FVector2D(50, 0));
			}
		}
		Settle();
		EXPECT_EQ(Changes, (std::map<UBFSpaceData*, int32>{{Room, 1}, {ShaftSpace, 1}}));
		EXPECT_EQ(SpaceAreas(), (std::vector<float>{40000, 300000, 350000, 350000, 400000, 460000, 500000}));
	}

	// GUID hashes and set orders are the same in every process, so the spaces come out the same
	// with the parallel loops in sequence or not.
	TEST_F(CorridorEndToEnd, TheSpacesAreTheSameWithParallelLoopsInSequenceOrNotAndInEveryProcess)
	{
		IConsoleVariable* InSequence = IConsoleManager::Get().FindConsoleVariable("bf.Debug.RunParallelForInSequence");
		ASSERT_NE(InSequence, nullptr);
		std::vector<std::string> Digests;
		for (const bool bOn : {true, false})
		{
			ASSERT_TRUE(InSequence->Set(bOn, ECVF_SetByConsole));
			// Both rounds start from nothing: the old spaces are marked for deletion and the
			// pipeline's data is reset, so the second round cannot simply keep the first one's
			// results.
			for (UBFSpaceData* Space : std::vector<TObjectPtr<UBFSpaceData>>(KeyPlan->Spaces))
			{
				Space->MarkForDeletion();
			}
			FBFSpacesPipelineManager::Get().GetOrCreatePipeline(KeyPlan, false)->Data.ResetData();
			Settle();
			Digests.push_back(SpacesDigest());
		}
		// The variable is shared by the whole process, so it is switched off again for the tests
		// that follow.
		ASSERT_TRUE(InSequence->Set(false, ECVF_SetByConsole));
		EXPECT_EQ(Digests[0], Digests[1]);
		// Written down from a run.
		const std::string Expected =
			"4085061085:460000|1000,0;0,0;0,500;1000,500;|300,150;500,150;500,350;300,350;#3555841692:500000|2000,500;2000,0;1000,0;"
			"1000,500;#2944333527:400000|1000,500;0,500;0,700;700,700;1400,700;2000,700;2000,500;#353413814:300000|1400,1200;2000,1200;"
			"2000,700;1400,700;#2790249971:350000|1400,700;700,700;700,1200;1400,1200;#565327878:350000|0,1200;700,1200;700,700;0,700;#"
			"1102436301:40000|500,150;300,150;300,350;500,350;#";
		// As both digests are equal, checking one against the fixed text covers the two modes.
		EXPECT_EQ(Digests[0], Expected);
	}
}
