/*
 * Runs one pan drag in any camera mode. Entering picks the activating action from the mode and
 * subscribes to the controller's mouse moves, StateReady gives the camera control the starting
 * trace, and HandleMouseMove passes positions on until a release returns to the parent. Leaving
 * drops the bindings and both mouse handles.
 */
#include "Source/Brackenfold/FSMStates/BFFSMPanCameraState.h"

#include "Platform/Framework/Components/InputComponent.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/Components/BFCameraControlComponent.h"

void UBFFSMPanCameraState::BeforeActive()
{
	Super::BeforeActive();
	// Chosen anew on each entry because the mode can differ between entries: Perspective gives
	// PanCamera, Plan gives PanCameraOrthographic.
	ActivatingAction = GetEnteredCameraMode() == EBFCameraMode::Perspective ? BFInputActions::PanCamera : BFInputActions::PanCameraOrthographic;
	SetDragFlags(true);
	if (UInputComponent* Input = GetInputComponent())
	{
		// Both releases are bound whatever the mode, so letting go of either action ends the pan.
		Input->BindAction(BFInputActions::PanCamera, IE_Released, this, &ThisClass::HandleReturnToParent);
		Input->BindAction(BFInputActions::PanCameraOrthographic, IE_Released, this, &ThisClass::HandleReturnToParent);
	}
	if (ABFPlayerControllerV2* Controller = GetBFPlayerController())
	{
		PanMouseMoveHandle = Controller->OnMouseMove.AddUObject(this, &ThisClass::HandleMouseMove);
		// Moves reported with an invalid context go to the same handler, so the pan does not stall
		// where the cursor has no valid context.
		PanInvalidContextHandle = Controller->OnMouseMoveInvalidContext.AddUObject(this, &ThisClass::HandleMouseMove);
	}
}

void UBFFSMPanCameraState::StateReady()
{
	Super::StateReady();
	ABFPlayerControllerV2* Controller = GetBFPlayerController();
	UBFCameraControlComponent* Control = GetCameraControl();
	if (Controller != nullptr && Control != nullptr)
	{
		const FBFCursorContext Start = Controller->LastMouseTrace;
		Control->BeginCameraDrag(Start);
	}
}

void UBFFSMPanCameraState::AfterInactive()
{
	Super::AfterInactive();
	SetDragFlags(false);
	if (UInputComponent* Input = GetInputComponent())
	{
		Input->ClearActionBindings();
	}
	if (ABFPlayerControllerV2* Controller = GetBFPlayerController())
	{
		Controller->OnMouseMove.Remove(PanMouseMoveHandle);
		Controller->OnMouseMoveInvalidContext.Remove(PanInvalidContextHandle);
	}
	PanMouseMoveHandle.Reset();
	PanInvalidContextHandle.Reset();
}

void UBFFSMPanCameraState::HandleMouseMove(FVector2D ScreenPosition)
{
	if (UBFCameraControlComponent* Control = GetCameraControl())
	{
		Control->PanCamera(ScreenPosition);
	}
}

IMPLEMENT_CLASS(UBFFSMPanCameraState, "/Script/Brackenfold")
{
}
