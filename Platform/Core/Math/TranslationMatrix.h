// FTranslationMatrix: the identity with Delta as its translation row.
#pragma once

#include "Platform/Core/Math/Matrix.h"
#include "Platform/Core/Math/Vector.h"

struct FTranslationMatrix : FMatrix
{
	explicit constexpr FTranslationMatrix(const FVector& Delta)
		: FMatrix(FPlane(1, 0, 0, 0), FPlane(0, 1, 0, 0), FPlane(0, 0, 1, 0), FPlane(Delta.X, Delta.Y, Delta.Z, 1))
	{
	}

	static constexpr FMatrix Make(const FVector& Delta) { return FTranslationMatrix(Delta); }
};
