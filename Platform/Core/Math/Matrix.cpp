/*
 * Implements the larger operations on a 4x4 row-vector matrix: determinants, inverses, the adjoint
 * used for normals, scale and translation handling, and conversion to a rotator, a quaternion or
 * text. Inverse screens out collapsed axes and hands the rest to InverseFast, which works from 2x2
 * minors, as Determinant does. The scale methods measure rows 0 to 2 over their first three
 * columns and leave the translation row alone, except ApplyScale, which scales it too.
 * RemoveScaling, ExtractScaling and ApplyScale change the matrix in place; the other methods are
 * const.
 */
#include "Platform/Core/Math/Matrix.h"

#include "Platform/Core/Math/MathFormat.h"
#include "Platform/Core/Math/Quat.h"
#include "Platform/Core/Math/RotationMatrix.h"
#include "Platform/Core/Math/Rotator.h"

#include <cmath>

namespace
{
	// The 2x2 minors of rows 2 and 3 (columns named by the pair), shared by the determinant and
	// the cofactor inverse.
	struct FLowerMinors
	{
		double M01, M02, M03, M12, M13, M23;

		// When the last column is (0, 0, 0, 1), M03, M13 and M23 reduce to M[2][0], M[2][1] and
		// M[2][2].
		explicit FLowerMinors(const double (&M)[4][4])
			: M01(M[2][0] * M[3][1] - M[2][1] * M[3][0])
			, M02(M[2][0] * M[3][2] - M[2][2] * M[3][0])
			, M03(M[2][0] * M[3][3] - M[2][3] * M[3][0])
			, M12(M[2][1] * M[3][2] - M[2][2] * M[3][1])
			, M13(M[2][1] * M[3][3] - M[2][3] * M[3][1])
			, M23(M[2][2] * M[3][3] - M[2][3] * M[3][2])
		{
		}
	};
}

double FMatrix::Determinant() const
{
	// Expands along row 0, so each 3x3 cofactor needs only row 1 and the shared minors.
	const FLowerMinors L(M);
	return M[0][0] * (M[1][1] * L.M23 - M[1][2] * L.M13 + M[1][3] * L.M12)
		- M[0][1] * (M[1][0] * L.M23 - M[1][2] * L.M03 + M[1][3] * L.M02)
		+ M[0][2] * (M[1][0] * L.M13 - M[1][1] * L.M03 + M[1][3] * L.M01)
		- M[0][3] * (M[1][0] * L.M12 - M[1][1] * L.M02 + M[1][2] * L.M01);
}

// Expands down column 0 and never reads row 3 or column 3, so translation has no effect. Axis
// scales 2, 3 and 4 give 24; negating one axis gives -24.
double FMatrix::RotDeterminant() const
{
	return M[0][0] * (M[1][1] * M[2][2] - M[1][2] * M[2][1])
		- M[1][0] * (M[0][1] * M[2][2] - M[0][2] * M[2][1])
		+ M[2][0] * (M[0][1] * M[1][2] - M[0][2] * M[1][1]);
}

FMatrix FMatrix::InverseFast() const
{
	// Inverse = adjugate / determinant; the adjugate's entry [Col][Row] is the signed cofactor
	// of M[Row][Col]. Cofactors of rows 0 and 1 use the minors of rows 2 and 3, and the other
	// way round.
	const FLowerMinors L(M);
	// The matching minors of rows 0 and 1, with the same column-pair naming.
	const double U01 = M[0][0] * M[1][1] - M[0][1] * M[1][0];
	const double U02 = M[0][0] * M[1][2] - M[0][2] * M[1][0];
	const double U03 = M[0][0] * M[1][3] - M[0][3] * M[1][0];
	const double U12 = M[0][1] * M[1][2] - M[0][2] * M[1][1];
	const double U13 = M[0][1] * M[1][3] - M[0][3] * M[1][1];
	const double U23 = M[0][2] * M[1][3] - M[0][3] * M[1][2];

	const double Det = U01 * L.M23 - U02 * L.M13 + U03 * L.M12 + U12 * L.M03 - U13 * L.M02 + U23 * L.M01;
	// The zero test is exact, so a nearly singular matrix still gets inverted, with very large
	// entries. A tiny scale can underflow to zero: 1e-110 on three axes gives 1e-330, hence the
	// identity. Callers get no other sign of failure.
	if (Det == 0.0 || !std::isfinite(Det))
	{
		return Identity;
	}
	const double InvDet = 1.0 / Det;

	FMatrix Result;
	// Signs alternate like a chessboard, negative where row plus column is odd. Columns 0 and 1 of
	// the result take the lower minors, columns 2 and 3 the upper ones.
	Result.M[0][0] = (M[1][1] * L.M23 - M[1][2] * L.M13 + M[1][3] * L.M12) * InvDet;
	Result.M[0][1] = -(M[0][1] * L.M23 - M[0][2] * L.M13 + M[0][3] * L.M12) * InvDet;
	Result.M[0][2] = (M[3][1] * U23 - M[3][2] * U13 + M[3][3] * U12) * InvDet;
	Result.M[0][3] = -(M[2][1] * U23 - M[2][2] * U13 + M[2][3] * U12) * InvDet;

	Result.M[1][0] = -(M[1][0] * L.M23 - M[1][2] * L.M03 + M[1][3] * L.M02) * InvDet;
	Result.M[1][1] = (M[0][0] * L.M23 - M[0][2] * L.M03 + M[0][3] * L.M02) * InvDet;
	Result.M[1][2] = -(M[3][0] * U23 - M[3][2] * U03 + M[3][3] * U02) * InvDet;
	Result.M[1][3] = (M[2][0] * U23 - M[2][2] * U03 + M[2][3] * U02) * InvDet;

	Result.M[2][0] = (M[1][0] * L.M13 - M[1][1] * L.M03 + M[1][3] * L.M01) * InvDet;
	Result.M[2][1] = -(M[0][0] * L.M13 - M[0][1] * L.M03 + M[0][3] * L.M01) * InvDet;
	Result.M[2][2] = (M[3][0] * U13 - M[3][1] * U03 + M[3][3] * U01) * InvDet;
	Result.M[2][3] = -(M[2][0] * U13 - M[2][1] * U03 + M[2][3] * U01) * InvDet;

	// Row 3 undoes the translation. With uniform scale 2 and translation (10, 0, 0), Det is 8 and
	// L.M02 is -20, so this entry is -40 / 8 = -5, matching (x - 10) / 2.
	Result.M[3][0] = -(M[1][0] * L.M12 - M[1][1] * L.M02 + M[1][2] * L.M01) * InvDet;
	Result.M[3][1] = (M[0][0] * L.M12 - M[0][1] * L.M02 + M[0][2] * L.M01) * InvDet;
	Result.M[3][2] = -(M[3][0] * U12 - M[3][1] * U02 + M[3][2] * U01) * InvDet;
	Result.M[3][3] = (M[2][0] * U12 - M[2][1] * U02 + M[2][2] * U01) * InvDet;
	return Result;
}

FMatrix FMatrix::Inverse() const
{
	// All three axes must be tiny to stop here; a matrix with just one or two collapsed axes goes
	// on to the determinant test in InverseFast.
	if (GetScaledAxis(EAxis::X).IsNearlyZero(UE_SMALL_NUMBER) && GetScaledAxis(EAxis::Y).IsNearlyZero(UE_SMALL_NUMBER) && GetScaledAxis(EAxis::Z).IsNearlyZero(UE_SMALL_NUMBER))
	{
		return Identity;
	}
	return InverseFast();
}

FMatrix FMatrix::TransposeAdjoint() const
{
	// Row i is the cross product of the other two axis rows (in cyclic order).
	const FVector X = GetScaledAxis(EAxis::X);
	const FVector Y = GetScaledAxis(EAxis::Y);
	const FVector Z = GetScaledAxis(EAxis::Z);
	// No division takes place, so singular matrices work too. Axis scales 2, 3 and 4 give the
	// diagonal 12, 8, 6. The zero origin leaves the result without translation.
	return FMatrix(Y ^ Z, Z ^ X, X ^ Y, FVector::ZeroVector);
}

void FMatrix::RemoveScaling(double Tolerance)
{
	for (int32 Row = 0; Row < 3; ++Row)
	{
		const double SquareSum = M[Row][0] * M[Row][0] + M[Row][1] * M[Row][1] + M[Row][2] * M[Row][2];
		// Tolerance is compared with the squared length, so 0.01 means a length of 0.1. A row
		// exactly at the tolerance is normalised here, whereas ExtractScaling leaves it.
		const double Scale = SquareSum - Tolerance >= 0.0 ? FMath::InvSqrt(SquareSum) : 1.0;
		M[Row][0] *= Scale;
		M[Row][1] *= Scale;
		M[Row][2] *= Scale;
	}
}

FMatrix FMatrix::GetMatrixWithoutScale(double Tolerance) const
{
	FMatrix Result(*this);
	Result.RemoveScaling(Tolerance);
	return Result;
}

FVector FMatrix::ExtractScaling(double Tolerance)
{
	FVector Scale;
	for (int32 Row = 0; Row < 3; ++Row)
	{
		const double SquareSum = M[Row][0] * M[Row][0] + M[Row][1] * M[Row][1] + M[Row][2] * M[Row][2];
		// A row (0, 3, 4) has squared length 25, so it reports 5 and becomes (0, 0.6, 0.8).
		// Lengths are never negative, so a mirroring stays in the rows and does not show in the
		// returned scale.
		if (SquareSum > Tolerance)
		{
			const double Length = std::sqrt(SquareSum);
			Scale[Row] = Length;
			const double InvLength = 1.0 / Length;
			M[Row][0] *= InvLength;
			M[Row][1] *= InvLength;
			M[Row][2] *= InvLength;
		}
		else
		{
			// The row keeps its small values although its scale is reported as 0, so multiplying
			// the scale back in does not restore it.
			Scale[Row] = 0.0;
		}
	}
	return Scale;
}

FVector FMatrix::GetScaleVector(double Tolerance) const
{
	FVector Scale;
	for (int32 Row = 0; Row < 3; ++Row)
	{
		const double SquareSum = M[Row][0] * M[Row][0] + M[Row][1] * M[Row][1] + M[Row][2] * M[Row][2];
		Scale[Row] = SquareSum > Tolerance ? std::sqrt(SquareSum) : 0.0;
	}
	return Scale;
}

double FMatrix::GetMaximumAxisScale() const
{
	// Comparing squared lengths picks the same axis as comparing lengths and needs one square root
	// instead of three.
	const double MaxRowSquared = FMath::Max3(
		GetScaledAxis(EAxis::X).SizeSquared(),
		GetScaledAxis(EAxis::Y).SizeSquared(),
		GetScaledAxis(EAxis::Z).SizeSquared());
	return std::sqrt(MaxRowSquared);
}

// The scale is applied after this matrix, so the origin moves as well: scale 2 turns a translation
// of (10, 0, 0) into (20, 0, 0).
void FMatrix::ApplyScale(double Scale)
{
	*this = *this * FMatrix(FPlane(Scale, 0, 0, 0), FPlane(0, Scale, 0, 0), FPlane(0, 0, Scale, 0), FPlane(0, 0, 0, 1));
}

FMatrix FMatrix::RemoveTranslation() const
{
	FMatrix Result(*this);
	Result.M[3][0] = 0.0;
	Result.M[3][1] = 0.0;
	Result.M[3][2] = 0.0;
	return Result;
}

// Adds in the space the matrix maps into, so the offset is neither rotated nor scaled by the axes.
FMatrix FMatrix::ConcatTranslation(const FVector& Translation) const
{
	FMatrix Result(*this);
	Result.M[3][0] += Translation.X;
	Result.M[3][1] += Translation.Y;
	Result.M[3][2] += Translation.Z;
	return Result;
}

bool FMatrix::ContainsNaN() const
{
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Col = 0; Col < 4; ++Col)
		{
			// Infinities count as well as NaN.
			if (!std::isfinite(M[Row][Col]))
			{
				return true;
			}
		}
	}
	return false;
}

FRotator FMatrix::Rotator() const
{
	const FVector XAxis = GetScaledAxis(EAxis::X);
	const FVector YAxis = GetScaledAxis(EAxis::Y);
	const FVector ZAxis = GetScaledAxis(EAxis::Z);
	const double RadToDeg = 180.0 / UE_DOUBLE_PI;

	// Pitch and yaw are ratios within the X axis, so its length cancels: (1, 0, 1) and (2, 0, 2)
	// both give pitch 45. Roll stays 0 here because the next step needs the roll-free frame.
	FRotator Result(
		FMath::Atan2(XAxis.Z, std::sqrt(XAxis.X * XAxis.X + XAxis.Y * XAxis.Y)) * RadToDeg,
		FMath::Atan2(XAxis.Y, XAxis.X) * RadToDeg,
		0.0);
	// Roll is the angle of this matrix's Z (or Y) axis against the roll-free frame's Y axis.
	const FVector SYAxis = FRotationMatrix(Result).GetScaledAxis(EAxis::Y);
	// A scale shared by Y and Z cancels out, but unequal Y and Z scales skew the roll; remove
	// scaling first if they may differ.
	Result.Roll = FMath::Atan2(ZAxis | SYAxis, YAxis | SYAxis) * RadToDeg;
	return Result;
}

FQuat FMatrix::ToQuat() const
{
	return FQuat(*this);
}

std::string FMatrix::ToString() const
{
	std::string Result;
	for (int32 Row = 0; Row < 4; ++Row)
	{
		// %g keeps six significant digits, so the text is for reading and does not restore exact
		// values.
		Result += BFMathFormat("[%g %g %g %g] ", M[Row][0], M[Row][1], M[Row][2], M[Row][3]);
	}
	return Result;
}
