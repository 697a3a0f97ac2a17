// TVector2: a 2D vector; FVector2D holds doubles (plan points, screen positions), FVector2f
// floats. Plan coordinates are world X and Y.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/IntPoint.h"
#include "Platform/Core/Math/MathFormat.h"
#include "Platform/Core/Math/MathFwd.h"
#include "Platform/Core/Math/MathHash.h"
#include "Platform/Core/Math/MathUtility.h"

#include <cmath>
#include <string>
#include <type_traits>

// Two components with value semantics, zero by default. As in the 3D type, * between two vectors
// works per component and | is the dot product, but ^ returns a scalar here. Both | and ^ bind
// more loosely than comparisons, so write (A ^ B) > 0 with its parentheses.
template<typename T>
struct TVector2
{
	static_assert(std::is_floating_point_v<T>, "TVector2 holds floating-point components");

	T X = 0;
	T Y = 0;

	// Only declared here, since the type is incomplete inside its own body; the values follow the
	// class.
	static const TVector2 ZeroVector;
	static const TVector2 UnitVector;
	static const TVector2 Unit45Deg;

	constexpr TVector2() = default;
	constexpr TVector2(T InX, T InY) : X(InX), Y(InY) {}
	explicit constexpr TVector2(T InF) : X(InF), Y(InF) {}
	// Explicit because the conversion can round: a float holds whole numbers exactly only up to
	// 2^24 = 16777216.
	explicit constexpr TVector2(FIntPoint InPos) : X(static_cast<T>(InPos.X)), Y(static_cast<T>(InPos.Y)) {}
	// Conversion between precisions must be spelled out; the constraint keeps this template away
	// from same-type copies.
	template<typename U> requires(!std::is_same_v<T, U>)
	explicit constexpr TVector2(const TVector2<U>& V) : X(static_cast<T>(V.X)), Y(static_cast<T>(V.Y)) {}
	// X and Y of a 3D vector (defined in Vector.h).
	explicit TVector2(const TVector<T>& V);

	// Index 0 is X and any other value is Y, without a range check.
	constexpr T& operator[](int32 Index) { return Index == 0 ? X : Y; }
	constexpr T operator[](int32 Index) const { return Index == 0 ? X : Y; }
	constexpr T& Component(int32 Index) { return (*this)[Index]; }
	constexpr T Component(int32 Index) const { return (*this)[Index]; }

	constexpr TVector2 operator+(const TVector2& V) const { return TVector2(X + V.X, Y + V.Y); }
	constexpr TVector2 operator-(const TVector2& V) const { return TVector2(X - V.X, Y - V.Y); }
	constexpr TVector2 operator*(const TVector2& V) const { return TVector2(X * V.X, Y * V.Y); }
	constexpr TVector2 operator/(const TVector2& V) const { return TVector2(X / V.X, Y / V.Y); }
	template<typename U> requires std::is_arithmetic_v<U>
	constexpr TVector2 operator+(U A) const { return TVector2(X + static_cast<T>(A), Y + static_cast<T>(A)); }
	template<typename U> requires std::is_arithmetic_v<U>
	constexpr TVector2 operator-(U A) const { return TVector2(X - static_cast<T>(A), Y - static_cast<T>(A)); }
	template<typename U> requires std::is_arithmetic_v<U>
	constexpr TVector2 operator*(U Scale) const { return TVector2(X * static_cast<T>(Scale), Y * static_cast<T>(Scale)); }
	template<typename U> requires std::is_arithmetic_v<U>
	constexpr TVector2 operator/(U Scale) const
	{
		// The reciprocal is computed once and used twice. A zero Scale is not caught and gives
		// infinite or NaN components at run time.
		const T RScale = T(1) / static_cast<T>(Scale);
		return TVector2(X * RScale, Y * RScale);
	}
	constexpr TVector2 operator-() const { return TVector2(-X, -Y); }
	// Dot product.
	constexpr T operator|(const TVector2& V) const { return X * V.X + Y * V.Y; }
	// Cross product: the Z of the 3D cross product, A.X * B.Y - A.Y * B.X.
	constexpr T operator^(const TVector2& V) const { return X * V.Y - Y * V.X; }

	constexpr TVector2& operator+=(const TVector2& V) { X += V.X; Y += V.Y; return *this; }
	constexpr TVector2& operator-=(const TVector2& V) { X -= V.X; Y -= V.Y; return *this; }
	constexpr TVector2& operator*=(const TVector2& V) { X *= V.X; Y *= V.Y; return *this; }
	constexpr TVector2& operator/=(const TVector2& V) { X /= V.X; Y /= V.Y; return *this; }
	template<typename U> requires std::is_arithmetic_v<U>
	constexpr TVector2& operator*=(U Scale) { X *= static_cast<T>(Scale); Y *= static_cast<T>(Scale); return *this; }
	template<typename U> requires std::is_arithmetic_v<U>
	constexpr TVector2& operator/=(U Scale)
	{
		const T RScale = T(1) / static_cast<T>(Scale);
		X *= RScale;
		Y *= RScale;
		return *this;
	}

	constexpr bool operator==(const TVector2& V) const { return X == V.X && Y == V.Y; }
	constexpr bool operator!=(const TVector2& V) const { return X != V.X || Y != V.Y; }
	// Both components compare; these are not a strict weak order and must not drive a sort.
	constexpr bool operator<(const TVector2& V) const { return X < V.X && Y < V.Y; }
	// For (1,5) and (2,3) all four of these operators are false, so a failed < does not imply >=.
	// They suit tests such as a point lying inside a rectangle.
	constexpr bool operator>(const TVector2& V) const { return X > V.X && Y > V.Y; }
	constexpr bool operator<=(const TVector2& V) const { return X <= V.X && Y <= V.Y; }
	constexpr bool operator>=(const TVector2& V) const { return X >= V.X && Y >= V.Y; }

	// The bound is inclusive and applies per axis, so points up to Tolerance * sqrt(2) apart can
	// count as equal.
	constexpr bool Equals(const TVector2& V, T Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance;
	}

	static constexpr T DotProduct(const TVector2& A, const TVector2& B) { return A | B; }
	// Positive when B lies counter-clockwise from A: (1,0) and (0,1) give 1, the reverse order
	// gives -1. It is 0 for parallel vectors and whenever one of them is zero.
	static constexpr T CrossProduct(const TVector2& A, const TVector2& B) { return A ^ B; }
	static constexpr T DistSquared(const TVector2& A, const TVector2& B) { return FMath::Square(B.X - A.X) + FMath::Square(B.Y - A.Y); }
	static T Distance(const TVector2& A, const TVector2& B) { return std::sqrt(DistSquared(A, B)); }
	static constexpr TVector2 Max(const TVector2& A, const TVector2& B) { return TVector2(FMath::Max(A.X, B.X), FMath::Max(A.Y, B.Y)); }
	static constexpr TVector2 Min(const TVector2& A, const TVector2& B) { return TVector2(FMath::Min(A.X, B.X), FMath::Min(A.Y, B.Y)); }
	static constexpr TVector2 Clamp(const TVector2& V, const TVector2& MinValue, const TVector2& MaxValue)
	{
		// Each axis has its own limits; MinValue must not exceed MaxValue on either axis.
		return TVector2(FMath::Clamp(V.X, MinValue.X, MaxValue.X), FMath::Clamp(V.Y, MinValue.Y, MaxValue.Y));
	}

	constexpr void Set(T InX, T InY) { X = InX; Y = InY; }
	constexpr T GetMax() const { return FMath::Max(X, Y); }
	constexpr T GetAbsMax() const { return FMath::Max(FMath::Abs(X), FMath::Abs(Y)); }
	constexpr T GetMin() const { return FMath::Min(X, Y); }
	constexpr TVector2 GetAbs() const { return TVector2(FMath::Abs(X), FMath::Abs(Y)); }
	// Zero counts as positive, so the result holds only 1 and -1 and can be used as a factor
	// without wiping out a component.
	constexpr TVector2 GetSignVector() const { return TVector2(X >= T(0) ? T(1) : T(-1), Y >= T(0) ? T(1) : T(-1)); }
	T Size() const { return std::sqrt(X * X + Y * Y); }
	T Length() const { return Size(); }
	constexpr T SizeSquared() const { return X * X + Y * Y; }
	constexpr T SquaredLength() const { return SizeSquared(); }
	constexpr bool IsNearlyZero(T Tolerance = UE_KINDA_SMALL_NUMBER) const { return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance; }
	constexpr bool IsZero() const { return X == T(0) && Y == T(0); }
	// Infinite components make this true as well.
	bool ContainsNaN() const { return !std::isfinite(X) || !std::isfinite(Y); }

	// The unit vector when the squared length is above the tolerance, else zero. (Unlike the
	// 3D rule there is no exact-length-1 shortcut.)
	TVector2 GetSafeNormal(T Tolerance = UE_SMALL_NUMBER) const
	{
		const T SquareSum = X * X + Y * Y;
		// The tolerance is compared with the squared length: at the default 1e-8 a vector has to
		// be longer than 1e-4 to get a direction. A NaN sum fails the comparison and gives zero.
		if (SquareSum > Tolerance)
		{
			const T Scale = FMath::InvSqrt(SquareSum);
			return TVector2(X * Scale, Y * Scale);
		}
		return TVector2(T(0), T(0));
	}
	// Normalises in place with the same rule; a short vector becomes zero.
	void Normalize(T Tolerance = UE_SMALL_NUMBER) { *this = GetSafeNormal(Tolerance); }
	void ToDirectionAndLength(TVector2& OutDir, T& OutLength) const
	{
		OutLength = Size();
		// Tests the plain length, so much shorter vectors get a direction here than in
		// GetSafeNormal: length 1e-6 passes this test, but its square 1e-12 fails the other. The
		// length is reported even when the direction is zero.
		if (OutLength > T(UE_SMALL_NUMBER))
		{
			const T OneOverLength = T(1) / OutLength;
			OutDir = TVector2(X * OneOverLength, Y * OneOverLength);
		}
		else
		{
			OutDir = ZeroVector;
		}
	}

	// Turned counter-clockwise (from +X towards +Y) by AngleDeg degrees. The sine and cosine are
	// those of the component type, so a double turn by 90 leaves cos = 6.123233995736766e-17.
	TVector2 GetRotated(T AngleDeg) const
	{
		T S;
		T C;
		FMath::SinCos(&S, &C, FMath::DegreesToRadians(AngleDeg));
		// Both results are computed from the old X and Y. (1,0) turned by 90 degrees gives C * 1,
		// about 0, and S * 1 = 1, hence (0,1) up to rounding.
		return TVector2(C * X - S * Y, S * X + C * Y);
	}

	FIntPoint IntPoint() const { return FIntPoint(FMath::RoundToInt32(X), FMath::RoundToInt32(Y)); }
	TVector2 RoundToVector() const { return TVector2(FMath::RoundToFloat(X), FMath::RoundToFloat(Y)); }
	TVector2 ClampAxes(T MinAxisVal, T MaxAxisVal) const
	{
		// The same two limits serve both axes, so the vector is bounded by a square and its
		// direction can change: (5,1) limited to -2..2 becomes (2,1).
		return TVector2(FMath::Clamp(X, MinAxisVal, MaxAxisVal), FMath::Clamp(Y, MinAxisVal, MaxAxisVal));
	}

	// Rounded to three decimals, so the text is not suited to comparing or restoring values.
	std::string ToString() const { return BFMathFormat("X=%3.3f Y=%3.3f", static_cast<double>(X), static_cast<double>(Y)); }
};

template<typename T> inline constexpr TVector2<T> TVector2<T>::ZeroVector(T(0), T(0));
// Both components are 1, so its length is sqrt(2) and not 1; Unit45Deg is the diagonal of length
// 1.
template<typename T> inline constexpr TVector2<T> TVector2<T>::UnitVector(T(1), T(1));
template<typename T> inline constexpr TVector2<T> TVector2<T>::Unit45Deg(T(0.70710678118654752440), T(0.70710678118654752440));

// Lets the scalar stand on the left; it forwards to the member operator, so the conversion to T is
// the same.
template<typename T, typename U> requires std::is_arithmetic_v<U>
constexpr TVector2<T> operator*(U Scale, const TVector2<T>& V)
{
	return V * Scale;
}

template<typename T>
constexpr uint32 GetTypeHash(const TVector2<T>& V)
{
	// Built from the same two components that operator== compares exactly, so points that differ
	// by a rounding error are separate keys.
	return FMathHash::Combine(FMathHash::OfReal(V.X), FMathHash::OfReal(V.Y));
}
