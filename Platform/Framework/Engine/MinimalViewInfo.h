// FMinimalViewInfo: the engine's minimal description of a camera view, with the engine's defaults
// for a new view (post-process settings are not held yet).
#pragma once

#include "Platform/Core/Math/Rotator.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/ObjectMacros.h"

namespace ECameraProjectionMode
{
enum Type : uint8
{
	Perspective,
	Orthographic,
};
}

struct FMinimalViewInfo
{
	DECLARE_STRUCT(FMinimalViewInfo)

	FVector Location = FVector(0.0, 0.0, 0.0);
	FRotator Rotation = FRotator(0.0, 0.0, 0.0);
	// Horizontal, in degrees.
	float FOV = 90.0f;
	// Horizontal, in world units.
	float OrthoWidth = 512.0f;
	float OrthoNearClipPlane = 0.0f;
	float OrthoFarClipPlane = 2097152.0f;
	// Negative: the engine's near clipping plane.
	float PerspectiveNearClipPlane = -1.0f;
	float AspectRatio = 4.0f / 3.0f;
	bool bConstrainAspectRatio = false;
	bool bUseFieldOfViewForLOD = true;
	ECameraProjectionMode::Type ProjectionMode = ECameraProjectionMode::Perspective;
	float PostProcessBlendWeight = 0.0f;
	FVector2D OffCenterProjectionOffset = FVector2D(0.0, 0.0);

	// The engine's equality: every field but the post-process blend weight, exactly.
	bool Equals(const FMinimalViewInfo& Other) const
	{
		return Location == Other.Location && Rotation == Other.Rotation && FOV == Other.FOV && OrthoWidth == Other.OrthoWidth
			&& OrthoNearClipPlane == Other.OrthoNearClipPlane && OrthoFarClipPlane == Other.OrthoFarClipPlane
			&& PerspectiveNearClipPlane == Other.PerspectiveNearClipPlane && AspectRatio == Other.AspectRatio
			&& bConstrainAspectRatio == Other.bConstrainAspectRatio && bUseFieldOfViewForLOD == Other.bUseFieldOfViewForLOD
			&& ProjectionMode == Other.ProjectionMode && OffCenterProjectionOffset == Other.OffCenterProjectionOffset;
	}
};
