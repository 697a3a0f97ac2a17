/*
 * Keeps a camera child state running for as long as its activating input is down, by polling
 * rather than by waiting for a release event. StateReady stores the held mapping, and Update tests
 * it against the player input and returns to the parent once it is up. ActivatingAction has to be
 * set before StateReady, since the capture searches by it.
 */
#include "Source/Brackenfold/FSMStates/BFFSMBaseCameraState.h"

#include "Platform/Framework/Input/PlayerInput.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/FSMStates/BFFSMCameraStateUserData.h"
#include "Source/Brackenfold/Utils/BFInputUtils.h"

void UBFFSMBaseCameraState::BeforeActive()
{
	if (UBFToolsManagerComponent* Tools = GetToolsManager())
	{
		Tools->bForceCameraZooming = true;
	}
	Super::BeforeActive();
}

void UBFFSMBaseCameraState::StateReady()
{
	CaptureHeldKeyMapping();
}

void UBFFSMBaseCameraState::AfterInactive()
{
	if (UBFToolsManagerComponent* Tools = GetToolsManager())
	{
		Tools->bForceCameraZooming = false;
	}
}

void UBFFSMBaseCameraState::Update(float DeltaSeconds)
{
	(void)DeltaSeconds;
	// An empty capture has no action name and skips the test, so a state entered without a held
	// key is not ended here.
	if (!CapturedKeyMapping.ActionName.IsNone() && !IsHeld(CapturedKeyMapping))
	{
		ReturnFromChildState(nullptr);
	}
}

void UBFFSMBaseCameraState::CaptureHeldKeyMapping()
{
	// A capture of an earlier activation must not keep this one alive.
	CapturedKeyMapping = FInputActionKeyMapping();
	BFInputUtils::FindPressedActionMapping(*this, ActivatingAction, CapturedKeyMapping);
}

bool UBFFSMBaseCameraState::IsHeld(const FInputActionKeyMapping& Mapping)
{
	const ABFPlayerControllerV2* Controller = GetBFPlayerController();
	const UPlayerInput* Input = Controller != nullptr ? Controller->GetPlayerInput() : nullptr;
	// A missing controller or player input counts as released, so Update then ends the state.
	return Input != nullptr && BFInputUtils::IsMappingHeld(*Input, Mapping);
}

EBFCameraMode UBFFSMBaseCameraState::GetEnteredCameraMode() const
{
	const auto* Data = Cast<UBFFSMCameraStateUserData>(UserData.Get());
	return Data != nullptr ? Data->CameraMode : EBFCameraMode::Perspective;
}

void UBFFSMBaseCameraState::SetDragFlags(bool bActive)
{
	UBFToolsManagerComponent* Tools = GetToolsManager();
	if (Tools == nullptr)
	{
		return;
	}
	// A call with true needs a later one with false, since nothing else in this class resets the
	// two flags.
	Tools->bDragInteractionActive = bActive;
	if (Tools->SelectionData != nullptr)
	{
		Tools->SelectionData->bHoverSuspended = bActive;
	}
}

IMPLEMENT_CLASS(UBFFSMBaseCameraState, "/Script/Brackenfold")
{
}
