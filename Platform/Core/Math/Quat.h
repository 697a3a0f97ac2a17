// FQuat: a rotation quaternion (X, Y, Z, W doubles; identity (0, 0, 0, 1)). A * B applies B
// first, then A. Rotating a vector uses the quaternion as stored: an unnormalised quaternion
// gives a scaled result, never NaN.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/MathFormat.h"
#include "Platform/Core/Math/MathFwd.h"
#include "Platform/Core/Math/MathHash.h"
#include "Platform/Core/Math/MathUtility.h"
#include "Platform/Core/Math/Vector.h"

#include <cmath>
#include <string>

struct FQuat
{
	double X = 0;
	double Y = 0;
	double Z = 0;
	double W = 1;

	static const FQuat Identity;

	constexpr FQuat() = default;
	constexpr FQuat(double InX, double InY, double InZ, double InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
	// The rotation by AngleRad radians about Axis (a unit vector).
	FQuat(const FVector& Axis, double AngleRad)
	{
		const double HalfAngle = 0.5 * AngleRad;
		const double S = std::sin(HalfAngle);
		X = Axis.X * S;
		Y = Axis.Y * S;
		Z = Axis.Z * S;
		W = std::cos(HalfAngle);
	}
	explicit FQuat(const FRotator& R);
	// The rotation of a matrix's axes, normalised first; a matrix with a (nearly) zero axis
	// gives the identity.
	explicit FQuat(const FMatrix& M);

	constexpr FQuat operator+(const FQuat& Q) const { return FQuat(X + Q.X, Y + Q.Y, Z + Q.Z, W + Q.W); }
	constexpr FQuat operator-(const FQuat& Q) const { return FQuat(X - Q.X, Y - Q.Y, Z - Q.Z, W - Q.W); }
	constexpr FQuat operator-() const { return FQuat(-X, -Y, -Z, -W); }
	// Hamilton product: the rotation Q first, then this one.
	constexpr FQuat operator*(const FQuat& Q) const
	{
		return FQuat(
			W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y,
			W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X,
			W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W,
			W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z);
	}
	constexpr FQuat operator*(double Scale) const { return FQuat(X * Scale, Y * Scale, Z * Scale, W * Scale); }
	constexpr FQuat operator/(double Scale) const { const double R = 1.0 / Scale; return FQuat(X * R, Y * R, Z * R, W * R); }
	FVector operator*(const FVector& V) const { return RotateVector(V); }
	constexpr FQuat& operator+=(const FQuat& Q) { X += Q.X; Y += Q.Y; Z += Q.Z; W += Q.W; return *this; }
	constexpr FQuat& operator-=(const FQuat& Q) { X -= Q.X; Y -= Q.Y; Z -= Q.Z; W -= Q.W; return *this; }
	constexpr FQuat& operator*=(const FQuat& Q) { *this = *this * Q; return *this; }
	constexpr FQuat& operator*=(double Scale) { X *= Scale; Y *= Scale; Z *= Scale; W *= Scale; return *this; }
	// Four-component dot product.
	constexpr double operator|(const FQuat& Q) const { return X * Q.X + Y * Q.Y + Z * Q.Z + W * Q.W; }

	constexpr bool operator==(const FQuat& Q) const { return X == Q.X && Y == Q.Y && Z == Q.Z && W == Q.W; }
	constexpr bool operator!=(const FQuat& Q) const { return !(*this == Q); }
	constexpr bool Identical(const FQuat& Q) const { return *this == Q; }
	// Equal as rotations within the tolerance per component: Q and -Q are the same rotation.
	constexpr bool Equals(const FQuat& Q, double Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return (FMath::Abs(X - Q.X) <= Tolerance && FMath::Abs(Y - Q.Y) <= Tolerance && FMath::Abs(Z - Q.Z) <= Tolerance && FMath::Abs(W - Q.W) <= Tolerance)
			|| (FMath::Abs(X + Q.X) <= Tolerance && FMath::Abs(Y + Q.Y) <= Tolerance && FMath::Abs(Z + Q.Z) <= Tolerance && FMath::Abs(W + Q.W) <= Tolerance);
	}
	constexpr bool IsIdentity(double Tolerance = UE_SMALL_NUMBER) const { return Equals(Identity, Tolerance); }

	constexpr double SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }
	double Size() const { return std::sqrt(SizeSquared()); }
	constexpr bool IsNormalized() const { return FMath::Abs(1.0 - SizeSquared()) < static_cast<double>(UE_THRESH_QUAT_NORMALIZED); }
	bool ContainsNaN() const { return !std::isfinite(X) || !std::isfinite(Y) || !std::isfinite(Z) || !std::isfinite(W); }
	// Scales to unit length; a squared length below the tolerance gives the identity.
	void Normalize(double Tolerance = UE_SMALL_NUMBER)
	{
		const double SquareSum = SizeSquared();
		if (SquareSum >= Tolerance)
		{
			const double Scale = FMath::InvSqrt(SquareSum);
			X *= Scale;
			Y *= Scale;
			Z *= Scale;
			W *= Scale;
		}
		else
		{
			*this = Identity;
		}
	}
	FQuat GetNormalized(double Tolerance = UE_SMALL_NUMBER) const
	{
		FQuat Result(*this);
		Result.Normalize(Tolerance);
		return Result;
	}

	// The conjugate: the inverse rotation of a unit quaternion.
	constexpr FQuat Inverse() const { return FQuat(-X, -Y, -Z, W); }
	// Flips this quaternion when that brings it into the same hemisphere as Other.
	constexpr void EnforceShortestArcWith(const FQuat& Other)
	{
		if ((*this | Other) < 0.0)
		{
			*this = -*this;
		}
	}

	// V' = V + 2w (q x V) + 2 q x (q x V), the rotation q V q* for a unit quaternion.
	FVector RotateVector(const FVector& V) const
	{
		const FVector Q(X, Y, Z);
		const FVector TT = (Q ^ V) * 2.0;
		return V + TT * W + (Q ^ TT);
	}
	FVector UnrotateVector(const FVector& V) const
	{
		const FVector Q(-X, -Y, -Z);
		const FVector TT = (Q ^ V) * 2.0;
		return V + TT * W + (Q ^ TT);
	}

	FVector GetAxisX() const { return RotateVector(FVector(1.0, 0.0, 0.0)); }
	FVector GetAxisY() const { return RotateVector(FVector(0.0, 1.0, 0.0)); }
	FVector GetAxisZ() const { return RotateVector(FVector(0.0, 0.0, 1.0)); }
	FVector GetForwardVector() const { return GetAxisX(); }
	FVector GetRightVector() const { return GetAxisY(); }
	FVector GetUpVector() const { return GetAxisZ(); }
	FVector Vector() const { return GetAxisX(); }

	// The rotation angle in radians, in [0, 2 pi].
	double GetAngle() const { return 2.0 * FMath::Acos(W); }
	// The unit rotation axis; (1, 0, 0) when the rotation is (nearly) none.
	FVector GetRotationAxis() const
	{
		const double S = std::sqrt(FMath::Max(1.0 - W * W, 0.0));
		if (S >= 0.0001)
		{
			return FVector(X / S, Y / S, Z / S);
		}
		return FVector(1.0, 0.0, 0.0);
	}
	void ToAxisAndAngle(FVector& Axis, double& Angle) const
	{
		Angle = GetAngle();
		Axis = GetRotationAxis();
	}
	// The angle in radians between two unit rotations.
	double AngularDistance(const FQuat& Q) const
	{
		const double InnerProd = *this | Q;
		return FMath::Acos(2.0 * InnerProd * InnerProd - 1.0);
	}

	FRotator Rotator() const;
	// (Roll, Pitch, Yaw) in degrees.
	FVector Euler() const;
	static FQuat MakeFromEuler(const FVector& Euler);
	static FQuat MakeFromRotator(const FRotator& R);

	// The shortest-arc rotation that turns unit vector A onto unit vector B. Opposite vectors
	// give a half turn about an axis perpendicular to A.
	static FQuat FindBetweenNormals(const FVector& A, const FVector& B);
	// The same for vectors of any length.
	static FQuat FindBetweenVectors(const FVector& A, const FVector& B);
	static FQuat FindBetween(const FVector& A, const FVector& B) { return FindBetweenVectors(A, B); }

	// Spherical interpolation along the shorter arc; the result is normalised.
	static FQuat Slerp(const FQuat& Quat1, const FQuat& Quat2, double Alpha) { return SlerpNotNormalized(Quat1, Quat2, Alpha).GetNormalized(); }
	static FQuat SlerpNotNormalized(const FQuat& Quat1, const FQuat& Quat2, double Alpha);

	std::string ToString() const { return BFMathFormat("X=%.9f Y=%.9f Z=%.9f W=%.9f", X, Y, Z, W); }
};

inline constexpr FQuat FQuat::Identity(0.0, 0.0, 0.0, 1.0);

inline constexpr FQuat operator*(double Scale, const FQuat& Q)
{
	return Q * Scale;
}

inline constexpr uint32 GetTypeHash(const FQuat& Q)
{
	return FMathHash::Combine(FMathHash::Combine(FMathHash::OfReal(Q.X), FMathHash::OfReal(Q.Y)), FMathHash::Combine(FMathHash::OfReal(Q.Z), FMathHash::OfReal(Q.W)));
}
