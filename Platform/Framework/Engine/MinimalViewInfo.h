// FMinimalViewInfo: the engine's minimal description of a camera view, with the engine's defaults
// for a new view (post-process settings are not held yet).
#pragma once

#include "Platform/Object/ObjectMacros.h"

struct FMinimalViewInfo
{
	DECLARE_STRUCT(FMinimalViewInfo)

	// Horizontal, in degrees.
	float FOV = 90.0f;
	float OrthoWidth = 512.0f;
	float OrthoFarClipPlane = 2097152.0f;
	float AspectRatio = 4.0f / 3.0f;
};
