/*
 * Answers which transform belongs to a camera mode, compares two sets of views and registers the
 * struct's members for reflection. Equality joins the settings with all three transforms, so one
 * differing transform is enough to make two sets unequal. A further camera mode with its own
 * transform has to be added to the switch, to Equals and to the registration.
 */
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

namespace
{
bool SameSettings(const FMinimalViewInfo& A, const FMinimalViewInfo& B)
{
	// The blend weight is compared exactly, in addition to the view's own Equals: 0.5 and 0.50001
	// count as different.
	return A.Equals(B) && A.PostProcessBlendWeight == B.PostProcessBlendWeight;
}
}

bool FBFProjectCameraViews::Equals(const FBFProjectCameraViews& Other) const
{
	constexpr double Tolerance = 1e-4;
	return SameSettings(CameraSettings, Other.CameraSettings) && PerspectiveCameraTransform.Equals(Other.PerspectiveCameraTransform, Tolerance)
		&& PlanCameraTransform.Equals(Other.PlanCameraTransform, Tolerance) && ParallelCameraTransform.Equals(Other.ParallelCameraTransform, Tolerance);
}

IMPLEMENT_STRUCT(FBFProjectCameraViews, "/Script/Brackenfold")
{
	Struct.Property("CameraSettings", &ThisStruct::CameraSettings);
	Struct.Property("PerspectiveCameraTransform", &ThisStruct::PerspectiveCameraTransform);
	Struct.Property("PlanCameraTransform", &ThisStruct::PlanCameraTransform);
	Struct.Property("ParallelCameraTransform", &ThisStruct::ParallelCameraTransform);
}
