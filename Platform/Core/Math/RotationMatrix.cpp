/*
 * Builds orthonormal bases from one or two directions. The first given axis is normalised and
 * kept; a cross product with a second direction gives a perpendicular axis, and another cross
 * product gives the last one. Operands follow the cyclic order X ^ Y = Z, Y ^ Z = X, Z ^ X = Y, so
 * swapping a pair would mirror the basis.
 */
#include "Platform/Core/Math/RotationMatrix.h"

#include "Platform/Core/Math/QuatRotationMatrix.h"

namespace
{
	// The helper axis for a basis from one axis: +Z unless Axis is nearly vertical, then +X.
	FVector UpUnlessVertical(const FVector& Axis)
	{
		// Axis must be unit length for this test. Just under the limit the cross product with +Z
		// still has a length of about 0.014, enough to normalise.
		return FMath::Abs(Axis.Z) < 1.0 - static_cast<double>(UE_KINDA_SMALL_NUMBER) ? FVector(0.0, 0.0, 1.0) : FVector(1.0, 0.0, 0.0);
	}

	// The second axis of a two-axis basis, replaced by the helper axis when it is parallel to
	// the first.
	FVector SecondAxis(const FVector& First, const FVector& Second)
	{
		const FVector Norm = Second.GetSafeNormal();
		// With both vectors at unit length the dot product is the cosine between them; Abs also
		// catches opposite directions, whose cross product vanishes too.
		if (FMath::IsNearlyEqual(FMath::Abs(First | Norm), 1.0))
		{
			return UpUnlessVertical(First);
		}
		return Norm;
	}
}

FMatrix FRotationMatrix::Make(const FQuat& Rot)
{
	// A quaternion that is not unit length gives rows that are not either: (0, 0, 1, 1) makes row
	// 0 (-1, 2, 0).
	return FQuatRotationMatrix(Rot);
}

FMatrix FRotationMatrix::MakeFromX(const FVector& XAxis)
{
	const FVector NewX = XAxis.GetSafeNormal();
	const FVector NewY = (UpUnlessVertical(NewX) ^ NewX).GetSafeNormal();
	// No normalising is needed here, as the cross product of two perpendicular unit vectors
	// already has unit length.
	const FVector NewZ = NewX ^ NewY;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromY(const FVector& YAxis)
{
	const FVector NewY = YAxis.GetSafeNormal();
	const FVector NewX = (NewY ^ UpUnlessVertical(NewY)).GetSafeNormal();
	const FVector NewZ = NewX ^ NewY;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromZ(const FVector& ZAxis)
{
	const FVector NewZ = ZAxis.GetSafeNormal();
	// The helper stands in for X, so an input of +Z gives the identity basis.
	const FVector Helper = FMath::Abs(NewZ.X) < 1.0 - static_cast<double>(UE_KINDA_SMALL_NUMBER) ? FVector(1.0, 0.0, 0.0) : FVector(0.0, 1.0, 0.0);
	const FVector NewY = (NewZ ^ Helper).GetSafeNormal();
	const FVector NewX = NewY ^ NewZ;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromXY(const FVector& XAxis, const FVector& YAxis)
{
	const FVector NewX = XAxis.GetSafeNormal();
	const FVector Norm = SecondAxis(NewX, YAxis);
	// For X = (1, 0, 0) and Y = (1, 1, 0), NewZ is (0, 0, 1) and NewY comes out as (0, 1, 0), the
	// given Y without its part along X. A parallel Y such as (2, 0, 0) is replaced by +Z, which
	// makes NewY (0, 0, 1) and NewZ (0, -1, 0).
	const FVector NewZ = (NewX ^ Norm).GetSafeNormal();
	const FVector NewY = NewZ ^ NewX;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromXZ(const FVector& XAxis, const FVector& ZAxis)
{
	const FVector NewX = XAxis.GetSafeNormal();
	const FVector Norm = SecondAxis(NewX, ZAxis);
	const FVector NewY = (Norm ^ NewX).GetSafeNormal();
	const FVector NewZ = NewX ^ NewY;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromYX(const FVector& YAxis, const FVector& XAxis)
{
	const FVector NewY = YAxis.GetSafeNormal();
	const FVector Norm = SecondAxis(NewY, XAxis);
	const FVector NewZ = (Norm ^ NewY).GetSafeNormal();
	const FVector NewX = NewY ^ NewZ;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromYZ(const FVector& YAxis, const FVector& ZAxis)
{
	const FVector NewY = YAxis.GetSafeNormal();
	const FVector Norm = SecondAxis(NewY, ZAxis);
	const FVector NewX = (NewY ^ Norm).GetSafeNormal();
	const FVector NewZ = NewX ^ NewY;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromZX(const FVector& ZAxis, const FVector& XAxis)
{
	const FVector NewZ = ZAxis.GetSafeNormal();
	const FVector Norm = SecondAxis(NewZ, XAxis);
	const FVector NewY = (NewZ ^ Norm).GetSafeNormal();
	const FVector NewX = NewY ^ NewZ;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromZY(const FVector& ZAxis, const FVector& YAxis)
{
	const FVector NewZ = ZAxis.GetSafeNormal();
	const FVector Norm = SecondAxis(NewZ, YAxis);
	const FVector NewX = (Norm ^ NewZ).GetSafeNormal();
	const FVector NewY = NewZ ^ NewX;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}
