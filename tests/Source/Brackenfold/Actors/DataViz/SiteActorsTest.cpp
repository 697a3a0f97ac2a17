// The site placement and site actors: the perimeter's line component in every focus state, the
// site's underlay image actor kept in step with the site's image, the site actor following the
// placement's transform, and the placement actor's own binding.
#include "ContainerActorTestFixture.h"
#include "Source/Brackenfold/Actors/DataViz/BFReferenceUnderlayImageActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFSiteDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFSitePlacementDataActor.h"
#include "Source/Brackenfold/Components/BFPolyLineRenderComponent.h"
#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"
#include "Source/Brackenfold/Data/BFSitePlacementData.h"

#include <gtest/gtest.h>

namespace
{
	// The root lies away from the origin, so the location tests can tell a canvas-relative
	// position from a world one: a placement at X 300 has to come out at 200.
	const FVector CanvasRoot(-100.0, 40.0, 0.0);

	// Builds the scene from the data upwards: the perimeter goes onto the site, then the canvas is
	// spawned for the option. The tests reach the site actor through the placement actor that the
	// canvas holds.
	class SiteActorsTest : public FContainerActorTestFixture
	{
	protected:
		SiteActorsTest()
		{
			// Written straight to the field, with no change announced here, so it has to be in
			// place before the canvas below is spawned.
			Site->PerimeterData = MakePolyline(Site, nullptr, 4);
			Site->PerimeterData->SetIsClosed(true);
			Placement = OptionA->Canvas->GetPlaceableDataOfType<UBFSitePlacementData>().front();
			Canvas = SpawnCanvas(OptionA, CanvasRoot);
		}

		// Looked up afresh on each call. SiteActor() dereferences the result unchecked, so both
		// serve only while the placement actor is on the canvas.
		ABFSitePlacementDataActor* PlacementActor() const { return Cast<ABFSitePlacementDataActor>(Canvas->FindPlacedActor(Placement)); }
		ABFSiteDataActor* SiteActor() const { return PlacementActor()->SiteDataActor; }

		// The image is registered but not yet given to the site; the caller chooses how to assign
		// it. At 50 pixels per metre it covers 20 by 10 metres.
		UBFReferenceUnderlayImageData* MakeImage()
		{
			UBFReferenceUnderlayImageData* Image = MakeRegistered<UBFReferenceUnderlayImageData>(Site);
			Image->Width = 1000;
			Image->Height = 500;
			Image->PixelsPerMeter = 50.0;
			return Image;
		}

		// A destroyed actor can stay in memory for a while, so one that is being destroyed counts
		// as gone too, and so does null.
		static bool IsGone(const AActor* Actor) { return !IsValid(Actor) || Actor->IsActorBeingDestroyed(); }

		UBFSitePlacementData* Placement = nullptr;
		ABFDesignCanvasActor* Canvas = nullptr;
	};

	TEST_F(SiteActorsTest, ThePerimeterIsShownInEveryFocusState)
	{
		ABFSiteDataActor* Actor = SiteActor();
		ASSERT_NE(Actor, nullptr);
		EXPECT_EQ(Actor->PerimeterData, Site->PerimeterData);
		// One, two and three objects deep, so the chain size printed on failure tells which focus
		// state broke.
		for (const std::vector<UBFFocusableDataObject*>& Chain : {std::vector<UBFFocusableDataObject*>{OptionA},
				 std::vector<UBFFocusableDataObject*>{OptionA, PlacementA}, std::vector<UBFFocusableDataObject*>{OptionA, PlacementA, LevelsA[2]}})
		{
			Manager()->SetNewFocusChain(Project(), Chain);
			ProcessGameThreadTasks();
			EXPECT_TRUE(Actor->IsDataVizVisible()) << Chain.size();
			ASSERT_EQ(Actor->PolyLineComponents.Num(), 1);
			const UBFPolyLineRenderComponent* Component = Actor->PolyLineComponents.begin()->Value.Get();
			EXPECT_EQ(Component->GetPolyLine(), Site->PerimeterData);
		}
	}

	TEST_F(SiteActorsTest, ASiteWithAnImageSpawnsItsImageActorOwnedByTheDesignOptionOnly)
	{
		UBFReferenceUnderlayImageData* Image = MakeImage();
		// Set on the field and not through SetSiteImage, so the new actor has to pick the image up
		// as it starts, not from a change notice.
		Site->SiteImage = Image;
		// Spawning is deferred because the site and the owning keys must be known before
		// FinishSpawning.
		ABFSiteDataActor* Actor = World()->SpawnActorDeferred<ABFSiteDataActor>(nullptr, FTransform());
		Actor->SiteData = Site;
		// The actor gets all three keys, which gives the null checks on the image actor's
		// placement and level their meaning.
		Actor->SetOwningDataKeys(OptionA, PlacementA, LevelsA[0]);
		Actor->FinishSpawning(FTransform());

		const ABFReferenceUnderlayImageActor* ImageActor = Actor->SiteImageActor;
		ASSERT_NE(ImageActor, nullptr);
		EXPECT_EQ(ImageActor->UnderlayImageData, Image);
		EXPECT_EQ(ImageActor->GetDesignOptionData(), OptionA);
		EXPECT_EQ(ImageActor->GetBuildingPlacementData(), nullptr);
		EXPECT_EQ(ImageActor->GetLevelData(), nullptr);

		Actor->Destroy();
		EXPECT_TRUE(IsGone(ImageActor));
		// The ended actor no longer hears the site.
		Site->SetSiteImage(MakeImage());
	}

	TEST_F(SiteActorsTest, TheImageActorFollowsTheSitesImageAsItIsSetReplacedAndCleared)
	{
		ABFSiteDataActor* Actor = SiteActor();
		ASSERT_EQ(Actor->SiteImageActor, nullptr);

		UBFReferenceUnderlayImageData* First = MakeImage();
		Site->SetSiteImage(First);
		const ABFReferenceUnderlayImageActor* FirstActor = Actor->SiteImageActor;
		ASSERT_NE(FirstActor, nullptr);
		EXPECT_EQ(FirstActor->UnderlayImageData, First);

		UBFReferenceUnderlayImageData* Second = MakeImage();
		Site->SetSiteImage(Second);
		// A replaced image gets a new actor; the old one is not pointed at the new data.
		EXPECT_TRUE(IsGone(FirstActor));
		ASSERT_NE(Actor->SiteImageActor, nullptr);
		EXPECT_EQ(Actor->SiteImageActor->UnderlayImageData, Second);

		// Clearing the image announces a set of none after the removal: no actor is left.
		const ABFReferenceUnderlayImageActor* SecondActor = Actor->SiteImageActor;
		Site->SetSiteImage(nullptr);
		EXPECT_TRUE(IsGone(SecondActor));
		EXPECT_EQ(Actor->SiteImageActor, nullptr);
		// So the next image is shown.
		UBFReferenceUnderlayImageData* Third = MakeImage();
		Site->SetSiteImage(Third);
		ASSERT_NE(Actor->SiteImageActor, nullptr);
		EXPECT_EQ(Actor->SiteImageActor->UnderlayImageData, Third);
	}

	TEST_F(SiteActorsTest, EndingThePlacementActorTakesTheSitesImageActorDown)
	{
		Site->SetSiteImage(MakeImage());
		// Kept before the destruction, because SiteActor() goes through the placement actor that
		// is about to end.
		const ABFReferenceUnderlayImageActor* ImageActor = SiteActor()->SiteImageActor;
		ASSERT_NE(ImageActor, nullptr);
		PlacementActor()->Destroy();
		EXPECT_TRUE(IsGone(ImageActor));
	}

	TEST_F(SiteActorsTest, TheSiteActorFollowsThePlacementsTransformOnTheCanvas)
	{
		// Set before the transform, whose change repositions the site actor. The expected location
		// is then (-100 + 300, 40 + 200, 0 - 2), that is (200, 240, -2).
		Tuneables()->SiteDataLocationOffset = FVector(0.0, 0.0, -2.0);
		Placement->SetTransform(FTransform(FVector(300.0, 200.0, 0.0)));
		const FVector Location = SiteActor()->GetActorLocation();
		EXPECT_NEAR(Location.X, CanvasRoot.X + 300.0, 1e-9);
		EXPECT_NEAR(Location.Y, CanvasRoot.Y + 200.0, 1e-9);
		EXPECT_NEAR(Location.Z, CanvasRoot.Z - 2.0, 1e-9);
	}

	// A second actor of the same placement and a plain listener keep their bindings when the first
	// actor ends.
	TEST_F(SiteActorsTest, EndingThePlacementActorRemovesOnlyItsOwnBinding)
	{
		ABFSitePlacementDataActor* Other = World()->SpawnActorDeferred<ABFSitePlacementDataActor>(nullptr, FTransform(), Canvas);
		Other->PlacementData = Placement;
		Other->DesignOptionData = OptionA;
		Other->FinishSpawning(FTransform());
		int32 Heard = 0;
		// The lambda holds a reference to a local, so the placement must not broadcast after this
		// test's body ends.
		Placement->OnSiteTransformChanged.AddLambda([&Heard](UBFSitePlacementData*) { ++Heard; });

		ABFSitePlacementDataActor* First = PlacementActor();
		ABFSiteDataActor* FirstSite = First->SiteDataActor;
		First->Destroy();
		EXPECT_TRUE(!IsValid(FirstSite) || FirstSite->IsActorBeingDestroyed());
		Placement->SetTransform(FTransform(FVector(50.0, 0.0, 0.0)));
		EXPECT_EQ(Heard, 1);
		// The second actor still follows: -100 + 50 puts its site at X -50.
		EXPECT_NEAR(Other->SiteDataActor->GetActorLocation().X, CanvasRoot.X + 50.0, 1e-9);
	}
}
