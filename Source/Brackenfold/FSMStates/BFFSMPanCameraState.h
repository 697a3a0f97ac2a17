// UBFFSMPanCameraState: pans the camera while its input is held; which input activates it is
// chosen on entry from the camera mode, so none is set beforehand.
#pragma once

#include "Source/Brackenfold/FSMStates/BFFSMBaseCameraState.h"

class UBFFSMPanCameraState : public UBFFSMBaseCameraState
{
	DECLARE_CLASS(UBFFSMPanCameraState, UBFFSMBaseCameraState)
};
