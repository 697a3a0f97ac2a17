// FMatrix: a 4x4 matrix of doubles in the row-vector convention: a point is the row vector
// (x, y, z, 1) and transforms as v' = v * M, so A * B applies A first. Rows 0..2 are the images
// of the X, Y and Z axes, row 3 the translation; M[Row][Column].
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Axis.h"
#include "Platform/Core/Math/MathFwd.h"
#include "Platform/Core/Math/MathUtility.h"
#include "Platform/Core/Math/Plane.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector4.h"

#include <string>

struct FMatrix
{
	double M[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

	static const FMatrix Identity;

	// The identity.
	constexpr FMatrix() = default;
	// The four rows.
	constexpr FMatrix(const FPlane& InX, const FPlane& InY, const FPlane& InZ, const FPlane& InW)
		: M{{InX.X, InX.Y, InX.Z, InX.W}, {InY.X, InY.Y, InY.Z, InY.W}, {InZ.X, InZ.Y, InZ.Z, InZ.W}, {InW.X, InW.Y, InW.Z, InW.W}}
	{
	}
	// Axes and origin as rows; the last column is (0, 0, 0, 1).
	constexpr FMatrix(const FVector& InX, const FVector& InY, const FVector& InZ, const FVector& InW)
		: M{{InX.X, InX.Y, InX.Z, 0}, {InY.X, InY.Y, InY.Z, 0}, {InZ.X, InZ.Y, InZ.Z, 0}, {InW.X, InW.Y, InW.Z, 1}}
	{
	}

	constexpr void SetIdentity() { *this = FMatrix(); }

	constexpr FMatrix operator*(const FMatrix& Other) const
	{
		FMatrix Result;
		for (int32 Row = 0; Row < 4; ++Row)
		{
			for (int32 Col = 0; Col < 4; ++Col)
			{
				Result.M[Row][Col] = M[Row][0] * Other.M[0][Col] + M[Row][1] * Other.M[1][Col] + M[Row][2] * Other.M[2][Col] + M[Row][3] * Other.M[3][Col];
			}
		}
		return Result;
	}
	constexpr FMatrix& operator*=(const FMatrix& Other) { *this = *this * Other; return *this; }
	constexpr FMatrix operator+(const FMatrix& Other) const
	{
		FMatrix Result;
		for (int32 Row = 0; Row < 4; ++Row)
		{
			for (int32 Col = 0; Col < 4; ++Col)
			{
				Result.M[Row][Col] = M[Row][Col] + Other.M[Row][Col];
			}
		}
		return Result;
	}
	constexpr FMatrix& operator+=(const FMatrix& Other) { *this = *this + Other; return *this; }
	constexpr FMatrix operator*(double Scale) const
	{
		FMatrix Result;
		for (int32 Row = 0; Row < 4; ++Row)
		{
			for (int32 Col = 0; Col < 4; ++Col)
			{
				Result.M[Row][Col] = M[Row][Col] * Scale;
			}
		}
		return Result;
	}
	constexpr FMatrix& operator*=(double Scale) { *this = *this * Scale; return *this; }

	constexpr bool operator==(const FMatrix& Other) const
	{
		for (int32 Row = 0; Row < 4; ++Row)
		{
			for (int32 Col = 0; Col < 4; ++Col)
			{
				if (M[Row][Col] != Other.M[Row][Col])
				{
					return false;
				}
			}
		}
		return true;
	}
	constexpr bool operator!=(const FMatrix& Other) const { return !(*this == Other); }
	// Every element within the tolerance (inclusive).
	constexpr bool Equals(const FMatrix& Other, double Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		for (int32 Row = 0; Row < 4; ++Row)
		{
			for (int32 Col = 0; Col < 4; ++Col)
			{
				if (FMath::Abs(M[Row][Col] - Other.M[Row][Col]) > Tolerance)
				{
					return false;
				}
			}
		}
		return true;
	}

	constexpr FVector4 TransformFVector4(const FVector4& P) const
	{
		return FVector4(
			P.X * M[0][0] + P.Y * M[1][0] + P.Z * M[2][0] + P.W * M[3][0],
			P.X * M[0][1] + P.Y * M[1][1] + P.Z * M[2][1] + P.W * M[3][1],
			P.X * M[0][2] + P.Y * M[1][2] + P.Z * M[2][2] + P.W * M[3][2],
			P.X * M[0][3] + P.Y * M[1][3] + P.Z * M[2][3] + P.W * M[3][3]);
	}
	// (V, 1) * M; the W of the product is dropped, not divided out.
	constexpr FVector4 TransformPosition(const FVector& V) const { return TransformFVector4(FVector4(V.X, V.Y, V.Z, 1.0)); }
	// (V, 0) * M: no translation.
	constexpr FVector4 TransformVector(const FVector& V) const { return TransformFVector4(FVector4(V.X, V.Y, V.Z, 0.0)); }
	FVector InverseTransformPosition(const FVector& V) const { return FVector(InverseFast().TransformPosition(V)); }
	FVector InverseTransformVector(const FVector& V) const { return FVector(InverseFast().TransformVector(V)); }

	constexpr FMatrix GetTransposed() const
	{
		FMatrix Result;
		for (int32 Row = 0; Row < 4; ++Row)
		{
			for (int32 Col = 0; Col < 4; ++Col)
			{
				Result.M[Row][Col] = M[Col][Row];
			}
		}
		return Result;
	}
	double Determinant() const;
	// The determinant of the upper 3x3 part (negative for a mirroring matrix).
	double RotDeterminant() const;
	// The inverse by cofactors; a singular or non-finite matrix gives the identity.
	FMatrix InverseFast() const;
	// As InverseFast, and a matrix whose three axes are all nearly zero gives the identity.
	FMatrix Inverse() const;
	// The cofactor matrix of the upper 3x3 part (det(M) times the inverse transposed): normals
	// transform by it, up to length and, for a mirroring matrix, sign.
	FMatrix TransposeAdjoint() const;

	// Scales rows 0..2 to unit length; rows whose squared length is below the tolerance stay.
	void RemoveScaling(double Tolerance = UE_SMALL_NUMBER);
	FMatrix GetMatrixWithoutScale(double Tolerance = UE_SMALL_NUMBER) const;
	// Returns the row lengths (0 below the tolerance) and removes them from the rows.
	FVector ExtractScaling(double Tolerance = UE_SMALL_NUMBER);
	FVector GetScaleVector(double Tolerance = UE_SMALL_NUMBER) const;
	double GetMaximumAxisScale() const;
	void ApplyScale(double Scale);
	FMatrix RemoveTranslation() const;
	FMatrix ConcatTranslation(const FVector& Translation) const;
	bool ContainsNaN() const;

	constexpr FVector GetOrigin() const { return FVector(M[3][0], M[3][1], M[3][2]); }
	constexpr void SetOrigin(const FVector& NewOrigin)
	{
		M[3][0] = NewOrigin.X;
		M[3][1] = NewOrigin.Y;
		M[3][2] = NewOrigin.Z;
	}
	constexpr FVector GetScaledAxis(EAxis::Type Axis) const
	{
		const int32 Row = Axis == EAxis::Y ? 1 : (Axis == EAxis::Z ? 2 : 0);
		return FVector(M[Row][0], M[Row][1], M[Row][2]);
	}
	constexpr void GetScaledAxes(FVector& X, FVector& Y, FVector& Z) const
	{
		X = GetScaledAxis(EAxis::X);
		Y = GetScaledAxis(EAxis::Y);
		Z = GetScaledAxis(EAxis::Z);
	}
	FVector GetUnitAxis(EAxis::Type Axis) const { return GetScaledAxis(Axis).GetSafeNormal(); }
	void GetUnitAxes(FVector& X, FVector& Y, FVector& Z) const
	{
		X = GetUnitAxis(EAxis::X);
		Y = GetUnitAxis(EAxis::Y);
		Z = GetUnitAxis(EAxis::Z);
	}
	// Row i (0..2) becomes the axis.
	constexpr void SetAxis(int32 Row, const FVector& Axis)
	{
		M[Row][0] = Axis.X;
		M[Row][1] = Axis.Y;
		M[Row][2] = Axis.Z;
	}
	constexpr void SetAxes(const FVector& X, const FVector& Y, const FVector& Z, const FVector& Origin)
	{
		SetAxis(0, X);
		SetAxis(1, Y);
		SetAxis(2, Z);
		SetOrigin(Origin);
	}
	// Column i (0..3), rows 0..2.
	constexpr FVector GetColumn(int32 Col) const { return FVector(M[0][Col], M[1][Col], M[2][Col]); }
	constexpr void SetColumn(int32 Col, const FVector& Value)
	{
		M[0][Col] = Value.X;
		M[1][Col] = Value.Y;
		M[2][Col] = Value.Z;
	}

	// The rotator of the axes: pitch and yaw from the X axis, roll from Y and Z.
	FRotator Rotator() const;
	FQuat ToQuat() const;

	std::string ToString() const;
};

inline constexpr FMatrix FMatrix::Identity{};

// A plane transformed by a matrix (Plane.h declares these).
inline FPlane FPlane::TransformBy(const FMatrix& M) const
{
	return TransformByUsingAdjointT(M, M.Determinant(), M.TransposeAdjoint());
}

inline FPlane FPlane::TransformByUsingAdjointT(const FMatrix& M, double DetM, const FMatrix& TA) const
{
	FVector NewNormal = FVector(TA.TransformVector(GetNormal())).GetSafeNormal();
	if (DetM < 0.0)
	{
		NewNormal = -NewNormal;
	}
	return FPlane(FVector(M.TransformPosition(GetNormal() * W)), NewNormal);
}
