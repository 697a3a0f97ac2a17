/*
 * Flies the camera by rates instead of held keys: each key release adds to a drift or turn that
 * the camera control component keeps. The handlers read the current rate from that component,
 * change it and write it back, so the state holds no velocity of its own, just the index of the
 * next corner view. Since the component keeps the rates after the state ends, leaving has to zero
 * them. Corner views and the projection act directly on the pawn and its camera.
 */
#include "Source/Brackenfold/FSMStates/BFFSMDemoCameraState.h"

#include "Platform/Core/Math/Rotator.h"
#include "Platform/Core/Math/Transform.h"
#include "Platform/Framework/Camera/CameraComponent.h"
#include "Platform/Framework/Components/InputComponent.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/Components/BFCameraControlComponent.h"
#include "Source/Brackenfold/Data/BFTuneables.h"

#include <cmath>

namespace
{
// The action is a reference, not a copy, so a row must be built from a name that outlives it, as
// the BFInputActions names do.
struct FDemoMove
{
	const FName& Action;
	FVector Direction;
};

// The corner holds signs that are multiplied by a distance, and the view's yaw points back across
// the scene: from (1, 1) a yaw of -135 degrees faces (-1, -1).
struct FCornerView
{
	FVector Corner;
	FRotator View;
};

// Above the four corners of the scene, each looking down 45 degrees towards the origin.
const FCornerView CornerViews[] = {
	{FVector(1.0, 1.0, 1.0), FRotator(-45.0, -135.0, 0.0)},
	{FVector(-1.0, 1.0, 1.0), FRotator(-45.0, -45.0, 0.0)},
	{FVector(-1.0, -1.0, 1.0), FRotator(-45.0, 45.0, 0.0)},
	{FVector(1.0, -1.0, 1.0), FRotator(-45.0, 135.0, 0.0)},
};
}

void UBFFSMDemoCameraState::BeforeActive()
{
	Super::BeforeActive();
	if (UBFCameraControlComponent* Control = GetCameraControl())
	{
		Control->SetCameraState(EBFCameraInteraction::Demo);
	}
	BindInputs();
}

void UBFFSMDemoCameraState::AfterInactive()
{
	Super::AfterInactive();
	if (UBFCameraControlComponent* Control = GetCameraControl())
	{
		Control->SetCameraState(EBFCameraInteraction::None);
		// Without these resets the component would still hold the old drift and turn at the next
		// visit, and new presses would add to them.
		Control->SetDemoVelocity(FVector(0.0, 0.0, 0.0));
		Control->SetDemoRotationRate(FRotator(0.0, 0.0, 0.0));
	}
	UnbindInputs();
}

void UBFFSMDemoCameraState::BindInputs()
{
	Super::BindInputs();
	UInputComponent* Input = GetInputComponent();
	if (Input == nullptr)
	{
		return;
	}
	Input->BindAction(BFInputActions::ToggleDemoCameraMode, IE_Released, this, &ThisClass::HandleReturnToParent);
	const FDemoMove Moves[] = {
		{BFInputActions::MoveForward, FVector(1.0, 0.0, 0.0)},
		{BFInputActions::MoveBack, FVector(-1.0, 0.0, 0.0)},
		{BFInputActions::MoveRight, FVector(0.0, 1.0, 0.0)},
		{BFInputActions::MoveLeft, FVector(0.0, -1.0, 0.0)},
		{BFInputActions::MoveUp, FVector(0.0, 0.0, 1.0)},
		{BFInputActions::MoveDown, FVector(0.0, 0.0, -1.0)},
	};
	for (const FDemoMove& Move : Moves)
	{
		// One handler serves the six moves; the direction bound here as payload tells them apart.
		Input->BindAction(Move.Action, IE_Released, this, &ThisClass::HandleMove, Move.Direction);
	}
	Input->BindAction(BFInputActions::RotateLeft, IE_Released, this, &ThisClass::HandleRotate, 1.0f);
	Input->BindAction(BFInputActions::RotateRight, IE_Released, this, &ThisClass::HandleRotate, -1.0f);
	Input->BindAction(BFInputActions::ToggleCornerView, IE_Released, this, &ThisClass::HandleToggleCornerView);
	Input->BindAction(BFInputActions::ToggleOrthographic, IE_Released, this, &ThisClass::HandleToggleOrthographic);
}

void UBFFSMDemoCameraState::HandleMove(FVector Direction)
{
	UBFCameraControlComponent* Control = GetCameraControl();
	const UBFTuneables* Tuneables = GetTuneables();
	if (Control != nullptr && Tuneables != nullptr)
	{
		// Presses add up. With an acceleration of 100, two forward presses give 200 along X and
		// one back press then leaves 100.
		Control->SetDemoVelocity(Control->GetControlState().DemoVelocity + Direction * Tuneables->DemoCameraSettings.CameraMoveAccel);
	}
}

void UBFFSMDemoCameraState::HandleRotate(float Direction)
{
	UBFCameraControlComponent* Control = GetCameraControl();
	ABFPlayerControllerV2* Controller = GetBFPlayerController();
	const UBFTuneables* Tuneables = GetTuneables();
	if (Control == nullptr || Controller == nullptr || Tuneables == nullptr)
	{
		return;
	}
	FRotator Rate = Control->GetControlState().DemoRotationRate;
	// Tested before the press is added, so a pivot is taken just when a turn starts from rest; a
	// turn already under way keeps its own. Demo is set again after the drag call, so the camera
	// is in that state whatever the drag's start left.
	if (Rate.IsNearlyZero(0.0001))
	{
		Control->BeginCameraDrag(Controller->LastMouseTrace);
		Control->SetCameraState(EBFCameraInteraction::Demo);
	}
	// Each press turns faster about the vertical; a press the other way slows the turn.
	Rate.Yaw += static_cast<double>(Tuneables->DemoCameraSettings.CameraRotationAccel * Direction);
	// Presses in opposite directions can bring the rate back to zero, and the press after that
	// takes a new pivot.
	Control->SetDemoRotationRate(Rate);
}

void UBFFSMDemoCameraState::HandleToggleCornerView()
{
	if (ABFCameraPawn* Pawn = GetBFCameraPawn())
	{
		const FVector Location = Pawn->GetActorLocation();
		// The mean of the two horizontal offsets, also used as the height: a camera at (300, -100)
		// gives 200, and the first corner then puts it at (200, 200, 200). The old height is not
		// used. From a corner the mean is the same 200, so stepping through the views keeps the
		// distance.
		const double Distance = static_cast<float>((std::abs(Location.X) + std::abs(Location.Y)) / 2.0);
		// The second remainder keeps a negative index within 0 to 3, where a plain one would not:
		// -1 gives -1, then 3. An index of 5 gives 1.
		const FCornerView& Corner = CornerViews[static_cast<std::size_t>(((CornerViewIndex % 4) + 4) % 4)];
		Pawn->SetActorTransform(FTransform(Corner.View, Corner.Corner * Distance));
	}
	// Counts on even without a pawn, so the next press goes to the following corner.
	++CornerViewIndex;
}

void UBFFSMDemoCameraState::HandleToggleOrthographic()
{
	ABFCameraPawn* Pawn = GetBFCameraPawn();
	UCameraComponent* Camera = Pawn != nullptr ? Pawn->CameraComponent.Get() : nullptr;
	if (Camera != nullptr)
	{
		Camera->SetProjectionMode(Camera->ProjectionMode == ECameraProjectionMode::Orthographic ? ECameraProjectionMode::Perspective
																								: ECameraProjectionMode::Orthographic);
	}
}

IMPLEMENT_CLASS(UBFFSMDemoCameraState, "/Script/Brackenfold")
{
}
