#include "Platform/Core/Math/Quat.h"

#include "Platform/Core/Math/Matrix.h"
#include "Platform/Core/Math/Rotator.h"

#include <cmath>

FQuat::FQuat(const FRotator& R)
{
	// The product yaw * pitch * roll of the three axis rotations. Pitch and roll are rotations
	// about +Y and +X by the negated angle (pitch lifts +X towards +Z, roll turns +Y towards
	// -Z). Whole turns are removed first so large angles keep their precision.
	const double HalfPitch = FMath::DegreesToRadians(std::fmod(R.Pitch, 360.0)) * 0.5;
	const double HalfYaw = FMath::DegreesToRadians(std::fmod(R.Yaw, 360.0)) * 0.5;
	const double HalfRoll = FMath::DegreesToRadians(std::fmod(R.Roll, 360.0)) * 0.5;
	const double SP = std::sin(HalfPitch);
	const double CP = std::cos(HalfPitch);
	const double SY = std::sin(HalfYaw);
	const double CY = std::cos(HalfYaw);
	const double SR = std::sin(HalfRoll);
	const double CR = std::cos(HalfRoll);

	X = CR * SP * SY - SR * CP * CY;
	Y = -CR * SP * CY - SR * CP * SY;
	Z = CR * CP * SY - SR * SP * CY;
	W = CR * CP * CY + SR * SP * SY;
}

FQuat::FQuat(const FMatrix& InMatrix)
{
	if (InMatrix.GetScaledAxis(EAxis::X).IsNearlyZero() || InMatrix.GetScaledAxis(EAxis::Y).IsNearlyZero() || InMatrix.GetScaledAxis(EAxis::Z).IsNearlyZero())
	{
		*this = Identity;
		return;
	}
	const FMatrix M = InMatrix.GetMatrixWithoutScale();

	// Shoemake's method: take the square root of the largest of the four combinations of the
	// diagonal, so the division below is by the largest component.
	const double Trace = M.M[0][0] + M.M[1][1] + M.M[2][2];
	if (Trace > 0.0)
	{
		const double InvS = FMath::InvSqrt(Trace + 1.0);
		const double S = 0.5 * InvS;
		W = 0.5 * (1.0 / InvS);
		X = (M.M[1][2] - M.M[2][1]) * S;
		Y = (M.M[2][0] - M.M[0][2]) * S;
		Z = (M.M[0][1] - M.M[1][0]) * S;
		return;
	}

	int32 I = 0;
	if (M.M[1][1] > M.M[0][0])
	{
		I = 1;
	}
	if (M.M[2][2] > M.M[I][I])
	{
		I = 2;
	}
	const int32 J = (I + 1) % 3;
	const int32 K = (J + 1) % 3;
	const double InvS = FMath::InvSqrt(M.M[I][I] - M.M[J][J] - M.M[K][K] + 1.0);
	const double S = 0.5 * InvS;
	double Components[3];
	Components[I] = 0.5 * (1.0 / InvS);
	Components[J] = (M.M[I][J] + M.M[J][I]) * S;
	Components[K] = (M.M[I][K] + M.M[K][I]) * S;
	X = Components[0];
	Y = Components[1];
	Z = Components[2];
	W = (M.M[J][K] - M.M[K][J]) * S;
}

FRotator FQuat::Rotator() const
{
	// The forward axis is (1 - 2(y^2 + z^2), 2(xy + wz), 2(xz - wy)); its Z is sin(pitch).
	const double SingularityTest = Z * X - W * Y;
	const double YawY = 2.0 * (W * Z + X * Y);
	const double YawX = 1.0 - 2.0 * (Y * Y + Z * Z);

	// Near straight up or down, yaw and roll turn about the same axis: roll is derived from
	// the remaining angle about X.
	constexpr double SingularityThreshold = 0.4999995;
	const double RadToDeg = 180.0 / UE_DOUBLE_PI;
	FRotator Result;
	if (SingularityTest < -SingularityThreshold)
	{
		Result.Pitch = -90.0;
		Result.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
		Result.Roll = FRotator::NormalizeAxis(-Result.Yaw - 2.0 * FMath::Atan2(X, W) * RadToDeg);
	}
	else if (SingularityTest > SingularityThreshold)
	{
		Result.Pitch = 90.0;
		Result.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
		Result.Roll = FRotator::NormalizeAxis(Result.Yaw - 2.0 * FMath::Atan2(X, W) * RadToDeg);
	}
	else
	{
		Result.Pitch = FMath::Asin(2.0 * SingularityTest) * RadToDeg;
		Result.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
		Result.Roll = FMath::Atan2(-2.0 * (W * X + Y * Z), 1.0 - 2.0 * (X * X + Y * Y)) * RadToDeg;
	}
	return Result;
}

FVector FQuat::Euler() const
{
	return Rotator().Euler();
}

FQuat FQuat::MakeFromEuler(const FVector& Euler)
{
	return FQuat(FRotator::MakeFromEuler(Euler));
}

FQuat FQuat::MakeFromRotator(const FRotator& R)
{
	return FQuat(R);
}

namespace
{
	// The half-way construction: (A x B, |A||B| + A.B) normalised is the rotation by the angle
	// between A and B about their common normal.
	FQuat FindBetweenHelper(const FVector& A, const FVector& B, double NormAB)
	{
		const double W = NormAB + (A | B);
		FQuat Result;
		if (W >= 1e-6 * NormAB)
		{
			const FVector Axis = A ^ B;
			Result = FQuat(Axis.X, Axis.Y, Axis.Z, W);
		}
		else
		{
			// Opposite directions: a half turn about any axis perpendicular to A.
			const double AbsX = FMath::Abs(A.X);
			const double AbsY = FMath::Abs(A.Y);
			const double AbsZ = FMath::Abs(A.Z);
			const FVector Basis = (AbsX > AbsY && AbsX > AbsZ) ? FVector::YAxisVector : -FVector::XAxisVector;
			const FVector Axis = A ^ Basis;
			Result = FQuat(Axis.X, Axis.Y, Axis.Z, 0.0);
		}
		Result.Normalize();
		return Result;
	}
}

FQuat FQuat::FindBetweenNormals(const FVector& A, const FVector& B)
{
	return FindBetweenHelper(A, B, 1.0);
}

FQuat FQuat::FindBetweenVectors(const FVector& A, const FVector& B)
{
	return FindBetweenHelper(A, B, std::sqrt(A.SizeSquared() * B.SizeSquared()));
}

FQuat FQuat::SlerpNotNormalized(const FQuat& Quat1, const FQuat& Quat2, double Alpha)
{
	const double RawCosom = Quat1 | Quat2;
	// Opposite hemispheres: go the short way round by flipping the second quaternion.
	const double Cosom = RawCosom >= 0.0 ? RawCosom : -RawCosom;
	double Scale0;
	double Scale1;
	if (Cosom < 0.9999)
	{
		const double Omega = std::acos(Cosom);
		const double InvSin = 1.0 / std::sin(Omega);
		Scale0 = std::sin((1.0 - Alpha) * Omega) * InvSin;
		Scale1 = std::sin(Alpha * Omega) * InvSin;
	}
	else
	{
		Scale0 = 1.0 - Alpha;
		Scale1 = Alpha;
	}
	if (RawCosom < 0.0)
	{
		Scale1 = -Scale1;
	}
	return FQuat(
		Scale0 * Quat1.X + Scale1 * Quat2.X,
		Scale0 * Quat1.Y + Scale1 * Quat2.Y,
		Scale0 * Quat1.Z + Scale1 * Quat2.Z,
		Scale0 * Quat1.W + Scale1 * Quat2.W);
}
