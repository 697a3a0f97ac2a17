// The reference underlay image actor and the shared steps of the actors that hold one: where the
// plane goes, when it shows, how it sorts, and when its texture arrives.
#include "DataVizTestFixture.h"

#include "Platform/Framework/Camera/CameraComponent.h"
#include "Platform/Framework/Engine/MaterialInstanceDynamic.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/Actors/DataViz/BFReferenceUnderlayImageActor.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFImageAssetCache.h"

#include <cmath>
#include <limits>

namespace
{
	// A 1 × 1 PNG as the page sends images.
	constexpr const char* OnePixelPng =
		"data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==";

	// The image belongs to the key plan of LevelsA[1]. LevelsA[2] gets no key plan here, which the
	// test of ensuring without one relies on.
	class UnderlayImageActorTest : public FDataVizTestFixture
	{
	protected:
		UnderlayImageActorTest()
		{
			// The offset has three different parts and is set before a test spawns its actor, so a
			// swapped axis or a wrong sign shows in the expected locations.
			Tuneables()->SiteDataLocationOffset = FVector(30, 40, 5);
			ShowAllLayers();
			KeyPlan = GiveKeyPlan(LevelsA[1]);
			Image = MakeImage(KeyPlan);
			KeyPlan->UnderlayImageData = Image;
		}

		// Makes an image of 1000 × 500 px at 50 px/m, so 20 m wide and 10 m high. The sides
		// differ, as do the two origin coordinates, so mixed-up axes would change the expected
		// transform.
		UBFReferenceUnderlayImageData* MakeImage(UObject* Outer)
		{
			UBFReferenceUnderlayImageData* Made = MakeRegistered<UBFReferenceUnderlayImageData>(Outer);
			Made->Width = 1000;
			Made->Height = 500;
			Made->PixelsPerMeter = 50.0;
			Made->Origin = FVector2D(100, 200);
			Made->RotationAngle = 15.0;
			Made->ImageAsssetId = FGuid(1, 2, 3, 4);
			return Made;
		}

		// The image actor of the level, spawned as the level actor spawns it.
		ABFReferenceUnderlayImageActor* SpawnForLevel(UBFLevelData* Level)
		{
			ABFLevelDataActor* Holder = SpawnLevelActor(Level);
			return Holder->SpawnImageUnderlayActor(Image);
		}

		UMaterialInstanceDynamic* PlaneMaterial(const ABFReferenceUnderlayImageActor* Actor) const
		{
			return Cast<UMaterialInstanceDynamic>(Actor->SitePlaneMesh->GetMaterial(0));
		}

		UBFKeyPlanData* KeyPlan = nullptr;
		UBFReferenceUnderlayImageData* Image = nullptr;
	};

	TEST_F(UnderlayImageActorTest, OnALevelThePlaneIsScaledTurnedAndPlacedAtTheLevelElevation)
	{
		ABFReferenceUnderlayImageActor* Actor = SpawnForLevel(LevelsA[1]);
		ASSERT_NE(Actor, nullptr);
		ASSERT_NE(Actor->SitePlaneMesh, nullptr);
		// Height gives Y, 500 / 50 = 10, and width gives Z, 1000 / 50 = 20; X stays 1.
		EXPECT_EQ(Actor->SitePlaneMesh->GetRelativeScale3D(), FVector(1, 10, 20));
		const double Elevation = BuildingA->GetLevelElevation(FBFDataObjectKey(LevelsA[1]));
		// At elevation 0 the location check below could not tell a plane placed at its level from
		// one that ignores the level's elevation.
		ASSERT_GT(Elevation, 0.0);
		// 100 px at 50 px/m are 2 m: the origin's Y goes to X, its X to Y, the offset is negated.
		EXPECT_EQ(Actor->SitePlaneMesh->GetRelativeLocation(), FVector(400 - 30, 200 - 40, Elevation - 5));
		EXPECT_EQ(Actor->SitePlaneMesh->GetRelativeRotation(), FRotator(90, 90, 15));
		EXPECT_EQ(Actor->SitePlaneMesh->GetStaticMesh(), ABFReferenceUnderlayImageActor::GetDefaultPlaneMesh());
		EXPECT_EQ(Actor->VisibilityLayerName, EBFVisibilityLayerName::ImageUnderlays);
		EXPECT_EQ(Actor->GetVisibleFocusStates(), static_cast<uint8>(EBFFocusState::ImmediatelyFocused));

		// A change of the image moves the plane.
		Image->PixelsPerMeter = 100.0;
		// The broadcast tests the actor's own subscription, with no direct call to the actor.
		// Twice the pixels per metre halve the scale: 500 / 100 = 5 and 1000 / 100 = 10.
		Image->OnChanged.Broadcast("test", Image);
		EXPECT_EQ(Actor->SitePlaneMesh->GetRelativeScale3D(), FVector(1, 5, 10));
	}

	TEST_F(UnderlayImageActorTest, WithoutALevelThePlaneSitsAtTheOffsetItself)
	{
		UBFReferenceUnderlayImageData* SiteImage = MakeImage(Site);
		// Spawning is deferred so that the image and the owning keys are set before FinishSpawning
		// completes the actor; its plane is checked right after, with no further call.
		ABFReferenceUnderlayImageActor* Actor = World()->SpawnActorDeferred<ABFReferenceUnderlayImageActor>(nullptr, FTransform());
		Actor->UnderlayImageData = SiteImage;
		Actor->SetOwningDataKeys(OptionA, nullptr, nullptr);
		Actor->FinishSpawning(FTransform());
		// The offset is added here, where the actor of a level subtracts it: X is 400 + 30 = 430,
		// Y is 200 + 40 = 240, and Z is the offset's 5 alone, with no elevation.
		EXPECT_EQ(Actor->SitePlaneMesh->GetRelativeLocation(), FVector(400 + 30, 200 + 40, 5));
	}

	TEST_F(UnderlayImageActorTest, ThePlaneShowsOnlyWhileItsLevelIsFocusedAndItsLayerVisible)
	{
		ABFReferenceUnderlayImageActor* Actor = SpawnForLevel(LevelsA[1]);
		// The plane asks for immediate focus, so the chain has to end at its own level: neither a
		// sibling level nor, further down, a chain that stops at the placement is enough.
		Manager()->SetNewFocusChain(Project(), {OptionA, PlacementA, LevelsA[0]});
		EXPECT_FALSE(Actor->SitePlaneMesh->IsVisible());
		Manager()->SetNewFocusChain(Project(), {OptionA, PlacementA, LevelsA[1]});
		EXPECT_TRUE(Actor->SitePlaneMesh->IsVisible());
		Manager()->SetNewFocusChain(Project(), {OptionA, PlacementA});
		EXPECT_FALSE(Actor->SitePlaneMesh->IsVisible());

		// Focus returns to the level first, so the hidden layer alone accounts for the last check.
		Manager()->SetNewFocusChain(Project(), {OptionA, PlacementA, LevelsA[1]});
		FBFVisibilityManager::SetLayerFlags({EBFVisibilityLayerName::ImageUnderlays}, /*bVisible=*/false, /*bEditable=*/std::nullopt);
		Actor->HandleVisibilityStateChanged();
		EXPECT_FALSE(Actor->SitePlaneMesh->IsVisible());
	}

	TEST_F(UnderlayImageActorTest, AScaleThatIsNotPositiveAndFiniteHidesThePlaneAndKeepsItsTransform)
	{
		ABFReferenceUnderlayImageActor* Actor = SpawnForLevel(LevelsA[1]);
		Manager()->SetNewFocusChain(Project(), {OptionA, PlacementA, LevelsA[1]});
		ASSERT_TRUE(Actor->SitePlaneMesh->IsVisible());
		const FTransform Before = Actor->SitePlaneMesh->GetRelativeTransform();
		// Pixels per metre is a divisor: 0 would give an infinite size, a negative value a
		// mirrored one, infinity a size of 0, and NaN a NaN transform.
		for (const double Scale : {0.0, -50.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
		{
			Image->PixelsPerMeter = Scale;
			Actor->ApplyImageTransform(Image);
			EXPECT_FALSE(Actor->SitePlaneMesh->IsVisible()) << Scale;
			EXPECT_EQ(Actor->SitePlaneMesh->GetRelativeLocation(), Before.GetLocation()) << Scale;
			EXPECT_EQ(Actor->SitePlaneMesh->GetRelativeScale3D(), Before.GetScale3D()) << Scale;
			// The level is focused and its layer shown, so a visibility update that looked at
			// those alone would bring the plane back; the bad scale has to keep it hidden.
			Actor->HandleVisibilityStateChanged();
			EXPECT_FALSE(Actor->SitePlaneMesh->IsVisible()) << Scale;
		}
		Image->PixelsPerMeter = 50.0;
		Actor->ApplyImageTransform(Image);
		EXPECT_TRUE(Actor->SitePlaneMesh->IsVisible());
	}

	TEST_F(UnderlayImageActorTest, LookingUpAtThePlaneSortsItAboveEveryTranslucentPrimitive)
	{
		ABFReferenceUnderlayImageActor* Actor = SpawnForLevel(LevelsA[1]);
		ABFCameraPawn* Pawn = World()->SpawnActor<ABFCameraPawn>();
		Controller()->Possess(Pawn);
		const struct
		{
			FRotator Rotation;
			int32 Priority;
		} Cases[] = {
			{FRotator(30, 0, 0), std::numeric_limits<int32>::max()},
			{FRotator(-30, 0, 0), 0},
			{FRotator(0, 0, 0), 0},
		};
		// The upward pitch comes first, so the two later cases also show that the priority drops
		// back to 0 and does not stick at the int32 maximum. A horizontal view does not count as
		// looking up.
		for (const auto& Case : Cases)
		{
			Pawn->CameraComponent->SetWorldRotation(Case.Rotation);
			Actor->Tick(0.1f);
			EXPECT_EQ(Actor->SitePlaneMesh->GetTranslucentSortPriority(), Case.Priority) << Case.Rotation.Pitch;
		}
	}

	TEST_F(UnderlayImageActorTest, ASecondImageKeepsTheFirstActorUntilItIsRemoved)
	{
		ABFLevelDataActor* Holder = SpawnLevelActor(LevelsA[1]);
		ABFReferenceUnderlayImageActor* First = Holder->SpawnImageUnderlayActor(Image);
		ASSERT_NE(First, nullptr);
		Holder->HandleImageDataSet(MakeImage(KeyPlan));
		EXPECT_EQ(Holder->GetUnderlayImageActor(), First);
		EXPECT_EQ(First->UnderlayImageData, Image);

		Holder->HandleImageDataRemoved();
		EXPECT_EQ(Holder->GetUnderlayImageActor(), nullptr);
		EXPECT_TRUE(First->IsActorBeingDestroyed() || !IsValid(First));
		// The key plan still refers to the fixture's image, so ensuring has something to spawn
		// from.
		EXPECT_NE(Holder->EnsureImageUnderlayActor(), nullptr);
	}

	TEST_F(UnderlayImageActorTest, EnsuringWithoutAKeyPlanReportsAndSpawnsNothing)
	{
		ABFLevelDataActor* Holder = SpawnLevelActor(LevelsA[2]);
		// Taking the reports empties the list, so the one counted below comes from the ensuring
		// call and not from spawning the holder.
		TakeReports();
		EXPECT_EQ(Holder->EnsureImageUnderlayActor(), nullptr);
		const std::vector<std::string> Reports = TakeReports();
		ASSERT_EQ(Reports.size(), 1u);
		EXPECT_NE(Reports[0].find("Assertion Failed"), std::string::npos);
	}

	TEST_F(UnderlayImageActorTest, ATextureThatArrivesLaterIsAppliedWhenTheCacheReportsIt)
	{
		ABFReferenceUnderlayImageActor* Actor = SpawnForLevel(LevelsA[1]);
		UMaterialInstanceDynamic* Material = PlaneMaterial(Actor);
		ASSERT_NE(Material, nullptr);
		EXPECT_EQ(Material->TextureParameterValues.Find(FName("Texture")), nullptr);

		// Another image's texture changes nothing.
		Controller()->ImageAssetCache->CacheEncodedImage(FGuid(9, 9, 9, 9), OnePixelPng);
		Controller()->ImageAssetCache->CacheEncodedImage(Image->ImageAsssetId, OnePixelPng);
		// Work can pass between background threads and the game thread more than once, so a single
		// round may not finish it. The loop ends after a round in which the game thread had
		// nothing to run.
		do
		{
			WaitForBackgroundTasks();
		} while (ProcessGameThreadTasks() > 0);
		const TObjectPtr<UTexture2D>* Texture = Material->TextureParameterValues.Find(FName("Texture"));
		ASSERT_NE(Texture, nullptr);
		EXPECT_EQ(Texture->Get(), Controller()->ImageAssetCache->GetOrRequestTexture(Image->ImageAsssetId));

		// An actor made once the texture is cached takes it at once.
		Actor->Destroy();
		ABFReferenceUnderlayImageActor* Later = SpawnForLevel(LevelsA[2]);
		ASSERT_NE(Later, nullptr);
		EXPECT_NE(PlaneMaterial(Later)->TextureParameterValues.Find(FName("Texture")), nullptr);
	}
}
