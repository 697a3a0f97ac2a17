// FPlane: a plane as normal (X, Y, Z) and W, holding the points P with N.P = W. With a unit
// normal, W is the signed distance of the plane from the origin and N * W its point nearest
// the origin; the ray and plane helpers accept a non-unit normal (the plane N.P = W.|N|^2).
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/MathFormat.h"
#include "Platform/Core/Math/MathFwd.h"
#include "Platform/Core/Math/MathHash.h"
#include "Platform/Core/Math/MathUtility.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector4.h"

#include <string>

struct FPlane : public FVector
{
	double W = 0;

	constexpr FPlane() = default;
	constexpr FPlane(double InX, double InY, double InZ, double InW) : FVector(InX, InY, InZ), W(InW) {}
	explicit constexpr FPlane(const FVector4& V) : FVector(V.X, V.Y, V.Z), W(V.W) {}
	constexpr FPlane(const FVector& InNormal, double InW) : FVector(InNormal), W(InW) {}
	// The plane through Base with normal InNormal.
	constexpr FPlane(const FVector& InBase, const FVector& InNormal) : FVector(InNormal), W(InBase | InNormal) {}
	// The plane through three points, normal along (B - A) x (C - A) made unit (zero when the
	// points are collinear).
	FPlane(const FVector& A, const FVector& B, const FVector& C) : FVector(((B - A) ^ (C - A)).GetSafeNormal())
	{
		W = A | GetNormal();
	}

	// Signed distance of P from the plane, N.P - W (in units of |N|).
	constexpr double PlaneDot(const FVector& P) const { return X * P.X + Y * P.Y + Z * P.Z - W; }
	constexpr FVector GetNormal() const { return FVector(X, Y, Z); }
	constexpr FVector GetOrigin() const { return GetNormal() * W; }
	constexpr bool IsValid() const { return !GetNormal().IsNearlyZero(); }
	constexpr FPlane Flip() const { return FPlane(-X, -Y, -Z, -W); }

	// The plane carried through the matrix: the normal by its transposed adjoint, renormalised
	// and negated when the determinant is negative; the point N * W by the matrix (Matrix.h).
	FPlane TransformBy(const FMatrix& M) const;
	FPlane TransformByUsingAdjointT(const FMatrix& M, double DetM, const FMatrix& TA) const;

	constexpr bool operator==(const FPlane& V) const { return X == V.X && Y == V.Y && Z == V.Z && W == V.W; }
	constexpr bool operator!=(const FPlane& V) const { return !(*this == V); }
	// Each of the four components differs by less than the tolerance.
	constexpr bool Equals(const FPlane& V, double Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X - V.X) < Tolerance && FMath::Abs(Y - V.Y) < Tolerance && FMath::Abs(Z - V.Z) < Tolerance && FMath::Abs(W - V.W) < Tolerance;
	}
	// Four-component dot product.
	constexpr double operator|(const FPlane& V) const { return X * V.X + Y * V.Y + Z * V.Z + W * V.W; }
	constexpr FPlane operator+(const FPlane& V) const { return FPlane(X + V.X, Y + V.Y, Z + V.Z, W + V.W); }
	constexpr FPlane operator-(const FPlane& V) const { return FPlane(X - V.X, Y - V.Y, Z - V.Z, W - V.W); }
	constexpr FPlane operator*(double Scale) const { return FPlane(X * Scale, Y * Scale, Z * Scale, W * Scale); }
	constexpr FPlane operator/(double Scale) const { const double R = 1.0 / Scale; return FPlane(X * R, Y * R, Z * R, W * R); }

	std::string ToString() const { return BFMathFormat("X=%3.3f Y=%3.3f Z=%3.3f W=%3.3f", X, Y, Z, W); }
};

inline constexpr uint32 GetTypeHash(const FPlane& Plane)
{
	return FMathHash::Combine(GetTypeHash(Plane.GetNormal()), FMathHash::OfReal(Plane.W));
}
