// The building-area pipeline on the building of four levels over three key plans: the deck-boundary
// polyline of each key plan, following its outline and the outlines of the key plans above it,
// and the building's footprint area in its calculated data.
#include "PipelineFixture.h"

#include "Source/Brackenfold/Data/BFCalculatedBuildingData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFBoundaryPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckBoundaryPolylineRole.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFBuildingAreaPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFBuildingAreaStage.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
	class BuildingArea : public FPipelineFixture
	{
	protected:
		void RunBuildingArea()
		{
			FBFBuildingAreaPipelineManager::Get().GetOrCreatePipeline(Building, /*bPrune=*/false)->Run(Project);
			RunAllPipelineTasks();
		}

		static std::vector<UBFPolyLineData*> DeckBoundaries(const UBFKeyPlanData* KeyPlan)
		{
			std::vector<UBFPolyLineData*> Found;
			for (const auto& Item : KeyPlan->KeyplanItems.GetByClassPair(UBFPolyLineData::StaticClass(), UBFDeckBoundaryPolylineRole::StaticClass()))
			{
				Found.push_back(Cast<UBFPolyLineData>(Item.Get()));
			}
			return Found;
		}

		static std::vector<FVector2D> PointsOf(const UBFPolyLineData* Polyline)
		{
			std::vector<FVector2D> Points;
			for (const auto& Node : Polyline->GetNodes())
			{
				Points.push_back(Node->GetNodeCoords());
			}
			return Points;
		}

		// The same corners, whatever the first one and the winding.
		static bool SameCorners(std::vector<FVector2D> A, std::vector<FVector2D> B)
		{
			const auto Less = [](const FVector2D& P, const FVector2D& Q) { return P.X < Q.X || (P.X == Q.X && P.Y < Q.Y); };
			std::sort(A.begin(), A.end(), Less);
			std::sort(B.begin(), B.end(), Less);
			return A == B;
		}

		// A second inter-floor boundary on a key plan, as a closed boundary polyline.
		static void AddOutline(UBFKeyPlanData* KeyPlan, const std::vector<FVector2D>& Points)
		{
			KeyPlan->KeyplanItems.Add(UBFPolyLineData::CreatePolyLine(KeyPlan, UBFBoundaryPolylineRole::StaticClass(), true, Points));
		}

		float Footprint() const { return Building->CalculatedData != nullptr ? Building->CalculatedData->BuildingFootprintArea : -1.0f; }
	};

	// The lowest key plan serves two levels, so it lies above itself; the key plan above it is
	// smaller and inside it. The middle key plan's upper neighbour lies apart from it: its deck
	// boundary is its own outline, the union's first piece. The top key plan has nothing above.
	TEST_F(BuildingArea, EveryKeyPlanGetsOneDeckBoundaryInOneRunAndTheFootprintCountsOverlapsOnce)
	{
		for (UBFKeyPlanData* KeyPlan : KeyPlans)
		{
			for (UBFPolyLineData* Existing : DeckBoundaries(KeyPlan))
			{
				KeyPlan->KeyplanItems.Remove(Existing);
			}
		}
		RunBuildingArea();
		const std::vector<FVector2D> Expected[] = {Square(0, 0, 1000), Square(0, 0, 500), Square(2000, 2000, 500)};
		for (std::size_t Index = 0; Index < KeyPlans.size(); ++Index)
		{
			SCOPED_TRACE(Index);
			const std::vector<UBFPolyLineData*> Found = DeckBoundaries(KeyPlans[Index]);
			ASSERT_EQ(Found.size(), 1u) << "made in the same run as the others";
			EXPECT_TRUE(Found[0]->IsClosed());
			EXPECT_TRUE(SameCorners(PointsOf(Found[0]), Expected[Index]));
		}
		EXPECT_EQ(Footprint(), 1250000.0f);
		const auto Changes = Owner->TakeOutgoingChanges();
		EXPECT_NE(std::find_if(Changes.begin(), Changes.end(),
					  [](const FBFCrdtChangePath& Path) {
						  return !Path.Segments.empty() && Path.Segments.back().Key == std::optional<std::string>("calculatedData");
					  }),
			Changes.end());
	}

	TEST_F(BuildingArea, ALargerKeyPlanAboveWidensTheDeckBoundaryBelowIt)
	{
		SetOutline(KeyPlans[1], Square(0, 0, 1500));
		RunBuildingArea();
		// The lowest key plan carries the middle one, now larger.
		ASSERT_EQ(DeckBoundaries(KeyPlans[0]).size(), 1u);
		EXPECT_TRUE(SameCorners(PointsOf(DeckBoundaries(KeyPlans[0])[0]), Square(0, 0, 1500)));
		EXPECT_EQ(Footprint(), 1500.0f * 1500.0f + 250000.0f);
	}

	// Two outlines on one key plan are two rings: the union has two pieces and the first becomes the
	// deck boundary; the footprint counts both.
	TEST_F(BuildingArea, TwoDisjointOutlinesGiveTheUnionsFirstPieceAndBothCountInTheFootprint)
	{
		AddOutline(KeyPlans[2], Square(4000, 4000, 100));
		RunBuildingArea();
		ASSERT_EQ(DeckBoundaries(KeyPlans[2]).size(), 1u);
		const std::vector<FVector2D> Boundary = PointsOf(DeckBoundaries(KeyPlans[2])[0]);
		EXPECT_TRUE(SameCorners(Boundary, Square(2000, 2000, 500)) || SameCorners(Boundary, Square(4000, 4000, 100)));
		EXPECT_EQ(Footprint(), 1000000.0f + 250000.0f + 10000.0f);
	}

	// The deck boundary's nodes are kept while the outline keeps its corner count; surplus nodes go
	// from the end, missing ones are made.
	TEST_F(BuildingArea, TheDeckBoundaryKeepsItsNodesAndDropsOrAddsOnlyTheDifference)
	{
		RunBuildingArea();
		UBFPolyLineData* Deck = DeckBoundaries(KeyPlans[2])[0];
		const std::vector<TObjectPtr<UBFNodeData>> Before = Deck->GetNodes();
		ASSERT_EQ(Before.size(), 4u);

		SetOutline(KeyPlans[2], Square(2100, 2000, 500));
		RunBuildingArea();
		EXPECT_EQ(DeckBoundaries(KeyPlans[2]), (std::vector<UBFPolyLineData*>{Deck}));
		EXPECT_EQ(Deck->GetNodes(), Before) << "moved, not replaced";
		EXPECT_TRUE(SameCorners(PointsOf(Deck), Square(2100, 2000, 500)));

		SetOutline(KeyPlans[2], {{2000, 2000}, {2500, 2000}, {2500, 2500}, {2250, 2700}, {2000, 2500}});
		RunBuildingArea();
		ASSERT_EQ(Deck->GetNodes().size(), 5u);
		EXPECT_TRUE(std::equal(Before.begin(), Before.end(), Deck->GetNodes().begin()));

		SetOutline(KeyPlans[2], {{2000, 2000}, {2500, 2000}, {2250, 2500}});
		RunBuildingArea();
		ASSERT_EQ(Deck->GetNodes().size(), 3u);
		EXPECT_TRUE(std::equal(Deck->GetNodes().begin(), Deck->GetNodes().end(), Before.begin()));
		EXPECT_TRUE(Before[3]->IsBeingDeleted());
	}

	TEST_F(BuildingArea, ASurplusDeckBoundaryIsDeleted)
	{
		RunBuildingArea();
		AddDeckBoundary(KeyPlans[1]);
		ASSERT_EQ(DeckBoundaries(KeyPlans[1]).size(), 2u);
		UBFPolyLineData* Surplus = DeckBoundaries(KeyPlans[1])[1];
		RunBuildingArea();
		EXPECT_EQ(DeckBoundaries(KeyPlans[1]).size(), 1u);
		EXPECT_TRUE(Surplus->IsBeingDeleted());
	}

	TEST_F(BuildingArea, ABuildingWithoutLevelsKeepsItsFootprint)
	{
		RunBuildingArea();
		const float Before = Footprint();
		for (UBFLevelData* Level : std::vector<UBFLevelData*>(Levels))
		{
			Building->RemoveLevel(Level);
		}
		RunBuildingArea();
		EXPECT_EQ(Footprint(), Before);
	}
}
