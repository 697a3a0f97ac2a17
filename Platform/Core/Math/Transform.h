// FTransform: rotation (quaternion), translation and 3D scale. A point is scaled first, then
// rotated, then translated. The rotation is used as stored and a zero scale is allowed: nothing
// here asserts or produces NaN for them (inverse scales of magnitude at most 1e-8 become 0).
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Axis.h"
#include "Platform/Core/Math/MathFwd.h"
#include "Platform/Core/Math/MathUtility.h"
#include "Platform/Core/Math/Quat.h"
#include "Platform/Core/Math/Rotator.h"
#include "Platform/Core/Math/Vector.h"

#include <string>

struct FTransform
{
	FQuat Rotation;
	FVector Translation;
	FVector Scale3D = FVector(1.0, 1.0, 1.0);

	static const FTransform Identity;

	// The identity.
	constexpr FTransform() = default;
	explicit constexpr FTransform(const FVector& InTranslation) : Translation(InTranslation) {}
	explicit constexpr FTransform(const FQuat& InRotation) : Rotation(InRotation) {}
	explicit FTransform(const FRotator& InRotation) : Rotation(InRotation) {}
	constexpr FTransform(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector(1.0, 1.0, 1.0))
		: Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D)
	{
	}
	FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector(1.0, 1.0, 1.0))
		: Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D)
	{
	}
	// Decomposes a matrix: axis lengths as scale (X negated when the matrix mirrors), the
	// normalised axes as rotation, row 3 as translation.
	explicit FTransform(const FMatrix& InMatrix) { SetFromMatrix(InMatrix); }

	// Scale, then rotate, then translate.
	FVector TransformPosition(const FVector& V) const { return Rotation.RotateVector(Scale3D * V) + Translation; }
	FVector TransformPositionNoScale(const FVector& V) const { return Rotation.RotateVector(V) + Translation; }
	FVector TransformVector(const FVector& V) const { return Rotation.RotateVector(Scale3D * V); }
	FVector TransformVectorNoScale(const FVector& V) const { return Rotation.RotateVector(V); }
	// Undo the translation, then the rotation, then the scale (safe reciprocal).
	FVector InverseTransformPosition(const FVector& V) const { return Rotation.UnrotateVector(V - Translation) * GetSafeScaleReciprocal(Scale3D); }
	FVector InverseTransformPositionNoScale(const FVector& V) const { return Rotation.UnrotateVector(V - Translation); }
	FVector InverseTransformVector(const FVector& V) const { return Rotation.UnrotateVector(V) * GetSafeScaleReciprocal(Scale3D); }
	FVector InverseTransformVectorNoScale(const FVector& V) const { return Rotation.UnrotateVector(V); }
	FQuat TransformRotation(const FQuat& Q) const { return Rotation * Q; }
	FQuat InverseTransformRotation(const FQuat& Q) const { return Rotation.Inverse() * Q; }

	// The identity when every scale component lies within 1e-8 of zero; otherwise the
	// reciprocal scale (components within 1e-8 of zero become 0), the conjugate rotation, and
	// the translation -(R^-1 applied to (S^-1 * T)). Exact for uniform scale.
	FTransform Inverse() const;
	// This transform applied first, then Other. With a negative scale component in either the
	// product is formed through matrices so that mirroring survives.
	FTransform operator*(const FTransform& Other) const;
	FTransform& operator*=(const FTransform& Other) { *this = *this * Other; return *this; }
	FTransform operator*(const FQuat& Other) const { return *this * FTransform(Other); }
	static void Multiply(FTransform* OutTransform, const FTransform* A, const FTransform* B) { *OutTransform = *A * *B; }
	// This transform expressed relative to Other: this * Other^-1 (through matrices with a
	// negative scale).
	FTransform GetRelativeTransform(const FTransform& Other) const;

	FMatrix ToMatrixWithScale() const;
	FMatrix ToMatrixNoScale() const;
	FMatrix ToInverseMatrixWithScale() const;
	void SetFromMatrix(const FMatrix& InMatrix);

	// A reciprocal per component; a component of magnitude at most the tolerance gives 0.
	static FVector GetSafeScaleReciprocal(const FVector& InScale, double Tolerance = UE_SMALL_NUMBER)
	{
		return FVector(
			FMath::Abs(InScale.X) <= Tolerance ? 0.0 : 1.0 / InScale.X,
			FMath::Abs(InScale.Y) <= Tolerance ? 0.0 : 1.0 / InScale.Y,
			FMath::Abs(InScale.Z) <= Tolerance ? 0.0 : 1.0 / InScale.Z);
	}
	static constexpr bool AnyHasNegativeScale(const FVector& InScale3D, const FVector& InOtherScale3D)
	{
		return InScale3D.X < 0.0 || InScale3D.Y < 0.0 || InScale3D.Z < 0.0 || InOtherScale3D.X < 0.0 || InOtherScale3D.Y < 0.0 || InOtherScale3D.Z < 0.0;
	}

	// Rotation equal as a rotation (q or -q), translation and scale per component, each within
	// the tolerance.
	bool RotationEquals(const FTransform& Other, double Tolerance = UE_KINDA_SMALL_NUMBER) const { return Rotation.Equals(Other.Rotation, Tolerance); }
	bool TranslationEquals(const FTransform& Other, double Tolerance = UE_KINDA_SMALL_NUMBER) const { return Translation.Equals(Other.Translation, Tolerance); }
	bool Scale3DEquals(const FTransform& Other, double Tolerance = UE_KINDA_SMALL_NUMBER) const { return Scale3D.Equals(Other.Scale3D, Tolerance); }
	bool Equals(const FTransform& Other, double Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return RotationEquals(Other, Tolerance) && TranslationEquals(Other, Tolerance) && Scale3DEquals(Other, Tolerance);
	}
	bool EqualsNoScale(const FTransform& Other, double Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return RotationEquals(Other, Tolerance) && TranslationEquals(Other, Tolerance);
	}
	// Exact equality of all members.
	constexpr bool Identical(const FTransform& Other) const
	{
		return Rotation == Other.Rotation && Translation == Other.Translation && Scale3D == Other.Scale3D;
	}

	constexpr const FQuat& GetRotation() const { return Rotation; }
	constexpr const FVector& GetTranslation() const { return Translation; }
	constexpr const FVector& GetLocation() const { return Translation; }
	constexpr const FVector& GetScale3D() const { return Scale3D; }
	constexpr void SetRotation(const FQuat& NewRotation) { Rotation = NewRotation; }
	constexpr void SetTranslation(const FVector& NewTranslation) { Translation = NewTranslation; }
	constexpr void SetLocation(const FVector& NewLocation) { Translation = NewLocation; }
	constexpr void SetScale3D(const FVector& NewScale3D) { Scale3D = NewScale3D; }
	constexpr void SetComponents(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D)
	{
		Rotation = InRotation;
		Translation = InTranslation;
		Scale3D = InScale3D;
	}
	constexpr void SetIdentity() { *this = FTransform(); }
	constexpr void AddToTranslation(const FVector& Delta) { Translation += Delta; }
	FRotator Rotator() const { return Rotation.Rotator(); }
	FVector GetScaledAxis(EAxis::Type Axis) const;
	FVector GetUnitAxis(EAxis::Type Axis) const;
	bool IsRotationNormalized() const { return Rotation.IsNormalized(); }
	void NormalizeRotation() { Rotation.Normalize(); }
	double GetMaximumAxisScale() const { return Scale3D.GetAbsMax(); }
	double GetMinimumAxisScale() const { return Scale3D.GetAbsMin(); }
	bool ContainsNaN() const { return Rotation.ContainsNaN() || Translation.ContainsNaN() || Scale3D.ContainsNaN(); }
	bool IsValid() const { return !ContainsNaN(); }

	// "X,Y,Z|Pitch,Yaw,Roll|SX,SY,SZ".
	std::string ToString() const;
};

inline constexpr FTransform FTransform::Identity{};
