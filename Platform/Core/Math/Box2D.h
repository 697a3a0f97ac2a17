// FBox2D: an axis-aligned 2D box with Min, Max and bIsValid. The default box is empty: invalid
// with both corners at the origin; adding the first point sets Min = Max = that point.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/MathFormat.h"
#include "Platform/Core/Math/MathUtility.h"
#include "Platform/Core/Math/Vector2D.h"

#include <string>
#include <vector>

// Accumulates points and boxes into axis-aligned bounds and answers geometric queries about them.
// The += operators consult bIsValid to choose between growing the box and replacing it, and the
// constructors from points build on them. The geometric queries read only the corners, so an empty
// box answers like a single point at the origin; test bIsValid first where that matters.
struct FBox2D
{
	FVector2D Min;
	FVector2D Max;
	bool bIsValid = false;

	constexpr FBox2D() = default;
	// A valid box with the given corners (not reordered).
	constexpr FBox2D(const FVector2D& InMin, const FVector2D& InMax) : Min(InMin), Max(InMax), bIsValid(true) {}
	// The first point replaces the empty box and later ones grow it. A Count of zero or less
	// leaves the box empty and never reads Points.
	FBox2D(const FVector2D* Points, int32 Count)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			*this += Points[Index];
		}
	}
	explicit FBox2D(const std::vector<FVector2D>& Points) : FBox2D(Points.data(), static_cast<int32>(Points.size())) {}

	// Corners compare; the valid flag does not.
	constexpr bool operator==(const FBox2D& Other) const { return Min == Other.Min && Max == Other.Max; }
	constexpr bool operator!=(const FBox2D& Other) const { return !(*this == Other); }
	// Like operator==, this ignores bIsValid, so an empty box equals a valid one whose corners are
	// both at the origin.
	constexpr bool Equals(const FBox2D& Other, double Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return Min.Equals(Other.Min, Tolerance) && Max.Equals(Other.Max, Tolerance);
	}

	constexpr FBox2D& operator+=(const FVector2D& Other)
	{
		if (bIsValid)
		{
			Min = FVector2D::Min(Min, Other);
			Max = FVector2D::Max(Max, Other);
		}
		else
		{
			// An empty box must not take part in the min/max: its origin corners would stretch the
			// result. Adding (5,5) to it gives (5,5)-(5,5), not (0,0)-(5,5).
			Min = Max = Other;
			bIsValid = true;
		}
		return *this;
	}
	constexpr FBox2D& operator+=(const FBox2D& Other)
	{
		// An invalid Other falls through both branches and changes nothing, so empty boxes can be
		// merged in any order.
		if (bIsValid && Other.bIsValid)
		{
			Min = FVector2D::Min(Min, Other.Min);
			Max = FVector2D::Max(Max, Other.Max);
		}
		else if (Other.bIsValid)
		{
			*this = Other;
		}
		return *this;
	}
	constexpr FBox2D operator+(const FVector2D& Other) const { return FBox2D(*this) += Other; }
	constexpr FBox2D operator+(const FBox2D& Other) const { return FBox2D(*this) += Other; }
	// There is no range check: every index other than 0 yields Max.
	constexpr FVector2D& operator[](int32 Index) { return Index == 0 ? Min : Max; }
	constexpr const FVector2D& operator[](int32 Index) const { return Index == 0 ? Min : Max; }

	// Grown on every side by W; the result is a valid box even when this one is not.
	constexpr FBox2D ExpandBy(double W) const { return FBox2D(Min - FVector2D(W, W), Max + FVector2D(W, W)); }
	// The corner constructor marks the result valid, even when this box is empty; MoveTo does the
	// same.
	constexpr FBox2D ShiftBy(const FVector2D& Offset) const { return FBox2D(Min + Offset, Max + Offset); }
	constexpr FBox2D MoveTo(const FVector2D& Destination) const
	{
		// The offset carries the centre onto Destination and keeps the size. For (0,0)-(4,2) moved
		// to (10,10), the centre is (2,1), the offset (8,9) and the result (8,9)-(12,11).
		const FVector2D Offset = Destination - GetCenter();
		return FBox2D(Min + Offset, Max + Offset);
	}

	constexpr FVector2D GetCenter() const { return (Min + Max) * 0.5; }
	// Half the size.
	constexpr FVector2D GetExtent() const { return (Max - Min) * 0.5; }
	constexpr FVector2D GetSize() const { return Max - Min; }
	constexpr double GetArea() const { return (Max.X - Min.X) * (Max.Y - Min.Y); }
	constexpr void GetCenterAndExtents(FVector2D& Center, FVector2D& Extents) const
	{
		// Extents has to be set first, because the centre is derived from it as Min plus half the
		// size.
		Extents = GetExtent();
		Center = Min + Extents;
	}
	constexpr FVector2D GetClosestPointTo(const FVector2D& Point) const
	{
		// Each axis is clamped on its own, so a point inside comes back unchanged and its squared
		// distance is 0. For (0,0)-(4,2), the point (7,3) gives (4,2), at squared distance 9 + 1 =
		// 10.
		return FVector2D(FMath::Clamp(Point.X, Min.X, Max.X), FMath::Clamp(Point.Y, Min.Y, Max.Y));
	}
	constexpr double ComputeSquaredDistanceToPoint(const FVector2D& Point) const
	{
		return FVector2D::DistSquared(Point, GetClosestPointTo(Point));
	}

	// Overlap including touching edges.
	constexpr bool Intersect(const FBox2D& Other) const
	{
		return !(Min.X > Other.Max.X || Other.Min.X > Max.X || Min.Y > Other.Max.Y || Other.Min.Y > Max.Y);
	}
	constexpr FBox2D Overlap(const FBox2D& Other) const
	{
		if (!Intersect(Other))
		{
			return FBox2D();
		}
		// The larger Min and the smaller Max bound the shared area. Boxes that only touch give a
		// valid box of zero area, while separate boxes gave the invalid one above.
		return FBox2D(FVector2D::Max(Min, Other.Min), FVector2D::Min(Max, Other.Max));
	}
	// Strictly inside.
	constexpr bool IsInside(const FVector2D& TestPoint) const
	{
		return TestPoint.X > Min.X && TestPoint.X < Max.X && TestPoint.Y > Min.Y && TestPoint.Y < Max.Y;
	}
	constexpr bool IsInsideOrOn(const FVector2D& TestPoint) const
	{
		return TestPoint.X >= Min.X && TestPoint.X <= Max.X && TestPoint.Y >= Min.Y && TestPoint.Y <= Max.Y;
	}
	// Two opposite corners suffice for an axis-aligned box. The test is strict, so a box sharing
	// an edge with this one, or equal to it, is not inside.
	constexpr bool IsInside(const FBox2D& Other) const { return IsInside(Other.Min) && IsInside(Other.Max); }

	std::string ToString() const
	{
		return BFMathFormat("bIsValid=%s, Min=(%s), Max=(%s)", bIsValid ? "true" : "false", Min.ToString().c_str(), Max.ToString().c_str());
	}
};
