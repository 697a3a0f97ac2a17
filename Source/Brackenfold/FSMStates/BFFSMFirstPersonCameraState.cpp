/*
 * Sets up the first-person mode on entry and takes it back on exit: the interaction flags, the
 * cursor override, the camera control's mode and the input bindings each have a counterpart in
 * AfterInactive. In between, the axis handlers pass non-zero values to the camera control as
 * movement. The components are looked up at each use, and a null one only skips its own step.
 */
#include "Source/Brackenfold/FSMStates/BFFSMFirstPersonCameraState.h"

#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Framework/Components/InputComponent.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/BFGameViewportClient.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/Components/BFCameraControlComponent.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"

#include <algorithm>

void UBFFSMFirstPersonCameraState::BeforeActive()
{
	Super::BeforeActive();
	SetInteractionFlags(true);
	if (UBFGameViewportClient* Client = GetViewportClient())
	{
		// Read before the override is replaced; the other way round, the hidden cursor would be
		// what the exit restores.
		SavedCursorOverride = Client->GetCursorOverride();
		Client->SetCursorOverride(std::optional<EMouseCursor::Type>(EMouseCursor::None));
	}
	if (UBFCameraControlComponent* Control = GetCameraControl())
	{
		Control->BeginFirstPersonMode();
	}
	if (UInputComponent* Input = GetInputComponent())
	{
		Input->BindAxis(BFInputActions::FirstPersonCameraMoveForward, this, &ThisClass::HandleMoveForward);
		Input->BindAxis(BFInputActions::FirstPersonCameraMoveRight, this, &ThisClass::HandleMoveRight);
		Input->BindAction(BFInputActions::FirstPersonCameraToggle, IE_Pressed, this, &ThisClass::HandleExit);
	}
}

void UBFFSMFirstPersonCameraState::AfterInactive()
{
	SetInteractionFlags(false);
	if (UBFGameViewportClient* Client = GetViewportClient())
	{
		Client->SetCursorOverride(std::move(SavedCursorOverride));
	}
	// Moving from an optional does not empty it, so the reset is what leaves no old override
	// behind for the next entry.
	SavedCursorOverride.reset();
	if (UBFCameraControlComponent* Control = GetCameraControl())
	{
		Control->EndFirstPersonMode();
	}
	if (UInputComponent* Input = GetInputComponent())
	{
		// This call names no owner, while the axis bindings are filtered by object, so those of
		// other objects stay.
		Input->ClearActionBindings();
		// The move axes would otherwise go on moving the camera under the workspace.
		std::erase_if(Input->AxisBindings, [this](const FInputAxisBinding& Binding) { return Binding.AxisDelegate.IsBoundToObject(this); });
	}
}

void UBFFSMFirstPersonCameraState::HandleMoveForward(float Value)
{
	UBFCameraControlComponent* Control = GetCameraControl();
	if (Value != 0.0f && Control != nullptr)
	{
		// X is forward and Y is right: a value of 1 here gives (1, 0), and in HandleMoveRight (0,
		// 1).
		FVector2D Move(Value, 0.0);
		Control->AddFirstPersonMovement(Move, /*bSlow=*/false);
	}
}

void UBFFSMFirstPersonCameraState::HandleMoveRight(float Value)
{
	UBFCameraControlComponent* Control = GetCameraControl();
	if (Value != 0.0f && Control != nullptr)
	{
		FVector2D Move(0.0, Value);
		Control->AddFirstPersonMovement(Move, /*bSlow=*/false);
	}
}

// One value drives the three flags, so entry and exit cannot set different ones. Without a tools
// manager nothing is set; without selection data only the hover flag is left out.
void UBFFSMFirstPersonCameraState::SetInteractionFlags(bool bActive)
{
	UBFToolsManagerComponent* Tools = GetToolsManager();
	if (Tools == nullptr)
	{
		return;
	}
	Tools->bForceCameraZooming = bActive;
	Tools->bDragInteractionActive = bActive;
	if (Tools->SelectionData != nullptr)
	{
		Tools->SelectionData->bHoverSuspended = bActive;
	}
}

IMPLEMENT_CLASS(UBFFSMFirstPersonCameraState, "/Script/Brackenfold")
{
}
