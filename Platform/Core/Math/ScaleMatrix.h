// FScaleMatrix: a diagonal matrix scaling X, Y and Z.
#pragma once

#include "Platform/Core/Math/Matrix.h"
#include "Platform/Core/Math/Vector.h"

// Puts the three factors on the diagonal with 1 in [3][3], so nothing is translated; a single
// factor is spread to all three axes first.
struct FScaleMatrix : FMatrix
{
	explicit constexpr FScaleMatrix(double Scale) : FScaleMatrix(FVector(Scale, Scale, Scale)) {}
	explicit constexpr FScaleMatrix(const FVector& Scale)
		: FMatrix(FPlane(Scale.X, 0, 0, 0), FPlane(0, Scale.Y, 0, 0), FPlane(0, 0, Scale.Z, 0), FPlane(0, 0, 0, 1))
	{
	}

	static constexpr FMatrix Make(const FVector& Scale) { return FScaleMatrix(Scale); }
};
