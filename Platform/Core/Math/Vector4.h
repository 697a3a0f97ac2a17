// TVector4: a 4D vector (homogeneous points for matrix products); FVector4 holds doubles,
// FVector4f floats. W defaults to 1.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/MathFormat.h"
#include "Platform/Core/Math/MathHash.h"
#include "Platform/Core/Math/MathUtility.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"

#include <cmath>
#include <string>
#include <type_traits>

// Arithmetic and comparison treat W as a fourth plain component, while the cross product,
// GetSafeNormal and the functions with a 3 in their names use XYZ alone. W therefore drifts under
// plain arithmetic: two vectors with W 1 add to W 2 and subtract to W 0, and nothing divides by W
// on its own. Two templates after the struct complete it: a scalar on the left forwards to the
// member product, and TVector gains its conversion from four components.
template<typename T>
struct TVector4
{
	static_assert(std::is_floating_point_v<T>, "TVector4 holds floating-point components");

	T X = 0;
	T Y = 0;
	T Z = 0;
	T W = 1;

	constexpr TVector4() = default;
	constexpr TVector4(T InX, T InY, T InZ, T InW = T(1)) : X(InX), Y(InY), Z(InZ), W(InW) {}
	// Explicit, so that a 3D vector does not turn into a point with W 1 unnoticed.
	explicit constexpr TVector4(const TVector<T>& V, T InW = T(1)) : X(V.X), Y(V.Y), Z(V.Z), W(InW) {}
	constexpr TVector4(const TVector2<T>& XY, const TVector2<T>& ZW) : X(XY.X), Y(XY.Y), Z(ZW.X), W(ZW.Y) {}
	template<typename U> requires(!std::is_same_v<T, U>)
	explicit constexpr TVector4(const TVector4<U>& V) : X(static_cast<T>(V.X)), Y(static_cast<T>(V.Y)), Z(static_cast<T>(V.Z)), W(static_cast<T>(V.W)) {}

	// Index 3 and every other value outside 0 to 2 select W.
	constexpr T& operator[](int32 Index) { return Index == 0 ? X : (Index == 1 ? Y : (Index == 2 ? Z : W)); }
	constexpr T operator[](int32 Index) const { return Index == 0 ? X : (Index == 1 ? Y : (Index == 2 ? Z : W)); }

	constexpr TVector4 operator+(const TVector4& V) const { return TVector4(X + V.X, Y + V.Y, Z + V.Z, W + V.W); }
	constexpr TVector4 operator-(const TVector4& V) const { return TVector4(X - V.X, Y - V.Y, Z - V.Z, W - V.W); }
	constexpr TVector4 operator*(const TVector4& V) const { return TVector4(X * V.X, Y * V.Y, Z * V.Z, W * V.W); }
	constexpr TVector4 operator/(const TVector4& V) const { return TVector4(X / V.X, Y / V.Y, Z / V.Z, W / V.W); }
	template<typename U> requires std::is_arithmetic_v<U>
	constexpr TVector4 operator*(U Scale) const { const T S = static_cast<T>(Scale); return TVector4(X * S, Y * S, Z * S, W * S); }
	template<typename U> requires std::is_arithmetic_v<U>
	constexpr TVector4 operator/(U Scale) const
	{
		// Scale becomes T before the division, so an integer 2 gives 0.5 and not 0. Multiplying by
		// the rounded reciprocal can differ in the last bit from dividing each component.
		const T RScale = T(1) / static_cast<T>(Scale);
		return TVector4(X * RScale, Y * RScale, Z * RScale, W * RScale);
	}
	constexpr TVector4 operator-() const { return TVector4(-X, -Y, -Z, -W); }
	// Cross product of the XYZ parts; W of the result is 0.
	constexpr TVector4 operator^(const TVector4& V) const
	{
		// For (1,0,0) ^ (0,1,0) only X * V.Y is nonzero, giving (0,0,1). The explicit zero is
		// needed because the constructor would otherwise put 1 in W.
		return TVector4(Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X, T(0));
	}
	constexpr TVector4& operator+=(const TVector4& V) { X += V.X; Y += V.Y; Z += V.Z; W += V.W; return *this; }
	constexpr TVector4& operator-=(const TVector4& V) { X -= V.X; Y -= V.Y; Z -= V.Z; W -= V.W; return *this; }
	template<typename U> requires std::is_arithmetic_v<U>
	constexpr TVector4& operator*=(U Scale) { const T S = static_cast<T>(Scale); X *= S; Y *= S; Z *= S; W *= S; return *this; }

	constexpr bool operator==(const TVector4& V) const { return X == V.X && Y == V.Y && Z == V.Z && W == V.W; }
	constexpr bool operator!=(const TVector4& V) const { return !(*this == V); }
	// The tolerance applies to each component by itself and is inclusive, so the distance between
	// two equal vectors may exceed it.
	constexpr bool Equals(const TVector4& V, T Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance && FMath::Abs(W - V.W) <= Tolerance;
	}

	static constexpr T Dot3(const TVector4& A, const TVector4& B) { return A.X * B.X + A.Y * B.Y + A.Z * B.Z; }
	static constexpr T Dot4(const TVector4& A, const TVector4& B) { return A.X * B.X + A.Y * B.Y + A.Z * B.Z + A.W * B.W; }

	T Size3() const { return std::sqrt(X * X + Y * Y + Z * Z); }
	constexpr T SizeSquared3() const { return X * X + Y * Y + Z * Z; }
	// Counts W: a default-constructed vector has Size 1 but Size3 0.
	T Size() const { return std::sqrt(X * X + Y * Y + Z * Z + W * W); }
	constexpr T SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }
	constexpr bool IsNearlyZero3(T Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance;
	}
	// Also true for infinities, as it tests for finite values.
	bool ContainsNaN() const { return !std::isfinite(X) || !std::isfinite(Y) || !std::isfinite(Z) || !std::isfinite(W); }
	// The XYZ part made unit length (zero when its squared length is below the tolerance); W 0.
	TVector4 GetSafeNormal(T Tolerance = UE_SMALL_NUMBER) const
	{
		const T SquareSum = X * X + Y * Y + Z * Z;
		// The tolerance is compared with the squared length: with 0.01, a length of 0.05 (squared
		// 0.0025) gives zero, while 0.2 (squared 0.04) is scaled by 5. A NaN sum fails the
		// comparison too and gives zero.
		if (SquareSum > Tolerance)
		{
			const T Scale = FMath::InvSqrt(SquareSum);
			return TVector4(X * Scale, Y * Scale, Z * Scale, T(0));
		}
		return TVector4(T(0), T(0), T(0), T(0));
	}

	std::string ToString() const
	{
		return BFMathFormat("X=%3.3f Y=%3.3f Z=%3.3f W=%3.3f", static_cast<double>(X), static_cast<double>(Y), static_cast<double>(Z), static_cast<double>(W));
	}
};

template<typename T, typename U> requires std::is_arithmetic_v<U>
constexpr TVector4<T> operator*(U Scale, const TVector4<T>& V)
{
	return V * Scale;
}

// Defined here because it needs the complete TVector4. W is dropped without a division: (2,4,6,2)
// becomes (2,4,6), not (1,2,3).
template<typename T>
TVector<T>::TVector(const TVector4<T>& V) : X(V.X), Y(V.Y), Z(V.Z)
{
}

// W takes part as it does in operator==, so (1,2,3,0) and (1,2,3,1) are hashed from different
// inputs.
template<typename T>
constexpr uint32 GetTypeHash(const TVector4<T>& V)
{
	return FMathHash::Combine(FMathHash::Combine(FMathHash::OfReal(V.X), FMathHash::OfReal(V.Y)), FMathHash::Combine(FMathHash::OfReal(V.Z), FMathHash::OfReal(V.W)));
}
