// UCameraComponent: a camera point of view. Its place is the component's world transform; its
// projection is perspective (horizontal field of view in degrees) or orthographic (OrthoWidth,
// the horizontal extent in world units).
#pragma once

#include "Platform/Framework/Components/SceneComponent.h"
#include "Platform/Framework/Engine/MinimalViewInfo.h"

class UCameraComponent : public USceneComponent
{
	DECLARE_CLASS(UCameraComponent, USceneComponent)

public:
	void SetFieldOfView(float InFieldOfView) { FieldOfView = InFieldOfView; }
	void SetOrthoWidth(float InOrthoWidth) { OrthoWidth = InOrthoWidth; }
	void SetOrthoNearClipPlane(float InOrthoNearClipPlane) { OrthoNearClipPlane = InOrthoNearClipPlane; }
	void SetOrthoFarClipPlane(float InOrthoFarClipPlane) { OrthoFarClipPlane = InOrthoFarClipPlane; }
	void SetAspectRatio(float InAspectRatio) { AspectRatio = InAspectRatio; }
	void SetConstraintAspectRatio(bool bInConstrainAspectRatio) { bConstrainAspectRatio = bInConstrainAspectRatio; }
	void SetUseFieldOfViewForLOD(bool bInUseFieldOfViewForLOD) { bUseFieldOfViewForLOD = bInUseFieldOfViewForLOD; }
	void SetProjectionMode(ECameraProjectionMode::Type InProjectionMode) { ProjectionMode = InProjectionMode; }
	void SetPostProcessBlendWeight(float InPostProcessBlendWeight) { PostProcessBlendWeight = InPostProcessBlendWeight; }

	// The view from the component's world place with its settings.
	virtual void GetCameraView(float DeltaTime, FMinimalViewInfo& DesiredView) const;

	float FieldOfView = 90.0f;
	float OrthoWidth = 512.0f;
	float OrthoNearClipPlane = 0.0f;
	float OrthoFarClipPlane = 2097152.0f;
	float AspectRatio = 16.0f / 9.0f;
	bool bConstrainAspectRatio = false;
	bool bUseFieldOfViewForLOD = true;
	ECameraProjectionMode::Type ProjectionMode = ECameraProjectionMode::Perspective;
	float PostProcessBlendWeight = 1.0f;
};
