// The camera child states and the init state in the running machine: held-key states end by
// the frame's key poll, an orbit in a plan view pans, first person puts back what it found, the
// demo camera turns and visits its corners, and a machine without a main state stays in start-up.
#include "tests/Source/Brackenfold/Tools/StateMachineScene.h"

#include "Platform/Framework/Camera/CameraComponent.h"
#include "Platform/Framework/Components/InputComponent.h"
#include "Platform/Framework/Input/PlayerInput.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/FSMStates/BFFSMDemoCameraState.h"
#include "Source/Brackenfold/FSMStates/BFFSMFirstPersonCameraState.h"
#include "Source/Brackenfold/FSMStates/BFFSMInitState.h"
#include "Source/Brackenfold/FSMStates/BFFSMOrbitCameraState.h"
#include "Source/Brackenfold/FSMStates/BFFSMPanCameraState.h"

#include <optional>

namespace
{
// The constructor has already run two frames and put the mouse at (640, 360) when a test body
// starts, so later mouse moves are measured from there.
class CameraStates : public StateMachineScene
{
protected:
	CameraStates()
	{
		Frame(2);
		MoveMouse(640, 360);
	}

	bool InWorkspace() const { return Current()->IsA<UToolsTestWorkspaceState>(); }

	// Enters the demo state directly on the machine, without its toggle action, then runs a frame
	// before checking that it is current. ASSERT_TRUE needs a void function and on failure leaves
	// only this helper.
	void EnterDemo()
	{
		Machine()->EnterChildStateNative(UBFFSMDemoCameraState::StaticClass(), nullptr, {});
		Frame();
		ASSERT_TRUE(Current()->IsA<UBFFSMDemoCameraState>());
	}
};
}

TEST_F(CameraStates, AnOrbitEndsWhenItsKeyIsUpWithoutAReleaseEvent)
{
	Press(EKeys::MiddleMouseButton);
	Frame();
	ASSERT_TRUE(Current()->IsA<UBFFSMOrbitCameraState>());
	EXPECT_EQ(State<UBFFSMOrbitCameraState>()->CapturedKeyMapping.Key, EKeys::MiddleMouseButton);
	EXPECT_TRUE(Tools()->GetIsCameraZooming()) << "the camera counts as zooming while it orbits";
	// The held keys are dropped in the player input itself, not through Release, so the orbit has
	// to notice by itself that its key is up.
	Controller->GetPlayerInput()->FlushPressedKeys();
	Frame(2);
	EXPECT_TRUE(InWorkspace());
	// Ending this way must also clear the zoom and drag flags, or they would outlive the orbit.
	EXPECT_FALSE(Tools()->bForceCameraZooming);
	EXPECT_FALSE(Tools()->bDragInteractionActive);
}

TEST_F(CameraStates, AnOrbitEndsWhenAModifierItsMappingNeedsIsLetGo)
{
	// Alt goes down first so that it is already held when the button press picks the mapping; bAlt
	// below confirms that the orbit captured it.
	Press(EKeys::LeftAlt);
	Press(EKeys::LeftMouseButton);
	Frame();
	ASSERT_TRUE(Current()->IsA<UBFFSMOrbitCameraState>());
	EXPECT_TRUE(State<UBFFSMOrbitCameraState>()->CapturedKeyMapping.bAlt);
	Release(EKeys::LeftAlt);
	Frame();
	EXPECT_TRUE(InWorkspace()) << "the button is still down";
}

TEST_F(CameraStates, AnOrbitInAPlanViewPansAndEndsWithTheOrthographicPan)
{
	Control()->SetCameraMode(EBFCameraMode::Plan);
	Press(EKeys::MiddleMouseButton);
	Frame(2);
	ASSERT_TRUE(Current()->IsA<UBFFSMPanCameraState>());
	EXPECT_EQ(State<UBFFSMPanCameraState>()->ActivatingAction, BFInputActions::PanCameraOrthographic);
	// A pan stacked on top of the orbit would leave two suspended states; one means the orbit was
	// replaced and only the state beneath it waits.
	EXPECT_EQ(Machine()->GetSuspendedStates().size(), 1u) << "the pan took the orbit's place";
	const FVector Before = Pawn()->GetActorLocation();
	MoveMouse(700, 400);
	EXPECT_FALSE(Pawn()->GetActorLocation().Equals(Before, 1e-6)) << "the camera pans";
	Release(EKeys::MiddleMouseButton);
	Frame();
	EXPECT_TRUE(InWorkspace());
	EXPECT_TRUE(Machine()->GetSuspendedStates().empty());
}

TEST_F(CameraStates, FirstPersonPutsBackTheCursorOverrideItFoundAndItsAxes)
{
	// Two rounds, because no override and a Hand override must both come back: always clearing it
	// would fail the second round, leaving None would fail both.
	for (std::optional<EMouseCursor::Type> Found : {std::optional<EMouseCursor::Type>(), std::optional<EMouseCursor::Type>(EMouseCursor::Hand)})
	{
		ViewportClient()->SetCursorOverride(std::optional<EMouseCursor::Type>(Found));
		Action(BFInputActions::FirstPersonCameraToggle);
		ASSERT_TRUE(Current()->IsA<UBFFSMFirstPersonCameraState>());
		EXPECT_EQ(ViewportClient()->GetCursorOverride(), std::optional<EMouseCursor::Type>(EMouseCursor::None)) << "hidden";
		// The second round expects two again, so bindings left over from the first would show here
		// as four.
		EXPECT_EQ(Controller->InputComponent->AxisBindings.size(), 2u);
		Action(BFInputActions::FirstPersonCameraToggle);
		ASSERT_TRUE(InWorkspace());
		EXPECT_EQ(ViewportClient()->GetCursorOverride(), Found);
		EXPECT_TRUE(Controller->InputComponent->AxisBindings.empty()) << "the move axes go with the state";
	}
}

TEST_F(CameraStates, DemoPressesChangeTheDriftAndTheTurn)
{
	EnterDemo();
	const FBFDemoCameraSettings& Demo = Tuneables()->DemoCameraSettings;
	Action(BFInputActions::MoveForward, IE_Released);
	Action(BFInputActions::MoveUp, IE_Released);
	// One forward and one up action each add a single acceleration step, on X and Z; Y stays zero.
	EXPECT_EQ(Control()->GetControlState().DemoVelocity, FVector(Demo.CameraMoveAccel, 0.0, Demo.CameraMoveAccel));
	Action(BFInputActions::RotateLeft, IE_Released);
	EXPECT_DOUBLE_EQ(Control()->GetControlState().DemoRotationRate.Yaw, Demo.CameraRotationAccel) << "a press starts the turn";
	Action(BFInputActions::RotateRight, IE_Released);
	Action(BFInputActions::RotateRight, IE_Released);
	// The steps add up: one left gives +A, two rights take away 2A, leaving -A.
	EXPECT_DOUBLE_EQ(Control()->GetControlState().DemoRotationRate.Yaw, -Demo.CameraRotationAccel);

	Action(BFInputActions::ToggleDemoCameraMode, IE_Released);
	EXPECT_TRUE(InWorkspace());
	EXPECT_EQ(Control()->GetControlState().DemoVelocity, FVector(0.0, 0.0, 0.0));
	EXPECT_EQ(Control()->GetControlState().CameraInteraction, EBFCameraInteraction::None);
}

TEST_F(CameraStates, TheFifthCornerViewIsTheFirstAtTheSameDistance)
{
	EnterDemo();
	Pawn()->SetActorLocation(FVector(3000.0, -1000.0, 500.0));
	// X and Y change sign in turn while Z stays at 2000. The fifth entry repeats the first, so a
	// distance that grew or shrank with each visit would miss it.
	const FVector Corners[] = {
		FVector(2000.0, 2000.0, 2000.0),
		FVector(-2000.0, 2000.0, 2000.0),
		FVector(-2000.0, -2000.0, 2000.0),
		FVector(2000.0, -2000.0, 2000.0),
		FVector(2000.0, 2000.0, 2000.0),
	};
	for (const FVector& Corner : Corners)
	{
		Action(BFInputActions::ToggleCornerView, IE_Released);
		EXPECT_TRUE(Pawn()->GetActorLocation().Equals(Corner, 1e-6)) << Pawn()->GetActorLocation().ToString();
	}
	// From (2000, 2000, 2000), yaw -135 faces back over the origin's side, while pitch -45 meets
	// the ground 2000 away horizontally, near (586, 586, 0), not at the origin itself.
	EXPECT_TRUE(Pawn()->GetActorRotation().Equals(FRotator(-45.0, -135.0, 0.0), 1e-6));
	Action(BFInputActions::ToggleOrthographic, IE_Released);
	EXPECT_EQ(Pawn()->CameraComponent->ProjectionMode, ECameraProjectionMode::Orthographic);
}

namespace
{
// Derives from the scene directly, since the CameraStates constructor would run frames before the
// test could empty the aliases.
class StartUpWithoutMainState : public StateMachineScene
{
};
}

TEST_F(StartUpWithoutMainState, StaysInTheInitState)
{
	// Must come before the first Frame call here, so that start-up finds no alias to lead it to a
	// main state.
	Machine()->StateAliases.Empty();
	Frame(3);
	EXPECT_TRUE(Current()->IsA<UBFFSMInitState>());
	// Being in the init state is not enough: a queued transition would mean the machine was about
	// to leave it.
	EXPECT_FALSE(Machine()->HasPendingTransition());
	EXPECT_FALSE(Controller->bPerformMouseTraces);
}
