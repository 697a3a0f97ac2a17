#include "Source/Brackenfold/Data/Structures/BFProjectCameraViews.h"

#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"

FTransform FBFProjectCameraViews::GetCameraTransform(EBFCameraMode Mode) const
{
	switch (Mode)
	{
	case EBFCameraMode::Perspective:
		return PerspectiveCameraTransform;
	case EBFCameraMode::Plan:
		return PlanCameraTransform;
	case EBFCameraMode::Parallel:
		return ParallelCameraTransform;
	default:
		return FTransform::Identity;
	}
}

IMPLEMENT_STRUCT(FBFProjectCameraViews, "/Script/Brackenfold")
{
	Struct.Property("CameraSettings", &ThisStruct::CameraSettings);
	Struct.Property("PerspectiveCameraTransform", &ThisStruct::PerspectiveCameraTransform);
	Struct.Property("PlanCameraTransform", &ThisStruct::PlanCameraTransform);
	Struct.Property("ParallelCameraTransform", &ThisStruct::ParallelCameraTransform);
}
