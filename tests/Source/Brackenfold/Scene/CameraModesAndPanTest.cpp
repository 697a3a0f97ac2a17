/*
 * Checks the control component's modes, pans, first-person view and demo camera against numbers
 * that can be worked out by hand. A pan fixes a plane and an anchor when the drag begins, and each
 * later mouse position moves the pawn so that the ray through the cursor meets that anchor again.
 * The tests also keep two notices apart: OnChanged, sent when the views are marked as changed, and
 * OnCameraMoved, sent for moves. Mode switches and the demo camera send only the first, first
 * person only the second, and a pan both. Several cases shrink the viewport to zero to reach the
 * paths where no ray or step can be computed.
 */
#include "tests/Source/Brackenfold/Scene/CameraSceneFixture.h"

#include "Source/Brackenfold/Data/BFSitePlacementData.h"
#include "tests/Support/DataSampleProject.h"
#include "tests/Support/RecordedReports.h"

#include <cmath>
#include <vector>

namespace
{
using CameraModes = CameraScene;
using CameraPan = CameraScene;

// Counts from the moment it is built, so a test creates it after any setup whose notices should
// not be included. The lambdas hold a pointer to this object, so it must stay where it was built.
struct FCountedNotices
{
	int32 Changes = 0;
	int32 Moves = 0;
	std::vector<EBFCameraMode> Modes;

	explicit FCountedNotices(CameraScene& Scene)
	{
		// OnChanged holds a single binding, so this takes the place of an earlier one, while the
		// other two lambdas are added beside existing listeners.
		Scene.Control()->OnChanged.BindLambda([this](const FBFProjectCameraViews&) { ++Changes; });
		Scene.Control()->OnCameraMoved.AddLambda([this]() { ++Moves; });
		Scene.Controller->ProjectDataOwner->OnCameraModeChanged.AddLambda([this](EBFCameraMode Mode) { Modes.push_back(Mode); });
	}
};
}

TEST_F(CameraModes, PlanLooksDownNorthUpAndLeavingRestoresThePerspectiveCamera)
{
	const FTransform Perspective(FRotator(-20.0, 30.0, 0.0), FVector(100.0, 200.0, 300.0));
	Pawn()->SetActorTransform(Perspective);
	Control()->SetCameraMode(EBFCameraMode::Plan);
	EXPECT_EQ(Camera()->ProjectionMode, ECameraProjectionMode::Orthographic);
	ExpectVectorNear(Pawn()->GetActorLocation(), FVector(0.0, 0.0, DefaultPlanHeight), 1e-9, "the remembered plan place");
	ExpectVectorNear(Pawn()->GetActorForwardVector(), FVector(0.0, 0.0, -1.0), 1e-4, "straight down");
	FVector2D Centre;
	FVector2D North;
	// The origin lies below the plan camera and must land in the middle of the screen, at (640,
	// 360). The point 100 along +X must share its column and have a smaller Y, because screen Y
	// grows downwards.
	ASSERT_TRUE(Controller->ProjectWorldLocationToScreen(FVector(0.0, 0.0, 0.0), Centre));
	ASSERT_TRUE(Controller->ProjectWorldLocationToScreen(FVector(100.0, 0.0, 0.0), North));
	EXPECT_NEAR(Centre.X, 640.0, 1e-3);
	EXPECT_NEAR(Centre.Y, 360.0, 1e-3);
	EXPECT_NEAR(North.X, 640.0, 1e-2) << "+X lies straight up the screen";
	EXPECT_LT(North.Y, Centre.Y - 10.0);

	Control()->SetCameraMode(EBFCameraMode::Perspective);
	EXPECT_EQ(Camera()->ProjectionMode, ECameraProjectionMode::Perspective);
	EXPECT_TRUE(Pawn()->GetActorTransform().Equals(Perspective, 1e-6));
}

// A toggle goes to Plan from Perspective and to Perspective from anything else, so from Parallel
// it does not reach Plan.
TEST_F(CameraModes, TogglingVisitsPlanOnlyFromPerspective)
{
	FCountedNotices Notices(*this);
	Control()->ToggleCameraMode();
	EXPECT_EQ(Control()->GetCameraMode(), EBFCameraMode::Plan);
	Control()->ToggleCameraMode();
	EXPECT_EQ(Control()->GetCameraMode(), EBFCameraMode::Perspective);
	Control()->SetCameraMode(EBFCameraMode::Parallel);
	Control()->ToggleCameraMode();
	EXPECT_EQ(Control()->GetCameraMode(), EBFCameraMode::Perspective);
	EXPECT_EQ(Notices.Modes, (std::vector<EBFCameraMode>{EBFCameraMode::Plan, EBFCameraMode::Perspective, EBFCameraMode::Parallel, EBFCameraMode::Perspective}));
	EXPECT_EQ(Notices.Changes, 4);

	// Asking for the current mode sends neither a mode notice nor a change, so both counts stay at
	// four.
	Control()->SetCameraMode(EBFCameraMode::Perspective);
	EXPECT_EQ(Notices.Modes.size(), 4u) << "the current mode changes nothing";
	EXPECT_EQ(Notices.Changes, 4);
	EXPECT_EQ(Notices.Moves, 0) << "mode switches are no camera moves";
}

TEST_F(CameraModes, TheFirstModeAfterViewsAlwaysActs)
{
	// After a reset the component no longer treats any mode as current, so Perspective is applied
	// and announced although the camera was already in it. Without the reset the same call would
	// be silent, as the toggling test shows.
	Control()->ResetControlState();
	FCountedNotices Notices(*this);
	Control()->SetCameraMode(EBFCameraMode::Perspective);
	EXPECT_EQ(Notices.Modes, (std::vector<EBFCameraMode>{EBFCameraMode::Perspective}));
	EXPECT_EQ(Notices.Changes, 1);
}

TEST_F(CameraPan, TheGrabbedPointStaysUnderTheCursor)
{
	// Both projections are covered because their rays differ: in perspective the direction changes
	// with the cursor, in an orthographic view the origin does.
	for (const bool bPlan : {false, true})
	{
		Control()->SetCameraMode(bPlan ? EBFCameraMode::Plan : EBFCameraMode::Perspective);
		Control()->BeginCameraDrag(CursorAt(FVector2D(400.0, 300.0)));
		const FVector Anchor = Control()->GetControlState().PanAnchor;
		// The anchor is read once, before the loop, so every position is held against the first
		// grabbed point and drift between steps would show. The last position lies on the other
		// side of the start.
		for (const FVector2D Mouse : {FVector2D(450.0, 320.0), FVector2D(700.0, 500.0), FVector2D(120.0, 90.0)})
		{
			Control()->PanCamera(Mouse);
			FVector Origin;
			FVector Direction;
			ASSERT_TRUE(Controller->DeprojectScreenPositionToWorld(Mouse.X, Mouse.Y, Origin, Direction));
			const FPlane& Plane = Control()->PanPlane;
			const FVector Normal(Plane.X, Plane.Y, Plane.Z);
			// Distance along the ray to the plane. With the plane Z = 0, an origin at height 500
			// and a direction with Z = -0.5, T is (0 - 500) / -0.5 = 1000.
			const double T = (Plane.W - (Normal | Origin)) / (Normal | Direction);
			ExpectVectorNear(Origin + Direction * T, Anchor, 1e-3, bPlan ? "plan" : "perspective");
		}
	}
}

TEST_F(CameraPan, AFailedDeprojectionStillMarksAndNoDragDoesNothing)
{
	FCountedNotices Notices(*this);
	Control()->PanCamera(FVector2D(10.0, 10.0));
	// A plane without a normal has nothing for a ray to meet, whatever its W, so it counts as no
	// drag just like the untouched plane before it.
	Control()->PanPlane = FPlane(0.0, 0.0, 0.0, 100.0);
	Control()->PanCamera(FVector2D(10.0, 10.0));
	EXPECT_EQ(Notices.Moves, 0) << "the fixture's views leave no drag set up";

	Control()->BeginCameraDrag(CursorAt(FVector2D(400.0, 300.0)));
	const FVector Before = Pawn()->GetActorLocation();
	// Cleared after the drag has begun, so the count below belongs to the pan alone.
	Notices.Changes = 0;
	// Without a size the viewport cannot turn the cursor into a ray. The pawn stays put, yet the
	// pan still sends one change and one move, so a listener cannot take a notice as proof of a
	// new position.
	Viewport()->SetSizeXY(FIntPoint(0, 0));
	Control()->PanCamera(FVector2D(500.0, 300.0));
	EXPECT_EQ(Pawn()->GetActorLocation(), Before);
	EXPECT_EQ(Notices.Changes, 1);
	EXPECT_EQ(Notices.Moves, 1);
	EXPECT_EQ(Control()->OnCameraMoved.GetName(), "UBFCameraControlComponent::PanCamera::OnCameraMoved");
}

// The ortho width of 3200 on a 1600 by 900 viewport shows 3200 * 900 / 1600 = 1800 units of
// height, so each step is 900. Left and right use the same half height, not half the width.
TEST_F(CameraPan, OrdinalStepsAreHalfTheVisibleHeightInPlanOnly)
{
	Viewport()->SetSizeXY(FIntPoint(1600, 900));
	Camera()->SetOrthoWidth(3200.0f);
	Control()->SetCameraMode(EBFCameraMode::Plan);
	struct FCase
	{
		EBFOrdinalPanDirection Direction;
		FVector Step;
	};
	// Plan is north-up: the screen's up is +X and its right +Y.
	const FCase Cases[] = {
		{EBFOrdinalPanDirection::Up, FVector(900.0, 0.0, 0.0)},
		{EBFOrdinalPanDirection::Down, FVector(-900.0, 0.0, 0.0)},
		{EBFOrdinalPanDirection::Left, FVector(0.0, -900.0, 0.0)},
		{EBFOrdinalPanDirection::Right, FVector(0.0, 900.0, 0.0)},
	};
	for (const FCase& Case : Cases)
	{
		const FVector Before = Pawn()->GetActorLocation();
		Control()->PerformOrthographicOrdinalPan(Case.Direction);
		ExpectVectorNear(Pawn()->GetActorLocation() - Before, Case.Step, 1e-2, std::to_string(static_cast<int>(Case.Direction)));
	}

	// Parallel stays put as well as Perspective, so the step depends on the mode being Plan.
	for (const EBFCameraMode Mode : {EBFCameraMode::Parallel, EBFCameraMode::Perspective})
	{
		Control()->SetCameraMode(Mode);
		const FVector Before = Pawn()->GetActorLocation();
		Control()->PerformOrthographicOrdinalPan(EBFOrdinalPanDirection::Up);
		EXPECT_EQ(Pawn()->GetActorLocation(), Before);
	}

	// Back in Plan, so that the missing height is the only thing left to hold back the step.
	Control()->SetCameraMode(EBFCameraMode::Plan);
	Viewport()->SetSizeXY(FIntPoint(1600, 0));
	const FVector Before = Pawn()->GetActorLocation();
	Control()->PerformOrthographicOrdinalPan(EBFOrdinalPanDirection::Up);
	EXPECT_EQ(Pawn()->GetActorLocation(), Before) << "a viewport without height gives no step";
}

TEST_F(CameraPan, FirstPersonTurnsTowardsTheCursorAndWalks)
{
	FCountedNotices Notices(*this);
	// Starting at a pitch of 80 leaves 9 degrees to the limit, so a moderate mouse move is enough
	// to run into it.
	Place(FVector(0.0, 0.0, 500.0), FRotator(80.0, 10.0, 0.0));
	Control()->BeginFirstPersonMode();
	EXPECT_EQ(Viewport()->GetMouseX(), 640);
	EXPECT_EQ(Viewport()->GetMouseY(), 360);
	EXPECT_EQ(Control()->GetControlState().CameraInteraction, EBFCameraInteraction::FirstPerson);

	// The cursor is 10 pixels right of the centre and 60 above it. The yaw gains 2 degrees, or 0.2
	// a pixel; at that rate the pitch would reach 92, and it is held at 89.
	Viewport()->SetMousePosition(FIntPoint(650, 300));
	Frame();
	ExpectRotatorNear(Pawn()->GetActorRotation(), FRotator(89.0, 12.0, 0.0), 1e-4, "pitch held at 89");
	EXPECT_EQ(Viewport()->GetMouseY(), 360) << "the cursor goes back to the centre";
	EXPECT_EQ(Notices.Moves, 1);
	EXPECT_EQ(Notices.Changes, 0) << "first person does not mark";

	// The cursor is put back to the centre each frame, so its offset from there is the whole
	// input. With no offset there is neither a turn nor a move notice.
	Viewport()->SetMousePosition(FIntPoint(640, 360));
	Frame();
	EXPECT_EQ(Notices.Moves, 1) << "under a pixel nothing turns";

	Control()->EndFirstPersonMode();
	// A yaw of 90 makes forward point along +Y, so a step along the view shows up in Y alone.
	Place(FVector(0.0, 0.0, 500.0), FRotator(0.0, 90.0, 0.0));
	FVector2D Input(3.0, 0.0);
	// The input is passed by reference and comes back limited to a length of 1, so the walk covers
	// 40 units and not three times that.
	Control()->AddFirstPersonMovement(Input, false);
	EXPECT_EQ(Input, FVector2D(1.0, 0.0)) << "clamped for the caller too";
	Frame();
	ExpectVectorNear(Pawn()->GetActorLocation(), FVector(0.0, 40.0, 500.0), 1e-6, "40 units along the view");
	// The frame uses up the pending offset; if it stayed, the next frame would walk the same step
	// again.
	EXPECT_EQ(Control()->PendingMoveOffset, FVector(0.0, 0.0, 0.0));

	Control()->EndFirstPersonMode();
	Viewport()->SetSizeXY(FIntPoint(0, 0));
	Control()->SetCameraState(EBFCameraInteraction::FirstPerson);
	const FRotator Before = Pawn()->GetActorRotation();
	// Called directly, without a frame, so the rotation stays the same only if the method itself
	// copes with a viewport that has no centre.
	Control()->ExecuteFirstPersonCameraRotation(Pawn());
	EXPECT_EQ(Pawn()->GetActorRotation(), Before) << "no viewport, no turn";
}

TEST_F(CameraPan, ThePanPlaneWithoutFocusedContent)
{
	const FVector Camera = Pawn()->GetActorLocation();
	// A point at the camera gives no direction to look along. The method writes the origin back
	// into Point, and W = 0 puts the plane through it.
	FVector Point = Camera;
	Control()->UpdatePanPlane(Point);
	EXPECT_EQ(Point, FVector(0.0, 0.0, 0.0)) << "the camera itself gives the origin";
	EXPECT_NEAR(Control()->PanPlane.W, 0.0, 1e-9);

	// Farther than the pull's start and length from the origin, a point ends at the origin; a
	// zero length makes the pull a step at its start.
	Tuneables()->RangeFromGeometricCenter = FVector2D(1000.0, 0.0);
	for (const double Distance : {999.0, 1001.0})
	{
		FVector Far = Camera + Pawn()->GetActorForwardVector() * 10.0;
		// Rescales the point to lie exactly Distance from the origin, one unit to either side of
		// the start at 1000. At 999 it is kept as it was; at 1001 it ends at the origin, and the
		// zero length must not produce a NaN through a division.
		Far = Far.GetSafeNormal() * Distance;
		const FVector Before = Far;
		Control()->UpdatePanPlane(Far);
		EXPECT_FALSE(Far.ContainsNaN());
		EXPECT_EQ(Far, Distance < 1000.0 ? Before : FVector(0.0, 0.0, 0.0)) << Distance;
	}

	const FPlane Plane = Control()->PanPlane;
	// 3.5e38 is finite as a double but beyond the largest float, about 3.4e38. Like NaN it is
	// refused, and the last good plane stays in use.
	for (FVector Bad : {FVector(std::nan(""), 0.0, 0.0), FVector(3.5e38, 0.0, 0.0)})
	{
		Control()->UpdatePanPlane(Bad);
		EXPECT_EQ(Control()->PanPlane, Plane);
	}
}

TEST_F(CameraPan, APointSeenFromTheSideIsDrawnOntoTheFocusedContent)
{
	// A site of 2000 square placed on the canvas: the focused bounds are centred on (1000, 1000).
	BFDataSample::FBuilder Build(*Project);
	UBFSiteData* Site = Build.Make<UBFSiteData>(Project);
	Site->PerimeterData = Build.MakePolyline(Site, UBFSitePolylineRole::StaticClass(), BFDataSample::FBuilder::Square(0.0, 0.0, 2000.0), true, 0);
	UBFDesignCanvas* Canvas = Project->DesignOptions.front()->Canvas;
	UBFSitePlacementData* Placement = Build.Make<UBFSitePlacementData>(Canvas);
	Placement->SiteData = Site;
	Canvas->AddPlaceableData(Placement);
	// A start of 1e6 is far beyond any point used here, so the pull towards the centre stays out
	// of the results.
	Tuneables()->RangeFromGeometricCenter = FVector2D(1e6, 1e6);

	// Seen from the side, the point moves towards the centre by 1 minus its height difference from
	// the camera over the threshold. For 500 below and a threshold of 1000 that is half: (400,
	// -300) goes half way to (1000, 1000), which is (700, 350). Z is kept throughout. A threshold
	// of 0 leaves only the equal-height case.
	struct FCase
	{
		const char* What;
		FRotator View;
		double Threshold;
		double PointZ;
		FVector Expected;
	};
	// The camera stands at (0, 0, 500); the point is (400, -300, PointZ).
	const FCase Cases[] = {
		{"from the side at the camera's height: onto the centre", FRotator(0, 0, 0), 1000.0, 500.0, FVector(1000, 1000, 500)},
		{"from the side, 500 below with threshold 1000: half way", FRotator(0, 0, 0), 1000.0, 0.0, FVector(700, 350, 0)},
		{"from above: kept", FRotator(-90, 0, 0), 1000.0, 500.0, FVector(400, -300, 500)},
		{"threshold 0, heights equal: onto the centre", FRotator(0, 0, 0), 0.0, 500.0, FVector(1000, 1000, 500)},
		{"threshold 0, heights differ: kept", FRotator(0, 0, 0), 0.0, 499.0, FVector(400, -300, 499)},
	};
	for (const FCase& Case : Cases)
	{
		Place(FVector(0.0, 0.0, 500.0), Case.View);
		Tuneables()->HeightOffPlaneThreshold = static_cast<float>(Case.Threshold);
		// UpdatePanPlane rewrites its argument, so every case starts from a fresh point.
		FVector Point(400.0, -300.0, Case.PointZ);
		Control()->UpdatePanPlane(Point);
		ExpectVectorNear(Point, Case.Expected, 1e-3, Case.What);
	}
}

TEST_F(CameraModes, TheDemoCameraCirclesThePivotAndDrifts)
{
	FCountedNotices Notices(*this);
	Frame();
	EXPECT_EQ(Notices.Moves, 0) << "an idle tick tells nothing";
	EXPECT_EQ(Notices.Changes, 0);

	Place(FVector(-1000.0, 0.0, 0.0), FRotator(0.0, 0.0, 0.0));
	Control()->SetCameraState(EBFCameraInteraction::Demo);
	// 60 units a second over one frame of a sixtieth of a second is the single unit from -1000 to
	// -999.
	Control()->SetDemoVelocity(FVector(60.0, 0.0, 0.0));
	Notices.Changes = 0;
	Frame();
	ExpectVectorNear(Pawn()->GetActorLocation(), FVector(-999.0, 0.0, 0.0), 1e-6, "a zero rate only drifts, in the camera's frame");
	ExpectRotatorNear(Pawn()->GetActorRotation(), FRotator(0.0, 0.0, 0.0), 1e-9, "unturned");
	EXPECT_EQ(Notices.Changes, 1);
	EXPECT_EQ(Notices.Moves, 0) << "the demo camera does not broadcast moves";

	// The drift is switched off so that only the rotation moves the camera in the second half.
	Control()->SetDemoVelocity(FVector(0.0, 0.0, 0.0));
	// Changing a copy of the current state keeps the Demo interaction set above while the pivot
	// and distance are replaced.
	FBFCameraControlState State = Control()->GetControlState();
	State.OrbitPivot = FVector(0.0, 0.0, 0.0);
	State.OrbitDistance = 1000.0f;
	Control()->ResetControlState(State);
	Place(FVector(-1000.0, 0.0, 0.0), FRotator(0.0, 0.0, 0.0));
	Control()->SetDemoRotationRate(FRotator(0.0, 540.0, 0.0));
	for (int32 Step = 0; Step < 10; ++Step)
	{
		Frame();
	}
	// 540 normalises to 180 degrees a second: a sixth of a turn in ten frames.
	const FVector Location = Pawn()->GetActorLocation();
	EXPECT_NEAR(Location.Size(), 1000.0, 1e-3);
	// The camera starts at 180 degrees, on the -X side of the pivot. Ten frames at 180 degrees a
	// second add 30, and the resulting 210 reads as -150 from atan2.
	EXPECT_NEAR(std::atan2(Location.Y, Location.X) * 180.0 / 3.14159265358979, -150.0, 1e-3);
	ExpectVectorNear(Pawn()->GetActorForwardVector(), -Location.GetSafeNormal(), 1e-6, "still looking at the pivot");
}
