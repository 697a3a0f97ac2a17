// UBFFSMBaseCameraState: the base of the camera child states that last while their activating
// input is held. When the state becomes ready it captures the key mapping of ActivatingAction that
// is held with all its required modifiers; every frame after that it returns to its parent as
// soon as that key or one of those modifiers is let go, also when no release event arrives. While
// it runs the camera counts as zooming.
#pragma once

#include "Platform/Core/String/Name.h"
#include "Platform/Framework/Input/InputSettings.h"
#include "Source/Brackenfold/Enums/BFCameraMode.h"
#include "Source/Brackenfold/FSMStates/BaseUIFSMState.h"

class UBFFSMCameraStateUserData;

class UBFFSMBaseCameraState : public UBaseUIFSMState
{
	DECLARE_CLASS(UBFFSMBaseCameraState, UBaseUIFSMState)

public:
	void BeforeActive() override;
	void StateReady() override;
	void AfterInactive() override;
	void Update(float DeltaSeconds) override;

	// The first mapping of ActivatingAction whose key and required modifiers are all down now;
	// nothing is captured when none is.
	void CaptureHeldKeyMapping();

	// The action whose held key keeps the state alive.
	FName ActivatingAction;
	// The mapping captured when the state became ready; no action name while none was.
	FInputActionKeyMapping CapturedKeyMapping;

protected:
	// The camera mode the state was entered with; Perspective without camera user data.
	EBFCameraMode GetEnteredCameraMode() const;
	// Hover off and the drag flag on while the state runs, and back.
	void SetDragFlags(bool bActive);

private:
	bool IsHeld(const FInputActionKeyMapping& Mapping);
};
