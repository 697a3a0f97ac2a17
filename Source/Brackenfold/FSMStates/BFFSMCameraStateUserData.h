// UBFFSMCameraStateUserData: what the orbit and pan states are entered with: the camera mode when
// they were entered.
#pragma once

#include "Platform/Object/Object.h"
#include "Source/Brackenfold/Enums/BFCameraMode.h"

class UBFFSMCameraStateUserData : public UObject
{
	DECLARE_CLASS(UBFFSMCameraStateUserData, UObject)

public:
	EBFCameraMode CameraMode = EBFCameraMode::Perspective;
};
