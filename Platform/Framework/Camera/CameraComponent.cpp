/*
 * Writes the component's world place and camera settings into a view description, and registers
 * most of those settings with reflection. GetCameraView copies values, so a view filled earlier
 * does not follow later changes to the component.
 */
#include "Platform/Framework/Camera/CameraComponent.h"

#include "Platform/Object/Reflection/Registration.h"

void UCameraComponent::GetCameraView(float DeltaTime, FMinimalViewInfo& DesiredView) const
{
	(void)DeltaTime;
	// Only location and rotation are taken from the world transform; its scale does not reach the
	// view.
	DesiredView.Location = GetComponentLocation();
	DesiredView.Rotation = GetComponentRotation();
	// Perspective and orthographic settings are both copied whatever the mode, and ProjectionMode
	// travels with them to tell which kind applies.
	DesiredView.FOV = FieldOfView;
	DesiredView.OrthoWidth = OrthoWidth;
	DesiredView.OrthoNearClipPlane = OrthoNearClipPlane;
	DesiredView.OrthoFarClipPlane = OrthoFarClipPlane;
	DesiredView.AspectRatio = AspectRatio;
	DesiredView.bConstrainAspectRatio = bConstrainAspectRatio;
	DesiredView.bUseFieldOfViewForLOD = bUseFieldOfViewForLOD;
	DesiredView.ProjectionMode = ProjectionMode;
	DesiredView.PostProcessBlendWeight = PostProcessBlendWeight;
}

IMPLEMENT_CLASS(UCameraComponent, "/Script/Engine")
{
	// Shared by every property below, so changing it affects them all.
	constexpr uint64 Editable = CPF_Edit | CPF_BlueprintVisible | CPF_Interp;
	Class.Property("FieldOfView", &ThisClass::FieldOfView, Editable);
	Class.Property("OrthoWidth", &ThisClass::OrthoWidth, Editable);
	Class.Property("OrthoNearClipPlane", &ThisClass::OrthoNearClipPlane, Editable);
	Class.Property("OrthoFarClipPlane", &ThisClass::OrthoFarClipPlane, Editable);
	Class.Property("AspectRatio", &ThisClass::AspectRatio, Editable);
	Class.Property("bConstrainAspectRatio", &ThisClass::bConstrainAspectRatio, Editable);
	Class.Property("bUseFieldOfViewForLOD", &ThisClass::bUseFieldOfViewForLOD, Editable);
	Class.Property("PostProcessBlendWeight", &ThisClass::PostProcessBlendWeight, Editable);
}
