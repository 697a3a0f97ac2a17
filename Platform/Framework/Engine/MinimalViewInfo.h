// FMinimalViewInfo: the engine's minimal description of a camera view, with the engine's defaults
// for a new view (post-process settings are not held yet).
#pragma once

#include "Platform/Core/Math/Rotator.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Object/ObjectMacros.h"

struct FMinimalViewInfo
{
	DECLARE_STRUCT(FMinimalViewInfo)

	FVector Location = FVector(0.0, 0.0, 0.0);
	FRotator Rotation = FRotator(0.0, 0.0, 0.0);
	// Horizontal, in degrees.
	float FOV = 90.0f;
	float OrthoWidth = 512.0f;
	float OrthoNearClipPlane = 0.0f;
	float OrthoFarClipPlane = 2097152.0f;
	float AspectRatio = 4.0f / 3.0f;
	bool bConstrainAspectRatio = false;
	bool bUseFieldOfViewForLOD = true;
	float PostProcessBlendWeight = 0.0f;
};
