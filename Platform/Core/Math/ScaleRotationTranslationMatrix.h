// FScaleRotationTranslationMatrix: scale, then the rotation of a rotator, then a translation,
// as one matrix (row i of the rotation times scale component i).
#pragma once

#include "Platform/Core/Math/Matrix.h"
#include "Platform/Core/Math/RotationMatrix.h"
#include "Platform/Core/Math/Rotator.h"
#include "Platform/Core/Math/Vector.h"

struct FScaleRotationTranslationMatrix : FMatrix
{
	FScaleRotationTranslationMatrix(const FVector& Scale, const FRotator& Rot, const FVector& Origin)
		: FMatrix(FRotationTranslationMatrix(Rot, Origin))
	{
		for (int32 Col = 0; Col < 3; ++Col)
		{
			M[0][Col] *= Scale.X;
			M[1][Col] *= Scale.Y;
			M[2][Col] *= Scale.Z;
		}
	}
};
