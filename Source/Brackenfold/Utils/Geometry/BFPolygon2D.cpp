/*
 * Builds a polygon from an outline ring and hole rings, and offsets, compares and measures it.
 * Cleaning happens in the ring constructor and winding in EnforceWinding, which has to run after
 * the points are in place. Code that writes to Holes directly must wind the new ring itself.
 */
#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"

#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <algorithm>

namespace
{

std::vector<FVector2D> FirstOrNone(const std::vector<std::vector<FVector2D>>& PointArrays)
{
	return PointArrays.empty() ? std::vector<FVector2D>() : PointArrays[0];
}

// The comparison of IsNearlyEqual: the single-precision 1e-4 compared in double.
bool NearlyEqualPoints(const std::vector<FVector2D>& A, const std::vector<FVector2D>& B)
{
	constexpr double Tolerance = static_cast<double>(UE_KINDA_SMALL_NUMBER);
	if (A.size() != B.size())
	{
		return false;
	}
	for (size_t Index = 0; Index < A.size(); ++Index)
	{
		// Written as a negated test so that a NaN coordinate makes the points unequal.
		if (!(FMath::Abs(A[Index].X - B[Index].X) <= Tolerance && FMath::Abs(A[Index].Y - B[Index].Y) <= Tolerance))
		{
			return false;
		}
	}
	return true;
}

} // namespace

FBFPolygon2D::FBFPolygon2D(const std::vector<std::vector<FVector2D>>& PointArrays)
	: FBFRing2D(FirstOrNone(PointArrays))
{
	for (size_t Index = 1; Index < PointArrays.size(); ++Index)
	{
		FBFHoleRing2D& Hole = Holes.emplace_back(PointArrays[Index]);
		Hole.EnforceWinding();
	}
	EnforceWinding();
}

// Only points are taken from Source; its Guid is not passed on.
FBFPolygon2D::FBFPolygon2D(const FBFPolygon2D& Source, float MinCornerArea)
	: FBFRing2D(BFUtils2D::RemoveSmallCorners(Source.Points, MinCornerArea))
{
	EnforceWinding();
	for (const FBFHoleRing2D& SourceHole : Source.Holes)
	{
		AddHole(BFUtils2D::RemoveSmallCorners(SourceHole.Points, MinCornerArea));
	}
}

std::vector<std::vector<FVector2D>> FBFPolygon2D::Offset(float Distance) const
{
	std::vector<std::vector<FVector2D>> Result = FBFRing2D::Offset(Distance);
	Result.reserve(Holes.size() + 1);
	for (const FBFHoleRing2D& Hole : Holes)
	{
		// Cleaning works on a copy, so the stored hole keeps its points. For a Distance of 10 the
		// outline is offset by 10 and this copy by -10.
		const FBFHoleRing2D Cleaned(Hole.Points);
		std::vector<std::vector<FVector2D>> HoleOffset = Cleaned.Offset(-Distance);
		Result.push_back(std::move(HoleOffset[0]));
	}
	return Result;
}

void FBFPolygon2D::AddHole(std::vector<FVector2D> HolePoints)
{
	FBFHoleRing2D& Hole = Holes.emplace_back(std::move(HolePoints));
	Hole.EnforceWinding();
	if (Hole.Points.empty())
	{
		Holes.pop_back();
	}
}

void FBFPolygon2D::AddHoleRaw(std::vector<FVector2D> HolePoints)
{
	// Unlike AddHole, this keeps a hole without points.
	FBFHoleRing2D& Hole = Holes.emplace_back(FBFHoleRing2D::FromRawPoints(std::move(HolePoints)));
	Hole.EnforceWinding();
}

std::vector<std::vector<FVector2D>> FBFPolygon2D::ToPointArrays() const
{
	std::vector<std::vector<FVector2D>> Arrays;
	Arrays.reserve(Holes.size() + 1);
	// The outline goes first because the constructor from point arrays and the area calculation
	// take the first array as the outline.
	Arrays.push_back(Points);
	for (const FBFHoleRing2D& Hole : Holes)
	{
		Arrays.push_back(Hole.Points);
	}
	return Arrays;
}

bool FBFPolygon2D::IsNearlyEqual(const FBFPolygon2D& Other) const
{
	// Rings are compared position by position: the same holes in another order, or the same ring
	// starting at another point, are not nearly equal.
	if (Holes.size() != Other.Holes.size() || !NearlyEqualPoints(Points, Other.Points))
	{
		return false;
	}
	for (size_t Index = 0; Index < Holes.size(); ++Index)
	{
		if (!NearlyEqualPoints(Holes[Index].Points, Other.Holes[Index].Points))
		{
			return false;
		}
	}
	return true;
}

float FBFPolygon2D::GetArea() const
{
	return BFUtils2D::CalculateAreaWithHoles(ToPointArrays());
}

bool FBFPolygon2D::GetInteriorPoint(FVector2D& OutPoint) const
{
	return BFUtils2D::InteriorPointOfRing(*this, OutPoint);
}
