// The space actor of the small project: its colour from its space type, when it shows, and which
// changes ask for a new mesh.
#include "SmallProjectVizFixture.h"

#include "Platform/Framework/Engine/MaterialInstanceDynamic.h"
#include "Source/Brackenfold/Actors/DataViz/BFDeckRegionDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFSpaceDataActor.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"

namespace
{
	const FName BaseColor("BaseColor");

	// The fixture has already focused the first level and shown every layer, so a test starts with
	// visible spaces and changes only what it is about.
	class SpaceActorTest : public FSmallProjectVizFixture
	{
	protected:
		SpaceActorTest()
		{
			// The theme's materials go in first, so that they are there when the level actor
			// brings up its space actors.
			GiveEveryMeshKindAMaterial();
			LevelActor = SpawnSmallLevelActor(0);
		}

		// A missing material instance or parameter gives -1 in each channel, which matches neither
		// a type's colour nor white, so the comparison fails and nothing null is dereferenced.
		static FLinearColor ColorOf(const ABFSpaceDataActor* Actor)
		{
			const UMaterialInstanceDynamic* Instance = Cast<UMaterialInstanceDynamic>(Actor->Material.Get());
			const FLinearColor* Color = Instance != nullptr ? Instance->VectorParameterValues.Find(BaseColor) : nullptr;
			return Color != nullptr ? *Color : FLinearColor(-1, -1, -1, -1);
		}

		static void SetLayer(EBFVisibilityLayerName Layer, bool bVisible)
		{
			FBFVisibilityManager::SetLayerFlags({Layer}, bVisible, /*bEditable=*/std::nullopt);
		}

		ABFLevelDataActor* LevelActor = nullptr;
	};

	TEST_F(SpaceActorTest, ASpaceTakesItsTypeColourAndWhiteWithoutAType)
	{
		EXPECT_EQ(ColorOf(LevelActor->FindSpaceActor(Small.West)), Small.Office->Color);
		// The level actor already exists when this space is added, so its actor is spawned by hand
		// on the next line.
		UBFSpaceData* Untyped = FBFSmallProject::AddSpace(Project(), Small.KeyPlan, nullptr, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
		LevelActor->SpawnSpaceActor(Untyped);
		EXPECT_EQ(ColorOf(LevelActor->FindSpaceActor(Untyped)), FLinearColor(1, 1, 1, 1));
	}

	TEST_F(SpaceActorTest, ATypeChangeRecoloursWithoutANewMesh)
	{
		// Clears the requests left from spawning, so the zero counts below speak of the type
		// change alone.
		DeliverMeshes();
		ABFSpaceDataActor* Actor = LevelActor->FindSpaceActor(Small.West);
		{
			FBFEventContext Context("Edit");
			// Assigning the field tells nobody; the broadcast on the next line is what reaches the
			// actor.
			Small.West->SpaceTypeData = Small.Lobby;
			Small.West->OnSpaceTypeChanged.Broadcast("test");
			// Checked while the context is still open: the colour changes at once and does not
			// wait for the context's end.
			EXPECT_EQ(ColorOf(Actor), Small.Lobby->Color);
			EXPECT_EQ(BFMeshCacheUtils::GetSpaceMeshCache().NumQueuedMeshes(), 0);
		}
		// Once the context has closed, a request it had held back would show up here as pending
		// work.
		EXPECT_FALSE(BFMeshCacheUtils::GetSpaceMeshCache().HasPendingWork());
	}

	TEST_F(SpaceActorTest, AFloorThicknessChangeBuildsANewMesh)
	{
		DeliverMeshes();
		ABFSpaceDataActor* Actor = LevelActor->FindSpaceActor(Small.West);
		ASSERT_GT(Actor->DynamicMeshComponent->GetMesh()->TriangleCount(), 0);
		// The thickness belongs to the building, and changing it here announces nothing. The
		// space's own OnChanged below makes its actor ask again.
		Small.Building->StructuralData.LegacyDefaultFloorThickness += 10.0f;
		{
			// Inside an event context the request waits for the context's end.
			FBFEventContext Context("Edit");
			Small.West->OnChanged.Broadcast("test", Small.West);
			EXPECT_EQ(BFMeshCacheUtils::GetSpaceMeshCache().NumQueuedMeshes(), 1);
		}
		DeliverMeshes();
		// The actor ends with a filled mesh, so the rebuild has not left it empty.
		EXPECT_GT(Actor->DynamicMeshComponent->GetMesh()->TriangleCount(), 0);
	}

	TEST_F(SpaceActorTest, SpacesHideBehindTheVisibleEnvelopeOfAFocusedBuilding)
	{
		ABFSpaceDataActor* Actor = LevelActor->FindSpaceActor(Small.West);
		EXPECT_TRUE(Actor->IsDataVizVisible());
		// Dropping the level from the chain moves the focus to the building, where the envelope
		// stands in front of the spaces.
		Manager()->SetNewFocusChain(Project(), {Small.Option, Small.Placement});
		EXPECT_FALSE(Actor->IsDataVizVisible());
		SetLayer(EBFVisibilityLayerName::Envelope, false);
		// Called directly, so the check does not rest on the layer change reaching the actor by
		// itself.
		Actor->HandleVisibilityStateChanged();
		EXPECT_TRUE(Actor->IsDataVizVisible());
	}

	TEST_F(SpaceActorTest, AHiddenProgramLayerHidesTheSpaceInEveryFocusState)
	{
		ABFSpaceDataActor* Actor = LevelActor->FindSpaceActor(Small.West);
		SetLayer(EBFVisibilityLayerName::Program, false);
		// The envelope is hidden too, since it would otherwise hide the space under a focused
		// building. That leaves the program layer as the cause.
		SetLayer(EBFVisibilityLayerName::Envelope, false);
		const std::vector<std::vector<UBFFocusableDataObject*>> Chains = {
			{Small.Option, Small.Placement, Small.Levels[0]}, {Small.Option, Small.Placement}, {Small.Option}};
		for (const std::vector<UBFFocusableDataObject*>& Chain : Chains)
		{
			Manager()->SetNewFocusChain(Project(), Chain);
			Actor->HandleVisibilityStateChanged();
			EXPECT_FALSE(Actor->IsDataVizVisible()) << Chain.size();
		}
	}
}

namespace
{
	// The level passes on keys whose main object is the level itself: the shown object is then the
	// key's first sub-object.
	TEST_F(SpaceActorTest, ALevelKeyNamingTheSpaceOrDeckRegionSelectsOnlyThatActor)
	{
		UBFDeckRegion* Region = FBFSmallProject::Register<UBFDeckRegion>(Project(), Small.KeyPlan);
		Small.KeyPlan->DeckRegions.emplace_back(Region);
		LevelActor->SpawnDeckRegionActor(Region);
		// Builds a key as the level sees it: the level is the main object, and the space or region
		// follows as the first sub-object.
		const auto LevelKey = [this](UBFBaseDataObject* Object) {
			FBFSelectionKey Key;
			Key.MainObject = Small.Levels[0];
			Key.SubObject1 = Object;
			return Key;
		};
		ABFSpaceDataActor* West = LevelActor->FindSpaceActor(Small.West);
		ABFSpaceDataActor* East = LevelActor->FindSpaceActor(Small.East);
		ABFDeckRegionDataActor* RegionActor = LevelActor->FindDeckRegionActor(Region);
		Small.Levels[0]->SelectionStateChanged(LevelKey(Small.West), EBFSelectionState::Selected);
		EXPECT_EQ(West->GetSelectionState(), static_cast<int32>(EBFSelectionState::Selected));
		// East is the bystander in both rounds: it must stay at 0 when West is selected and again
		// when the region is hovered.
		EXPECT_EQ(East->GetSelectionState(), 0);
		EXPECT_EQ(RegionActor->GetSelectionState(), 0);
		Small.Levels[0]->SelectionStateChanged(LevelKey(Region), EBFSelectionState::Hovered);
		EXPECT_EQ(RegionActor->GetSelectionState(), static_cast<int32>(EBFSelectionState::Hovered));
		EXPECT_EQ(East->GetSelectionState(), 0);
	}
}
