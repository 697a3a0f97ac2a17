// The boundary, cosmetic roof and deck region actors of the small project's levels: their meshes'
// placement, the roof between storeys of one key plan, the boundary's line heights and the styling
// of its polyline component in each focus and camera state.
#include "SmallProjectVizFixture.h"

#include "Source/Brackenfold/Actors/DataViz/BFBoundaryDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFCosmeticRoofActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFDeckRegionDataActor.h"
#include "Source/Brackenfold/Components/BFPolyLineRenderComponent.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Enums/BFCameraMode.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"

namespace
{
	// The tests spawn their own level actors, since some have to add data to the key plan first.
	// Meshes arrive later through the caches, so a test that looks at geometry or counts requests
	// calls DeliverMeshes() before it does so.
	class SurfaceActorsTest : public FSmallProjectVizFixture
	{
	protected:
		// Keeps the last component visited, which is the one wanted when the boundary has a single
		// line. The result is null when there is none.
		UBFPolyLineRenderComponent* BoundaryComponent(ABFBoundaryDataActor* Boundary) const
		{
			UBFPolyLineRenderComponent* Found = nullptr;
			Boundary->ForEachPolyLineComponent([&Found](UBFPolyLineRenderComponent* Component) { Found = Component; });
			return Found;
		}

		// A state with every layer visible in the camera mode.
		static FBFVisibilityState StateIn(EBFCameraMode Mode)
		{
			// A copy, so the camera mode set here does not reach the shared visibility state.
			FBFVisibilityState State = FBFVisibilityManager::GetVisibilityState();
			State.CameraMode = static_cast<int32>(Mode);
			return State;
		}

		// The result is in the order unselected, hovered, selected, hovered and selected. A state
		// without an override gives 255, which keeps it apart from a stored 0.
		static std::vector<uint8> RenderFlagsByState(const UBFPolyLineRenderComponent* Component)
		{
			std::vector<uint8> Flags;
			for (const EBFSelectionState State :
				{EBFSelectionState::Unselected, EBFSelectionState::Hovered, EBFSelectionState::Selected, EBFSelectionState::HoveredAndSelected})
			{
				const uint8* Found = Component->OverrideSelectionStateToRenderFlags.Find(State);
				Flags.push_back(Found != nullptr ? *Found : 255);
			}
			return Flags;
		}
	};

	TEST_F(SurfaceActorsTest, ALevelBelowAnotherOfItsKeyPlanHasNoRoofAndTheTopLevelIsCapped)
	{
		ABFLevelDataActor* Lower = SpawnSmallLevelActor(0);
		ABFLevelDataActor* Top = SpawnSmallLevelActor(2);
		ABFCosmeticRoofActor* LowerRoof = Lower->GetRoofActor();
		ABFCosmeticRoofActor* TopRoof = Top->GetRoofActor();
		ASSERT_NE(LowerRoof, nullptr);
		ASSERT_NE(TopRoof, nullptr);

		// The level above is looked for among the storeys of the same key plan, so the topmost one
		// gets null.
		EXPECT_EQ(LowerRoof->GetLevelAbove(Small.Levels[0]), Small.Levels[1]);
		EXPECT_EQ(TopRoof->GetLevelAbove(Small.Levels[2]), nullptr);
		const double FloorThickness = Small.Levels[2]->GetFloorThickness();
		// With a thickness of zero the top roof's height would equal the lower one's, and the
		// check on the cap below would prove nothing.
		ASSERT_GT(FloorThickness, 0.0);
		EXPECT_EQ(LowerRoof->DynamicMeshComponent->GetRelativeLocation(), FVector(0, 0, FBFSmallProject::LevelHeight));
		EXPECT_NEAR(TopRoof->DynamicMeshComponent->GetRelativeLocation().Z, FBFSmallProject::LevelHeight + FloorThickness, 1e-3);

		// Seen from the building: the lower roof stays hidden (the storey above has the same plan).
		Manager()->SetNewFocusChain(Project(), {Small.Option, Small.Placement});
		EXPECT_FALSE(LowerRoof->IsDataVizVisible());
		EXPECT_TRUE(TopRoof->IsDataVizVisible());

		// On the top level the line clears the cap: it lies 100 above the roof mesh. A level with
		// a storey above it keeps its line at the level's height.
		EXPECT_NEAR(Top->GetBoundaryActor()->LineElevation, FBFSmallProject::LevelHeight + FloorThickness + 100.0, 1e-3);
		EXPECT_EQ(Lower->GetBoundaryActor()->LineElevation, FBFSmallProject::LevelHeight);
	}

	TEST_F(SurfaceActorsTest, ARoofWhoseLevelIsNotInTheBuildingRequestsNothing)
	{
		ABFLevelDataActor* Actor = SpawnSmallLevelActor(0);
		// Finishes the requests made by spawning, so a queued roof mesh further down could only
		// come from RebuildMesh().
		DeliverMeshes();
		ABFCosmeticRoofActor* Roof = Actor->GetRoofActor();
		const FVector Before = Roof->DynamicMeshComponent->GetRelativeLocation();
		// A full copy, put back at the end of the test so that the building has its levels again.
		std::vector<TObjectPtr<UBFLevelData>> Kept = Small.Building->GetLevels();
		// The const is cast away to take the first level out without the building announcing a
		// change. The roof still refers to that level and must find on its own that the building
		// no longer lists it.
		const_cast<std::vector<TObjectPtr<UBFLevelData>>&>(Small.Building->GetLevels()).erase(
			const_cast<std::vector<TObjectPtr<UBFLevelData>>&>(Small.Building->GetLevels()).begin());
		{
			FBFEventContext Context("Edit");
			Roof->RebuildMesh();
			// Counted inside the context, where a request would still be waiting in the queue.
			EXPECT_EQ(BFMeshCacheUtils::GetCosmeticRoofMeshCache().NumQueuedMeshes(), 0);
		}
		// The roof has to give up before it places the component, not only before it asks for a
		// mesh.
		EXPECT_EQ(Roof->DynamicMeshComponent->GetRelativeLocation(), Before);
		const_cast<std::vector<TObjectPtr<UBFLevelData>>&>(Small.Building->GetLevels()) = Kept;
	}

	TEST_F(SurfaceActorsTest, AHeightOverrideRequestsANewBandAndMovesTheLine)
	{
		ABFLevelDataActor* Actor = SpawnSmallLevelActor(0);
		DeliverMeshes();
		ABFBoundaryDataActor* Boundary = Actor->GetBoundaryActor();
		{
			// Inside an event context the request waits for the context's end.
			FBFEventContext Context("Edit");
			Small.Levels[0]->SetOverriddenLevelHeight(420.0f);
			EXPECT_EQ(BFMeshCacheUtils::GetBoundaryMeshCache().NumQueuedMeshes(), 1);
		}
		// The line has already moved although the new band has not been delivered yet.
		EXPECT_EQ(Boundary->LineElevation, 420.0f);
		DeliverMeshes();
		// The band stands as high as the level.
		const FDynamicMesh3* Band = Boundary->DynamicMeshComponent->GetMesh();
		ASSERT_GT(Band->TriangleCount(), 0);
		double Top = 0.0;
		// Vertex ids can have gaps, so the loop runs to the highest id and skips those not in use.
		for (int32 Vertex = 0; Vertex < Band->MaxVertexID(); ++Vertex)
		{
			if (Band->IsVertex(Vertex))
			{
				Top = std::max(Top, Band->GetVertex(Vertex).Z);
			}
		}
		EXPECT_NEAR(Top, 420.0, 1e-3);
	}

	TEST_F(SurfaceActorsTest, DeckRegionsShareOneArrowAndDifferByPlacementAndRotation)
	{
		UBFDeckRegion* First = FBFSmallProject::Register<UBFDeckRegion>(Project(), Small.KeyPlan);
		UBFDeckRegion* Second = FBFSmallProject::Register<UBFDeckRegion>(Project(), Small.KeyPlan);
		First->CalculatedLabelLocation = FVector2D(100, 200);
		// The arrow is turned by the direction's angle less 90 degrees: (1, 0) lies at 0 and gives
		// a yaw of -90, while (0, 1) lies at 90 and gives 0.
		First->PanelizationDirection = FVector2D(1, 0);
		Second->CalculatedLabelLocation = FVector2D(900, 300);
		Second->PanelizationDirection = FVector2D(0, 1);
		// Both regions join the key plan before the level actor is spawned, so it creates their
		// actors itself.
		Small.KeyPlan->DeckRegions.emplace_back(First);
		Small.KeyPlan->DeckRegions.emplace_back(Second);
		ABFLevelDataActor* Actor = SpawnSmallLevelActor(0);
		DeliverMeshes();

		ABFDeckRegionDataActor* FirstActor = Actor->FindDeckRegionActor(First);
		ABFDeckRegionDataActor* SecondActor = Actor->FindDeckRegionActor(Second);
		ASSERT_NE(FirstActor, nullptr);
		ASSERT_NE(SecondActor, nullptr);
		const FDynamicMesh3* FirstMesh = FirstActor->DynamicMeshComponent->GetMesh();
		const FDynamicMesh3* SecondMesh = SecondActor->DynamicMeshComponent->GetMesh();
		ASSERT_GT(FirstMesh->TriangleCount(), 0);
		// Equal triangle and vertex counts show the same arrow in both; only the component's
		// transform sets them apart.
		EXPECT_EQ(FirstMesh->TriangleCount(), SecondMesh->TriangleCount());
		EXPECT_EQ(FirstMesh->VertexCount(), SecondMesh->VertexCount());
		// The label's location becomes X and Y, and the arrow is raised by 1 in Z.
		EXPECT_EQ(FirstActor->DynamicMeshComponent->GetRelativeLocation(), FVector(100, 200, 1));
		EXPECT_EQ(SecondActor->DynamicMeshComponent->GetRelativeLocation(), FVector(900, 300, 1));
		EXPECT_NEAR(FirstActor->DynamicMeshComponent->GetRelativeRotation().Yaw, -90.0, 1e-9);
		EXPECT_NEAR(SecondActor->DynamicMeshComponent->GetRelativeRotation().Yaw, 0.0, 1e-9);
		EXPECT_FALSE(FirstActor->DynamicMeshComponent->GetCastShadow());
	}

	TEST_F(SurfaceActorsTest, TheBoundaryLineIsStyledForEachFocusAndCameraState)
	{
		ABFLevelDataActor* Actor = SpawnSmallLevelActor(0);
		ABFBoundaryDataActor* Boundary = Actor->GetBoundaryActor();
		UBFPolyLineRenderComponent* Component = BoundaryComponent(Boundary);
		ASSERT_NE(Component, nullptr);
		const float Height = Small.Levels[0]->GetLevelHeight();
		// Each row gives a focus and camera state with the look expected of it. The flags follow
		// the order of RenderFlagsByState(), and the last field covers both the unfocused size and
		// the unfocused colour.
		const struct
		{
			const char* Name;
			EBFFocusState Focus;
			EBFCameraMode Mode;
			std::vector<uint8> Flags;
			bool bPoints;
			uint8 Sides;
			float EdgeHeight;
			bool bUnfocusedLook;
		} Cases[] = {
			{"focused", EBFFocusState::ImmediatelyFocused, EBFCameraMode::Perspective, {16, 0, 0, 0}, true, BFSegmentSides::Centre, Height, false},
			{"focused in plan", EBFFocusState::ImmediatelyFocused, EBFCameraMode::Plan, {0, 0, 0, 0}, true, BFSegmentSides::First, Height, false},
			{"unfocused", EBFFocusState::BeforeFocused, EBFCameraMode::Perspective, {16, 16, 16, 16}, false, BFSegmentSides::First,
				Boundary->LineElevation, true},
		};
		// The rows run on one actor, so each state must also undo what the one before it set:
		// points are on for the first two and off for the last.
		for (const auto& Case : Cases)
		{
			Boundary->HandleVisibilityStateChangedInternal(StateIn(Case.Mode), Case.Focus, /*bShownInFocusState=*/true);
			// Fetched again after each change, so the checks do not rest on the handler keeping
			// the same component.
			Component = BoundaryComponent(Boundary);
			ASSERT_NE(Component, nullptr) << Case.Name;
			EXPECT_EQ(RenderFlagsByState(Component), Case.Flags) << Case.Name;
			EXPECT_EQ(Component->bDefaultDrawPoints, Case.bPoints) << Case.Name;
			EXPECT_EQ(Boundary->LineSides, Case.Sides) << Case.Name;
			EXPECT_EQ(Component->EdgeHeight, Case.EdgeHeight) << Case.Name;
			EXPECT_EQ(Component->bUseUnfocusedLineSize, Case.bUnfocusedLook) << Case.Name;
			EXPECT_EQ(Component->bUseUnfocusedLineColor, Case.bUnfocusedLook) << Case.Name;
		}
	}

	TEST_F(SurfaceActorsTest, WithoutTheApplicationControllerTheBoundaryEdgeLookupAnswersZero)
	{
		ABFLevelDataActor* Actor = SpawnSmallLevelActor(0);
		ABFBoundaryDataActor* Boundary = Actor->GetBoundaryActor();
		// Real nodes of the boundary, so the zero below comes from the missing controller and not
		// from unknown nodes.
		UBFNodeData* First = Small.Boundary->GetNodes()[0];
		UBFNodeData* Second = Small.Boundary->GetNodes()[1];
		World()->RemoveController(Controller());
		EXPECT_EQ(Boundary->LookupBoundaryEdgeSelectionId(Small.Boundary, First, Second), 0);
		// Put back so that the world leaves the test with the controller it started with.
		World()->AddController(Controller());
	}
}
