// UBFFSMBaseCameraState: the base of the camera child states that last while their activating
// input is held: the input action that activates the state (none in the base) and the key mapping
// of it found held when the state became ready (none until then).
#pragma once

#include "Platform/Core/String/Name.h"
#include "Platform/Framework/Input/InputSettings.h"
#include "Source/Brackenfold/FSMStates/BaseUIFSMState.h"

class UBFFSMBaseCameraState : public UBaseUIFSMState
{
	DECLARE_CLASS(UBFFSMBaseCameraState, UBaseUIFSMState)

public:
	FName ActivatingAction;
	FInputActionKeyMapping CapturedKeyMapping;
};
