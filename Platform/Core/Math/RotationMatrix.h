// Rotation matrices of a rotator (roll, then pitch, then yaw), with or without a translation
// row, their inverse, and the bases built from one or two given axes.
#pragma once

#include "Platform/Core/Math/Matrix.h"
#include "Platform/Core/Math/MathUtility.h"
#include "Platform/Core/Math/Quat.h"
#include "Platform/Core/Math/Rotator.h"
#include "Platform/Core/Math/Vector.h"

#include <cmath>

struct FRotationTranslationMatrix : FMatrix
{
	FRotationTranslationMatrix(const FRotator& Rot, const FVector& Origin)
	{
		const double SP = std::sin(FMath::DegreesToRadians(Rot.Pitch));
		const double CP = std::cos(FMath::DegreesToRadians(Rot.Pitch));
		const double SY = std::sin(FMath::DegreesToRadians(Rot.Yaw));
		const double CY = std::cos(FMath::DegreesToRadians(Rot.Yaw));
		const double SR = std::sin(FMath::DegreesToRadians(Rot.Roll));
		const double CR = std::cos(FMath::DegreesToRadians(Rot.Roll));

		// Rows: the X, Y and Z axes after roll about X, pitch about Y and yaw about Z.
		M[0][0] = CP * CY;
		M[0][1] = CP * SY;
		M[0][2] = SP;
		M[0][3] = 0.0;
		M[1][0] = SR * SP * CY - CR * SY;
		M[1][1] = SR * SP * SY + CR * CY;
		M[1][2] = -SR * CP;
		M[1][3] = 0.0;
		M[2][0] = -(CR * SP * CY + SR * SY);
		M[2][1] = CY * SR - CR * SP * SY;
		M[2][2] = CR * CP;
		M[2][3] = 0.0;
		M[3][0] = Origin.X;
		M[3][1] = Origin.Y;
		M[3][2] = Origin.Z;
		M[3][3] = 1.0;
	}

	static FMatrix Make(const FRotator& Rot, const FVector& Origin) { return FRotationTranslationMatrix(Rot, Origin); }
};

struct FRotationMatrix : FRotationTranslationMatrix
{
	explicit FRotationMatrix(const FRotator& Rot) : FRotationTranslationMatrix(Rot, FVector::ZeroVector) {}

	static FMatrix Make(const FRotator& Rot) { return FRotationMatrix(Rot); }
	static FMatrix Make(const FQuat& Rot);

	// Orthonormal bases with the given axis exactly (after normalising) and the other given
	// axis as near as possible. When the two given axes are parallel (|dot| within 1e-8 of 1)
	// the second is replaced by +Z, or by +X when the first has |Z| of 0.9999 or more. A single
	// given X or Y axis takes its second axis the same way; a single Z axis takes +X, or +Y
	// when |Z.X| is 0.9999 or more.
	static FMatrix MakeFromX(const FVector& XAxis);
	static FMatrix MakeFromY(const FVector& YAxis);
	static FMatrix MakeFromZ(const FVector& ZAxis);
	static FMatrix MakeFromXY(const FVector& XAxis, const FVector& YAxis);
	static FMatrix MakeFromXZ(const FVector& XAxis, const FVector& ZAxis);
	static FMatrix MakeFromYX(const FVector& YAxis, const FVector& XAxis);
	static FMatrix MakeFromYZ(const FVector& YAxis, const FVector& ZAxis);
	static FMatrix MakeFromZX(const FVector& ZAxis, const FVector& XAxis);
	static FMatrix MakeFromZY(const FVector& ZAxis, const FVector& YAxis);
};

// The inverse (transpose) of the rotation of a rotator.
struct FInverseRotationMatrix : FMatrix
{
	explicit FInverseRotationMatrix(const FRotator& Rot) : FMatrix(FRotationMatrix(Rot).GetTransposed()) {}
};
