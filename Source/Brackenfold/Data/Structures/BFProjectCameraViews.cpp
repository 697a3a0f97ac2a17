#include "Source/Brackenfold/Data/Structures/BFProjectCameraViews.h"

#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_STRUCT(FBFProjectCameraViews, "/Script/Brackenfold")
{
	Struct.Property("CameraSettings", &ThisStruct::CameraSettings);
	Struct.Property("PerspectiveCameraTransform", &ThisStruct::PerspectiveCameraTransform);
	Struct.Property("PlanCameraTransform", &ThisStruct::PlanCameraTransform);
	Struct.Property("ParallelCameraTransform", &ThisStruct::ParallelCameraTransform);
}
