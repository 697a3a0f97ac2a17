// FBox: an axis-aligned 3D box with a valid flag. The default box is invalid with zero corners;
// adding a point to an invalid box makes that point both corners.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/MathFormat.h"
#include "Platform/Core/Math/MathFwd.h"
#include "Platform/Core/Math/MathUtility.h"
#include "Platform/Core/Math/Vector.h"

#include <string>
#include <vector>

struct FBox
{
	FVector Min;
	FVector Max;
	uint8 IsValid = 0;

	constexpr FBox() = default;
	// A valid box with the given corners (not reordered).
	constexpr FBox(const FVector& InMin, const FVector& InMax) : Min(InMin), Max(InMax), IsValid(1) {}
	// The box around the points (invalid when there are none).
	FBox(const FVector* Points, int32 Count)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			*this += Points[Index];
		}
	}
	explicit FBox(const std::vector<FVector>& Points) : FBox(Points.data(), static_cast<int32>(Points.size())) {}

	static constexpr FBox BuildAABB(const FVector& Origin, const FVector& Extent) { return FBox(Origin - Extent, Origin + Extent); }

	// Corners compare; the valid flag does not.
	constexpr bool operator==(const FBox& Other) const { return Min == Other.Min && Max == Other.Max; }
	constexpr bool operator!=(const FBox& Other) const { return !(*this == Other); }
	constexpr bool Equals(const FBox& Other, double Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return Min.Equals(Other.Min, Tolerance) && Max.Equals(Other.Max, Tolerance);
	}

	constexpr FBox& operator+=(const FVector& Other)
	{
		if (IsValid)
		{
			Min = FVector::Min(Min, Other);
			Max = FVector::Max(Max, Other);
		}
		else
		{
			Min = Max = Other;
			IsValid = 1;
		}
		return *this;
	}
	constexpr FBox& operator+=(const FBox& Other)
	{
		if (IsValid && Other.IsValid)
		{
			Min = FVector::Min(Min, Other.Min);
			Max = FVector::Max(Max, Other.Max);
		}
		else if (Other.IsValid)
		{
			*this = Other;
		}
		return *this;
	}
	constexpr FBox operator+(const FVector& Other) const { return FBox(*this) += Other; }
	constexpr FBox operator+(const FBox& Other) const { return FBox(*this) += Other; }
	constexpr FVector& operator[](int32 Index) { return Index == 0 ? Min : Max; }
	constexpr const FVector& operator[](int32 Index) const { return Index == 0 ? Min : Max; }

	// Grown (or, negative, shrunk) on every side; the result is a valid box.
	constexpr FBox ExpandBy(double W) const { return FBox(Min - FVector(W, W, W), Max + FVector(W, W, W)); }
	constexpr FBox ExpandBy(const FVector& V) const { return FBox(Min - V, Max + V); }
	constexpr FBox ExpandBy(const FVector& Neg, const FVector& Pos) const { return FBox(Min - Neg, Max + Pos); }
	constexpr FBox ShiftBy(const FVector& Offset) const { return FBox(Min + Offset, Max + Offset); }
	constexpr FBox MoveTo(const FVector& Destination) const
	{
		const FVector Offset = Destination - GetCenter();
		return FBox(Min + Offset, Max + Offset);
	}

	constexpr FVector GetCenter() const { return (Min + Max) * 0.5; }
	// Half the size.
	constexpr FVector GetExtent() const { return (Max - Min) * 0.5; }
	constexpr FVector GetSize() const { return Max - Min; }
	constexpr double GetVolume() const { return (Max.X - Min.X) * (Max.Y - Min.Y) * (Max.Z - Min.Z); }
	constexpr void GetCenterAndExtents(FVector& Center, FVector& Extents) const
	{
		Extents = GetExtent();
		Center = Min + Extents;
	}
	// The point of the box nearest to Point (Point itself when inside).
	constexpr FVector GetClosestPointTo(const FVector& Point) const
	{
		return FVector(FMath::Clamp(Point.X, Min.X, Max.X), FMath::Clamp(Point.Y, Min.Y, Max.Y), FMath::Clamp(Point.Z, Min.Z, Max.Z));
	}
	constexpr double ComputeSquaredDistanceToPoint(const FVector& Point) const
	{
		return FVector::DistSquared(Point, GetClosestPointTo(Point));
	}

	// Overlap including touching faces.
	constexpr bool Intersect(const FBox& Other) const
	{
		return !(Min.X > Other.Max.X || Other.Min.X > Max.X || Min.Y > Other.Max.Y || Other.Min.Y > Max.Y || Min.Z > Other.Max.Z || Other.Min.Z > Max.Z);
	}
	constexpr bool IntersectXY(const FBox& Other) const
	{
		return !(Min.X > Other.Max.X || Other.Min.X > Max.X || Min.Y > Other.Max.Y || Other.Min.Y > Max.Y);
	}
	// The common part; an invalid zero box when the boxes do not meet.
	constexpr FBox Overlap(const FBox& Other) const
	{
		if (!Intersect(Other))
		{
			return FBox();
		}
		return FBox(FVector::Max(Min, Other.Min), FVector::Min(Max, Other.Max));
	}
	// Strictly inside.
	constexpr bool IsInside(const FVector& In) const
	{
		return In.X > Min.X && In.X < Max.X && In.Y > Min.Y && In.Y < Max.Y && In.Z > Min.Z && In.Z < Max.Z;
	}
	constexpr bool IsInsideOrOn(const FVector& In) const
	{
		return In.X >= Min.X && In.X <= Max.X && In.Y >= Min.Y && In.Y <= Max.Y && In.Z >= Min.Z && In.Z <= Max.Z;
	}
	constexpr bool IsInside(const FBox& Other) const { return IsInside(Other.Min) && IsInside(Other.Max); }
	constexpr bool IsInsideXY(const FVector& In) const { return In.X > Min.X && In.X < Max.X && In.Y > Min.Y && In.Y < Max.Y; }

	// The box around the transformed box (Box.cpp); an invalid box stays invalid.
	FBox TransformBy(const FMatrix& M) const;
	FBox TransformBy(const FTransform& Transform) const;
	FBox InverseTransformBy(const FTransform& Transform) const;

	std::string ToString() const
	{
		return BFMathFormat("IsValid=%s, Min=(%s), Max=(%s)", IsValid ? "true" : "false", Min.ToString().c_str(), Max.ToString().c_str());
	}
};
