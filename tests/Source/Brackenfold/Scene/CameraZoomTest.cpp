/*
 * Checks how the camera control component zooms by wheel steps and by a drawn rectangle, in the
 * perspective, plan and parallel modes. Most tests build a cursor context by hand or trace one,
 * pass it to Zoom or ZoomToRectangle, and read back the pawn's transform, the ortho width and the
 * camera history. Two wheel laws are covered: the accelerated one runs by default, and a second
 * fixture switches its feature off to reach the older one. The last tests cover empty rectangles
 * and a viewport without size.
 */
#include "tests/Source/Brackenfold/Scene/CameraSceneFixture.h"

#include <array>
#include <cmath>

namespace
{
using CameraZoom = CameraScene;

// The flag has to be in force before the engine loop starts, so it goes through the base
// constructor and not into a test body.
class CameraLegacyZoom : public CameraScene
{
public:
	CameraLegacyZoom()
		: CameraScene("-disablefeatures=ZoomWithAcceleration")
	{
	}
};

// A cursor at the pixel whose plane point is the target.
FBFCursorContext CursorOn(const FVector2D& Screen, const FVector& Target)
{
	// Built by hand instead of traced, so the target need not lie under that pixel or on the work
	// plane. The other fields keep their defaults.
	FBFCursorContext Cursor;
	Cursor.ScreenPosition = Screen;
	Cursor.Point.WorldLocation = Target;
	Cursor.Point.bHitPlane = true;
	return Cursor;
}
}

TEST_F(CameraZoom, StepsAccelerateInOneDirectionAndStartAgainOnATurn)
{
	const FBFCursorContext Cursor = CursorOn(FVector2D(640.0, 360.0), FVector(0.0, 0.0, 0.0));
	// A negative amount zooms in. The first step has strength 0.1 and each further one in the same
	// direction adds 0.01.
	const float Expected[] = {0.1f, 0.11f, 0.12f};
	for (const float Step : Expected)
	{
		Control()->Zoom(Cursor, -1.0f);
		EXPECT_NEAR(Control()->ZoomAcceleration, Step, 1e-6);
	}
	// Reversing drops the strength from 0.12 back to 0.1 instead of carrying it on.
	Control()->Zoom(Cursor, 1.0f);
	EXPECT_NEAR(Control()->ZoomAcceleration, 0.1f, 1e-6);
	EXPECT_TRUE(Control()->bLastZoomOut);
	// The strength reaches its cap at step 40, as 0.1 + 0.01 x 40 = 0.5; the last four steps show
	// that it stays there.
	for (int32 Step = 1; Step < 45; ++Step)
	{
		Control()->Zoom(Cursor, 1.0f);
		EXPECT_NEAR(Control()->ZoomAcceleration, std::min(0.1f + 0.01f * Step, 0.5f), 1e-5) << Step;
	}
}

TEST_F(CameraZoom, PerspectiveStepsAlongTheCursorRay)
{
	Place(FVector(0.0, 0.0, 0.0), FRotator(0.0, 0.0, 0.0));
	int32 Changes = 0;
	int32 Moves = 0;
	Control()->OnChanged.BindLambda([&Changes](const FBFProjectCameraViews&) { ++Changes; });
	Control()->OnCameraMoved.AddLambda([&Moves]() { ++Moves; });
	Control()->Zoom(CursorOn(FVector2D(640.0, 360.0), FVector(1000.0, 0.0, 0.0)), -1.0f);
	// A step of strength 0.1 divides the distance by 1.1: 1000 becomes 909.091, so the camera
	// advances 90.909 and not a full 100.
	ExpectVectorNear(Pawn()->GetActorLocation(), FVector(1000.0 * (1.0 - 1.0 / 1.1), 0.0, 0.0), 1e-3, "90.909 closer");
	EXPECT_EQ(Changes, 1) << "marked once, before the move";
	EXPECT_EQ(Moves, 0) << "the accelerated law does not broadcast";
}

TEST_F(CameraZoom, OrthographicStepsKeepTheTargetOnTheScreen)
{
	Control()->SetCameraMode(EBFCameraMode::Plan);
	// The target is well off the view's centre, so a zoom that only changed the width would slide
	// it across the screen and fail the pixel checks.
	const FVector Target(700.0, -450.0, 0.0);
	FVector2D Before;
	ASSERT_TRUE(Controller->ProjectWorldLocationToScreen(Target, Before));
	const float Width = Camera()->OrthoWidth;
	// The target's own pixel is passed as the cursor. Zooming out at strength 0.1 multiplies the
	// width by 1.1, and the camera must shift to make up for it.
	Control()->Zoom(CursorOn(Before, Target), 1.0f);
	EXPECT_NEAR(Camera()->OrthoWidth, Width * 1.1f, 1e-2);
	FVector2D After;
	ASSERT_TRUE(Controller->ProjectWorldLocationToScreen(Target, After));
	EXPECT_NEAR(After.X, Before.X, 1e-3);
	EXPECT_NEAR(After.Y, Before.Y, 1e-3);
}

TEST_F(CameraLegacyZoom, ZoomingOutSlowsDownAboveTwentyThousand)
{
	// Looking straight down at the anchor under the centre, the step is the speed times the height.
	const auto StepFrom = [this](double Height) {
		Place(FVector(0.0, 0.0, Height), FRotator(-90.0, 0.0, 0.0));
		Controller->MousePosition = FVector2D(640.0, 360.0);
		Control()->Zoom(CursorOn(FVector2D(640.0, 360.0), FVector(0.0, 0.0, 0.0)), 1.0f);
		// The rise as a share of the starting height, which makes steps from different heights
		// comparable.
		return (Pawn()->GetActorLocation().Z - Height) / Height;
	};
	const double Low = StepFrom(20000.0);
	const double High = StepFrom(30000.0);
	EXPECT_NEAR(Low, 0.1, 1e-6);
	// Each unit above 20000 multiplies the speed by 0.9999. From 30000 the step is about 0.0368 of
	// the height, some 1104 units, against 2000 from 20000.
	EXPECT_NEAR(High / Low, std::pow(0.9999, 10000.0), 1e-4) << "about 0.368";
	EXPECT_EQ(Control()->OnCameraMoved.GetName(), "UBFCameraControlComponent::Zoom::OnCameraMoved");

	Place(FVector(0.0, 0.0, 1000.0), FRotator(-90.0, 0.0, 0.0));
	Control()->Zoom(CursorOn(FVector2D(640.0, 360.0), FVector(0.0, 0.0, 0.0)), -1.0f);
	// This law takes a tenth of the distance itself, 100 of 1000, where the accelerated one would
	// stop at about 909.
	ExpectVectorNear(Pawn()->GetActorLocation(), FVector(0.0, 0.0, 900.0), 1e-3, "a tenth of the way in");
}

TEST_F(CameraZoom, APlanRectangleFillsTwoThirdsOfTheView)
{
	Control()->SetCameraMode(EBFCameraMode::Plan);
	const float Width = Camera()->OrthoWidth;
	// Half the width and a quarter of the height, centred on the screen's right half.
	const FIntRect Rect(640, 270, 1280, 450);
	FVector RectCentre;
	FVector Direction;
	// Read before the zoom, which changes the view. Plan rays run straight down, so the ray
	// origin's X and Y already are the rectangle's centre.
	ASSERT_TRUE(Controller->DeprojectScreenPositionToWorld(960.0, 360.0, RectCentre, Direction));
	Control()->ZoomToRectangle(Rect, CursorAt(FVector2D(960.0, 360.0)));
	// The rectangle takes 640 of 1280 pixels across and 180 of 720 down. The larger share decides:
	// 0.5 x 1.5 = 0.75 of the old width, in which the rectangle fills 0.5 / 0.75, or two thirds.
	EXPECT_NEAR(Camera()->OrthoWidth, Width * 0.75f, 1e-2);
	EXPECT_NEAR(Pawn()->GetActorLocation().X, RectCentre.X, 1e-2);
	EXPECT_NEAR(Pawn()->GetActorLocation().Y, RectCentre.Y, 1e-2) << "the rectangle's centre is the view's";
	EXPECT_EQ(Pawn()->GetCameraHistory().size(), 1u);
}

TEST_F(CameraZoom, AParallelRectangleOnlyRecordsHistory)
{
	Control()->SetCameraMode(EBFCameraMode::Parallel);
	const FTransform Before = Pawn()->GetActorTransform();
	const float Width = Camera()->OrthoWidth;
	Control()->ZoomToRectangle(FIntRect(100, 100, 300, 200), CursorAt(FVector2D(200.0, 150.0)));
	// The view must stay as it was, yet an entry tagged with the mode is still added to the
	// history.
	EXPECT_TRUE(Pawn()->GetActorTransform().Equals(Before, 1e-9));
	EXPECT_EQ(Camera()->OrthoWidth, Width);
	ASSERT_EQ(Pawn()->GetCameraHistory().size(), 1u);
	EXPECT_EQ(Pawn()->GetCameraHistory().back().CameraMode, EBFCameraMode::Parallel);
}

TEST_F(CameraZoom, AWidePerspectiveRectangleKeepsItsCornersInView)
{
	Viewport()->SetSizeXY(FIntPoint(1600, 900));
	Place(FVector(-3000.0, 0.0, 2000.0), FRotator(-30.0, 0.0, 0.0));
	// A wide band across the middle: read with a vertical field of view, its ends fell outside.
	const FIntRect Rect(100, 380, 1500, 520);
	Control()->ZoomToRectangle(Rect, CursorAt(FVector2D(800.0, 450.0)));
	const std::array<FVector2D, 4> Corners = {FVector2D(100, 380), FVector2D(1500, 380), FVector2D(1500, 520), FVector2D(100, 520)};
	// The framed pose is kept aside because DeprojectToPanPlane works from the current camera,
	// which must return to the old pose to find the points the user enclosed.
	const FTransform Framed = Pawn()->GetActorTransform();
	// Back where the rectangle was drawn, its corners' points on the pan plane the zoom set up.
	Place(FVector(-3000.0, 0.0, 2000.0), FRotator(-30.0, 0.0, 0.0));
	std::array<FVector, 4> Points;
	for (std::size_t Index = 0; Index < Corners.size(); ++Index)
	{
		Points[Index] = Control()->DeprojectToPanPlane(Corners[Index]);
	}
	// Back to the framed pose, so the points are projected through the view under test.
	Pawn()->SetActorTransform(Framed);
	double Widest = 0.0;
	for (const FVector& Point : Points)
	{
		FVector2D Screen;
		ASSERT_TRUE(Controller->ProjectWorldLocationToScreen(Point, Screen)) << Point.ToString();
		// Half a pixel of slack on each side allows for rounding at the edge.
		EXPECT_GE(Screen.X, -0.5) << Point.ToString();
		EXPECT_LE(Screen.X, 1600.5) << Point.ToString();
		EXPECT_GE(Screen.Y, -0.5) << Point.ToString();
		EXPECT_LE(Screen.Y, 900.5) << Point.ToString();
		Widest = std::max(Widest, std::abs(Screen.X - 800.0));
	}
	// The corners began 700 pixels from the centre, so a camera that stayed put or backed away
	// would pass the bounds above but not this.
	EXPECT_GT(Widest, 700.0) << "framed tightly: the band spans nearly the whole width";
}

TEST_F(CameraZoom, AClickOrANullViewportFramesNothing)
{
	for (const EBFCameraMode Mode : {EBFCameraMode::Perspective, EBFCameraMode::Plan})
	{
		Control()->SetCameraMode(Mode);
		const FTransform Before = Pawn()->GetActorTransform();
		const float Width = Camera()->OrthoWidth;
		// Both corners are the same pixel, as after a click without a drag. Neither the view nor
		// the history may change.
		Control()->ZoomToRectangle(FIntRect(500, 300, 500, 300), CursorAt(FVector2D(500.0, 300.0)));
		EXPECT_TRUE(Pawn()->GetActorTransform().Equals(Before, 1e-9));
		EXPECT_EQ(Camera()->OrthoWidth, Width);
		EXPECT_TRUE(Pawn()->GetCameraHistory().empty());
		Control()->Zoom(CursorAt(FVector2D(500.0, 300.0)), -1.0f);
		// In plan the width must shrink. In perspective a zoom moves the pawn, so the check only
		// asks that the width has not grown by a unit; a NaN width would fail either way.
		EXPECT_LT(Camera()->OrthoWidth, Mode == EBFCameraMode::Plan ? Width : Width + 1.0f) << "later zooms still act";
	}
	Viewport()->SetSizeXY(FIntPoint(0, 0));
	const FTransform Before = Pawn()->GetActorTransform();
	Control()->ZoomToRectangle(FIntRect(100, 100, 300, 200), FBFCursorContext());
	EXPECT_TRUE(Pawn()->GetActorTransform().Equals(Before, 1e-9));
	// Sizes are divided by when framing, so a viewport of zero by zero could otherwise put NaN
	// into the transform.
	EXPECT_FALSE(Pawn()->GetActorTransform().ContainsNaN());
}

TEST_F(CameraZoom, APanPlanePointWithoutAViewportLiesFarAhead)
{
	Place(FVector(1.0, 2.0, 3.0), FRotator(0.0, 90.0, 0.0));
	Viewport()->SetSizeXY(FIntPoint(0, 0));
	// Yaw 90 faces along +Y, so only Y changes: 2 + 500000 = 500002.
	ExpectVectorNear(Control()->DeprojectToPanPlane(FVector2D(10.0, 10.0)), FVector(1.0, 500002.0, 3.0), 1e-6, "location + forward x 500000");
}
