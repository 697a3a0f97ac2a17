// The data actors' rules: the layer a polyline's attributes choose, what a structural line shows
// by focus, camera mode and selection, the measure overlay's offsets; the services they call (the
// underlay placement, the level below, the spatial graph's node transform and ancestor) and the
// keys of their mesh requests.
#include "tests/Source/Brackenfold/Actors/DataViz/LineComponentTestFixture.h"
#include "tests/Source/Brackenfold/Scene/SpatialGraph/GraphTestObject.h"

#include "Source/Brackenfold/Actors/DataViz/BFMeasureOverlayActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFPolyLineActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFReferenceUnderlayImageActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFSpaceDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFStructuralPolyLineActor.h"
#include "Source/Brackenfold/Components/BFPolyLineRenderComponent.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFVisibilityStateOwner.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "Source/Brackenfold/Enums/BFAssemblyType.h"
#include "Source/Brackenfold/Enums/BFCameraMode.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraphServices.h"

#include <gtest/gtest.h>

namespace
{
	using Attributes = EBFPolylineAttributes;

	// Every test starts with one key plan on LevelsA[0] and all layers shown, so a line's absence
	// can be put down to focus, camera mode or selection. Tests add their own data and actors,
	// since nothing is spawned here.
	class DataVizRulesTest : public FLineComponentTestFixture
	{
	protected:
		DataVizRulesTest()
		{
			// Runs before any test spawns an actor, so the first visibility pass already sees the
			// layers on.
			ShowAllLayers();
			KeyPlan = GiveKeyPlan(LevelsA[0]);
		}

		// Gives a bay whose first two nodes lie 500 apart along x. It indexes nodes 0 and 1
		// directly, so it relies on AddToKeyPlan handing back a polyline with at least two nodes.
		UBFPolyLineData* AddFrameBay()
		{
			UBFPolyLineData* Bay = AddToKeyPlan(KeyPlan, UBFStructuralBayPolylineRole::StaticClass());
			// The cast result is used without a check because the role class was passed in on the
			// line above; another class there would make this a null access. Value is a plain
			// uint8, hence the cast of the enum.
			Cast<UBFStructuralBayPolylineRole>(Bay->GetRoleComponent())->GetAssembly().AssemblyType.Value =
				static_cast<uint8>(EBFAssemblyType::FrameAssembly);
			Bay->GetNodes()[0]->SetNodeCoords(FVector2D(0.0, 0.0));
			Bay->GetNodes()[1]->SetNodeCoords(FVector2D(500.0, 0.0));
			return Bay;
		}

		// Takes the raw number, so that a cast EBFCameraMode and FBFVisibilityState::NoCameraMode
		// can both be passed.
		void SetCameraMode(int32 Mode) { Project()->AppState->VisibilityStateOwner->HandleCameraModeChanged(Mode); }

		// Selects the segment between the first two nodes. It has to return void, because
		// ASSERT_TRUE leaves the function with a bare return.
		void Select(UBFPolyLineData* PolyLine)
		{
			FBFSelectionKey Key;
			Key.MainObject = PolyLine;
			// A LineSegment key names its segment by both end nodes; the polyline alone would not
			// say which segment is meant.
			Key.SubObject1 = PolyLine->GetNodes()[0].Get();
			Key.SubObject2 = PolyLine->GetNodes()[1].Get();
			Key.KeyType = EBFSelectionKeyType::LineSegment;
			ASSERT_TRUE(Owner()->GetSelectionData()->AddSelectedDriverObject(Key, false));
		}

		UBFKeyPlanData* KeyPlan = nullptr;
	};

	TEST_F(DataVizRulesTest, TheFirstMatchingRowOfTheAttributeTableGivesTheLayer)
	{
		struct FCase
		{
			const char* Name;
			Attributes Given;
			EBFVisibilityLayerName Expected;
		};
		// Drops whatever the setup reported, so that the emptiness check after the loop speaks for
		// the loop alone.
		TakeReports();
		// Two rows carry two attributes each and so pin the order of the table: Guides wins over
		// Dimensions, and Program wins over Walls although Walls is written first here.
		const FCase Cases[] = {
			{"guides with dimensions", Attributes::GuidesVisibility | Attributes::DimensionsVisibility, EBFVisibilityLayerName::Guides},
			{"facade walls only", Attributes::FacadeWallsVisibility, EBFVisibilityLayerName::FacadeWalls},
			{"program before walls", Attributes::WallsVisibility | Attributes::ProgramVisibility, EBFVisibilityLayerName::Program},
		};
		for (const FCase& Case : Cases)
		{
			EXPECT_EQ(ABFPolyLineActor::GetLayersOfAttributes(Case.Given), std::vector<EBFVisibilityLayerName>{Case.Expected}) << Case.Name;
		}
		EXPECT_TRUE(TakeReports().empty());

		// IsReadOnly matches no row. The result is then a list holding Undefined, not an empty
		// list, and exactly one report is made.
		EXPECT_EQ(ABFPolyLineActor::GetLayersOfAttributes(Attributes::IsReadOnly), std::vector<EBFVisibilityLayerName>{EBFVisibilityLayerName::Undefined});
		const std::vector<std::string> Reports = TakeReports();
		// Fatal, because Reports[0] is read next.
		ASSERT_EQ(Reports.size(), 1u);
		// The place and number are matched as literal text, so a change to the reported text has
		// to be made here as well.
		EXPECT_NE(Reports[0].find("BFPolylineAttributes @Line 144"), std::string::npos) << Reports[0];
		EXPECT_NE(Reports[0].find("Unexpected Code Entry"), std::string::npos) << Reports[0];
	}

	// Walks one actor through three frames: plan view unselected (nothing), plan view selected
	// (one line on top), and no camera mode unselected (one depth-tested line without nodes).
	TEST_F(DataVizRulesTest, AFocusedStructuralLineShowsInPlanViewOnlyWhileSelectedAndAlwaysInOtherModes)
	{
		UBFPolyLineData* Bay = AddFrameBay();
		// The chain ends at LevelsA[0], the level the actor is spawned on, which is what makes the
		// line a focused one.
		Manager()->SetNewFocusChain(Project(), {OptionA, PlacementA, LevelsA[0]});
		SpawnPolyLineActor<ABFStructuralPolyLineActor>(Bay, LevelsA[0], /*bIsKeyPolyline=*/false);

		SetCameraMode(static_cast<int32>(EBFCameraMode::Plan));
		Tick();
		EXPECT_TRUE(TakeLines().empty()) << "unselected in plan view";
		Select(Bay);
		Tick();
		// Each Take call hands over what was gathered since the one before, so this holds only the
		// frame drawn after Select.
		std::vector<FBFBatchedLine> Lines = TakeLines();
		ASSERT_EQ(Lines.size(), 1u);
		EXPECT_EQ(Lines[0].Flags, 32) << "selected lines on top";
		EXPECT_EQ(Lines[0].Id, 1) << "the selected line's hover priority";

		// The selection is cleared before the mode changes, so that the camera mode alone explains
		// why the line still shows.
		Owner()->GetSelectionData()->ClearDriverSelection();
		SetCameraMode(FBFVisibilityState::NoCameraMode);
		// The selected frame also left point records. They are thrown away here, or the last check
		// would find them and fail.
		TakePoints();
		Tick();
		Lines = TakeLines();
		ASSERT_EQ(Lines.size(), 1u) << "shown unselected in any other mode";
		EXPECT_EQ(Lines[0].Flags, 4) << "depth-tested while unselected";
		EXPECT_EQ(Lines[0].Id, 0) << "a plain line's priority";
		EXPECT_TRUE(TakePoints().empty()) << "no nodes while unselected";
	}

	// Same bay and level as in the focused case, but the focus now ends one level higher.
	// Selecting the bay then brings out its points and still no line.
	TEST_F(DataVizRulesTest, AnUnfocusedStructuralLineShowsOnlyItsNodesWhileSelected)
	{
		UBFPolyLineData* Bay = AddFrameBay();
		// LevelsA[1] is focused while the actor belongs to LevelsA[0], so the actor is visible but
		// out of focus.
		Manager()->SetNewFocusChain(Project(), {OptionA, PlacementA, LevelsA[1]});
		ABFStructuralPolyLineActor* Actor = SpawnPolyLineActor<ABFStructuralPolyLineActor>(Bay, LevelsA[0], /*bIsKeyPolyline=*/false);
		// A level below the focused one is still shown, without its lines.
		ASSERT_TRUE(Actor->IsDataVizVisible());
		Tick();
		EXPECT_TRUE(TakeLines().empty());
		EXPECT_TRUE(TakePoints().empty());
		Select(Bay);
		Tick();
		EXPECT_TRUE(TakeLines().empty());
		// One point for each of the bay's two nodes, even though the key selects a segment and not
		// a point.
		EXPECT_EQ(TakePoints().size(), 2u);
	}

	TEST_F(DataVizRulesTest, AMeasureThatIsNoPolylineKeepsItsComponentsOffsets)
	{
		// An underlay image serves as the overlay simply because it is a data object of another
		// class than UBFPolyLineData.
		UBFReferenceUnderlayImageData* NotAPolyline = MakeRegistered<UBFReferenceUnderlayImageData>(KeyPlan);
		ABFMeasureOverlayActor* Actor = World()->SpawnActorDeferred<ABFMeasureOverlayActor>(nullptr, FTransform(FVector(0, 0, 120)));
		// The data and the owning keys are set between the deferred spawn and FinishSpawning, so
		// they are in place when the actor starts up.
		Actor->Overlay = NotAPolyline;
		Actor->SetOwningDataKeys(OptionA, PlacementA, LevelsA[0]);
		Actor->FinishSpawning(FTransform(FVector(0, 0, 120)));
		UBFPolyLineRenderComponent* Component = NewObject<UBFPolyLineRenderComponent>(Actor);
		// 42 differs from the actor's height of 120, so an offset taken from the actor or reset to
		// zero would show.
		Component->VerticalOffset = 42.0f;
		// The component goes straight into the map under a made-up id, so the visibility pass
		// finds one to work on without any polyline having been drawn.
		Actor->PolyLineComponents.Add(FGuid(1, 1, 1, 1), Component);

		// The pass is called directly with a chosen focus state and visible set to true; the
		// second call differs only in that last argument, which is why the arc's removal can be
		// laid to it.
		Actor->HandleVisibilityStateChangedInternal(FBFVisibilityManager::GetVisibilityState(), EBFFocusState::ImmediatelyFocused, true);
		EXPECT_FLOAT_EQ(Component->VerticalOffset, 42.0f);
		EXPECT_EQ(Component->RenderFlagsOverride, std::optional<uint8>(4)) << "not transient: depth-tested";
		EXPECT_NE(Actor->ArcRenderComponent, nullptr) << "shown, so the arc is there after the pass";
		Actor->HandleVisibilityStateChangedInternal(FBFVisibilityManager::GetVisibilityState(), EBFFocusState::ImmediatelyFocused, false);
		EXPECT_EQ(Actor->ArcRenderComponent, nullptr);
	}

	TEST_F(DataVizRulesTest, AnImageIsScaledByItsPixelsPerMetreAndPlacedByItsSwappedOrigin)
	{
		// The three offsets all differ, so each expected coordinate shows which component was
		// added to it. The offset is set before the actor is spawned, as the placement is read
		// back right afterwards.
		Tuneables()->SiteDataLocationOffset = FVector(7, 11, 13);
		UBFReferenceUnderlayImageData* Image = MakeRegistered<UBFReferenceUnderlayImageData>(Site);
		Image->Height = 2000;
		Image->Width = 1000;
		Image->PixelsPerMeter = 100.0;
		Image->Origin = FVector2D(50, 30);
		ABFReferenceUnderlayImageActor* Actor = World()->SpawnActorDeferred<ABFReferenceUnderlayImageActor>(nullptr, FTransform());
		Actor->UnderlayImageData = Image;
		// Only the option is given: the image belongs to the site, not to a placement or a level.
		Actor->SetOwningDataKeys(OptionA, nullptr, nullptr);
		Actor->FinishSpawning(FTransform());
		ASSERT_NE(Actor->SitePlaneMesh, nullptr);
		// Height goes to Y and width to Z: 2000 / 100 = 20 and 1000 / 100 = 10. X keeps a scale of
		// 1.
		EXPECT_EQ(Actor->SitePlaneMesh->GetRelativeScale3D(), FVector(1, 20, 10));
		// Half a metre and three tenths, in centimetres, axes swapped.
		EXPECT_EQ(Actor->SitePlaneMesh->GetRelativeLocation(), FVector(30 + 7, 50 + 11, 13));
	}

	TEST_F(DataVizRulesTest, TheLevelBelowStopsAtTheGroundFloor)
	{
		// Fatal, because LevelsA[2] is read below.
		ASSERT_GE(LevelsA.size(), 3u);
		// With the lowest floor at -1, index 0 is floor -1, index 1 is floor 0 and index 2 is
		// floor 1. So LevelsA[1] has a level before it in the list and still gets null, while
		// LevelsA[2] gets LevelsA[1].
		BuildingA->LowestFloorNumber = -1;
		EXPECT_EQ(BuildingA->GetLevelBelow(LevelsA[1]), nullptr) << "floor 0 has none below";
		EXPECT_EQ(BuildingA->GetLevelBelow(LevelsA[2]), LevelsA[1]);
		EXPECT_EQ(BuildingA->GetLevelBelow(LevelsA[0]), nullptr) << "the first level";
		EXPECT_EQ(BuildingA->GetLevelBelow(LevelsB[1]), nullptr) << "a level of another building";
		// Compares addresses: the getter must return a reference to one lasting object, not to
		// something rebuilt per call.
		EXPECT_EQ(&BuildingA->GetProductInstanceStyles(), &BuildingA->GetProductInstanceStyles());
	}

	TEST_F(DataVizRulesTest, TheGraphComposesANodesTransformAndFindsItsNearestAncestorOfAClass)
	{
		// An empty graph has no node 0, and the answer is the identity transform.
		EXPECT_TRUE(BFSpatialGraph::ComputeNodeTransform(FBFSpatialGraph(), 0).Equals(FTransform()));

		UBFGraphTestObject* Root = NewObject<UBFGraphTestObject>();
		UBFGraphTestObject* Child = NewObject<UBFGraphTestObject>(Root);
		Root->Transform = FTransform(FVector(100, 0, 0));
		// A quarter turn about Z plus a shift along Y. The turn makes the order of multiplication
		// matter in the composed result.
		Child->Transform = FTransform(FQuat(FVector(0, 0, 1), UE_PI / 2), FVector(0, 50, 0));
		// Listed names the objects the graph descends into; the child's list is set but empty, so
		// the walk ends there with two nodes, root 0 and child 1.
		Root->Listed = std::vector<IBFHasSpatialData*>{Child};
		Child->Listed = std::vector<IBFHasSpatialData*>{};
		const FBFSpatialGraph Graph = BFSpatialGraph::Build(Root);
		ASSERT_EQ(Graph.Num(), 2);

		EXPECT_TRUE(BFSpatialGraph::ComputeNodeTransform(Graph, 0).Equals(*Root->Transform)) << "the root's own";
		const FTransform Composed = BFSpatialGraph::ComputeNodeTransform(Graph, 1);
		// Child first, then root: in this product the left transform is applied before the right
		// one.
		EXPECT_TRUE(Composed.Equals(*Child->Transform * *Root->Transform));
		// The root does not turn, so the shifts simply add: (0, 50, 0) + (100, 0, 0). The child's
		// own turn leaves its own origin where it is.
		EXPECT_TRUE(Composed.GetLocation().Equals(FVector(100, 50, 0)));
		EXPECT_TRUE(BFSpatialGraph::ComputeNodeTransform(Graph, 7).Equals(FTransform())) << "a node the walk never meets";

		EXPECT_EQ(BFSpatialGraph::FindAncestorOfClass<UBFGraphTestObject>(Graph, 1), Child) << "the start node's own object";
		EXPECT_EQ(BFSpatialGraph::FindAncestorOfClass(Graph, 1, UBFBaseDataObject::StaticClass()), Child) << "a subclass counts";
		// Neither object in the chain is a UBFNodeData, so the climb runs out at the root and
		// gives null.
		EXPECT_EQ(BFSpatialGraph::FindAncestorOfClass<UBFNodeData>(Graph, 1), nullptr) << "past the root";
		// A negative index stands for no node and gives null instead of being used as an index.
		EXPECT_EQ(BFSpatialGraph::FindAncestorOfClass<UBFGraphTestObject>(Graph, -1), nullptr);
	}

	// Takes one valid request, then breaks one condition at a time and restores it, so that each
	// missing key has a single cause.
	TEST_F(DataVizRulesTest, AnInteriorRequestNeedsAKeyPolylineOnALiveLevelOfABuilding)
	{
		UBFPolyLineData* Wall = AddToKeyPlan(KeyPlan, UBFSpatialPolylineRole::StaticClass());
		// Set before the key is made, because the thickness expected below comes from this
		// building value.
		BuildingA->StructuralData.LegacyDefaultPartitionWallThickness = 12.0f;
		ABFPolyLineActor* Actor = SpawnPolyLineActor<ABFPolyLineActor>(Wall, LevelsA[0]);
		const std::optional<FBFInteriorPolyLineCacheKey> Key = Actor->MakeInteriorMeshKey();
		ASSERT_TRUE(Key.has_value());
		EXPECT_EQ(Key->Polyline.Get(), Wall);
		EXPECT_EQ(Key->Container.Get(), KeyPlan);
		EXPECT_FLOAT_EQ(Key->Height, LevelsA[0]->GetLevelHeight());
		EXPECT_FLOAT_EQ(Key->Thickness, 12.0f);

		Actor->bIsKeyPolyline = false;
		EXPECT_FALSE(Actor->MakeInteriorMeshKey().has_value());
		Actor->bIsKeyPolyline = true;
		// The object stays in memory and is only flagged as deleted, so the flag can be lifted
		// again two lines further down and the key comes back.
		LevelsA[0]->MarkAsGarbage();
		EXPECT_FALSE(Actor->MakeInteriorMeshKey().has_value()) << "a deleted level";
		LevelsA[0]->ClearGarbage();
		EXPECT_TRUE(Actor->MakeInteriorMeshKey().has_value());
	}

	TEST_F(DataVizRulesTest, ASpaceKeyCarriesTheFloorTheBoundaryAndThePushback)
	{
		// 9 and 0.25 are unlike each other, so the checks show which tuneable lands in which field
		// of the key.
		Tuneables()->DefaultBoundaryThickness = 9.0f;
		Tuneables()->ZFightingPushback = 0.25f;
		UBFSpaceData* Space = MakeRegistered<UBFSpaceData>(KeyPlan);
		ABFSpaceDataActor* Actor = World()->SpawnActorDeferred<ABFSpaceDataActor>(nullptr, FTransform());
		Actor->SpaceData = Space;
		Actor->SetOwningDataKeys(OptionA, PlacementA, LevelsA[0]);
		Actor->FinishSpawning(FTransform());
		const std::optional<FBFSpaceCacheKey> Key = Actor->MakeSpaceMeshKey();
		ASSERT_TRUE(Key.has_value());
		EXPECT_EQ(Key->Space.Get(), Space);
		EXPECT_EQ(Key->KeyPlan.Get(), KeyPlan);
		EXPECT_FLOAT_EQ(Key->FloorThickness, LevelsA[0]->GetFloorThickness());
		EXPECT_FLOAT_EQ(Key->BoundaryThickness, 9.0f);
		// Despite its name, SlabThickness carries the z-fighting pushback here, not the thickness
		// of a slab.
		EXPECT_FLOAT_EQ(Key->SlabThickness, 0.25f) << "the pushback is the third";

		Space->MarkAsGarbage();
		EXPECT_FALSE(Actor->MakeSpaceMeshKey().has_value());
		// Lifts the flag so that the fixture is torn down with a live object.
		Space->ClearGarbage();
	}
}
