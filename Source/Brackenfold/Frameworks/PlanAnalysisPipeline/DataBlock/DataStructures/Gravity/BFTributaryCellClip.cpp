/*
 * Decides whether one polygon lies so clearly within another that it can be kept uncut.
 * IsWellInside runs its tests from cheap to costly and returns false at the first that fails:
 * outline vertices against the grown box, then each inner point against the rings, then the edge
 * pairs. A false answer does not mean the polygons are apart, only that the piece still has to be
 * cut.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryCellClip.h"

#include "Platform/Core/Math/MathUtility.h"

#include <algorithm>

namespace
{
// The margin by which a cell must stay clear of the outline for the boolean to be skipped: the
// boolean engine merges points within 1 unit.
constexpr double Clearance = 1.0;

std::vector<const std::vector<FVector2D>*> RingsOf(const FBFPolygon2D& Polygon)
{
	// The outline comes first, and the pointers refer into Polygon, which must outlive them;
	// IsWellInside tells outline from hole by address.
	std::vector<const std::vector<FVector2D>*> Rings = {&Polygon.Points};
	for (const FBFHoleRing2D& Hole : Polygon.Holes)
	{
		Rings.push_back(&Hole.Points);
	}
	return Rings;
}

// Even-odd test against one closed ring.
bool IsInsideRing(const FVector2D& Point, const std::vector<FVector2D>& Ring)
{
	bool bInside = false;
	for (std::size_t Index = 0, Previous = Ring.size() - 1; Index < Ring.size(); Previous = Index++)
	{
		const FVector2D& A = Ring[Index];
		const FVector2D& B = Ring[Previous];
		// The first condition skips horizontal edges, so the division never meets a zero height.
		// For the square 0 to 10 and the point (5, 5), only the side at X = 10 lies to the right,
		// so one flip gives inside.
		if ((A.Y > Point.Y) != (B.Y > Point.Y) && Point.X < (B.X - A.X) * (Point.Y - A.Y) / (B.Y - A.Y) + A.X)
		{
			bInside = !bInside;
		}
	}
	return bInside;
}

double Orientation(const FVector2D& A, const FVector2D& B, const FVector2D& C)
{
	return (B - A) ^ (C - A);
}

bool SegmentsCross(const FVector2D& A0, const FVector2D& A1, const FVector2D& B0, const FVector2D& B1)
{
	const double D0 = Orientation(A0, A1, B0);
	const double D1 = Orientation(A0, A1, B1);
	const double D2 = Orientation(B0, B1, A0);
	const double D3 = Orientation(B0, B1, A1);
	return ((D0 > 0.0) != (D1 > 0.0)) && ((D2 > 0.0) != (D3 > 0.0));
}

template <typename TVisit>
bool AllEdges(const std::vector<FVector2D>& Ring, const TVisit& Visit)
{
	for (std::size_t Index = 0; Index < Ring.size(); ++Index)
	{
		if (!Visit(Ring[Index], Ring[(Index + 1) % Ring.size()]))
		{
			return false;
		}
	}
	return true;
}
}

bool BF::BuildingAnalysis::IsWellInside(const FBFPolygon2D& Inner, const FBFPolygon2D& Outer)
{
	if (Inner.Points.size() < 3 || Outer.Points.size() < 3 || !Inner.Bounds.bIsValid)
	{
		return false;
	}
	const std::vector<const std::vector<FVector2D>*> OuterRings = RingsOf(Outer);
	const FVector2D Margin(Clearance, Clearance);
	const FVector2D Min = Inner.Bounds.Min - Margin;
	const FVector2D Max = Inner.Bounds.Max + Margin;
	for (const std::vector<FVector2D>* Ring : OuterRings)
	{
		for (const FVector2D& Point : *Ring)
		{
			// This alone catches a hole lying wholly within Inner, which neither holds a point of
			// Inner nor crosses its edges.
			if (Min.X <= Point.X && Point.X <= Max.X && Min.Y <= Point.Y && Point.Y <= Max.Y)
			{
				return false;
			}
		}
	}
	for (const FVector2D& Point : Inner.Points)
	{
		if (!IsInsideRing(Point, Outer.Points))
		{
			return false;
		}
		for (const std::vector<FVector2D>* Ring : OuterRings)
		{
			if (Ring != &Outer.Points && IsInsideRing(Point, *Ring))
			{
				return false;
			}
			const bool bClear = AllEdges(*Ring, [&Point](const FVector2D& A, const FVector2D& B) {
				// Comparing squares avoids a root; a distance of exactly one unit counts as too
				// near.
				return FVector2D::DistSquared(Point, FMath::ClosestPointOnSegment2D(Point, A, B)) > Clearance * Clearance;
			});
			if (!bClear)
			{
				return false;
			}
		}
	}
	// A long outline edge can cut across Inner while its own ends and all of Inner's points stay
	// far from each other.
	for (const std::vector<FVector2D>* Ring : OuterRings)
	{
		const bool bNoCrossing = AllEdges(*Ring, [&Inner](const FVector2D& A, const FVector2D& B) {
			return AllEdges(Inner.Points, [&A, &B](const FVector2D& C, const FVector2D& D) { return !SegmentsCross(A, B, C, D); });
		});
		if (!bNoCrossing)
		{
			return false;
		}
	}
	return true;
}
