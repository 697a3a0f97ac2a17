// UBFFSMOrbitCameraState: orbits the camera about the point under the cursor while "OrbitCamera" is
// held. Entered in Plan or Parallel mode it hands over to the pan state before its first frame.
#pragma once

#include "Platform/Core/Delegates/DelegateHandle.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/FSMStates/BFFSMBaseCameraState.h"

class UBFFSMOrbitCameraState : public UBFFSMBaseCameraState
{
	DECLARE_CLASS(UBFFSMOrbitCameraState, UBFFSMBaseCameraState)

public:
	UBFFSMOrbitCameraState();

	void BeforeActive() override;
	void StateReady() override;
	void AfterInactive() override;

	void HandleMouseMove(FVector2D ScreenPosition);

	FDelegateHandle OrbitMouseMoveHandle;

private:
	void RemoveMouseHandler();
};
