// FIntRect: an integer rectangle from Min (inclusive) to Max (exclusive), such as a view
// rectangle in pixels.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/IntPoint.h"
#include "Platform/Core/Math/MathFormat.h"

#include <string>

// Stores two corners and derives everything else from them, so shifting, scaling, merging and
// inflating only rewrite Min and Max. The constructors and most operations do not order the
// corners: with Max below Min, Width or Height is negative and Contains finds no point. Clip is
// the operation that restores Max to at least Min.
struct FIntRect
{
	FIntPoint Min;
	FIntPoint Max;

	constexpr FIntRect() = default;
	constexpr FIntRect(int32 X0, int32 Y0, int32 X1, int32 Y1) : Min(X0, Y0), Max(X1, Y1) {}
	constexpr FIntRect(FIntPoint InMin, FIntPoint InMax) : Min(InMin), Max(InMax) {}

	constexpr bool operator==(const FIntRect& Other) const { return Min == Other.Min && Max == Other.Max; }
	constexpr bool operator!=(const FIntRect& Other) const { return !(*this == Other); }
	constexpr FIntRect operator+(const FIntPoint& Offset) const { return FIntRect(Min + Offset, Max + Offset); }
	constexpr FIntRect operator-(const FIntPoint& Offset) const { return FIntRect(Min - Offset, Max - Offset); }
	constexpr FIntRect operator*(int32 Scale) const { return FIntRect(Min * Scale, Max * Scale); }
	constexpr FIntRect& operator+=(const FIntPoint& Offset) { Min += Offset; Max += Offset; return *this; }
	constexpr FIntRect& operator-=(const FIntPoint& Offset) { Min -= Offset; Max -= Offset; return *this; }

	constexpr int32 Width() const { return Max.X - Min.X; }
	constexpr int32 Height() const { return Max.Y - Min.Y; }
	constexpr int32 Area() const { return Width() * Height(); }
	constexpr FIntPoint Size() const { return FIntPoint(Width(), Height()); }
	// Division truncates towards zero, so the centre of -3 to 0 is -1, while that of 0 to 5 is 2.
	constexpr FIntPoint GetCenter() const { return FIntPoint((Min.X + Max.X) / 2, (Min.Y + Max.Y) / 2); }
	// Both extents must be zero: (0,0) to (5,0) has Area 0 but returns false.
	constexpr bool IsEmpty() const { return Width() == 0 && Height() == 0; }

	// Min inclusive, Max exclusive.
	constexpr bool Contains(FIntPoint Point) const
	{
		return Point.X >= Min.X && Point.X < Max.X && Point.Y >= Min.Y && Point.Y < Max.Y;
	}
	// Whether the two rectangles share an area (touching edges do not count).
	constexpr bool Intersect(const FIntRect& Other) const
	{
		return Other.Min.X < Max.X && Other.Max.X > Min.X && Other.Min.Y < Max.Y && Other.Max.Y > Min.Y;
	}
	// Restricts this rectangle to Other; an empty overlap leaves Max equal to Min.
	constexpr void Clip(const FIntRect& Other)
	{
		Min = Min.ComponentMax(Other.Min);
		Max = Max.ComponentMin(Other.Max);
		// Must follow both updates above. Clipping 0..10 to 20..30 first gives Min 20 and Max 10;
		// raising Max to 20 makes the width 0 instead of -10.
		Max = Max.ComponentMax(Min);
	}
	// Grows to the bounding box of both. An empty rectangle still counts: one at the origin merged
	// with (5,5)-(8,8) gives (0,0)-(8,8).
	constexpr void Union(const FIntRect& Other)
	{
		Min = Min.ComponentMin(Other.Min);
		Max = Max.ComponentMax(Other.Max);
	}
	// A negative amount shrinks, without stopping at zero: -6 on 0..10 gives 6..4.
	constexpr void InflateRect(int32 Amount)
	{
		Min -= FIntPoint(Amount, Amount);
		Max += FIntPoint(Amount, Amount);
	}

	std::string ToString() const { return BFMathFormat("Min=(%s) Max=(%s)", Min.ToString().c_str(), Max.ToString().c_str()); }
};
