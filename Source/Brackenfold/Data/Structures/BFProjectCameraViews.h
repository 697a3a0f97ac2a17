// FBFProjectCameraViews: the camera of a project, one transform per camera mode.
#pragma once

#include "Platform/Core/Math/Transform.h"
#include "Platform/Framework/Engine/MinimalViewInfo.h"
#include "Platform/Object/ObjectMacros.h"

struct FBFProjectCameraViews
{
	DECLARE_STRUCT(FBFProjectCameraViews)

	FMinimalViewInfo CameraSettings;
	FTransform PerspectiveCameraTransform = FTransform::Identity;
	FTransform PlanCameraTransform = FTransform::Identity;
	FTransform ParallelCameraTransform = FTransform::Identity;
};
