/*
 * Exercises the pawn's stack of camera snapshots and the ways views reach the pawn from elsewhere:
 * a pop, an opened project and the focused level. A snapshot holds the views and the mode, and it
 * is added only if it differs from the newest one. For an opened project, the tests first write
 * the views into the project's app state and then broadcast OnNewOrLoadedProject, since the pawn
 * takes them from there on that notice. Values that cannot be used are replaced one by one, while
 * the rest of the views still apply.
 */
#include "tests/Source/Brackenfold/Scene/CameraSceneFixture.h"

#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/Structures/BFFocusChain.h"
#include "tests/Support/RecordedReports.h"

#include <cmath>
#include <limits>

namespace
{
using CameraHistory = CameraScene;
}

// The two adds at the start leave one snapshot, and the loop offers 39 more, 40 in all. With room
// for 33, the seven oldest go: the unmoved one and steps 1 to 6. The front is then step 7, at X =
// 70.
TEST_F(CameraHistory, KeepsOneSnapshotOfAnUnmovedCameraAndAtMostThirtyThree)
{
	Pawn()->AddToCameraHistory();
	Pawn()->AddToCameraHistory();
	EXPECT_EQ(Pawn()->GetCameraHistory().size(), 1u);
	for (int32 Step = 1; Step < 40; ++Step)
	{
		Pawn()->SetActorLocation(FVector(Step * 10.0, 0.0, 500.0));
		Pawn()->AddToCameraHistory();
	}
	ASSERT_EQ(Pawn()->GetCameraHistory().size(), 33u);
	EXPECT_NEAR(Pawn()->GetCameraHistory().front().Views.PerspectiveCameraTransform.GetTranslation().X, 70.0, 1e-9) << "the oldest seven dropped";
}

TEST_F(CameraHistory, SnapshotsDifferByModeButNotByRoundingOrQuaternionSign)
{
	// A first visit to Plan turns its camera straight down, which changes the views once.
	Control()->SetCameraMode(EBFCameraMode::Plan);
	Control()->SetCameraMode(EBFCameraMode::Perspective);
	Pawn()->AddToCameraHistory();
	// A round trip through Plan ends at the views already stored, so the second add is dropped
	// although the mode changed in between.
	Control()->SetCameraMode(EBFCameraMode::Plan);
	Control()->SetCameraMode(EBFCameraMode::Perspective);
	Pawn()->AddToCameraHistory();
	EXPECT_EQ(Pawn()->GetCameraHistory().size(), 1u) << "back where it was";

	// Plan's transform now equals the stored one, so only the mode differs.
	Control()->SetCameraMode(EBFCameraMode::Plan);
	Pawn()->AddToCameraHistory();
	EXPECT_EQ(Pawn()->GetCameraHistory().size(), 2u);

	FTransform Nudged = Pawn()->GetActorTransform();
	// The pawn is still in Plan, so the nudge of 0.00009 is the only difference from the newest
	// snapshot.
	Nudged.SetTranslation(Nudged.GetTranslation() + FVector(0.00009, 0.0, 0.0));
	Pawn()->SetActorTransform(Nudged);
	Pawn()->AddToCameraHistory();
	EXPECT_EQ(Pawn()->GetCameraHistory().size(), 2u) << "under 1e-4 counts as equal";

	FBFProjectCameraViews Views;
	Pawn()->GetCameraViews(Views);
	FBFProjectCameraViews Negated = Views;
	Negated.PerspectiveCameraTransform.SetRotation(-Views.PerspectiveCameraTransform.GetRotation());
	EXPECT_TRUE(Negated.Equals(Views)) << "q and -q are one rotation";
	// 0.0002 is above the tolerance of 1e-4, so the views now differ by their translation; the
	// negated rotation was already shown to be equal.
	Negated.PerspectiveCameraTransform.SetTranslation(Views.PerspectiveCameraTransform.GetTranslation() + FVector(0.0, 0.0, 0.0002));
	EXPECT_FALSE(Negated.Equals(Views));
}

TEST_F(CameraHistory, APopRestoresTheViewsThenTheMode)
{
	Control()->SetCameraMode(EBFCameraMode::Plan);
	// In Plan the pawn stands at the plan camera, so this location goes into the snapshot as the
	// plan transform.
	Pawn()->SetActorLocation(FVector(250.0, -40.0, DefaultPlanHeight));
	Pawn()->AddToCameraHistory();
	Control()->SetCameraMode(EBFCameraMode::Perspective);
	// Everything changed from here on, the ortho width of 123 included, has to be undone by the
	// pop.
	Pawn()->SetActorLocation(FVector(9.0, 9.0, 9.0));
	Camera()->SetOrthoWidth(123.0f);

	std::vector<EBFCameraMode> Modes;
	Controller->ProjectDataOwner->OnCameraModeChanged.AddLambda([&Modes](EBFCameraMode Mode) { Modes.push_back(Mode); });
	Pawn()->PopCameraHistory();
	// The mode was already Perspective before the pop, yet it is announced first: applying the
	// views sets Perspective anew, and the snapshot's own mode follows. Listeners therefore see
	// two notices for one step back.
	EXPECT_EQ(Modes, (std::vector<EBFCameraMode>{EBFCameraMode::Perspective, EBFCameraMode::Plan}));
	EXPECT_EQ(Control()->GetCameraMode(), EBFCameraMode::Plan);
	ExpectVectorNear(Pawn()->GetActorLocation(), FVector(250.0, -40.0, DefaultPlanHeight), 1e-9, "the plan camera of the snapshot");
	EXPECT_EQ(Camera()->OrthoWidth, 4000.0f);
	EXPECT_TRUE(Pawn()->GetCameraHistory().empty());
	Pawn()->PopCameraHistory();
	EXPECT_EQ(Control()->GetCameraMode(), EBFCameraMode::Plan) << "an empty history changes nothing";
}

TEST_F(CameraHistory, AnOpenedProjectBringsItsViewsAndUnusableOnesKeepTheDefaults)
{
	FBFProjectCameraViews Saved = Tuneables()->DefaultCameraSettings;
	Saved.PerspectiveCameraTransform = FTransform(FRotator(-10.0, 0.0, 0.0), FVector(1.0, 2.0, 3.0));
	Saved.CameraSettings.FOV = 60.0f;
	Project->AppState->CameraViews = Saved;
	// Leaving Perspective first makes the check below meaningful: opening a project must bring the
	// camera back to it.
	Control()->SetCameraMode(EBFCameraMode::Plan);
	Controller->ProjectDataOwner->OnNewOrLoadedProject.Broadcast("test");
	EXPECT_EQ(Control()->GetCameraMode(), EBFCameraMode::Perspective);
	ExpectVectorNear(Pawn()->GetActorLocation(), FVector(1.0, 2.0, 3.0), 1e-9, "the saved perspective camera");
	EXPECT_EQ(Camera()->FieldOfView, 60.0f);

	FBFRecordedReports Reports;
	const double NaN = std::numeric_limits<double>::quiet_NaN();
	// Three values are spoiled, the plan translation, the FOV and the ortho width, which accounts
	// for the three reports. The perspective camera stays as saved and must survive its broken
	// neighbours. An FOV of exactly 180 already counts as unusable.
	FBFProjectCameraViews Broken = Saved;
	Broken.PlanCameraTransform.SetTranslation(FVector(NaN, 0.0, 0.0));
	Broken.CameraSettings.FOV = 180.0f;
	Broken.CameraSettings.OrthoWidth = 0.0f;
	Project->AppState->CameraViews = Broken;
	Controller->ProjectDataOwner->OnNewOrLoadedProject.Broadcast("test");
	EXPECT_EQ(Camera()->FieldOfView, Tuneables()->DefaultCameraSettings.CameraSettings.FOV);
	EXPECT_EQ(Camera()->OrthoWidth, 4000.0f);
	EXPECT_TRUE(Control()->GetModeTransform(EBFCameraMode::Plan).Equals(Tuneables()->DefaultCameraSettings.PlanCameraTransform, 1e-9));
	ExpectVectorNear(Pawn()->GetActorLocation(), FVector(1.0, 2.0, 3.0), 1e-9, "the usable perspective camera stays");
	EXPECT_EQ(Reports.Take().size(), 3u) << "each unusable value is told";

	// NaN is in the list because it compares false with every bound, so a check written as "too
	// small or too large" would let it through.
	for (const float FOV : {0.0f, -5.0f, std::nanf("")})
	{
		Broken = Saved;
		Broken.CameraSettings.FOV = FOV;
		Pawn()->SetCameraViewsFromOutside(Broken);
		EXPECT_EQ(Camera()->FieldOfView, Tuneables()->DefaultCameraSettings.CameraSettings.FOV) << FOV;
	}
}

// The plan height is the sum of the levels below the focused one, its own height and the default
// plan height. For the third level that is 300 + 300 + 400 + 1500 = 2500; the 350 of the level
// above must not count.
TEST_F(CameraHistory, ThePlanCameraStandsOverTheFocusedLevel)
{
	UBFBuildingData* Building = NewObject<UBFBuildingData>(Project);
	Project->RegisterCreatedObject(Building);
	std::vector<UBFLevelData*> Levels;
	for (const float Height : {300.0f, 300.0f, 400.0f, 350.0f})
	{
		UBFLevelData* Level = NewObject<UBFLevelData>(Building);
		Level->OverriddenLevelHeight = Height;
		Project->RegisterCreatedObject(Level);
		Building->AddLevel(Level);
		Levels.push_back(Level);
	}
	Tuneables()->DefaultCameraSettings.PlanCameraTransform.SetTranslation(FVector(0.0, 0.0, 1500.0));
	Control()->SetCameraMode(EBFCameraMode::Plan);

	FBFFocusChain Chain;
	// The chain is not empty, but none of its entries is a level, so the pawn must stay exactly
	// where it is.
	Chain.Entries = {FBFDataObjectKey(Building), FBFDataObjectKey(FGuid()), FBFDataObjectKey(Building)};
	const FVector Before = Pawn()->GetActorLocation();
	Pawn()->SetPlanHeightFromFocus(Chain, Project);
	EXPECT_EQ(Pawn()->GetActorLocation(), Before) << "no level in focus";

	// The level stands in the middle, followed by an entry with an empty id, so looking at the
	// last entry alone would not find it.
	Chain.Entries = {FBFDataObjectKey(Building), FBFDataObjectKey(Levels[2]), FBFDataObjectKey(FGuid())};
	Pawn()->SetPlanHeightFromFocus(Chain, Project);
	EXPECT_NEAR(Pawn()->GetActorLocation().Z, 1000.0 + 1500.0, 1e-3) << "600 below, 400 of its own, then the default height";
	// The remembered plan transform must change along with the pawn, or the next visit to Plan
	// would bring back the old height.
	EXPECT_NEAR(Control()->GetModeTransform(EBFCameraMode::Plan).GetTranslation().Z, 2500.0, 1e-3);
}

TEST_F(CameraHistory, APawnThatIsGoneIsSkippedWhenAProjectOpens)
{
	// This pawn is destroyed, and a frame passes, before the project opens. The broadcast must
	// then get past it and still reach the fixture's own pawn.
	ABFCameraPawn* Other = Loop.GetWorld()->SpawnActor<ABFCameraPawn>();
	ASSERT_NE(Other, nullptr);
	Other->Destroy();
	Frame();
	FBFProjectCameraViews Saved = Tuneables()->DefaultCameraSettings;
	Saved.PerspectiveCameraTransform.SetTranslation(FVector(7.0, 8.0, 9.0));
	Project->AppState->CameraViews = Saved;
	Controller->ProjectDataOwner->OnNewOrLoadedProject.Broadcast("test");
	ExpectVectorNear(Pawn()->GetActorLocation(), FVector(7.0, 8.0, 9.0), 1e-9, "the live pawn takes the views");
}
