// FBFProjectCameraViews: the camera of a project, one transform per camera mode.
#pragma once

#include "Platform/Core/Math/Transform.h"
#include "Platform/Framework/Engine/MinimalViewInfo.h"
#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Enums/BFCameraMode.h"

struct FBFProjectCameraViews
{
	DECLARE_STRUCT(FBFProjectCameraViews)

	// A copy of the mode's transform; the identity for a value that names no mode.
	FTransform GetCameraTransform(EBFCameraMode Mode) const;
	// Equal settings and each transform within 1e-4 per component (a rotation and its negation
	// count as equal).
	bool Equals(const FBFProjectCameraViews& Other) const;

	FMinimalViewInfo CameraSettings;
	FTransform PerspectiveCameraTransform = FTransform::Identity;
	FTransform PlanCameraTransform = FTransform::Identity;
	FTransform ParallelCameraTransform = FTransform::Identity;
};
