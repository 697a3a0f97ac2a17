// UBFFSMOrbitCameraState: orbits the camera while the "OrbitCamera" input is held.
#pragma once

#include "Source/Brackenfold/FSMStates/BFFSMBaseCameraState.h"

class UBFFSMOrbitCameraState : public UBFFSMBaseCameraState
{
	DECLARE_CLASS(UBFFSMOrbitCameraState, UBFFSMBaseCameraState)

public:
	UBFFSMOrbitCameraState();
};
