// BFLineDrawing: the points of a dashed line whose dashes keep their size on screen: the line is
// laid out in chunks that each subtend the angle step at the eye, and each chunk holds one run of
// its type's dash pattern.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector.h"
#include "Source/Brackenfold/Enums/BFCameraMode.h"
#include "Source/Brackenfold/Enums/BFLineType.h"

#include <vector>

// The view dashes are sized from.
struct FBFDashCameraRecord
{
	FVector CameraLocation = FVector(0.0, 0.0, 0.0);
	// Plan is the orthographic projection.
	EBFCameraMode CameraMode = EBFCameraMode::Perspective;
	int32 OrthoWidth = 0;
	// Scales the angle step in the orthographic projection.
	float PlanViewLinePatternScale = 1.0f;
	float FieldOfView = 90.0f;
};

namespace BFLineDrawing
{
	// The most chunks one line is laid out in; the rest of a longer line is left undrawn.
	inline constexpr int32 MaxDashChunks = 100000;

	// Points 0-1, 2-3, ... bound one dash each, from First towards Second (a dot is a pair of
	// equal points). Solid gives the two end points; so do a type without a pattern and an angle
	// step that is not positive and finite (both reported once). No dashes when both ends lie in
	// the same direction from the eye.
	std::vector<FVector> BuildDashedSegments(
		const FVector& First, const FVector& Second, EBFLineType LineType, float AngleStepDegrees, const FBFDashCameraRecord& Camera);
}
