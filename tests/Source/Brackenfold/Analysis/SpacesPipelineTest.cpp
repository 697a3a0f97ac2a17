// The spaces pipeline's own stages on the corridor plan: calculated spaces, inherited space types,
// the spaces created and deleted by topology hash, and the refresh of touched spaces.
#include "CorridorPlanFixture.h"

#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFLibraryData.h"
#include "Source/Brackenfold/Data/BFSpaceTypeData.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFSpacesPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFIntegrateSpacesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFKeyplanUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace
{
	class SpacesPipeline : public FCorridorPlanFixture
	{
	protected:
		SpacesPipeline()
		{
			Office = AddSpaceType(200, "office");
			Corridor = AddSpaceType(201, "corridor");
		}


		std::shared_ptr<FBFSpacesPipeline> RunSpaces() { return RunPipeline<FBFSpacesPipelineManager>(); }

		// The space whose outer loop's box holds the point, the smallest of several.
		UBFSpaceData* SpaceAt(const FVector2D& Point) const
		{
			UBFSpaceData* Found = nullptr;
			for (UBFSpaceData* Space : KeyPlan->Spaces)
			{
				if (!Space->EdgeLoops.empty() && IsInBox(Point, Space->EdgeLoops[0].Points) && (Found == nullptr || Space->Area < Found->Area))
				{
					Found = Space;
				}
			}
			return Found;
		}

		static bool IsInBox(const FVector2D& Point, const std::vector<FVector2D>& Points)
		{
			FBox2D Box;
			for (const FVector2D& Corner : Points)
			{
				Box += Corner;
			}
			return Box.IsInside(Point);
		}

		std::vector<float> SortedAreas() const
		{
			std::vector<float> Areas;
			for (UBFSpaceData* Space : KeyPlan->Spaces)
			{
				Areas.push_back(Space->Area);
			}
			std::sort(Areas.begin(), Areas.end());
			return Areas;
		}

		// The rooms are offices, the corridor is a corridor; the shaft keeps no type.
		void AssignTypes()
		{
			for (UBFSpaceData* Space : KeyPlan->Spaces)
			{
				if (Space->Area == 400000.0f)
				{
					Space->SetSpaceType(Corridor);
				}
				else if (Space->Area != 40000.0f)
				{
					Space->SetSpaceType(Office);
				}
			}
		}

		// Counts the OnChanged broadcasts of every space of the key plan from now on.
		std::map<UBFSpaceData*, int32> CountChanges()
		{
			std::map<UBFSpaceData*, int32> Counts;
			for (UBFSpaceData* Space : KeyPlan->Spaces)
			{
				Counts[Space] = 0;
			}
			for (UBFSpaceData* Space : KeyPlan->Spaces)
			{
				Space->OnChanged.AddLambda([this, Space](UBFBaseDataObject*) { ++ChangeCounts[Space]; });
			}
			return Counts;
		}

		UBFSpaceTypeData* Office = nullptr;
		UBFSpaceTypeData* Corridor = nullptr;
		std::map<UBFSpaceData*, int32> ChangeCounts;
	};

	TEST_F(SpacesPipeline, TheFirstRunMakesOneSpacePerRegionWithItsAreaAndADistinctHash)
	{
		const auto Spaces = RunSpaces();
		ASSERT_EQ(KeyPlan->Spaces.size(), 7u);
		EXPECT_EQ(SortedAreas(), (std::vector<float>{40000, 300000, 350000, 350000, 400000, 460000, 500000}));
		std::set<uint32> Hashes;
		for (UBFSpaceData* Space : KeyPlan->Spaces)
		{
			EXPECT_NE(Space->TopologyHash, 0u);
			Hashes.insert(Space->TopologyHash);
			EXPECT_EQ(Space->SpaceTypeData, nullptr) << "no seed to inherit from";
			EXPECT_FALSE(Space->Nodes.empty());
		}
		EXPECT_EQ(Hashes.size(), 7u);
		UBFSpaceData* Room = SpaceAt({100, 100});
		ASSERT_NE(Room, nullptr);
		EXPECT_EQ(Room->EdgeLoops.size(), 2u) << "the shaft is its hole";
		EXPECT_EQ(Spaces->IntegrationContext, nullptr);
	}

	TEST_F(SpacesPipeline, ARerunOfAnUnchangedPlanCreatesDeletesAndRefreshesNothing)
	{
		const auto Spaces = RunSpaces();
		const std::vector<TObjectPtr<UBFSpaceData>> Before = KeyPlan->Spaces;
		CountChanges();
		RunSpaces();
		EXPECT_FALSE(Spaces->Data.bTopologyChanged);
		EXPECT_TRUE(Spaces->Data.SpacesToCreate.empty());
		EXPECT_TRUE(Spaces->Data.SpacesToRemove.empty());
		EXPECT_EQ(KeyPlan->Spaces, Before);
		EXPECT_TRUE(ChangeCounts.empty()) << "no space refreshed";
	}

	// A pure move keeps the topology: only the spaces on a moved node get their calculated space
	// again, once each, and keep their areas and types.
	TEST_F(SpacesPipeline, MovingTheShaftRefreshesOnlyTheRoomAroundItAndTheShaftOnceEach)
	{
		RunSpaces();
		AssignTypes();
		UBFSpaceData* Room = SpaceAt({100, 100});
		UBFSpaceData* ShaftSpace = SpaceAt({400, 250});
		const std::vector<TObjectPtr<UBFSpaceData>> Before = KeyPlan->Spaces;
		CountChanges();
		{
			FBFEventContext Edit("Moving the shaft");
			for (const TObjectPtr<UBFNodeData>& Node : Shaft->GetNodes())
			{
				Node->SetNodeCoords(Node->GetNodeCoords() + FVector2D(50, 0));
			}
		}
		RunSpaces();
		EXPECT_EQ(KeyPlan->Spaces, Before);
		EXPECT_EQ(ChangeCounts, (std::map<UBFSpaceData*, int32>{{Room, 1}, {ShaftSpace, 1}}));
		EXPECT_EQ(Room->Area, 460000.0f);
		EXPECT_EQ(ShaftSpace->Area, 40000.0f);
		EXPECT_EQ(ShaftSpace->EdgeLoops[0].Points.front().X >= 350.0, true);
		EXPECT_EQ(Room->SpaceTypeData, Office);
	}

	// The south-east room split in two: both halves are new objects that inherit its type. The
	// partition's top end is a new node on the corridor's side, so the corridor's node sequence and
	// with it its topology hash change too: it is made again and inherits its type. The five
	// others stay.
	TEST_F(SpacesPipeline, APartitionReplacesTheSplitSpaceByTwoThatInheritItsType)
	{
		RunSpaces();
		AssignTypes();
		UBFSpaceData* SouthEast = SpaceAt({1800, 100});
		UBFSpaceData* OldCorridor = SpaceAt({100, 600});
		ASSERT_NE(SouthEast, nullptr);
		std::set<UBFSpaceData*> Kept;
		for (UBFSpaceData* Space : KeyPlan->Spaces)
		{
			if (Space != SouthEast && Space != OldCorridor)
			{
				Kept.insert(Space);
			}
		}
		const auto Spaces = FBFSpacesPipelineManager::Get().GetOrCreatePipeline(KeyPlan, false);
		AddWall(100, /*bGravity=*/false, {{1500, 0}, {1500, 500}});
		RunSpaces();

		ASSERT_EQ(KeyPlan->Spaces.size(), 8u);
		ASSERT_EQ(Spaces->Data.SpacesToRemove.size(), 2u);
		EXPECT_EQ(Spaces->Data.SpacesToCreate.size(), 3u);
		std::vector<std::pair<float, UBFSpaceTypeData*>> Made;
		for (UBFSpaceData* Space : KeyPlan->Spaces)
		{
			if (Kept.count(Space) == 0)
			{
				Made.emplace_back(Space->Area, Space->SpaceTypeData.Get());
			}
		}
		std::sort(Made.begin(), Made.end());
		EXPECT_EQ(Made, (std::vector<std::pair<float, UBFSpaceTypeData*>>{{250000.0f, Office}, {250000.0f, Office}, {400000.0f, Corridor}}));
		EXPECT_TRUE(SouthEast->IsBeingDeleted());
		EXPECT_TRUE(OldCorridor->IsBeingDeleted());
	}

	// A space deleted between the input stage and the integration: the lists no longer fit, so the
	// run creates and deletes nothing and leaves no integration context open behind it.
	TEST_F(SpacesPipeline, ASpaceDeletedMidRunEndsTheRunWithNothingWrittenAndNoContextLeftOpen)
	{
		RunSpaces();
		// As the key plan's subscriptions do for the spaces of a project's key plan.
		for (UBFSpaceData* Space : KeyPlan->Spaces)
		{
			KeyPlan->BindSpaceEvents(Space);
		}
		const auto Spaces = FBFSpacesPipelineManager::Get().GetOrCreatePipeline(KeyPlan, false);
		UBFSpaceData* Gone = SpaceAt({100, 1000});
		bool bDeferredRan = false;
		const int32 Marker = 0;
		FBFPipelineStage::SetRunHook([&](const FBFPipelineStage& Stage, bool) {
			if (typeid(Stage) == typeid(FBFIntegrateSpacesStage) && Stage.Pipeline.lock() == Spaces)
			{
				FBFEventContext::GetThreadContext()->DeferToEnd(&Marker, 0, [&] { bDeferredRan = true; });
				Gone->MarkForDeletion();
			}
		});
		AddWall(100, /*bGravity=*/false, {{1500, 0}, {1500, 500}});
		const std::vector<TObjectPtr<UBFSpaceData>> Before = KeyPlan->Spaces;
		RunSpaces();
		FBFPipelineStage::SetRunHook({});

		EXPECT_EQ(KeyPlan->Spaces.size(), 6u) << "only the one deleted by hand is gone";
		EXPECT_FALSE(Before.front()->IsBeingDeleted());
		for (UBFSpaceData* Space : KeyPlan->Spaces)
		{
			EXPECT_NE(std::find(Before.begin(), Before.end(), Space), Before.end()) << "nothing created";
		}
		EXPECT_TRUE(bDeferredRan);
		EXPECT_EQ(Spaces->IntegrationContext, nullptr);
		EXPECT_EQ(FBFEventContext::GetThreadContext(), nullptr);
		EXPECT_FALSE(Spaces->IsRunning());

		// The next run starts from the spaces as they are, though the plan did not change since,
		// and makes the plan whole again.
		RunSpaces();
		EXPECT_EQ(KeyPlan->Spaces.size(), 8u);
	}

	TEST_F(SpacesPipeline, ASpaceWithoutAHashIsDeletedByTheNextIntegrationThatWritesAnything)
	{
		RunSpaces();
		UBFSpaceData* Stray = NewObject<UBFSpaceData>(KeyPlan);
		Stray->SetObjectId(CorridorId(300));
		Project->RegisterCreatedObject(Stray);
		KeyPlan->Spaces.emplace_back(Stray);
		KeyPlan->BindSpaceEvents(Stray);
		AddWall(100, /*bGravity=*/false, {{1500, 0}, {1500, 500}});
		RunSpaces();
		EXPECT_TRUE(Stray->IsBeingDeleted());
		EXPECT_EQ(KeyPlan->Spaces.size(), 8u);
	}

	TEST(EdgeLoopNodeIds, AreTheOriginsAroundTheLoopWithTheClosingRepeatDropped)
	{
		const FGuid A(1, 0, 0, 1), B(2, 0, 0, 2), C(3, 0, 0, 3);
		FBFHalfEdgeSet HalfEdges;
		const FBFHalfEdgeKey AB(FBFPlanEdge(A, B), 1), BC(FBFPlanEdge(B, C), 1), CA(FBFPlanEdge(C, A), 1);
		HalfEdges.Add({AB, A, BC});
		HalfEdges.Add({BC, B, CA});
		HalfEdges.Add({CA, C, AB});
		FBFPlanarEdgeLoop Loop;
		Loop.Key.HalfEdges = {AB, BC, CA};
		EXPECT_EQ(BFKeyplanUtils::GetEdgeLoopNodeIds(Loop, HalfEdges), (std::vector<FGuid>{A, B, C}));
	}
}
