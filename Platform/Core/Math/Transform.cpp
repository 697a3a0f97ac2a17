/*
 * Composes, inverts and converts scale-rotate-translate transforms. Products and relative
 * transforms normally work straight on quaternion, scale and translation. As soon as either
 * operand has a negative scale component, they go through 4x4 matrices and one shared helper that
 * splits the result up again. Matrices here act on row vectors, so the left operand of a product
 * is applied first, while in a quaternion product the right operand is.
 */
#include "Platform/Core/Math/Transform.h"

#include "Platform/Core/Math/MathFormat.h"
#include "Platform/Core/Math/Matrix.h"
#include "Platform/Core/Math/QuatRotationMatrix.h"

namespace
{
	// A transform from the product of two matrices with scale: the product's axes, normalised
	// and given the signs of the desired scale, as rotation; the desired scale; the product's
	// origin as translation. This keeps a mirroring that a quaternion alone cannot carry.
	FTransform FromMatrixWithDesiredScale(const FMatrix& Product, const FVector& DesiredScale)
	{
		FMatrix M = Product;
		M.RemoveScaling();
		const FVector SignedScale = DesiredScale.GetSignVector();
		// For a desired scale of (-2,1,1) the signs are (-1,1,1): the X axis is flipped back, so
		// the quaternion is built from axes without a reflection and the minus stays in the scale.
		M.SetAxis(0, M.GetScaledAxis(EAxis::X) * SignedScale.X);
		M.SetAxis(1, M.GetScaledAxis(EAxis::Y) * SignedScale.Y);
		M.SetAxis(2, M.GetScaledAxis(EAxis::Z) * SignedScale.Z);
		FQuat Rotation(M);
		Rotation.Normalize();
		return FTransform(Rotation, M.GetOrigin(), DesiredScale);
	}
}

FTransform FTransform::Inverse() const
{
	const FVector AbsScale = Scale3D.GetAbs();
	const double Small = static_cast<double>(UE_SMALL_NUMBER);
	// All three components must be tiny to end here; a scale of (0,2,2) goes on and inverts to
	// (0,0.5,0.5).
	if (AbsScale.X <= Small && AbsScale.Y <= Small && AbsScale.Z <= Small)
	{
		return FTransform();
	}
	const FQuat InvRotation = Rotation.Inverse();
	const FVector InvScale3D = GetSafeScaleReciprocal(Scale3D);
	// The result also scales before it rotates, so the negated translation takes the same two
	// steps. With scale 2, no rotation and translation (10,0,0) this gives (-5,0,0).
	const FVector InvTranslation = InvRotation.RotateVector(InvScale3D * -Translation);
	return FTransform(InvRotation, InvTranslation, InvScale3D);
}

FTransform FTransform::operator*(const FTransform& Other) const
{
	if (AnyHasNegativeScale(Scale3D, Other.Scale3D))
	{
		return FromMatrixWithDesiredScale(ToMatrixWithScale() * Other.ToMatrixWithScale(), Scale3D * Other.Scale3D);
	}
	FTransform Result;
	Result.Rotation = Other.Rotation * Rotation;
	Result.Scale3D = Scale3D * Other.Scale3D;
	// Our translation is a point to Other, so it is scaled, rotated and moved by it: (1,0,0) under
	// scale 2 and offset (0,0,5) becomes (2,0,5).
	Result.Translation = Other.Rotation.RotateVector(Other.Scale3D * Translation) + Other.Translation;
	return Result;
}

FTransform FTransform::GetRelativeTransform(const FTransform& Other) const
{
	const FVector SafeRecipScale3D = GetSafeScaleReciprocal(Other.Scale3D);
	const FVector DesiredScale = Scale3D * SafeRecipScale3D;
	if (AnyHasNegativeScale(Scale3D, Other.Scale3D))
	{
		return FromMatrixWithDesiredScale(ToMatrixWithScale() * Other.ToMatrixWithScale().Inverse(), DesiredScale);
	}
	// The conjugate of the normalised rotation is its inverse even when Other's is not unit.
	const FQuat InverseRotation = Other.Rotation.GetNormalized().Inverse();
	FTransform Result;
	Result.Scale3D = DesiredScale;
	Result.Rotation = InverseRotation * Rotation;
	// Same order as InverseTransformPosition: offset, rotation, scale. Translations 10 and 4 on
	// one axis with Other scaled by 2 give (10 - 4) * 0.5 = 3.
	Result.Translation = InverseRotation.RotateVector(Translation - Other.Translation) * SafeRecipScale3D;
	return Result;
}

FMatrix FTransform::ToMatrixWithScale() const
{
	FMatrix Result = FQuatRotationTranslationMatrix(Rotation, Translation);
	// Row i is the image of axis i, so scaling rows applies the scale before the rotation; row 3,
	// the translation, is left alone.
	for (int32 Col = 0; Col < 3; ++Col)
	{
		Result.M[0][Col] *= Scale3D.X;
		Result.M[1][Col] *= Scale3D.Y;
		Result.M[2][Col] *= Scale3D.Z;
	}
	return Result;
}

FMatrix FTransform::ToMatrixNoScale() const
{
	return FQuatRotationTranslationMatrix(Rotation, Translation);
}

FMatrix FTransform::ToInverseMatrixWithScale() const
{
	return ToMatrixWithScale().Inverse();
}

void FTransform::SetFromMatrix(const FMatrix& InMatrix)
{
	FMatrix M = InMatrix;
	Scale3D = M.ExtractScaling();
	// A mirroring matrix: put the reflection on the X axis.
	if (InMatrix.Determinant() < 0.0)
	{
		// The signs of the source scale are not recovered: diag(1,-1,1) yields scale (-1,1,1) with
		// a half turn about Z, which is the same mapping.
		Scale3D.X = -Scale3D.X;
		M.SetAxis(0, -M.GetScaledAxis(EAxis::X));
	}
	Rotation = FQuat(M);
	Rotation.Normalize();
	Translation = InMatrix.GetOrigin();
}

FVector FTransform::GetScaledAxis(EAxis::Type Axis) const
{
	switch (Axis)
	{
	case EAxis::X: return TransformVector(FVector(1.0, 0.0, 0.0));
	case EAxis::Y: return TransformVector(FVector(0.0, 1.0, 0.0));
	case EAxis::Z: return TransformVector(FVector(0.0, 0.0, 1.0));
	case EAxis::None: break;
	}
	return FVector::ZeroVector;
}

FVector FTransform::GetUnitAxis(EAxis::Type Axis) const
{
	// Scale is left out, so a negative or zero scale neither flips nor collapses these axes,
	// unlike in GetScaledAxis.
	switch (Axis)
	{
	case EAxis::X: return TransformVectorNoScale(FVector(1.0, 0.0, 0.0));
	case EAxis::Y: return TransformVectorNoScale(FVector(0.0, 1.0, 0.0));
	case EAxis::Z: return TransformVectorNoScale(FVector(0.0, 0.0, 1.0));
	case EAxis::None: break;
	}
	return FVector::ZeroVector;
}

std::string FTransform::ToString() const
{
	const FRotator R = Rotator();
	// %f keeps six decimals, so the text does not restore the exact values.
	return BFMathFormat("%f,%f,%f|%f,%f,%f|%f,%f,%f", Translation.X, Translation.Y, Translation.Z, R.Pitch, R.Yaw, R.Roll, Scale3D.X, Scale3D.Y, Scale3D.Z);
}
