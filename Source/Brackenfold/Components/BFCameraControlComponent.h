// UBFCameraControlComponent: the navigation half of the camera pawn ("CameraControlComponent"). It
// holds the camera mode and the transform remembered for each mode, switches between them, and
// tells of changes: OnChanged with the pawn's views, the data owner's OnCameraModeChanged with a
// new mode.
#pragma once

#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Core/Math/Plane.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Framework/Components/ActorComponent.h"
#include "Source/Brackenfold/Components/BFCameraControlState.h"
#include "Source/Brackenfold/Enums/BFCameraMode.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"

class ABFCameraPawn;
class UBFDataOwner;
struct FBFProjectCameraViews;

class UBFCameraControlComponent : public UActorComponent
{
	DECLARE_CLASS(UBFCameraControlComponent, UActorComponent)

public:
	UBFCameraControlComponent();

	EBFCameraMode GetCameraMode() const { return ControlState.CameraMode; }
	// A different mode: the outgoing mode's transform is stored, the projection follows the mode,
	// the data owner hears of it, the pawn moves to the new mode's transform (Plan always looks
	// straight down, north up) and the views are told through OnChanged.
	void SetCameraMode(EBFCameraMode NewMode);
	// The pawn's current transform (identity without a root) becomes the current mode's.
	void StoreCurrentModeTransform();
	// Tells the pawn's current views through OnChanged, when bound.
	void MarkAsChanged();
	// The camera component's OrthoWidth; 0 without the camera pawn.
	float GetOrthoWidth() const;

	// Replaced whole by the pawn when it applies camera views.
	void ResetControlState(const FBFCameraControlState& State = FBFCameraControlState()) { ControlState = State; }
	const FBFCameraControlState& GetControlState() const { return ControlState; }
	void SetModeTransform(EBFCameraMode Mode, const FTransform& Transform) { ControlState.ModeTransforms.Add(Mode, Transform); }
	// The transform remembered for the mode; the pawn's current one when none is.
	FTransform GetModeTransform(EBFCameraMode Mode) const;

	// The data owner of the player controller that possesses the pawn; null when there is none.
	UBFDataOwner* GetDataOwner() const;

	float OrbitDegreesPerPixel = 0.2f;
	bool bLastZoomOut = false;
	float ZoomAcceleration = 0.0f;
	FVector PendingMoveOffset = FVector(0.0, 0.0, 0.0);
	FPlane PanPlane = FPlane(0.0, 0.0, 0.0, 0.0);
	TDelegate<void(const FBFProjectCameraViews&)> OnChanged;
	TBFNamedEvent<> OnCameraMoved;

private:
	ABFCameraPawn* GetCameraPawn() const;

	FBFCameraControlState ControlState;
};
