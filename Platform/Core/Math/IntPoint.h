// FIntPoint: a point or size of two int32 (screen pixels, texture texels, grid cells).
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/MathFormat.h"
#include "Platform/Core/Math/MathHash.h"

#include <cmath>
#include <string>

// Pairs two int32 values with component-wise arithmetic, comparison and hashing. The operators
// compute in int32, so callers must keep results in range and divisors non-zero; only the squared
// length is widened to int64.
struct FIntPoint
{
	int32 X = 0;
	int32 Y = 0;

	static const FIntPoint ZeroValue;
	static const FIntPoint NoneValue;

	constexpr FIntPoint() = default;
	constexpr FIntPoint(int32 InX, int32 InY) : X(InX), Y(InY) {}
	explicit constexpr FIntPoint(int32 InXY) : X(InXY), Y(InXY) {}

	// Any index other than 0 selects Y, without a range check.
	constexpr int32& operator[](int32 Index) { return Index == 0 ? X : Y; }
	constexpr int32 operator[](int32 Index) const { return Index == 0 ? X : Y; }

	constexpr bool operator==(const FIntPoint& Other) const { return X == Other.X && Y == Other.Y; }
	constexpr bool operator!=(const FIntPoint& Other) const { return !(*this == Other); }

	constexpr FIntPoint operator+(const FIntPoint& Other) const { return FIntPoint(X + Other.X, Y + Other.Y); }
	constexpr FIntPoint operator-(const FIntPoint& Other) const { return FIntPoint(X - Other.X, Y - Other.Y); }
	constexpr FIntPoint operator*(const FIntPoint& Other) const { return FIntPoint(X * Other.X, Y * Other.Y); }
	// Integer division truncates toward zero, so -7 / 2 gives -3.
	constexpr FIntPoint operator/(const FIntPoint& Other) const { return FIntPoint(X / Other.X, Y / Other.Y); }
	constexpr FIntPoint operator*(int32 Scale) const { return FIntPoint(X * Scale, Y * Scale); }
	constexpr FIntPoint operator/(int32 Divisor) const { return FIntPoint(X / Divisor, Y / Divisor); }
	constexpr FIntPoint operator-() const { return FIntPoint(-X, -Y); }
	constexpr FIntPoint& operator+=(const FIntPoint& Other) { X += Other.X; Y += Other.Y; return *this; }
	constexpr FIntPoint& operator-=(const FIntPoint& Other) { X -= Other.X; Y -= Other.Y; return *this; }
	constexpr FIntPoint& operator*=(int32 Scale) { X *= Scale; Y *= Scale; return *this; }
	constexpr FIntPoint& operator/=(int32 Divisor) { X /= Divisor; Y /= Divisor; return *this; }

	// Each axis is chosen separately, so the result may equal neither input: (1,5) and (3,2) give
	// (1,2).
	constexpr FIntPoint ComponentMin(const FIntPoint& Other) const { return FIntPoint(X < Other.X ? X : Other.X, Y < Other.Y ? Y : Other.Y); }
	constexpr FIntPoint ComponentMax(const FIntPoint& Other) const { return FIntPoint(X > Other.X ? X : Other.X, Y > Other.Y ? Y : Other.Y); }
	constexpr int32 GetMax() const { return X > Y ? X : Y; }
	constexpr int32 GetMin() const { return X < Y ? X : Y; }
	// Widening comes before the multiplication, since 50000 * 50000 already exceeds int32.
	constexpr int64 SizeSquared() const { return static_cast<int64>(X) * X + static_cast<int64>(Y) * Y; }
	// The length truncated toward zero.
	int32 Size() const { return static_cast<int32>(std::sqrt(static_cast<double>(SizeSquared()))); }

	static constexpr FIntPoint DivideAndRoundUp(FIntPoint Dividend, int32 Divisor)
	{
		// Adding Divisor - 1 lifts any remainder into the next whole step: with divisor 4, 7
		// becomes 10 / 4 = 2 and 8 becomes 11 / 4 = 2. This rounds up for non-negative dividends
		// and a positive divisor, provided the sum fits in int32.
		return FIntPoint((Dividend.X + Divisor - 1) / Divisor, (Dividend.Y + Divisor - 1) / Divisor);
	}

	std::string ToString() const { return BFMathFormat("X=%d Y=%d", X, Y); }
};

// The constants are defined after the struct because its type is still incomplete inside its own
// body.
inline constexpr FIntPoint FIntPoint::ZeroValue(0, 0);
inline constexpr FIntPoint FIntPoint::NoneValue(INDEX_NONE, INDEX_NONE);

inline constexpr uint32 GetTypeHash(const FIntPoint& Point)
{
	// Hashes exactly the two fields operator== compares, so equal points get equal hashes.
	return FMathHash::Combine(FMathHash::OfInt(Point.X), FMathHash::OfInt(Point.Y));
}
