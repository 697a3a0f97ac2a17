// FQuatRotationTranslationMatrix and FQuatRotationMatrix: the rotation of a quaternion as the
// rows (images of X, Y, Z), plus a translation row. The quaternion is used as stored.
#pragma once

#include "Platform/Core/Math/Matrix.h"
#include "Platform/Core/Math/Quat.h"
#include "Platform/Core/Math/Vector.h"

// Expands a quaternion into matrix rows, so that row 0 equals what FQuat::RotateVector gives for
// +X, and rows 1 and 2 the same for +Y and +Z. The rotation-only type passes a zero origin through
// the same constructor. Both add no fields, so the Make functions can return them as a plain
// FMatrix without losing anything.
struct FQuatRotationTranslationMatrix : FMatrix
{
	constexpr FQuatRotationTranslationMatrix(const FQuat& Q, const FVector& Origin)
	{
		const double X2 = Q.X + Q.X;
		const double Y2 = Q.Y + Q.Y;
		const double Z2 = Q.Z + Q.Z;
		const double XX = Q.X * X2;
		const double XY = Q.X * Y2;
		const double XZ = Q.X * Z2;
		const double YY = Q.Y * Y2;
		const double YZ = Q.Y * Z2;
		const double ZZ = Q.Z * Z2;
		const double WX = Q.W * X2;
		const double WY = Q.W * Y2;
		const double WZ = Q.W * Z2;

		// A quarter turn about +Z has Z = W = 0.7071, so ZZ and WZ are 1: row 0 becomes (0, 1, 0)
		// and row 1 (-1, 0, 0).
		M[0][0] = 1.0 - (YY + ZZ);
		M[0][1] = XY + WZ;
		M[0][2] = XZ - WY;
		M[0][3] = 0.0;
		M[1][0] = XY - WZ;
		M[1][1] = 1.0 - (XX + ZZ);
		M[1][2] = YZ + WX;
		M[1][3] = 0.0;
		M[2][0] = XZ + WY;
		M[2][1] = YZ - WX;
		M[2][2] = 1.0 - (XX + YY);
		M[2][3] = 0.0;
		M[3][0] = Origin.X;
		M[3][1] = Origin.Y;
		M[3][2] = Origin.Z;
		M[3][3] = 1.0;
	}

	static constexpr FMatrix Make(const FQuat& Q, const FVector& Origin) { return FQuatRotationTranslationMatrix(Q, Origin); }
};

struct FQuatRotationMatrix : FQuatRotationTranslationMatrix
{
	explicit constexpr FQuatRotationMatrix(const FQuat& Q) : FQuatRotationTranslationMatrix(Q, FVector::ZeroVector) {}

	static constexpr FMatrix Make(const FQuat& Q) { return FQuatRotationMatrix(Q); }
};
