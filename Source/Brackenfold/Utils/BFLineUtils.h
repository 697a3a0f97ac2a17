// BFLineUtils: the points of a dashed line: pairs of points bounding one dash each, laid out along
// the line by its type's dash pattern at a scale that follows the camera's distance.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector.h"
#include "Source/Brackenfold/Enums/BFCameraMode.h"
#include "Source/Brackenfold/Enums/BFLineType.h"

#include <vector>

struct FBFDashCameraRecord
{
	FVector CameraLocation = FVector(0.0, 0.0, 0.0);
	EBFCameraMode CameraMode = EBFCameraMode::Perspective;
	int32 OrthoWidth = 0;
	float PlanViewLinePatternScale = 1.0f;
	float FieldOfView = 90.0f;
};

namespace BFLineUtils
{
	// The most dashes one line is broken into; a longer pattern run draws the line whole.
	inline constexpr int32 MaxDashesPerLine = 4096;

	// Points 0-1, 2-3, ... bound one dash each (a dot is a pair of equal points). Solid and NONE,
	// a type without a pattern and a pattern that does not advance give the two end points.
	std::vector<FVector> BuildDashPoints(const FVector& First, const FVector& Second, EBFLineType LineType, float LineTypeScale, const FBFDashCameraRecord& Camera);
}
