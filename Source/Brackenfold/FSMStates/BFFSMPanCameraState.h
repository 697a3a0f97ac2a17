// UBFFSMPanCameraState: pans the camera with the mouse while its input is held: "PanCamera", or
// "PanCameraOrthographic" when it was entered in Plan or Parallel mode.
#pragma once

#include "Platform/Core/Delegates/DelegateHandle.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/FSMStates/BFFSMBaseCameraState.h"

class UBFFSMPanCameraState : public UBFFSMBaseCameraState
{
	DECLARE_CLASS(UBFFSMPanCameraState, UBFFSMBaseCameraState)

public:
	void BeforeActive() override;
	void StateReady() override;
	void AfterInactive() override;

	void HandleMouseMove(FVector2D ScreenPosition);

	FDelegateHandle PanMouseMoveHandle;
	FDelegateHandle PanInvalidContextHandle;
};
