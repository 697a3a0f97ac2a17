// The design canvas actor: its selection plane, grid and placed actors, their places on a canvas
// whose root is off the origin, additions and removals, the focused level and the grid settings.
#include "ContainerActorTestFixture.h"
#include "Source/Brackenfold/Actors/BFSelectionPlane.h"
#include "Source/Brackenfold/Actors/DataViz/BFGridActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFInferencePointActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFLevelDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFSiteDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFSitePlacementDataActor.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFInferencePoint.h"
#include "Source/Brackenfold/Data/BFSitePlacementData.h"
#include "Source/Brackenfold/Utils/Cursor/BFPlanePoint.h"

#include <gtest/gtest.h>

namespace
{
	// All three coordinates are non-zero, so a position that leaves out the root, or adds it
	// twice, fails on every axis.
	const FVector CanvasRoot(500.0, -200.0, 30.0);

	// An ASSERT inside a helper returns only from the helper, so the calling test goes on after a
	// null actor. Tests that need the pointer afterwards assert it themselves.
	void ExpectAt(const AActor* Actor, const FVector& Expected)
	{
		ASSERT_NE(Actor, nullptr);
		const FVector Location = Actor->GetActorLocation();
		EXPECT_NEAR(Location.X, Expected.X, 1e-6);
		EXPECT_NEAR(Location.Y, Expected.Y, 1e-6);
		EXPECT_NEAR(Location.Z, Expected.Z, 1e-6);
	}

	class DesignCanvasActorTest : public FContainerActorTestFixture
	{
	protected:
		// Everything the canvas reads when it comes up is set first: stored plane height,
		// placement transform, grid settings and focus. The canvas is spawned last, so the first
		// test sees what spawning alone produces.
		DesignCanvasActorTest()
		{
			OptionA->Canvas->CanvasSelectionPlaneZ = 25.0f;
			// Moves B away from A, which stays at the canvas root, so that an actor given the
			// wrong placement's translation is noticed.
			PlacementB->Transform.SetTranslation(FVector(4000.0, 100.0, 0.0));
			FBFGridSnapSettings Settings;
			Settings.GridLineSpacing = 100.0f;
			Settings.GridExtent = 5;
			Settings.GridMajorInterval = 2;
			Owner()->SetGridSnapSettings(Settings);
			// The second level of building A, which stands on top of the first, so its height
			// above the root is Heights[0].
			Manager()->SetNewFocusChain(Project(), {OptionA, PlacementA, LevelsA[1]});
			ProcessGameThreadTasks();
			// The canvas places a site of its own; the buildings' placements join it.
			InitiallyPlaced = static_cast<int32>(OptionA->Canvas->GetPlacedObjects().size());
			Canvas = SpawnCanvas(OptionA, CanvasRoot);
		}

		// The site and translation are filled in before AddPlaceableData, because the canvas
		// spawns the actor during that call: tests look it up straight afterwards without
		// processing tasks.
		UBFSitePlacementData* PlaceSite(const FVector& Translation)
		{
			UBFSitePlacementData* Placement = MakeRegistered<UBFSitePlacementData>(OptionA->Canvas);
			Placement->SiteData = Site;
			Placement->Transform.SetTranslation(Translation);
			OptionA->Canvas->AddPlaceableData(Placement);
			return Placement;
		}

		ABFDesignCanvasActor* Canvas = nullptr;
		int32 InitiallyPlaced = 0;
	};

	// The focused level's height replaces the canvas's stored one at once.
	TEST_F(DesignCanvasActorTest, ThePlaneAndGridStandAtTheFocusedLevelAndEachPlacementGetsAnAttachedActor)
	{
		const double LevelZ = CanvasRoot.Z + Heights[0];
		ASSERT_NE(Canvas->SelectionPlane, nullptr);
		ExpectAt(Canvas->SelectionPlane, FVector(CanvasRoot.X, CanvasRoot.Y, LevelZ));
		// The stored height is a float while locations are doubles, hence the narrowing cast and
		// the float comparison.
		EXPECT_FLOAT_EQ(OptionA->Canvas->CanvasSelectionPlaneZ, static_cast<float>(LevelZ));
		EXPECT_EQ(Canvas->SelectionPlane->GetOwner(), Canvas);
		ASSERT_NE(Canvas->GridActor, nullptr);
		ExpectAt(Canvas->GridActor, FVector(CanvasRoot.X, CanvasRoot.Y, LevelZ));
		// The grid is not attached to the canvas, so it does not follow the root by itself and has
		// to be placed explicitly.
		EXPECT_EQ(Canvas->GridActor->GetRootComponent()->GetAttachParent(), nullptr);
		EXPECT_EQ(Canvas->GridActor->GridSnapSettings.GridExtent, 5);
		// The count fits 2 * (2 * GridExtent - 1): with an extent of 5 that is 2 * 9 = 18.
		EXPECT_EQ(Canvas->GridActor->GetGridLines().size(), 18u);

		EXPECT_EQ(Canvas->NumPlacedActors(), InitiallyPlaced);
		const ABFBuildingPlacementDataActor* First = PlacementActor(Canvas, PlacementA);
		const ABFBuildingPlacementDataActor* Second = PlacementActor(Canvas, PlacementB);
		ExpectAt(First, CanvasRoot);
		ExpectAt(Second, CanvasRoot + FVector(4000.0, 100.0, 0.0));
		for (const ABFBuildingPlacementDataActor* Actor : {First, Second})
		{
			// Attachment and ownership are separate links, and both are expected: the first
			// carries the transform, the second names the responsible actor.
			EXPECT_EQ(Actor->GetRootComponent()->GetAttachParent(), Canvas->GetRootComponent());
			EXPECT_EQ(Actor->GetOwner(), Canvas);
			EXPECT_EQ(Actor->DesignOptionData, OptionA);
			ASSERT_NE(Actor->BuildingDataActor, nullptr);
			EXPECT_EQ(Actor->BuildingDataActor->LevelActors.Num(), 3);
		}
		EXPECT_EQ(First->BuildingDataActor->BuildingData, BuildingA);
		ExpectAt(First->BuildingDataActor, CanvasRoot);
	}

	// Covers both ways a placement can arrive twice: a repeated added event and a direct spawn
	// call. Either must find the existing actor, or the canvas would hold two for one placement.
	TEST_F(DesignCanvasActorTest, AddingAPlacementSpawnsOneActorAtRootPlusItsTranslationAndAddingItAgainReturnsIt)
	{
		UBFBuildingPlacementData* Placement = MakeRegistered<UBFBuildingPlacementData>(OptionA->Canvas);
		Placement->BuildingDesign = BuildingB;
		Placement->Transform.SetTranslation(FVector(-300.0, 700.0, 10.0));
		OptionA->Canvas->AddPlaceableData(Placement);
		EXPECT_EQ(Canvas->NumPlacedActors(), InitiallyPlaced + 1);
		ABFBuildingPlacementDataActor* Actor = PlacementActor(Canvas, Placement);
		// Root (500, -200, 30) plus (-300, 700, 10) gives (200, 500, 40).
		ExpectAt(Actor, CanvasRoot + FVector(-300.0, 700.0, 10.0));
		EXPECT_EQ(Actor->GetRootComponent()->GetAttachParent(), Canvas->GetRootComponent());

		Canvas->HandlePlaceableDataAdded(TScriptInterface<IBFPlaceableData>(Placement));
		EXPECT_EQ(Canvas->SpawnBuildingPlacementActor(Placement), Actor);
		EXPECT_EQ(Canvas->NumPlacedActors(), InitiallyPlaced + 1);
	}

	TEST_F(DesignCanvasActorTest, ASitePlacementSitsAtRootPlusTranslationPlusTheSiteOffset)
	{
		// Set before the site is placed, since the spawn during PlaceSite uses it.
		Tuneables()->SiteDataLocationOffset = FVector(0.0, 0.0, -5.0);
		const UBFSitePlacementData* Placement = PlaceSite(FVector(10.0, 20.0, 0.0));
		const ABFSitePlacementDataActor* Actor = Cast<ABFSitePlacementDataActor>(Canvas->FindPlacedActor(Placement));
		// Root (500, -200, 30) plus (10, 20, 0) plus the offset (0, 0, -5) gives (510, -180, 25).
		ExpectAt(Actor, CanvasRoot + FVector(10.0, 20.0, -5.0));
		EXPECT_EQ(Actor->GetRootComponent()->GetAttachParent(), Canvas->GetRootComponent());
		ASSERT_NE(Actor->SiteDataActor, nullptr);
		EXPECT_EQ(Actor->SiteDataActor->SiteData, Site);
		// The nested site actor stands at the same point as its placement actor, so the offset is
		// applied once and not again for the child.
		ExpectAt(Actor->SiteDataActor, CanvasRoot + FVector(10.0, 20.0, -5.0));
	}

	TEST_F(DesignCanvasActorTest, AnUnusableConfiguredClassGivesNoActorAndOneReport)
	{
		auto* GameInstance = Cast<UBFGameInstance>(World()->GetGameInstance());
		const auto Configured = GameInstance->BuildingPlacementDataActorClass;
		// Two ways to be unusable: no class at all, and a class that exists but is not a building
		// placement actor.
		for (UClass* Class : {static_cast<UClass*>(nullptr), ABFGridActor::StaticClass()})
		{
			GameInstance->BuildingPlacementDataActorClass = Class;
			// Empties the earlier reports, so the count below covers this round's placement only.
			TakeReports();
			UBFBuildingPlacementData* Placement = MakeRegistered<UBFBuildingPlacementData>(OptionA->Canvas);
			Placement->BuildingDesign = BuildingA;
			OptionA->Canvas->AddPlaceableData(Placement);
			EXPECT_EQ(Canvas->FindPlacedActor(Placement), nullptr);
			// A failed spawn must not leave an entry behind, not even a null one.
			EXPECT_EQ(Canvas->NumPlacedActors(), InitiallyPlaced);
			EXPECT_EQ(TakeReports().size(), 1u);
		}
		// Reached even when a check fails, because the loop uses only EXPECT.
		GameInstance->BuildingPlacementDataActorClass = Configured;
	}

	TEST_F(DesignCanvasActorTest, AnInferencePointGetsAnUnattachedActorAtItsLocationThatItsRemovalDestroys)
	{
		FBFPlanePoint Location;
		// A world position, so the canvas root is not added: the actor is expected at (1200, 300,
		// 0) and not at (1700, 100, 30).
		Location.WorldLocation = FVector(1200.0, 300.0, 0.0);
		UBFInferencePoint* Point = OptionA->Canvas->AddInferencePoint(Location, {}, /*bTransient=*/false);
		ABFInferencePointActor* Actor = Cast<ABFInferencePointActor>(Canvas->FindPlacedActor(Point));
		ASSERT_NE(Actor, nullptr);
		EXPECT_EQ(Actor->InferencePoint, Point);
		ExpectAt(Actor, FVector(1200.0, 300.0, 0.0));
		EXPECT_EQ(Actor->GetRootComponent()->GetAttachParent(), nullptr);

		OptionA->Canvas->RemoveInferencePoint(Point);
		EXPECT_EQ(Canvas->FindPlacedActor(Point), nullptr);
		EXPECT_EQ(Canvas->NumPlacedActors(), InitiallyPlaced);
		// The validity test comes first, so the member call is made only on an actor that is still
		// valid; either state counts as destroyed.
		EXPECT_TRUE(!IsValid(Actor) || Actor->IsActorBeingDestroyed());
	}

	// Focusing a level moves the plane and grid to its height; a focus chain without a level sends
	// both back to the canvas root.
	TEST_F(DesignCanvasActorTest, TheSelectionPlaneAndGridFollowTheFocusedLevelAndReturnToTheRoot)
	{
		const ABFLevelDataActor* Second = LevelActor(Canvas, PlacementB, LevelsB[1]);
		ASSERT_NE(Second, nullptr);
		const FVector SecondLocation = Second->GetActorLocation();
		EXPECT_NEAR(SecondLocation.Z, CanvasRoot.Z + Heights[0], 1e-4);

		Manager()->SetNewFocusChain(Project(), {OptionA, PlacementB, LevelsB[1]});
		ProcessGameThreadTasks();
		EXPECT_FLOAT_EQ(OptionA->Canvas->CanvasSelectionPlaneZ, static_cast<float>(SecondLocation.Z));
		ExpectAt(Canvas->SelectionPlane, FVector(CanvasRoot.X, CanvasRoot.Y, SecondLocation.Z));
		// The grid takes the level actor's whole location, while the plane above takes only its Z
		// and keeps the root's X and Y.
		ExpectAt(Canvas->GridActor, SecondLocation);

		for (const std::vector<UBFFocusableDataObject*>& Chain :
			{std::vector<UBFFocusableDataObject*>{OptionA, PlacementB}, std::vector<UBFFocusableDataObject*>{OptionA}})
		{
			// Each round focuses a level first, so the chain under test always takes the focus
			// away from one.
			Manager()->SetNewFocusChain(Project(), {OptionA, PlacementB, LevelsB[2]});
			Manager()->SetNewFocusChain(Project(), Chain);
			ProcessGameThreadTasks();
			EXPECT_FLOAT_EQ(OptionA->Canvas->CanvasSelectionPlaneZ, static_cast<float>(CanvasRoot.Z));
			ExpectAt(Canvas->SelectionPlane, CanvasRoot);
			ExpectAt(Canvas->GridActor, CanvasRoot);
		}
	}

	TEST_F(DesignCanvasActorTest, ChangingTheGridSettingsRebuildsTheLinesAtOnce)
	{
		FBFGridSnapSettings Settings;
		Settings.GridLineSpacing = 50.0f;
		Settings.GridExtent = 8;
		Settings.GridMajorInterval = 4;
		// No tasks are processed before the checks, so the rebuild has to happen within this call.
		Owner()->SetGridSnapSettings(Settings);
		// By the same formula as for an extent of 5: 2 * (2 * 8 - 1) = 30.
		EXPECT_EQ(Canvas->GridActor->GetGridLines().size(), 30u);
		// The first line starts a full half-width from the root: 8 cells of 50 is 400, so X is 500
		// - 400 = 100.
		EXPECT_NEAR(Canvas->GridActor->GetGridLines().front().Start.X, CanvasRoot.X - 400.0, 1e-4);
	}

	// The placement actor keeps the canvas root when the placement moves, as it had when spawned.
	TEST_F(DesignCanvasActorTest, MovingAPlacementKeepsItOnTheCanvasRootOffTheOrigin)
	{
		// Turns and moves at once. The turn must not swing the actor around the root, so its
		// location is still the plain sum (750, -125, 30).
		PlacementA->SetTransform(FTransform(FQuat(FVector(0.0, 0.0, 1.0), 0.5), FVector(250.0, 75.0, 0.0)));
		const ABFBuildingPlacementDataActor* Actor = PlacementActor(Canvas, PlacementA);
		ExpectAt(Actor, CanvasRoot + FVector(250.0, 75.0, 0.0));
		EXPECT_TRUE(Actor->GetActorTransform().GetRotation().Equals(FQuat(FVector(0.0, 0.0, 1.0), 0.5), 1e-9));
		// The building actor has to move along with its placement actor; otherwise the levels
		// would stay behind.
		ExpectAt(Actor->BuildingDataActor, CanvasRoot + FVector(250.0, 75.0, 0.0));
	}

	TEST_F(DesignCanvasActorTest, EachTickDrawsTheToolsOverlays)
	{
		FBFLineActorSettings Style;
		Style.LineColor = FLinearColor(0.0f, 0.0f, 1.0f, 1.0f);
		Tuneables()->Light().OverlayTypeToLineStyle.Add(EBFOverlayType::PlumbBob, Style);
		// Overlay points are world positions: the line is expected back exactly as given, without
		// the canvas root added.
		Controller()->ToolsManager->Overlays.SetLines(EBFOverlayType::PlumbBob, {{FVector(0.0, 0.0, 0.0), FVector(0.0, 0.0, 900.0)}});
		// Discards lines drawn earlier, so the single line counted below comes from this tick.
		TakeLines();
		Canvas->Tick(1.0f / 30.0f);
		const std::vector<FBFBatchedLine> Lines = TakeLines();
		ASSERT_EQ(Lines.size(), 1u);
		ExpectLineBetween(Lines[0], FVector(0.0, 0.0, 0.0), FVector(0.0, 0.0, 900.0));
		// Packed with red in the highest byte and alpha in the lowest: blue 1 and alpha 1 give 00
		// 00 FF FF.
		EXPECT_EQ(Lines[0].Color, 0x0000FFFFu);
		Controller()->ToolsManager->Overlays.ClearAllOverlays();
	}

	TEST_F(DesignCanvasActorTest, DestroyingTheCanvasDestroysItsContent)
	{
		// The pointers are taken before Destroy, while the canvas and its lookups can still be
		// asked for them.
		AActor* Plane = Canvas->SelectionPlane;
		AActor* Grid = Canvas->GridActor;
		ABFBuildingPlacementDataActor* Placement = PlacementActor(Canvas, PlacementA);
		ABFLevelDataActor* Level = LevelActor(Canvas, PlacementA, LevelsA[0]);
		Canvas->Destroy();
		for (const AActor* Actor : {static_cast<AActor*>(Plane), Grid, static_cast<AActor*>(Placement), static_cast<AActor*>(Level)})
		{
			EXPECT_TRUE(!IsValid(Actor) || Actor->IsActorBeingDestroyed());
		}
		// The data outlives the canvas. These two changes would reach any subscription its actors
		// had left behind; there is nothing to compare, the calls just have to complete.
		PlacementA->SetTransform(FTransform(FVector(1.0, 2.0, 3.0)));
		Owner()->SetGridSnapSettings(FBFGridSnapSettings());
	}
}
