/*
 * Drives the camera control component's orbit step through the running test scene and checks the
 * pawn it moves. CameraOrbit places the pawn, sets up a drag about the origin by hand, and then
 * feeds mouse positions to OrbitCamera. The worked values correspond to 0.2 degrees a pixel, with
 * location and rotation turning together so that the distance to the pivot holds. The setup has to
 * come before the first move, because the step measures from the stored mouse position and needs a
 * usable pan plane.
 */
#include "tests/Source/Brackenfold/Scene/CameraSceneFixture.h"

#include "Platform/Object/Reflection/Registration.h"

#include <cmath>

// The class is declared in the shared fixture header but implemented here alone, so other tests
// that name its StaticClass need this file linked in with them.
IMPLEMENT_CLASS(ACameraSceneGameMode, "/Script/BrackenfoldTests")
{
}

namespace
{
class CameraOrbit : public CameraScene
{
public:
	// A drag set up about the origin with the mouse last at (100, 100).
	void OrbitFrom(const FVector& Location, const FRotator& Rotation)
	{
		Place(Location, Rotation);
		// Edits a copy of the current state and hands it back whole, so the fields not named here
		// keep their values.
		FBFCameraControlState State = Control()->GetControlState();
		State.OrbitPivot = FVector(0.0, 0.0, 0.0);
		State.LastMousePosition = FVector2D(100.0, 100.0);
		Control()->ResetControlState(State);
		// OrbitCamera does nothing while the plane's normal is nearly zero, so a drag needs a real
		// normal such as this upward one.
		Control()->PanPlane = FPlane(0.0, 0.0, 1.0, 0.0);
	}

	// Offsets count from (100, 100) and not from the previous move: Move(0, 20) followed by
	// Move(0, 20) would leave the mouse still the second time.
	void Move(double Right, double Down) { Control()->OrbitCamera(FVector2D(100.0 + Right, 100.0 + Down)); }
};
}

TEST_F(CameraOrbit, TurnsAboutThePivotAsTheWorkedValuesHaveIt)
{
	struct FCase
	{
		const char* What;
		FVector Location;
		FRotator Rotation;
		double Right;
		double Down;
		FRotator ExpectedRotation;
		FVector ExpectedLocation;
	};
	// At 0.2 degrees a pixel, 10 right adds 2 to the yaw, and 1000 x sin 2 degrees gives the
	// 34.899. In the fourth case the pitch of -89 drops by 4 to -93, which reads as -87 with yaw
	// and roll turned by 180.
	const FCase Cases[] = {
		{"level, 10 right", FVector(0, -1000, 0), FRotator(0, 90, 0), 10, 0, FRotator(0, 92, 0), FVector(34.899, -999.391, 0)},
		{"level, 10 up", FVector(0, -1000, 0), FRotator(0, 90, 0), 0, -10, FRotator(2, 90, 0), FVector(0, -999.391, -34.899)},
		{"looking down, 10 up", FVector(-1000, 0, 1000), FRotator(-45, 0, 0), 0, -10, FRotator(-43, 0, 0), FVector(-1034.290, 0, 964.491)},
		{"past the top, 20 down", FVector(-10, 0, 1000), FRotator(-89, 0, 0), 0, 20, FRotator(-87, 180, 180), FVector(59.781, 0, 998.262)},
		{"diagonal", FVector(500, -800, 300), FRotator(-20, 60, 0), 17, -7, FRotator(-18.6, 63.4, 0), FVector(543.342, -775.374, 289.091)},
	};
	for (const FCase& Case : Cases)
	{
		OrbitFrom(Case.Location, Case.Rotation);
		const double Distance = Case.Location.Size();
		Move(Case.Right, Case.Down);
		ExpectRotatorNear(Pawn()->GetActorRotation(), Case.ExpectedRotation, 1e-3, Case.What);
		ExpectVectorNear(Pawn()->GetActorLocation(), Case.ExpectedLocation, 1e-3, Case.What);
		// The pivot is the origin, so the location's length is the orbit radius. It can be held
		// far tighter than the expected locations, which are rounded to three decimals.
		EXPECT_NEAR(Pawn()->GetActorLocation().Size(), Distance, 1e-6) << Case.What;
		EXPECT_EQ(Control()->GetControlState().LastMousePosition, FVector2D(100.0 + Case.Right, 100.0 + Case.Down)) << Case.What;
	}
}

TEST_F(CameraOrbit, AZeroMoveStillMarksAndBroadcasts)
{
	int32 Changes = 0;
	int32 Moves = 0;
	Control()->OnChanged.BindLambda([&Changes](const FBFProjectCameraViews&) { ++Changes; });
	Control()->OnCameraMoved.AddLambda([&Moves]() { ++Moves; });
	OrbitFrom(FVector(0, -1000, 0), FRotator(0, 90, 0));
	Move(0, 0);
	EXPECT_EQ(Changes, 1);
	EXPECT_EQ(Moves, 1);
	EXPECT_EQ(Control()->OnCameraMoved.GetName(), "UBFCameraControlComponent::OrbitCamera::OnCameraMoved");
	ExpectVectorNear(Pawn()->GetActorLocation(), FVector(0, -1000, 0), 1e-9, "unmoved");

	// A normal of length 0.00009 counts as no plane, whatever its W, so the move below must leave
	// even the stored mouse position alone.
	Control()->PanPlane = FPlane(0.0, 0.00009, 0.0, 5.0);
	Move(30, 30);
	EXPECT_EQ(Moves, 1) << "without a drag set up nothing happens";
	EXPECT_EQ(Control()->GetControlState().LastMousePosition, FVector2D(100.0, 100.0));
}

TEST_F(CameraOrbit, PastTheTopRightTurnsTheOtherWay)
{
	// How far a drag of 10 pixels to the right moves the camera along its own screen right.
	const auto SidewaysStep = [this](double Down) {
		// Both values are read before the orbit, because the step is measured along the right
		// vector the camera had when it began.
		const FVector Right = Pawn()->GetActorRightVector();
		const FVector Before = Pawn()->GetActorLocation();
		Control()->OrbitCamera(FVector2D(110.0, 100.0 + Down));
		return (Pawn()->GetActorLocation() - Before) | Right;
	};
	OrbitFrom(FVector(-10, 0, 1000), FRotator(-60, 0, 0));
	// The camera is 10 from the vertical axis, so a turn of 2 degrees shifts it by about 0.35,
	// well past the 0.1 limit.
	const double Upright = SidewaysStep(0.0);

	OrbitFrom(FVector(-10, 0, 1000), FRotator(-89, 0, 0));
	Move(0, 20);
	ASSERT_NEAR(std::abs(Pawn()->GetActorRotation().Roll), 180.0, 1e-6) << "rolled over";
	// The roll-over left the mouse at (100, 120), so passing 20 again makes this a purely sideways
	// drag of 10 pixels.
	const double Flipped = SidewaysStep(20.0);
	EXPECT_LT(Upright, -0.1);
	EXPECT_GT(Flipped, 0.1) << "upside down, dragging right turns the view the other way";
	EXPECT_NEAR(std::abs(Pawn()->GetActorRotation().Roll), 180.0, 1e-6) << "and the roll stays over";
}
