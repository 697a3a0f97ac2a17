// ABFCameraPawn: the pawn the player controller possesses to look at the model; its control
// component holds the camera mode.
#pragma once

#include "Platform/Framework/GameFramework/Pawn.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

class UBFCameraControlComponent;

class ABFCameraPawn : public APawn
{
	DECLARE_CLASS(ABFCameraPawn, APawn)

public:
	ABFCameraPawn();

	TObjectPtr<UBFCameraControlComponent> ControlComponent;
};
