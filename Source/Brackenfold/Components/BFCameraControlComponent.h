// UBFCameraControlComponent: the camera pawn's control component ("ControlComponent"). It holds the
// current camera mode; a change is told through the data owner's OnCameraModeChanged.
#pragma once

#include "Platform/Framework/Components/ActorComponent.h"
#include "Source/Brackenfold/Enums/BFCameraMode.h"

class UBFDataOwner;

class UBFCameraControlComponent : public UActorComponent
{
	DECLARE_CLASS(UBFCameraControlComponent, UActorComponent)

public:
	EBFCameraMode GetCameraMode() const { return CameraMode; }
	// Stores a different mode and broadcasts the data owner's OnCameraModeChanged with it.
	void SetCameraMode(EBFCameraMode NewMode);

	// The data owner of the player controller that possesses the pawn; null when there is none.
	UBFDataOwner* GetDataOwner() const;

private:
	EBFCameraMode CameraMode = EBFCameraMode::Perspective;
};
