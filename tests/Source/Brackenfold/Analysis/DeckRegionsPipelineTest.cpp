// The deck-regions pipeline's own stages on the corridor plan with its deck boundary: the regions
// made, kept, split and deleted, the settings they carry over, frozen seeds and the panelization
// refresh of the input stage.
#include "CorridorPlanFixture.h"

#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFDeckRegionsPipeline.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace
{
	class DeckRegionsPipeline : public FCorridorPlanFixture
	{
	protected:
		DeckRegionsPipeline()
		{
			DeckBoundary = AddDeckBoundary();
			// A key plan of the building, so the broker reports its regions' changes.
			Building->AddKeyPlan(KeyPlan);
			Owner->Broker->RequestSnapshotUpdate();
			KeyPlan->GetChangeBroker()
				->Subscribe(Project, FGuid(0xDEC4, 1, 2, 3))
				.WithFilter()
				.WithClassFilter<UBFDeckRegion>()
				.OnChangeTypes(104)
				.SetDeferToEventEnd(false)
				.SetCallback([this](UBFBaseDataObject* Region) { Published.insert(Region); })
				.Done();
		}

		std::shared_ptr<FBFDeckRegionsPipeline> RunDecks()
		{
			Published.clear();
			return RunPipeline<FBFDeckRegionsPipelineManager>();
		}

		static float AreaOf(const UBFDeckRegion& Region)
		{
			std::vector<std::vector<FVector2D>> Loops;
			for (const FBFEdgeLoop& Loop : Region.EdgeLoops)
			{
				Loops.push_back(Loop.Points);
			}
			return BFUtils2D::CalculateAreaWithHoles(Loops);
		}

		// The region whose outer loop holds the point strictly inside.
		UBFDeckRegion* RegionAt(const FVector2D& Point) const
		{
			for (UBFDeckRegion* Region : KeyPlan->DeckRegions)
			{
				if (BFUtils2D::ClassifyPoint(Point, FBFPolygonView(Region->EdgeLoops[0].Points), 0.5f) == BFUtils2D::PointInside)
				{
					return Region;
				}
			}
			return nullptr;
		}

		std::vector<float> SortedAreas() const
		{
			std::vector<float> Areas;
			for (UBFDeckRegion* Region : KeyPlan->DeckRegions)
			{
				Areas.push_back(AreaOf(*Region));
			}
			std::sort(Areas.begin(), Areas.end());
			return Areas;
		}

		// A deck assembly of its own and the next panel direction.
		static void GiveSettings(UBFDeckRegion& Region)
		{
			Region.Assembly.AssemblyId = FGuid(0xA55E, 0xB1, 0, 7);
			Region.Assembly.NumPurlins = 3;
			Region.RotatePanelizationDirection(false);
		}

		std::set<UBFBaseDataObject*> Published;
		UBFPolyLineData* DeckBoundary = nullptr;
	};

	TEST_F(DeckRegionsPipeline, TheFirstRunMakesTheThreeRegionsWithTheirLabelsInside)
	{
		RunDecks();
		ASSERT_EQ(KeyPlan->DeckRegions.size(), 3u);
		EXPECT_EQ(SortedAreas(), (std::vector<float>{400000, 1000000, 1000000}));
		for (UBFDeckRegion* Region : KeyPlan->DeckRegions)
		{
			EXPECT_EQ(BFUtils2D::ClassifyPoint(Region->CalculatedLabelLocation, FBFPolygonView(Region->EdgeLoops[0].Points), 0.5f),
				BFUtils2D::PointInside);
			EXPECT_GE(Region->PanelizationIndex, 0);
			EXPECT_EQ(Published.count(Region), 1u);
		}
	}

	// A moved node of the outline keeps the object, its assembly and its direction; only the loops
	// and the label change.
	TEST_F(DeckRegionsPipeline, MovingANodeKeepsTheRegionAndItsSettings)
	{
		RunDecks();
		UBFDeckRegion* South = RegionAt({500, 250});
		UBFDeckRegion* North = RegionAt({500, 1000});
		GiveSettings(*South);
		RunDecks();
		const FVector2D Direction = South->GetPanelizationDirection();
		const FVector2D Label = South->CalculatedLabelLocation;
		{
			FBFEventContext Edit("Moving the wall's end");
			NodeOf(LowerWall, 1)->SetNodeCoords({2000, 450});
		}
		RunDecks();
		ASSERT_EQ(KeyPlan->DeckRegions.size(), 3u);
		EXPECT_EQ(RegionAt({500, 200}), South);
		EXPECT_EQ(South->Assembly.AssemblyId, FGuid(0xA55E, 0xB1, 0, 7));
		EXPECT_EQ(South->Assembly.NumPurlins, 3);
		EXPECT_EQ(South->GetPanelizationDirection(), Direction);
		EXPECT_NE(South->CalculatedLabelLocation, Label);
		EXPECT_EQ(AreaOf(*South), 950000.0f);
		EXPECT_EQ(Published.count(South), 1u);
		EXPECT_EQ(Published.count(North), 0u) << "unchanged, not published";
	}

	// The first piece filed under the split region keeps its object; the other becomes a new region
	// with the same assembly and direction. The untouched regions are not published.
	TEST_F(DeckRegionsPipeline, ADeckPartitionSplitsARegionIntoItselfAndANewOneWithItsSettings)
	{
		RunDecks();
		UBFDeckRegion* South = RegionAt({500, 250});
		GiveSettings(*South);
		RunDecks();
		const FVector2D Direction = South->GetPanelizationDirection();
		const std::vector<TObjectPtr<UBFDeckRegion>> Before = KeyPlan->DeckRegions;
		AddWall(100, /*bGravity=*/true, {{1000, 0}, {1000, 500}});
		RunDecks();

		ASSERT_EQ(KeyPlan->DeckRegions.size(), 4u);
		EXPECT_EQ(SortedAreas(), (std::vector<float>{400000, 500000, 500000, 1000000}));
		UBFDeckRegion* West = RegionAt({500, 250});
		UBFDeckRegion* East = RegionAt({1500, 250});
		ASSERT_TRUE(West == South || East == South);
		UBFDeckRegion* New = West == South ? East : West;
		EXPECT_EQ(std::find(Before.begin(), Before.end(), New), Before.end());
		EXPECT_EQ(New->Assembly.AssemblyId, South->Assembly.AssemblyId);
		EXPECT_EQ(New->Assembly.NumPurlins, 3);
		// The new region snaps onto its options by the line's angle, so its panels may run the other
		// way along the same line.
		EXPECT_NEAR(BFUtils2D::GetLineAngle(New->GetPanelizationDirection()), BFUtils2D::GetLineAngle(Direction), 1e-3);
		EXPECT_EQ(South->GetPanelizationDirection(), Direction);
		EXPECT_EQ(Published, (std::set<UBFBaseDataObject*>{South, New}));
	}

	TEST_F(DeckRegionsPipeline, ARegionThatNoOutlineContinuesIsDeleted)
	{
		RunDecks();
		UBFPolyLineData* Partition = AddWall(100, /*bGravity=*/true, {{1000, 0}, {1000, 500}});
		RunDecks();
		ASSERT_EQ(KeyPlan->DeckRegions.size(), 4u);
		UBFDeckRegion* West = RegionAt({500, 250});
		UBFDeckRegion* East = RegionAt({1500, 250});
		{
			FBFEventContext Edit("Moving the partition onto the east side");
			NodeOf(Partition, 0)->SetNodeCoords({2000, 0});
			NodeOf(Partition, 1)->SetNodeCoords({2000, 500});
		}
		RunDecks();
		// The south is whole again: the half that comes first keeps its object, the other goes.
		ASSERT_EQ(KeyPlan->DeckRegions.size(), 3u);
		EXPECT_NE(West->IsBeingDeleted(), East->IsBeingDeleted());
		UBFDeckRegion* Kept = West->IsBeingDeleted() ? East : West;
		EXPECT_EQ(RegionAt({500, 250}), Kept);
		EXPECT_EQ(AreaOf(*Kept), 1000000.0f);
	}

	// While a tool drags, the regions are matched against their state when it started, but a
	// direction the user turned meanwhile is carried over.
	TEST_F(DeckRegionsPipeline, FrozenSeedsKeepTheirOutlinesButFollowTheDirection)
	{
		const auto Decks = RunDecks();
		UBFDeckRegion* South = RegionAt({500, 250});
		Decks->Data.SeedFreezeQueue.Post(EBFSeedFreezeMessageKind::DeckRegionsToolStarted);
		RunDecks();
		const auto SeedOf = [&]() -> const FBFCalculatedDeckRegion& {
			return *std::find_if(Decks->Data.DeckRegionSeeds.begin(), Decks->Data.DeckRegionSeeds.end(),
				[&](const FBFCalculatedDeckRegion& Seed) { return Seed.Id == South->GetObjectId(); });
		};
		const std::vector<std::vector<FVector2D>> Outline = SeedOf().EdgeLoops;
		{
			FBFEventContext Edit("Dragging the wall's end");
			NodeOf(LowerWall, 1)->SetNodeCoords({2000, 450});
		}
		South->RotatePanelizationDirection(false);
		RunDecks();
		EXPECT_EQ(SeedOf().EdgeLoops, Outline) << "the drag's start";
		EXPECT_EQ(SeedOf().PanelizationDirection, South->GetPanelizationDirection());
		EXPECT_EQ(RegionAt({500, 200}), South);

		Decks->Data.SeedFreezeQueue.Post(EBFSeedFreezeMessageKind::DeckRegionsToolEnded);
		RunDecks();
		EXPECT_FALSE(Decks->Data.bSeedsFrozen);
		EXPECT_NE(SeedOf().EdgeLoops, Outline) << "taken over again";
	}

	// With SimplifyDeckRegions a node on a straight edge leaves the loops; without it the loops keep
	// the node positions as they are.
	TEST_F(DeckRegionsPipeline, SimplifyingDropsANodeOnAStraightEdge)
	{
		{
			FBFEventContext Edit("A node on the deck boundary's south edge");
			UBFNodeData* Node = NewObject<UBFNodeData>(DeckBoundary);
			Node->SetObjectId(CorridorId(DeckBoundaryNumber + 5));
			Project->RegisterCreatedObject(Node);
			Node->SetNodeCoords({1200, 0});
			std::vector<TObjectPtr<UBFNodeData>> Nodes = DeckBoundary->GetNodes();
			Nodes.insert(Nodes.begin() + 1, Node);
			DeckBoundary->SetNodes(Nodes);
		}
		for (const bool bSimplify : {true, false})
		{
			SCOPED_TRACE(bSimplify ? "simplified" : "as drawn");
			FBFScopedFeatureFlags Flags(bSimplify ? "" : "-disablefeatures=SimplifyDeckRegions");
			const auto Decks = FBFDeckRegionsPipelineManager::Get().GetOrCreatePipeline(KeyPlan, false);
			Decks->Data.bForceRebuild = true;
			RunDecks();
			UBFDeckRegion* South = RegionAt({500, 250});
			ASSERT_NE(South, nullptr);
			EXPECT_EQ(South->EdgeLoops[0].Points.size(), bSimplify ? 4u : 5u);
		}
	}

	// The input stage turns a region onto the option its index names while the options stay; an
	// index that names none, as one read back from a document may, picks the option nearest the
	// direction instead of reading outside the options.
	TEST_F(DeckRegionsPipeline, TheInputStageRefreshesThePanelDirectionFromTheIndex)
	{
		RunDecks();
		UBFDeckRegion* South = RegionAt({500, 250});
		const std::vector<float> Options = South->GetPanelizationOptions();
		ASSERT_GT(Options.size(), 1u);
		struct FCase
		{
			const char* Name;
			int32 Index;
			FVector2D Direction;
			int32 ExpectedIndex;
		};
		const FVector2D Nearest = South->GetPanelizationDirection();
		const int32 NearestIndex = South->PanelizationIndex;
		const int32 Count = static_cast<int32>(Options.size());
		const FCase Cases[] = {
			{"the index names an option", (NearestIndex + 1) % Count, Nearest, (NearestIndex + 1) % Count},
			{"a negative index", -3, Nearest, NearestIndex},
			{"an index past the options", Count + 2, Nearest, NearestIndex},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			South->PanelizationIndex = Case.Index;
			South->PanelizationDirection = Case.Direction;
			RunDecks();
			EXPECT_EQ(South->PanelizationIndex, Case.ExpectedIndex);
			const double Radians = static_cast<double>(Options[static_cast<std::size_t>(Case.ExpectedIndex)] * 0.017453292f);
			EXPECT_NEAR(South->GetPanelizationDirection().X, std::cos(Radians), 1e-6);
			EXPECT_NEAR(South->GetPanelizationDirection().Y, -std::sin(Radians), 1e-6);
		}
	}
}
