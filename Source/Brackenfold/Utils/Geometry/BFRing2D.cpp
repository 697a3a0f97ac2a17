#include "Source/Brackenfold/Utils/Geometry/BFRing2D.h"

#include "Source/Brackenfold/Utils/Geometry/BFCornerWalk.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <algorithm>

namespace
{

// Two points this close (squared distance) are one point.
constexpr double SamePointDistanceSquared = 1.0;

// Steps 2 to 4 of the cleaning constructor, in place.
void CleanRingPoints(std::vector<FVector2D>& Points)
{
	// Near duplicates: each point is compared with the last point kept.
	size_t Kept = 0;
	for (size_t Read = 0; Read < Points.size(); ++Read)
	{
		if (Kept == 0 || FVector2D::DistSquared(Points[Kept - 1], Points[Read]) > SamePointDistanceSquared)
		{
			Points[Kept++] = Points[Read];
		}
	}
	Points.resize(Kept);

	// Closing duplicates: the first point goes while it lies within 1 unit of the last one, so a
	// lone point (compared with itself) goes too.
	size_t First = 0;
	while (First < Points.size() && FVector2D::DistSquared(Points[First], Points.back()) <= SamePointDistanceSquared)
	{
		++First;
	}
	Points.erase(Points.begin(), Points.begin() + static_cast<std::ptrdiff_t>(First));

	if (Points.size() > 3)
	{
		// The walk runs backwards, so a corner's direction to its next point is, negated, the
		// direction the corner after it had from this one: taken over when that corner stayed.
		const FVector2D* LastPoint = nullptr;
		const FVector2D* LastPrevious = nullptr;
		FVector2D LastFromPrevious(0.0, 0.0);
		BFCornerWalk::RemoveCornersBackwards(Points, false, [&](const FVector2D& Previous, const FVector2D& Point, const FVector2D& Next) {
			const FVector2D FromPrevious = BFUtils2D::SafeNormal(Point - Previous);
			const FVector2D FromNext = &Next == LastPoint && &Point == LastPrevious ? -LastFromPrevious : BFUtils2D::SafeNormal(Point - Next);
			LastPoint = &Point;
			LastPrevious = &Previous;
			LastFromPrevious = FromPrevious;
			return FMath::Abs(static_cast<float>(FromPrevious | FromNext)) >= BFUtils2D::ParallelCosine;
		});
	}
}

} // namespace

FBFRing2D::FBFRing2D(std::vector<FVector2D> InPoints)
	: Points(std::move(InPoints))
	, Guid(FGuid::NewGuid())
{
	CleanRingPoints(Points);
	UpdateBounds();
}

FBFRing2D::FBFRing2D(FRawPoints, std::vector<FVector2D> InPoints)
	: Points(std::move(InPoints))
{
	UpdateBounds();
}

FBFRing2D FBFRing2D::FromRawPoints(std::vector<FVector2D> InPoints)
{
	return FBFRing2D(FRawPoints{}, std::move(InPoints));
}

FBFRing2D FBFRing2D::FromRawPoints(const std::vector<FVector>& InPoints)
{
	std::vector<FVector2D> Flat;
	Flat.reserve(InPoints.size());
	for (const FVector& Point : InPoints)
	{
		Flat.emplace_back(Point.X, Point.Y);
	}
	return FromRawPoints(std::move(Flat));
}

std::vector<std::vector<FVector2D>> FBFRing2D::Offset(float Distance) const
{
	std::vector<std::vector<FVector2D>> Result;
	Result.push_back(BFUtils2D::ComputeOffsetPoints(FBFPolygonView(Points), Distance, nullptr));
	return Result;
}

bool FBFRing2D::IsCounterClockwise() const
{
	const size_t Count = Points.size();
	double Sum = 0.0;
	for (size_t Index = 0; Index < Count; ++Index)
	{
		const FVector2D& Current = Points[Index];
		const FVector2D& Next = Points[(Index + 1) % Count];
		Sum += (Next.X - Current.X) * (Current.Y + Next.Y);
	}
	return Sum > 0.0;
}

void FBFRing2D::EnforceWinding()
{
	if (IsCounterClockwise() != IsHole())
	{
		std::reverse(Points.begin(), Points.end());
	}
}

void FBFRing2D::Translate(const FVector2D& Delta)
{
	for (FVector2D& Point : Points)
	{
		Point += Delta;
	}
}

void FBFRing2D::UpdateBounds()
{
	Bounds = FBox2D(Points);
}
