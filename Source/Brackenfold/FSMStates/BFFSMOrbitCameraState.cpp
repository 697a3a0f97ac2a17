/*
 * Runs one orbit drag. Entering binds the release of the orbit action and the controller's screen
 * mouse moves, StateReady gives the camera control the point where the drag starts, and
 * HandleMouseMove then feeds it each position until the release returns to the parent. Outside
 * Perspective mode StateReady takes the bindings back and switches to the pan state instead.
 */
#include "Source/Brackenfold/FSMStates/BFFSMOrbitCameraState.h"

#include "Platform/Framework/Components/InputComponent.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/Components/BFCameraControlComponent.h"
#include "Source/Brackenfold/FSMStates/BFFSMPanCameraState.h"

UBFFSMOrbitCameraState::UBFFSMOrbitCameraState()
{
	ActivatingAction = BFInputActions::OrbitCamera;
}

void UBFFSMOrbitCameraState::BeforeActive()
{
	Super::BeforeActive();
	SetDragFlags(true);
	if (UInputComponent* Input = GetInputComponent())
	{
		Input->BindAction(BFInputActions::OrbitCamera, IE_Released, this, &ThisClass::HandleReturnToParent);
	}
	if (ABFPlayerControllerV2* Controller = GetBFPlayerController())
	{
		OrbitMouseMoveHandle = Controller->OnScreenMouseMove.AddUObject(this, &ThisClass::HandleMouseMove);
	}
}

void UBFFSMOrbitCameraState::StateReady()
{
	Super::StateReady();
	if (GetEnteredCameraMode() != EBFCameraMode::Perspective)
	{
		// An orthographic view cannot orbit: the pan takes the orbit's place as the child.
		if (UInputComponent* Input = GetInputComponent())
		{
			// Both bindings go before the switch, so that the orbit action's release and further
			// mouse moves no longer act on this state.
			Input->ClearActionBindings();
		}
		RemoveMouseHandler();
		ChangeState(UBFFSMPanCameraState::StaticClass(), UserData);
		return;
	}
	ABFPlayerControllerV2* Controller = GetBFPlayerController();
	UBFCameraControlComponent* Control = GetCameraControl();
	if (Controller != nullptr && Control != nullptr)
	{
		Control->BeginCameraDrag(Controller->LastMouseTrace);
	}
}

void UBFFSMOrbitCameraState::AfterInactive()
{
	Super::AfterInactive();
	SetDragFlags(false);
	if (UInputComponent* Input = GetInputComponent())
	{
		Input->ClearActionBindings();
	}
	// If StateReady has already removed the handler, the handle is reset by now and nothing is
	// left to remove.
	RemoveMouseHandler();
}

void UBFFSMOrbitCameraState::HandleMouseMove(FVector2D ScreenPosition)
{
	if (UBFCameraControlComponent* Control = GetCameraControl())
	{
		Control->OrbitCamera(ScreenPosition);
	}
}

void UBFFSMOrbitCameraState::RemoveMouseHandler()
{
	if (ABFPlayerControllerV2* Controller = GetBFPlayerController())
	{
		Controller->OnScreenMouseMove.Remove(OrbitMouseMoveHandle);
	}
	// Reset even without a controller, so that no old handle is left for the next entry.
	OrbitMouseMoveHandle.Reset();
}

IMPLEMENT_CLASS(UBFFSMOrbitCameraState, "/Script/Brackenfold")
{
}
