// FBFCameraControlState: the resettable part of the camera navigation: the mode, the pivot and
// anchor of the drags, the transform remembered for each mode and the interaction under way.
// Applying camera views replaces it whole with a fresh one.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Rotator.h"
#include "Platform/Core/Math/Transform.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Enums/BFCameraMode.h"

enum class EBFCameraInteraction : uint8
{
	None = 0,
	FirstPerson = 1,
	Demo = 2,
};

struct FBFCameraControlState
{
	// No mode applied yet: the first mode switch always takes effect.
	static constexpr EBFCameraMode NoMode = static_cast<EBFCameraMode>(3);

	EBFCameraMode CameraMode = NoMode;
	FVector OrbitPivot = FVector(0.0, 0.0, 0.0);
	float OrbitDistance = 0.0f;
	FVector PanAnchor = FVector(0.0, 0.0, 0.0);
	FVector2D LastMousePosition = FVector2D(0.0, 0.0);
	TMap<EBFCameraMode, FTransform> ModeTransforms;
	EBFCameraInteraction CameraInteraction = EBFCameraInteraction::None;
	FVector DemoVelocity = FVector(0.0, 0.0, 0.0);
	FRotator DemoRotationRate = FRotator(0.0, 0.0, 0.0);
};
